/*
 * Checks the main window as the fixture hands it over, against literal tables of texts, choices,
 * sizes, menus, hints, fonts and tab order. Several tests gather what the window really has into a
 * container shaped like the expected one and compare the two whole, so an extra or missing entry
 * fails as well as a wrong one. Others walk a table of widgets and name the failing one in the
 * message. Two tests also act on the window, by typing into its boxes or by minimising and
 * restoring it. Many lookups and messages go by objectName, so renaming a widget means changing
 * the tables here.
 */
#include "DateTime.h"
#include "WindowFixture.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>

#include <map>
#include <set>

// Without a template file the drop-down keeps the layout's text.
using LayoutTest = WindowInOwnFolderTest;

TEST_F(LayoutTest, OpensWithTheLayoutsTextsAndChoices) {
    EXPECT_EQ(Form->windowTitle(), "Quorvel  1.1");
    EXPECT_EQ(Form->Edit1->text(), "2X+3");
    EXPECT_EQ(Form->edtXvalue->text(), "1");
    EXPECT_EQ(Form->edtResult->text(), "");
    EXPECT_EQ(Form->edtXmin->text(), "-10");
    EXPECT_EQ(Form->edtXmax->text(), "10");
    // Titles and items are compared blank for blank. Chosen counts from 0, so 2 in rdgChange is
    // the third item, the step of 1.
    const struct {
        TRadioGroup* Group;
        QString Title;
        QStringList Items;
        int Chosen;
    } Groups[] = {
        {Form->rdgDrawStyle, "  绘制方式  ", {"－－点", "－－线"}, 1},
        {Form->RadioGroup1, "  图像线径  ", {"－－－细", "－－－中", "－－－粗"}, 2},
        {Form->rdgChange,
         "  变化选择  ",
         {"－－0.01", "－－  0.1", "－－     1", "－－   10", "－－ 100"},
         2},
    };
    for (const auto& G : Groups) {
        EXPECT_EQ(G.Group->title(), G.Title);
        EXPECT_EQ(G.Group->Items(), G.Items);
        EXPECT_EQ(G.Group->ItemIndex(), G.Chosen) << G.Title.toStdString();
        // Asks the radio button itself as well, so that the group's index and what the user sees
        // checked cannot differ.
        EXPECT_TRUE(G.Group->Button(G.Chosen)->isChecked());
    }
    EXPECT_EQ(Form->lstExp->count(), 0);
    EXPECT_EQ(Form->LstTemp->count(), 0);
    // The starting colour is held in three places, the grid's index, the sample shape's brush and
    // the painter's FColor, and all must begin at black.
    EXPECT_EQ(Form->ColorGrid1->ForegroundIndex(), 0);
    EXPECT_EQ(Form->ColorShape->BrushColor(), QColor(0, 0, 0));
    EXPECT_EQ(PaintM->FColor, clBlack);
    EXPECT_FALSE(HasPicture());
    // The empty picture shows the window colour of its panel.
    const QImage Empty = Form->Image1->grab().toImage();
    // The first pixel, the middle and the last pixel of the 500 by 500 picture.
    for (QPoint At : {QPoint(0, 0), QPoint(250, 250), QPoint(499, 499)})
        EXPECT_EQ(Empty.pixelColor(At), Form->palette().color(QPalette::Base));
    EXPECT_EQ(CurvePlot->Count(), 0);
    // The text stands in the box although the list has no items, so it does not come from a chosen
    // entry.
    EXPECT_EQ(Form->cmbTemplate->currentText(), "表达式模板");
    EXPECT_EQ(Form->cmbTemplate->count(), 0);
    EXPECT_EQ(Form->PageControl1->tabText(0), "   函数图像   ");
    EXPECT_EQ(Form->PageControl1->tabPosition(), QTabWidget::South);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(LayoutTest, StatusLineGreetsWithTheDateWhenShown) {
    ASSERT_EQ(Form->StatusBar1->PanelCount(), 2);
    EXPECT_EQ(Form->StatusBar1->PanelWidth(0), 200);
    EXPECT_EQ(Form->StatusBar1->PanelWidth(1), 200);
    const QString Status = Form->StatusBar1->PanelText(0);
    EXPECT_TRUE(Status.startsWith("  日期：")) << Status.toStdString();
    EXPECT_TRUE(Status.endsWith("  欢迎使用")) << Status.toStdString();
    // The date between them, in the user's short form; a test run across midnight may see
    // either day.
    const QString Date = Status.mid(5, Status.size() - 5 - 6);
    const QDate Today = QDate::currentDate();
    EXPECT_TRUE(Date == QString::fromStdString(DateToStr(Now())) ||
                Date == QLocale::system().toString(Today.addDays(-1), QLocale::ShortFormat))
        << Date.toStdString();
    EXPECT_EQ(Form->StatusBar1->PanelText(1), "");
    // Minimising and restoring is no new show: the text stays.
    Form->StatusBar1->SetPanelText(0, "kept");
    // The marker text was set first because a greeting written anew on the same day would look
    // just like the old one.
    Form->showMinimized();
    Form->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Form->StatusBar1->PanelText(0), "kept");
}

