// The homepage, help and tool program commands of the main window.
#include "FakePrograms.h"
#include "Homepage.h"
#include "ShellRecorder.h"
#include "WindowFixture.h"

#include <QFileInfo>
#include <QUrl>

#include <functional>

using HelpCommandsTest = WindowTest;

namespace {

// What the commands must leave as it was: the window's texts, lists and picture.
struct WindowState {
    QString Expression, XMin, XMax, Status;
    QStringList Drawn, Held;
    QImage Picture;
    // Compares field by field, so one check covers a state taken before the commands and one taken
    // after. QImage's equality compares what the images show, so a picture redrawn with the same
    // result still counts as unchanged.
    bool operator==(const WindowState&) const = default;
};

// Copies the list texts row by row, so a reordered list also counts as a change. The returned
// braces fill WindowState by position: the values must stay in the order the fields are declared,
// as two swapped texts of the same type would still compile.
WindowState StateOf(const TForm1& Form) {
    QStringList Drawn, Held;
    for (int Row = 0; Row < Form.lstExp->count(); ++Row) Drawn << Form.lstExp->item(Row)->text();
    for (int Row = 0; Row < Form.LstTemp->count(); ++Row) Held << Form.LstTemp->item(Row)->text();
    return {Form.Edit1->text(),
            Form.edtXmin->text(),
            Form.edtXmax->text(),
            Form.StatusBar1->PanelText(0),
            Drawn,
            Held,
            Form.Image1->Picture().Bitmap()->Image()};
}

// Each visible top-level widget adds 1 and each hidden one 0. The main window itself is in the
// count, so the number means something only beside one taken earlier.
int VisibleWindows() {
    int Count = 0;
    for (QWidget* Window : QApplication::topLevelWidgets()) Count += Window->isVisible();
    return Count;
}

} // namespace

TEST_F(HelpCommandsTest, HomepageIsOneAbsoluteWebAddress) {
    // Strict parsing rejects a malformed address where Qt's default mode would try to repair it. A
    // relative address can still be valid, which is why the scheme and host are checked as well.
    const QUrl Address(HomepageAddress, QUrl::StrictMode);
    EXPECT_TRUE(Address.isValid());
    EXPECT_EQ(Address.scheme(), "https");
    EXPECT_FALSE(Address.host().isEmpty());
}

TEST_F(HelpCommandsTest, MenuItemAndEveryPartOfTheStatusBarOpenTheHomepageOnce) {
    TStatusBar* Bar = Form->StatusBar1;
    // The lambdas only describe the ways; nothing is triggered until Run is called in the loop,
    // after a recorder is in place.
    const struct {
        const char* Way;
        std::function<void()> Run;
    } Ways[] = {
        {"作者主页", [this] { Form->N12->trigger(); }},
        {"the first panel, holding the date",
         [Bar] { QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->PanelRect(0).center()); }},
        {"the second, empty panel",
         [Bar] { QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->PanelRect(1).center()); }},
        {"the bar beside the panels",
         [Bar] { QTest::mouseClick(Bar, Qt::LeftButton, {}, QPoint(Bar->width() - 20, 12)); }},
    };
    for (const auto& W : Ways) {
        // A fresh recorder for each way, so the count of one belongs to that way alone and nothing
        // carries over from the turn before.
        ShellRecorder Shell;
        W.Run();
        // This has to be an ASSERT: the lines below read the first request, which does not exist
        // when the list is empty.
        ASSERT_EQ(Shell.Requests().size(), 1u) << W.Way;
        EXPECT_EQ(Shell.Requests()[0].Operation, "Open") << W.Way;
        EXPECT_EQ(Shell.Requests()[0].File, HomepageAddress) << W.Way;
        EXPECT_EQ(Shell.Requests()[0].Parameters, "") << W.Way;
        EXPECT_EQ(Shell.Requests()[0].Directory, "") << W.Way;
        EXPECT_EQ(Shell.Requests()[0].ShowCmd, 1) << W.Way;
    }
    // A right click is no click.
    ShellRecorder Shell;
    // The click lands on the same point as the first panel's left click above, so the button is
    // the only difference.
    QTest::mouseClick(Bar, Qt::RightButton, {}, Bar->PanelRect(0).center());
    EXPECT_TRUE(Shell.Requests().empty());
}

