/*
 * Drives small controls with simulated mouse and key input and checks their state, their signals
 * and their painted pixels. Signals are collected by UpDownProbe or a QSignalSpy, which must be
 * connected before the input is sent. A recurring rule is that the up-down control and the colour
 * grid report actual changes, so input that leaves the value as it was adds no report.
 */
#include "ColorGrid.h"
#include "RadioGroup.h"
#include "Shape.h"
#include "StatusBar.h"
#include "UpDown.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The reports of an up-down control, in order.
struct UpDownProbe {
    explicit UpDownProbe(TUpDown& Control) {
        // The lambda holds this probe's address and the connection has no context object to end
        // it. The control must therefore not report once the probe is gone; the tests declare the
        // probe last and click only while it lives.
        QObject::connect(&Control, &TUpDown::Click, [this](TUDBtnType B) { Reports.push_back(B); });
    }
    std::vector<TUDBtnType> Reports;
};

// Returns the control it was given, so the setup can stand inside the probe's initialiser or be
// followed by show(). The limits are set before the position, so 500 already lies in range.
TUpDown& WindowUpDown(TUpDown& Control) {
    Control.setMin(0);
    Control.setMax(1000);
    Control.setPosition(500);
    Control.resize(19, 29);
    return Control;
}

} // namespace

TEST(UpDown, ReportsEachMoveOfThePositionWithItsDirection) {
    TUpDown Control;
    UpDownProbe Probe(WindowUpDown(Control));
    QTest::mouseClick(Control.UpButton(), Qt::LeftButton);
    QTest::mouseClick(Control.DownButton(), Qt::LeftButton);
    QTest::mouseClick(Control.DownButton(), Qt::LeftButton);
    EXPECT_EQ(Probe.Reports, (std::vector<TUDBtnType>{btNext, btPrev, btPrev}));
    // 500 + 1 - 1 - 1 = 499.
    EXPECT_EQ(Control.Position(), 499);
}

TEST(UpDown, PressesAgainstALimitAreNotReported) {
    TUpDown Control;
    UpDownProbe Probe(WindowUpDown(Control));
    // 500 presses reach the upper limit; the further ones move nothing.
    for (int I = 0; I < 503; ++I) QTest::mouseClick(Control.UpButton(), Qt::LeftButton);
    EXPECT_EQ(Probe.Reports.size(), 500u);
    EXPECT_EQ(Control.Position(), 1000);
    // One step back down makes the upper arrow report again.
    QTest::mouseClick(Control.DownButton(), Qt::LeftButton);
    QTest::mouseClick(Control.UpButton(), Qt::LeftButton);
    // The 500 reports so far plus one down and one up. Fatal, because the next lines read indices
    // 500 and 501.
    ASSERT_EQ(Probe.Reports.size(), 502u);
    EXPECT_EQ(Probe.Reports[500], btPrev);
    EXPECT_EQ(Probe.Reports[501], btNext);

    Control.setPosition(0);
    // Cleared after the jump to 0, so that just the click at the lower limit is judged.
    Probe.Reports.clear();
    QTest::mouseClick(Control.DownButton(), Qt::LeftButton);
    EXPECT_TRUE(Probe.Reports.empty());
}

TEST(UpDown, UpperArrowIsTheUpperHalf) {
    TUpDown Control;
    WindowUpDown(Control).show();
    EXPECT_LT(Control.UpButton()->geometry().center().y(),
              Control.DownButton()->geometry().center().y());
    // Together the two buttons fill the 29 rows, although an odd height cannot be halved evenly.
    EXPECT_EQ(Control.UpButton()->height() + Control.DownButton()->height(), 29);
}

namespace {

// Centre of a cell in the grid's own coordinates, used as the target of clicks and moves.
QPoint CellPoint(const TColorGrid& Grid, int Index) { return Grid.CellRect(Index).center(); }

} // namespace