TEST_F(LayoutTest, OnlyTheExpressionBoxTakesTyping) {
    const struct {
        QLineEdit* Box;
        QString Before;
        bool Typed;
    } Boxes[] = {
        {Form->edtXmin, "-10", false}, {Form->edtXmax, "10", false}, {Form->edtResult, "", false},
        {Form->Edit1, "2X+3", true},   {Form->edtXvalue, "1", true},
    };
    for (const auto& B : Boxes) {
        B.Box->setFocus();
        // End puts the cursor behind the text and drops any selection, so the typed 7 is appended:
        // "2X+3" becomes "2X+37". A box that takes no typing keeps its text.
        QTest::keyClick(B.Box, Qt::Key_End);
        QTest::keyClicks(B.Box, "7");
        EXPECT_EQ(B.Box->text(), B.Typed ? B.Before + "7" : B.Before)
            << B.Box->objectName().toStdString();
    }
}

TEST_F(LayoutTest, HintsStandExactlyOnTheToolBarButtonsAndTheExpressionBox) {
    const std::map<QString, QString> Expected = {
        {"SpeedButton5", "绘制函数图像"},    {"SpeedButton9", "清除函数图像"},
        {"SpeedButton10", "保存函数图像"},   {"SpeedButton14", "向上移动坐标轴"},
        {"SpeedButton7", "向下移动坐标轴"},  {"SpeedButton12", "向左移动坐标轴"},
        {"SpeedButton13", "向右移动坐标轴"}, {"SpeedButton11", "软件帮助文档"},
        {"SpeedButton15", "插入模板表达式"}, {"Edit1", "自变量用大写半角X ，不能用小写"},
    };
    // Keyed by name, so the order in which the widgets are found does not matter. A hint on a
    // widget outside the table adds an entry and fails the comparison, which is what "exactly" in
    // the test's name rests on.
    std::map<QString, QString> Found;
    for (QWidget* Widget : Form->findChildren<QWidget*>())
        if (!Widget->toolTip().isEmpty()) Found[Widget->objectName()] = Widget->toolTip();
    EXPECT_EQ(Found, Expected);
}

TEST_F(LayoutTest, WindowHasAFixedSizeAndNoMaximiseButton) {
    EXPECT_EQ(Form->ClientArea->size(), QSize(913, 626));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
    EXPECT_EQ(Form->size().width(), 913);
    // The menu bar stands above the client area, so its height is added; it is asked for and not
    // written down because it depends on style and font.
    EXPECT_EQ(Form->size().height(), 626 + Form->menuBar()->height());
    const Qt::WindowFlags Flags = Form->windowFlags();
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
    // Tool bar, page control and status bar fill the client area from top to bottom.
    EXPECT_EQ(Form->ToolBar1->geometry(), QRect(0, 0, 913, 62));
    // Each part starts where the one above ends: 62 + 539 = 601, and 601 + 25 = 626, the height of
    // the client area.
    EXPECT_EQ(Form->PageControl1->geometry(), QRect(0, 62, 913, 539));
    EXPECT_EQ(Form->StatusBar1->geometry(), QRect(0, 601, 913, 25));
    EXPECT_EQ(Form->Image1->size(), QSize(500, 500));
    EXPECT_FALSE(Form->windowIcon().isNull());
    EXPECT_EQ(Form->windowIcon().availableSizes().size(), 8);
}

TEST_F(LayoutTest, MenusKeepTheirLeadingBlanks) {
    // Order counts, for the menus and for the items in each. The blanks are part of the texts: the
    // third menu has four, the others three.
    const std::vector<std::pair<QString, QStringList>> Expected = {
        {"   图像", {"绘制图像", "清除图像", "保存图像", "退出系统"}},
        {"   函数", {"算函数值"}},
        {"    工具", {"画图", "计算器"}},
        {"   帮助", {"使用说明"}},
        {"   关于", {"版权说明", "作者主页"}},
    };
    std::vector<std::pair<QString, QStringList>> Found;
    for (QAction* Menu : Form->MainMenu1->actions()) {
        QStringList Items;
        for (QAction* Item : Menu->menu()->actions()) {
            EXPECT_FALSE(Item->isSeparator());
            EXPECT_TRUE(Item->shortcut().isEmpty());
            Items << Item->text();
        }
        Found.emplace_back(Menu->text(), Items);
    }
    EXPECT_EQ(Found, Expected);
}

