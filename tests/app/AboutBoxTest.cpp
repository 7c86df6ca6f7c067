// The about box: its layout, and its closes, each of which opens the homepage once.
#include "Homepage.h"
#include "ModalAnswer.h"
#include "ShellRecorder.h"
#include "WindowFixture.h"
#include "about.h"

#include <QDir>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

// What the box shows: its panel as drawn, its button and its frame.
struct BoxContent {
    QImage Panel;
    QString Button;
    QRect ButtonPlace;
    QString Caption;
    QSize Size;
    bool operator==(const BoxContent&) const = default;
};

BoxContent ContentOf(TAboutBox& Box) {
    return {Box.Panel1->grab().toImage(), Box.OKButton->text(), Box.OKButton->geometry(),
            Box.windowTitle(), Box.size()};
}

} // namespace

class AboutBoxTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // As at start-up: built after the main window, hidden.
        Box = std::make_unique<TAboutBox>();
        AboutBox = Box.get();
    }
    void TearDown() override {
        AboutBox = nullptr;
        Box.reset();
        WindowTest::TearDown();
    }

    // Opens the box through its menu item; while it is shown modally, Answer gets it and must
    // close it. A box left open is hidden without a close, so that the test fails, not hangs.
    void OpenWith(const std::function<void(TAboutBox&)>& Answer) {
        const auto Answered = AnswerNextModal([this, &Answer](QWidget* Modal) {
            EXPECT_EQ(Modal, Box.get());
            Answer(*Box);
            if (Box->isVisible()) {
                ADD_FAILURE() << "the box stayed open";
                Box->hide();
            }
        });
        Form->N11->trigger();
        EXPECT_TRUE(Answered->Seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    ShellRecorder Shell;
    std::unique_ptr<TAboutBox> Box;
};

TEST_F(AboutBoxTest, LayoutOfTheBox) {
    EXPECT_FALSE(Box->isVisible());
    EXPECT_EQ(Box->windowTitle(), "关于Quorvel");
    EXPECT_EQ(Box->size(), QSize(299, 166));
    EXPECT_EQ(Box->minimumSize(), Box->maximumSize());
    const Qt::WindowFlags Flags = Box->windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(Box->font().pixelSize(), 11);

    EXPECT_EQ(Box->Panel1->geometry(), QRect(8, 8, 281, 121));
    EXPECT_EQ(Box->ProgramIcon->parentWidget(), Box->Panel1);
    EXPECT_EQ(Box->ProgramIcon->geometry(), QRect(8, 8, 33, 33));
    EXPECT_TRUE(Box->ProgramIcon->hasScaledContents());
    EXPECT_EQ(Box->ProductName->geometry(), QRect(66, 16, 158, 24));
    EXPECT_EQ(Box->ProductName->text(), "Quorvel");
    EXPECT_EQ(Box->ProductName->font().pixelSize(), 13);
    EXPECT_EQ(Box->ProductName->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Box->Version->pos(), QPoint(120, 40));
    EXPECT_EQ(Box->Version->text(), "Version 1.0");
    EXPECT_GE(Box->Version->width(), Box->Version->fontMetrics().horizontalAdvance("Version 1.0"));
    EXPECT_EQ(Box->OKButton->geometry(), QRect(119, 132, 75, 25));
    EXPECT_EQ(Box->OKButton->text(), "关闭");
    EXPECT_TRUE(Box->OKButton->isDefault());
    // The one button is the only thing that takes the focus.
    int Focusable = 0;
    for (QWidget* Child : Box->findChildren<QWidget*>())
        Focusable += Child->focusPolicy() != Qt::NoFocus;
    EXPECT_EQ(Focusable, 1);
}

TEST_F(AboutBoxTest, PanelHasALoweredOuterAndARaisedInnerBevel) {
    const QImage Shot = Box->grab().toImage();
    const QRgb Dark = Box->palette().color(QPalette::Dark).rgb();
    const QRgb Light = Box->palette().color(QPalette::Light).rgb();
    ASSERT_NE(Dark, Light);
    // Down the left edge and along the top edge of the panel: the outer line dark, the inner
    // one light; along the right and bottom edges the other way round.
    const struct {
        QPoint At;
        QRgb Expected;
    } Lines[] = {
        {{8, 60}, Dark},    {{150, 8}, Dark},    {{9, 60}, Light},  {{150, 9}, Light},
        {{288, 60}, Light}, {{150, 128}, Light}, {{287, 60}, Dark}, {{150, 127}, Dark},
    };
    for (const auto& L : Lines)
        EXPECT_EQ(Shot.pixel(L.At), L.Expected) << L.At.x() << ", " << L.At.y();
}

TEST_F(AboutBoxTest, ShownModallyInTheMiddleOfTheScreen) {
    OpenWith([this](TAboutBox& Shown) {
        EXPECT_TRUE(Shown.isVisible());
        EXPECT_TRUE(Shown.isModal());
        const QPoint Middle = Shown.screen()->availableGeometry().center();
        EXPECT_LE((Shown.geometry().center() - Middle).manhattanLength(), 1);
        // The main window takes no input meanwhile.
        EXPECT_EQ(QApplication::activeModalWidget(), &Shown);
        EXPECT_EQ(Shown.windowModality(), Qt::ApplicationModal);
        QTest::mouseClick(Shown.OKButton, Qt::LeftButton);
    });
}

TEST_F(AboutBoxTest, EveryCloseOpensTheHomepageOnceAndHidesTheSameBox) {
    const struct {
        const char* Way;
        std::function<void(TAboutBox&)> Close;
        bool ByButton;
    } Ways[] = {
        {"a click on 关闭", [](TAboutBox& B) { QTest::mouseClick(B.OKButton, Qt::LeftButton); },
         true},
        {"Enter", [](TAboutBox& B) { QTest::keyClick(&B, Qt::Key_Return); }, true},
        {"the keypad's Enter", [](TAboutBox& B) { QTest::keyClick(&B, Qt::Key_Enter); }, true},
        {"Space on the focused button",
         [](TAboutBox& B) { QTest::keyClick(B.OKButton, Qt::Key_Space); }, true},
        // The title bar's close button, Alt+F4 and the window menu's close item all reach the
        // program as the window system's request to close the window.
        {"the window system's close request", [](TAboutBox& B) { B.windowHandle()->close(); },
         false},
    };
    const BoxContent Before = ContentOf(*Box);
    std::size_t Opened = 0;
    for (const auto& W : Ways) {
        for (int Round = 0; Round < 3; ++Round) {
            OpenWith([&](TAboutBox& Shown) {
                EXPECT_EQ(ContentOf(Shown), Before) << W.Way;
                // No cancel button: Escape leaves the box open.
                QTest::keyClick(&Shown, Qt::Key_Escape);
                EXPECT_TRUE(Shown.isVisible()) << W.Way;
                EXPECT_EQ(Shell.Requests().size(), Opened) << W.Way;
                W.Close(Shown);
            });
            ++Opened;
            ASSERT_EQ(Shell.Requests().size(), Opened) << W.Way << ", round " << Round;
            const ShellRequest& Request = Shell.Requests().back();
            EXPECT_EQ(Request.Operation, "Open");
            EXPECT_EQ(Request.File, HomepageAddress);
            EXPECT_EQ(Request.Parameters, "");
            EXPECT_EQ(Request.Directory, "");
            EXPECT_EQ(Request.ShowCmd, 1);
            EXPECT_FALSE(Box->isVisible()) << W.Way;
            if (W.ByButton) {
                EXPECT_EQ(Box->result(), 1) << W.Way;
            }
            EXPECT_EQ(ContentOf(*Box), Before) << W.Way;
        }
    }
    // The same box all along, and the main window works as before.
    EXPECT_EQ(AboutBox, Box.get());
    Draw("2X+3");
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

TEST_F(AboutBoxTest, PictureOfTheBox) {
    QImage Shot;
    OpenWith([&Shot](TAboutBox& Shown) {
        Shot = Shown.grab().toImage();
        Shown.OKButton->click();
    });
    ASSERT_TRUE(QDir().mkpath(ARTIFACTS_DIR));
    const QString Path = QString(ARTIFACTS_DIR) + "/about-box.png";
    ASSERT_TRUE(Shot.save(Path, "PNG"));
    EXPECT_EQ(QImage(Path).size(), QSize(299, 166) * Box->devicePixelRatio());

    // The product name is written in red, and the icon is drawn in its square.
    int Red = 0;
    for (int Y = 24; Y < 48; ++Y) {
        for (int X = 74; X < 232; ++X) {
            const QColor C = Shot.pixelColor(X, Y);
            Red += C.red() > 200 && C.green() < 100 && C.blue() < 100;
        }
    }
    EXPECT_GT(Red, 30);
    const QColor Face = Box->palette().color(QPalette::Window);
    int Drawn = 0;
    for (int Y = 16; Y < 49; ++Y)
        for (int X = 16; X < 49; ++X) Drawn += Shot.pixelColor(X, Y) != Face;
    EXPECT_GT(Drawn, 33 * 33 / 4);
}