TEST(ColorGrid, ShowsTheSixteenColoursRowByRowWithTheForegroundMarked) {
    TColorGrid Grid;
    ASSERT_EQ(Grid.size(), QSize(104, 96));
    const QImage Image = Grid.grab().toImage();
    const QColor Expected[16] = {
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    // Four cells across and down make each 104 / 4 = 26 wide and 96 / 4 = 24 high. Index 6 is
    // column 2, row 1, sampled at (26 * 2 + 4, 24 * 1 + 4) = (56, 28), where (0, 128, 128) is
    // expected.
    for (int Index = 0; Index < 16; ++Index) {
        // Inside the cell's frame, away from the mark in its middle.
        const QPoint Inside(26 * (Index % 4) + 4, 24 * (Index / 4) + 4);
        EXPECT_EQ(Image.pixelColor(Inside), Expected[Index]) << "cell " << Index;
    }
    EXPECT_EQ(Grid.ForegroundIndex(), 0);
    EXPECT_EQ(Grid.ForegroundColor(), QColor(0, 0, 0));
    // The "FG" mark draws light pixels on the black cell and on no other dark cell.
    const auto LightPixels = [&Image](QRect Cell) {
        int Count = 0;
        // The margin keeps the cell's frame out of the count. The comparison adds 1 for a light
        // pixel and 0 otherwise.
        for (int Y = Cell.top() + 3; Y < Cell.bottom() - 2; ++Y)
            for (int X = Cell.left() + 3; X < Cell.right() - 2; ++X)
                Count += Image.pixelColor(X, Y).lightness() > 128;
        return Count;
    };
    EXPECT_GT(LightPixels(Grid.CellRect(0)), 5);
    // Cell 4 is (0, 0, 128) with lightness 64, below the threshold of 128, so a light pixel there
    // could come only from something drawn on top.
    EXPECT_EQ(LightPixels(Grid.CellRect(4)), 0);
}

TEST(ColorGrid, DragReportsEachNewlyEnteredCellOnce) {
    TColorGrid Grid;
    Grid.show();
    QSignalSpy Changes(&Grid, &TColorGrid::Change);
    // The press alone already moves the foreground from cell 0 to cell 1 and makes the first
    // report.
    QTest::mousePress(&Grid, Qt::LeftButton, {}, CellPoint(Grid, 1));
    // Moves inside the same cell report nothing; entering a cell reports once.
    QMouseEvent Move1(QEvent::MouseMove, CellPoint(Grid, 1) + QPoint(3, 0),
                      Grid.mapToGlobal(QPoint()), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&Grid, &Move1);
    for (int Cell : {2, 3, 7}) {
        // Built by hand to say that the left button is held during the move: NoButton is the cause
        // of the event, LeftButton the state.
        QMouseEvent Move(QEvent::MouseMove, CellPoint(Grid, Cell), Grid.mapToGlobal(QPoint()),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&Grid, &Move);
    }
    QTest::mouseRelease(&Grid, Qt::LeftButton, {}, CellPoint(Grid, 7));
    // One report for the press on 1 and one each for entering 2, 3 and 7. The short move inside
    // cell 1 and the release on 7 add none.
    EXPECT_EQ(Changes.count(), 4);
    EXPECT_EQ(Grid.ForegroundIndex(), 7);
    EXPECT_EQ(Grid.ForegroundColor(), QColor(192, 192, 192));
}

TEST(ColorGrid, ClicksThatChangeNothingReportNothing) {
    TColorGrid Grid;
    Grid.show();
    QSignalSpy Changes(&Grid, &TColorGrid::Change);
    QTest::mouseClick(&Grid, Qt::LeftButton, {}, CellPoint(Grid, 0)); // already the foreground
    // The right button does not choose a colour, although cell 9 differs from the foreground.
    QTest::mouseClick(&Grid, Qt::RightButton, {}, CellPoint(Grid, 9));
    EXPECT_EQ(Changes.count(), 0);
    EXPECT_EQ(Grid.ForegroundIndex(), 0);
    QTest::mouseClick(&Grid, Qt::LeftButton, {}, CellPoint(Grid, 9));
    // The second click finds cell 9 already chosen, so the count stays at 1.
    QTest::mouseClick(&Grid, Qt::LeftButton, {}, CellPoint(Grid, 9));
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_EQ(Grid.ForegroundColor(), QColor(255, 0, 0));
}

TEST(ColorGrid, KeysMoveTheMarkAndFChoosesIt) {
    TColorGrid Grid;
    Grid.show();
    QSignalSpy Changes(&Grid, &TColorGrid::Change);
    QTest::keyClick(&Grid, Qt::Key_Right);
    QTest::keyClick(&Grid, Qt::Key_Down);
    // The mark starts at cell 0; right leads to 1, and down adds a row of four, giving 5. Moving
    // it leaves the foreground alone until F is pressed.
    EXPECT_EQ(Grid.MarkedIndex(), 5);
    EXPECT_EQ(Changes.count(), 0);
    QTest::keyClick(&Grid, Qt::Key_F);
    EXPECT_EQ(Grid.ForegroundIndex(), 5);
    QTest::keyClick(&Grid, Qt::Key_End);
    QTest::keyClick(&Grid, Qt::Key_F);
    QTest::keyClick(&Grid, Qt::Key_F);
    EXPECT_EQ(Grid.ForegroundIndex(), 15);
    // F on cell 5 and the first F on cell 15 count; the repeated F changes nothing.
    EXPECT_EQ(Changes.count(), 2);
    QTest::keyClick(&Grid, Qt::Key_Home);
    EXPECT_EQ(Grid.MarkedIndex(), 0);
}

TEST(RadioGroup, KeepsAChoiceMadeBeforeItsItems) {
    // The window's layout sets the choice first and the items afterwards.
    TRadioGroup Group;
    Group.resize(97, 119);
    // No item 2 exists yet. The group has to keep the number and check the button once setItems
    // creates it.
    Group.setItemIndex(2);
    Group.setItems({"a", "b", "c", "d", "e"});
    EXPECT_EQ(Group.ItemIndex(), 2);
    EXPECT_TRUE(Group.Button(2)->isChecked());
    Group.show();
    // On the indicator: a radio button takes clicks on its circle and its text.
    QTest::mouseClick(Group.Button(4), Qt::LeftButton, {},
                      QPoint(6, Group.Button(4)->height() / 2));
    EXPECT_EQ(Group.ItemIndex(), 4);
    EXPECT_FALSE(Group.Button(2)->isChecked());
    // -1 stands for no choice. It unchecks the buttons, which a user cannot do by clicking in an
    // exclusive group.
    Group.setItemIndex(-1);
    EXPECT_EQ(Group.ItemIndex(), -1);
    for (int I = 0; I < 5; ++I) EXPECT_FALSE(Group.Button(I)->isChecked());
}

TEST(RadioGroup, ItemsStandInOneColumnInsideTheFrame) {
    TRadioGroup Group;
    Group.setTitle("  图像线径  ");
    Group.setItems({"－－－细", "－－－中", "－－－粗"});
    // A low frame for three items, so the buttons have to move close together to stay inside.
    Group.resize(97, 62);
    Group.show();
    for (int I = 0; I < 3; ++I) {
        const QRect Box = Group.Button(I)->geometry();
        EXPECT_TRUE(Group.rect().contains(Box)) << I;
        if (I > 0) {
            EXPECT_EQ(Box.left(), Group.Button(0)->geometry().left());
            // QRect::bottom() is the last row of the button above, top + height - 1, so the
            // comparison rules out a real overlap but not a shared row.
            EXPECT_GE(Box.top(), Group.Button(I - 1)->geometry().bottom());
        }
    }
}

TEST(Shape, BlackOutlineAroundTheBrushColour) {
    TShape Shape;
    // With 41 pixels a side, 0 and 40 are the outermost rows and columns and 20 is the exact
    // middle.
    Shape.resize(41, 41);
    Shape.setBrushColor(QColor(255, 0, 0));
    const QImage Image = Shape.grab().toImage();
    for (QPoint Edge : {QPoint(0, 0), QPoint(40, 40), QPoint(20, 0), QPoint(0, 20), QPoint(40, 20)})
        EXPECT_EQ(Image.pixelColor(Edge), QColor(0, 0, 0));
    // (1, 1) and (39, 39) touch the outline diagonally, which fixes its thickness at one pixel.
    for (QPoint Inside : {QPoint(1, 1), QPoint(20, 20), QPoint(39, 39)})
        EXPECT_EQ(Image.pixelColor(Inside), QColor(255, 0, 0));
}

TEST(StatusBar, PanelsKeepTheirWidthAndAnyClickIsReported) {
    TStatusBar Bar;
    Bar.resize(913, 25);
    Bar.AddPanel(200);
    Bar.AddPanel(200);
    Bar.show();
    Bar.SetPanelText(0, "  日期");
    EXPECT_EQ(Bar.PanelText(0), "  日期");
    // A panel whose text was not set gives an empty string.
    EXPECT_EQ(Bar.PanelText(1), "");
    EXPECT_EQ(Bar.PanelRect(0).width(), 200);
    EXPECT_GE(Bar.PanelRect(1).left(), Bar.PanelRect(0).right());
    QSignalSpy Clicks(&Bar, &TStatusBar::Click);
    for (QPoint Where : {Bar.PanelRect(0).center(), Bar.PanelRect(1).center(), QPoint(700, 12)})
        QTest::mouseClick(&Bar, Qt::LeftButton, {}, Where);
    QTest::mouseClick(&Bar, Qt::RightButton, {}, QPoint(10, 12));
    // Three left clicks count, one in each panel and one at X = 700 on the 913-pixel bar; the
    // right click does not.
    EXPECT_EQ(Clicks.count(), 3);
}