TEST_F(LayoutTest, ToolBarItemsStandLeftToRightWithTheirSeparators) {
    // Width of each item in order; 8 marks a separator.
    const std::vector<std::pair<QString, int>> Items = {
        {"", 8},
        {"SpeedButton5", 46},
        {"SpeedButton9", 46},
        {"", 8},
        {"SpeedButton10", 46},
        {"", 8},
        {"SpeedButton14", 46},
        {"SpeedButton7", 46},
        {"SpeedButton12", 46},
        {"SpeedButton13", 46},
        {"", 8},
        {"SpeedButton11", 46},
        {"", 8},
        {"Panel3", 308},
        {"", 8},
        {"SpeedButton15", 44},
    };
    // The running left edge: the first separator puts SpeedButton5 at 8, then SpeedButton9 stands
    // at 54 and, after the next separator, SpeedButton10 at 108. Separators have no name to look
    // up, but one of a wrong width shifts the items after it and so shows there.
    int Left = 0;
    for (const auto& [Name, Width] : Items) {
        if (!Name.isEmpty()) {
            QWidget* Item = Form->ToolBar1->findChild<QWidget*>(Name);
            ASSERT_NE(Item, nullptr) << Name.toStdString();
            EXPECT_EQ(Item->geometry().left(), Left) << Name.toStdString();
            EXPECT_EQ(Item->size(), QSize(Width, 52)) << Name.toStdString();
        }
        Left += Width;
    }
    EXPECT_EQ(Form->Label5->text(), "表达式模板：");
    EXPECT_EQ(Form->cmbTemplate->geometry(), QRect(97, 10, 203, 21));
    EXPECT_TRUE(Form->cmbTemplate->isEditable());
}

TEST_F(LayoutTest, FontsHaveTheLayoutsPixelHeightsAndColours) {
    const QColor Blue(0, 0, 255), Red(255, 0, 0), Fuchsia(255, 0, 255);
    const struct {
        QWidget* Widget;
        int Height;
        bool Bold;
        QColor Colour;
    } Cases[] = {
        {Form->edtXmin, 13, false, Blue},   {Form->edtXmax, 13, false, Blue},
        {Form->Label1, 13, false, Fuchsia}, {Form->Label2, 16, false, Blue},
        {Form->edtXvalue, 16, true, Blue},  {Form->Label3, 16, false, Red},
        {Form->edtResult, 16, true, Red},   {Form->Label4, 16, false, Blue},
        {Form->Edit1, 16, true, Blue},
    };
    for (const auto& C : Cases) {
        const std::string Name = C.Widget->objectName().toStdString();
        // pixelSize() gives -1 for a font set in points, so this also holds the fonts to pixel
        // heights, which do not change with the screen's resolution.
        EXPECT_EQ(C.Widget->font().pixelSize(), C.Height) << Name;
        EXPECT_EQ(C.Widget->font().bold(), C.Bold) << Name;
        // A line edit draws its text in the Text role and a label in WindowText, so the role has
        // to follow the widget's type or the wrong colour would be compared.
        const QPalette::ColorRole Role =
            qobject_cast<QLineEdit*>(C.Widget) ? QPalette::Text : QPalette::WindowText;
        EXPECT_EQ(C.Widget->palette().color(Role), C.Colour) << Name;
    }
    // Everything else uses the window's font.
    EXPECT_EQ(Form->Button6->font().pixelSize(), 11);
    EXPECT_EQ(Form->GroupBox4->font().pixelSize(), 11);
}

TEST_F(LayoutTest, TabOrderFollowsTheLayout) {
    // The focusable widgets of the page, in the order the Tab key visits them.
    std::vector<QString> Order;
    QWidget* Start = Form->PageControl1->tabBar();
    QWidget* At = Start;
    // The focus chain is a ring, so the walk ends when it is back at the tab bar. The condition
    // comes last because At equals Start at the outset, and the limit of 100 names stops a walk
    // that does not return to its start.
    do {
        // Widgets that take focus by click only, or not at all, are in the chain too but are
        // passed over by the Tab key.
        if (At->focusPolicy() & Qt::TabFocus) {
            QString Name = At->objectName();
            // A radio button is named by its group and its text. trimmed() takes blanks off the
            // ends only, so those inside the text, as in "－－  0.1", stay in the expected names.
            if (auto* Radio = qobject_cast<QRadioButton*>(At))
                Name = Radio->parentWidget()->objectName() + "." + Radio->text().trimmed();
            Order.push_back(Name);
        }
        At = At->nextInFocusChain();
    } while (At != Start && Order.size() < 100);
    const std::vector<QString> Expected = {
        "qt_tabwidget_tabbar",
        "RadioGroup1.－－－细",
        "RadioGroup1.－－－中",
        "RadioGroup1.－－－粗",
        "Edit1",
        "edtXvalue",
        "edtResult",
        "Button6",
        "Button2",
        "Button3",
        "Bitbtn2",
        "SeSkinButton1",
        "rdgChange.－－0.01",
        "rdgChange.－－  0.1",
        "rdgChange.－－     1",
        "rdgChange.－－   10",
        "rdgChange.－－ 100",
        "rdgDrawStyle.－－点",
        "rdgDrawStyle.－－线",
        "edtXmin",
        "edtXmax",
        "ColorGrid1",
        "Bitbtn3",
        "SpeedButton1",
        "SpeedButton2",
        "SpeedButton3",
        "SpeedButton4",
        "lstExp",
        "LstTemp",
        "Button1",
        "Button4",
        "cmbTemplate",
    };
    // The chain may go on past the last expected name, so only its beginning is compared. The
    // length is asserted first because the range below would otherwise run past the end of Order.
    ASSERT_GE(Order.size(), Expected.size());
    EXPECT_EQ(std::vector<QString>(Order.begin(), Order.begin() + Expected.size()), Expected);
}