TEST_F(HelpCommandsTest, HelpOpensTheDocumentInTheProgramsFolder) {
    // The test program runs from the program folder, beside the help document.
    const QString Expected = QApplication::applicationDirPath() + "/help/ReadMe.htm";
    // The document has to be there first; otherwise the test could pass with a command that asks
    // for a file nobody can open.
    ASSERT_TRUE(QFileInfo(Expected).isFile());
    const std::pair<const char*, std::function<void()>> Ways[] = {
        {"the tool-bar button", [this] { Click(Form->SpeedButton11); }},
        {"使用说明", [this] { Form->N13->trigger(); }},
    };
    for (const auto& [Way, Run] : Ways) {
        ShellRecorder Shell;
        Run();
        ASSERT_EQ(Shell.Requests().size(), 1u) << Way;
        EXPECT_EQ(Shell.Requests()[0].Operation, "Open") << Way;
        EXPECT_EQ(QString::fromStdString(Shell.Requests()[0].File), Expected) << Way;
        EXPECT_EQ(Shell.Requests()[0].Parameters, "") << Way;
        EXPECT_EQ(Shell.Requests()[0].Directory, "") << Way;
        EXPECT_EQ(Shell.Requests()[0].ShowCmd, 1) << Way;
    }
}

TEST_F(HelpCommandsTest, ToolsAreStartedFromTheSystemFolderByBareCommandLines) {
    const std::pair<QAction*, const char*> Tools[] = {
        {Form->N17, "C:\\Windows\\System32\\calc.exe"},
        {Form->N16, "C:\\Windows\\System32\\mspaint.exe"},
    };
    for (const auto& [Item, Expected] : Tools) {
        // Both recorders live through the trigger: one must hold exactly one start, the other must
        // stay empty. Together they show that the tools are started as programs and not opened
        // through the shell as the homepage and help are.
        ProgramStartRecorder Starter;
        ShellRecorder Shell;
        Item->trigger();
        ASSERT_EQ(Starter.Starts().size(), 1u) << Expected;
        EXPECT_EQ(Starter.Starts()[0].CommandLine, Expected);
        EXPECT_EQ(Starter.Starts()[0].CmdShow, 1u);
        EXPECT_TRUE(Shell.Requests().empty());
    }
}

TEST_F(HelpCommandsTest, ToolsStartTheDesktopsCalculatorAndPaintingProgram) {
    // Two programs are offered for each menu item, so the test shows which one is preferred and
    // not merely that something starts. In both pairs the one that must win is added second, so
    // being added first is not what picks it.
    FakeProgramPath Path;
    for (const char* Name : {"xcalc", "gnome-calculator", "gimp", "kolourpaint"})
        Path.AddRecording(Name);
    const struct {
        QAction* Item;
        QString Started, NotStarted;
    } Tools[] = {
        {Form->N17, "gnome-calculator", "xcalc"},
        {Form->N16, "kolourpaint", "gimp"},
    };
    for (const auto& T : Tools) {
        T.Item->trigger();
        // The wait comes first because a started program runs on its own; its record and the check
        // on the other program tell something only once it has run.
        ASSERT_TRUE(Path.WaitForRun(T.Started)) << T.Started.toStdString();
        EXPECT_EQ(Path.Record(T.Started), QStringList{"0"}) << "started without arguments";
        EXPECT_FALSE(Path.Ran(T.NotStarted)) << T.NotStarted.toStdString();
    }
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

TEST_F(HelpCommandsTest, WithoutToolsOnPathNothingIsShownAndNothingChanges) {
    // Fill the window with real content before taking its state. Between two empty states a
    // command that cleared everything would go unnoticed.
    Draw("sin(X)");
    SelectItem(Form->lstExp, 0);
    Click(Form->Button1);
    Draw("2X+3");
    const WindowState Before = StateOf(*Form);
    const int Windows = VisibleWindows();
    {
        // No program is added to this path, so neither tool can be found on it. Events are
        // processed before the block ends, so that a window or message queued by the commands
        // would appear in time for the checks below.
        FakeProgramPath Empty;
        Form->N17->trigger();
        Form->N16->trigger();
        QApplication::processEvents();
    }
    EXPECT_EQ(StateOf(*Form), Before);
    EXPECT_EQ(VisibleWindows(), Windows);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}
