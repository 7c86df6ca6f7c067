/*
 * Tests the message boxes, the title and exception texts, and the save dialog, partly as plain
 * text functions, partly through a replaced handler and partly by driving real Qt windows. A modal
 * window blocks the call that opens it, so a test of a real one first hands AnswerNextModal a
 * callback, then makes the blocking call, and afterwards compares what the callback stored. Those
 * callbacks write to the caller's locals by reference, so the locals must live until the window is
 * gone.
 */
#include "Dialogs.h"
#include "Application.h"
#include "Messages.h"
#include "ModalAnswer.h"
#include "SaveDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A copy of the box's properties, taken while it is open, because the blocking call gives the box
// itself to nobody. The default icon equals what the first test expects, so the icon alone cannot
// tell an unread box from a plain one.
struct BoxSeen {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    QString OkText;
    bool Modal = false;
};

// Reads the open message box and presses its OK button.
std::shared_ptr<ModalAnswer> ReadAndCloseBox(BoxSeen& Seen) {
    return AnswerNextModal([&Seen](QWidget* Window) {
        auto* Box = qobject_cast<QMessageBox*>(Window);
        // A modal window of another kind is closed so that the blocked call can return; Seen then
        // keeps its defaults and the text checks fail.
        if (Box == nullptr) {
            Window->close();
            return;
        }
        // The values must stand in the order of BoxSeen's fields. Reading the OK text relies on
        // the box having that standard button, since button() returns null for one that is absent.
        Seen = {Box->windowTitle(),
                Box->text(),
                Box->icon(),
                static_cast<int>(Box->buttons().size()),
                Box->button(QMessageBox::Ok)->text(),
                Box->isModal()};
        // The click ends the box's event loop and lets the blocked call return, so everything must
        // have been copied before it.
        Box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

// Qt's own texts come in the interface's language; these tests run once more under a German
// locale.
TEST(MessageBox, ShowMessageOpensAModalBoxTitledWithTheApplicationAndAChineseButton) {
    InstallMessageBox();
    BoxSeen Seen;
    const auto Answer = ReadAndCloseBox(Seen);
    ShowMessage("未选择任何函数表达式......");
    // Cleared before the first ASSERT, which would leave the test early and let the handler reach
    // into later tests.
    SetMessageHandler({});
    ASSERT_TRUE(Answer->Seen);
    EXPECT_EQ(Seen.Text.toStdString(), "未选择任何函数表达式......");
    EXPECT_EQ(Seen.Title.toStdString(), Application->Title());
    EXPECT_EQ(Seen.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(Seen.Buttons, 1);
    EXPECT_EQ(Seen.OkText, "确定");
    EXPECT_TRUE(Seen.Modal);
}

TEST(MessageBox, ErrorBoxCarriesTheErrorIconAndAChineseButton) {
    BoxSeen Seen;
    const auto Answer = ReadAndCloseBox(Seen);
    ShowErrorBox("Floating point division by zero.");
    ASSERT_TRUE(Answer->Seen);
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen.Text, "Floating point division by zero.");
    EXPECT_EQ(Seen.Buttons, 1);
    EXPECT_EQ(Seen.OkText, "确定");
}

// The folder goes first, then everything from the first dot on, then all but the first letter is
// lowered. "/a.b/quorvel.bin.old" gives "quorvel": the dot in the folder does not count,
// ".bin.old" is dropped, and the small first letter stays small.
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstDotInLowerCaseAfterTheFirstLetter) {
    const struct {
        const char* ExeName;
        const char* Title;
    } Cases[] = {
        {"/opt/quorvel/Quorvel", "Quorvel"},
        {"/opt/quorvel/QUORVEL.EXE", "Quorvel"},
        {"/a.b/quorvel.bin.old", "quorvel"},
        {"Plot", "Plot"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(TitleFromExeName(Case.ExeName), Case.Title);
}

// The last byte decides: "w" (0x77) is above "." (0x2E) and gets a point, ")" (0x29) is below and
// gets none. The last UTF-8 byte of a Chinese character is 0x80 or more, so it sorts after the
// point only when bytes compare as unsigned. An empty message has no last byte and stays empty.
TEST(ExceptionBox, AppendsAPointOnlyAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* Message;
        const char* Shown;
    } Cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"字符或表达式有误......", "字符或表达式有误......"},
        {"已结束.", "已结束."},
        {"括号)", "括号)"},                    // ")" sorts before "."
        {"path/", "path/."},                   // "/" sorts after "."
        {"'1,5' 不是数字", "'1,5' 不是数字."}, // the last byte of a Chinese character
        {"", ""},
    };
    for (const auto& Case : Cases) EXPECT_EQ(ExceptionBoxText(Case.Message), Case.Shown);
}

TEST(SaveDialog, ProposesItsNameAndKeepsTheLastChoice) {
    std::vector<SaveDialogRequest> Requests;
    std::optional<std::string> Reply = "/tmp/a.bmp";
    // Answers in place of a real dialog. Reply is captured by reference, so changing it between
    // the two calls changes the answer.
    SetSaveDialogHandler([&](const SaveDialogRequest& Request) {
        Requests.push_back(Request);
        return Reply;
    });
    TSavePictureDialog Dialog;
    Dialog.FileName = "未命名函数图像";
    Dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    Dialog.DefaultExt = "*.bmp";
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName, "/tmp/a.bmp");
    // An empty reply stands for a cancelled dialog: Execute answers false and the earlier choice
    // must survive.
    Reply.reset();
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName, "/tmp/a.bmp");
    // The handler refers to locals of this test, so it is removed before they go and before an
    // ASSERT can end the test.
    SetSaveDialogHandler({});

    ASSERT_EQ(Requests.size(), 2u);
    EXPECT_EQ(Requests[0].FileName, "未命名函数图像");
    EXPECT_EQ(Requests[0].NameFilters, QStringList{"Bitmaps (*.bmp)"});
    EXPECT_EQ(Requests[0].DefaultSuffix, "bmp");
    // FileName is both proposal and result, so the first choice is what the second call proposes.
    EXPECT_EQ(Requests[1].FileName, "/tmp/a.bmp");
}

// The filter alternates descriptions and patterns, parted by "|". "Pictures" names no pattern, so
// "*.bmp;*.dib" is added in brackets with a blank for the semicolon; "Bitmaps (*.bmp)" already
// shows its pattern and is not given it twice.
TEST(SaveDialog, FiltersInQtForm) {
    const struct {
        const char* Filter;
        QStringList Expected;
    } Cases[] = {
        {"Bitmaps (*.bmp)|*.bmp", {"Bitmaps (*.bmp)"}},
        {"Pictures|*.bmp;*.dib|All (*.*)|*.*", {"Pictures (*.bmp *.dib)", "All (*.*)"}},
        {"", {}},
    };
    for (const auto& Case : Cases) EXPECT_EQ(QtNameFilters(Case.Filter), Case.Expected);
}

namespace {

// Types a name into the real file dialog and accepts it, then answers what follows.
void TypeIntoFileDialog(QWidget* Window, const QString& Name) {
    auto* Dialog = qobject_cast<QFileDialog*>(Window);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(Dialog, nullptr);
    // The object name belongs to Qt's own dialog; a native dialog of the desktop would have no
    // such child.
    auto* NameBox = Dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(NameBox, nullptr);
    NameBox->setText(Name);
    // What the Save button does; reached through the base, where accept() is public.
    static_cast<QDialog*>(Dialog)->accept();
}

} // namespace

namespace {

// What the real dialog and its question showed to a user who typed the name of an existing
// file and refused to replace it.
struct RefusedReplace {
    bool Chosen = true; // what the dialog answered
    std::string FileName;
    // Kept apart from the texts, as an empty text could mean either a missing window or a missing
    // widget.
    bool DialogSeen = false;
    bool QuestionSeen = false;
    QString Title, Accept, Reject, NameLabel, TypeLabel, LookInLabel;
    QString Question, Yes, No;
};

void ReadDialogTexts(QFileDialog& Dialog, RefusedReplace& Seen) {
    Seen.Title = Dialog.windowTitle();
    if (auto* Buttons = Dialog.findChild<QDialogButtonBox*>("buttonBox")) {
        for (QAbstractButton* Button : Buttons->buttons()) {
            // Buttons are found by role because their texts are what the test is about and change
            // with the language.
            if (Buttons->buttonRole(Button) == QDialogButtonBox::AcceptRole)
                Seen.Accept = Button->text();
            if (Buttons->buttonRole(Button) == QDialogButtonBox::RejectRole)
                Seen.Reject = Button->text();
        }
    }
    const auto Label = [&Dialog](const char* Name) {
        const auto* Found = Dialog.findChild<QLabel*>(Name);
        // A missing label yields an empty text, which shows up as a failed comparison instead of a
        // crash.
        return Found != nullptr ? Found->text() : QString();
    };
    Seen.NameLabel = Label("fileNameLabel");
    Seen.TypeLabel = Label("fileTypeLabel");
    Seen.LookInLabel = Label("lookInLabel");
}

RefusedReplace RefuseToReplace(const std::string& Existing) {
    TSavePictureDialog Dialog;
    Dialog.FileName = Existing;
    Dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    Dialog.DefaultExt = "*.bmp";

    RefusedReplace Seen;
    // Declared outside the first callback, which fills it, so that it can still be read after
    // Execute.
    std::shared_ptr<ModalAnswer> Confirm;
    const auto Type = AnswerNextModal([&](QWidget* Window) {
        if (auto* FileDialog = qobject_cast<QFileDialog*>(Window))
            ReadDialogTexts(*FileDialog, Seen);
        // The question opens inside accept(); refuse it, then give up on the dialog.
        Confirm = AnswerNextModal([&Seen](QWidget* Box) {
            if (auto* MessageBox = qobject_cast<QMessageBox*>(Box)) {
                Seen.Question = MessageBox->text();
                Seen.Yes = MessageBox->button(QMessageBox::Yes)->text();
                Seen.No = MessageBox->button(QMessageBox::No)->text();
                MessageBox->button(QMessageBox::No)->click();
            } else {
                // Any other window is closed too, or accept() would never return.
                Box->close();
            }
        });
        TypeIntoFileDialog(Window, QString::fromStdString(Existing));
        // Refusing the replacement leaves the file dialog open, so it must be rejected here for
        // Execute to return. A dialog that has already closed is left alone, which keeps its
        // answer.
        if (Window->isVisible()) qobject_cast<QDialog*>(Window)->reject();
    });
    Seen.Chosen = Dialog.Execute();
    Seen.FileName = Dialog.FileName;
    Seen.DialogSeen = Type->Seen;
    // Confirm stays null when the file dialog never opened, because only the first callback sets
    // it.
    Seen.QuestionSeen = Confirm && Confirm->Seen;
    return Seen;
}

} // namespace

TEST(SaveDialog, RealDialogAsksBeforeReplacingAnExistingFile) {
    QTemporaryDir Folder;
    const std::string Existing = Folder.filePath("old.bmp").toStdString();
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the dialog looks for it.
    std::ofstream(Existing) << "keep me";

    const RefusedReplace Seen = RefuseToReplace(Existing);
    EXPECT_FALSE(Seen.Chosen);
    ASSERT_TRUE(Seen.DialogSeen);
    ASSERT_TRUE(Seen.QuestionSeen);
    EXPECT_TRUE(Seen.Question.contains("old.bmp")) << Seen.Question.toStdString();
    EXPECT_EQ(Seen.FileName, Existing);
    // Reading the file again shows that asking did not already truncate it.
    std::ifstream Kept(Existing);
    std::string Content;
    std::getline(Kept, Content);
    EXPECT_EQ(Content, "keep me");
}

TEST(SaveDialog, RealDialogAndItsQuestionSpeakChinese) {
    QTemporaryDir Folder;
    const std::string Existing = Folder.filePath("old.bmp").toStdString();
    std::ofstream(Existing) << "keep me";

    const RefusedReplace Seen = RefuseToReplace(Existing);
    ASSERT_TRUE(Seen.DialogSeen);
    ASSERT_TRUE(Seen.QuestionSeen);
    EXPECT_EQ(Seen.Title, "另存为");
    // The "&" marks the shortcut key and is part of what text() returns, so the expected texts
    // carry it.
    EXPECT_EQ(Seen.Accept, "保存(&S)");
    EXPECT_EQ(Seen.Reject, "取消");
    EXPECT_EQ(Seen.NameLabel, "文件名称(&N)：");
    EXPECT_EQ(Seen.TypeLabel, "文件类型：");
    EXPECT_EQ(Seen.LookInLabel, "查找范围：");
    EXPECT_EQ(Seen.Question, "old.bmp 已存在。\n您想要替换它吗？");
    EXPECT_EQ(Seen.Yes, "是(&Y)");
    EXPECT_EQ(Seen.No, "否(&N)");
}

TEST(SaveDialog, RealDialogAddsTheDefaultSuffixToABareName) {
    QTemporaryDir Folder;
    TSavePictureDialog Dialog;
    Dialog.FileName = Folder.filePath("未命名函数图像").toStdString();
    Dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    Dialog.DefaultExt = "*.bmp";
    // The full path is typed, so the result does not depend on the folder shown. The new folder
    // holds no picture.bmp, so no question follows and one answer is enough.
    const auto Type = AnswerNextModal(
        [&](QWidget* Window) { TypeIntoFileDialog(Window, Folder.filePath("picture")); });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_TRUE(Type->Seen);
    EXPECT_EQ(Dialog.FileName, Folder.filePath("picture.bmp").toStdString());
}

namespace {

// The cells of the dialog's file list whose text is cut off, as "column: text".
std::vector<std::string> ClippedCells(const QTreeView& Tree) {
    const QAbstractItemView& View = Tree; // where the size hint of a cell is public
    std::vector<std::string> Clipped;
    const QModelIndex Root = Tree.rootIndex();
    for (int Row = 0; Row < Tree.model()->rowCount(Root); ++Row)
        for (int Column = 0; Column < Tree.header()->count(); ++Column) {
            const QModelIndex Cell = Tree.model()->index(Row, Column, Root);
            // A hidden column has a width of 0 and would otherwise count as cut off in each row.
            if (Tree.header()->isSectionHidden(Column)) continue;
            // A cell that needs exactly the column's width is whole; one that needs 90 pixels in a
            // column of 80 is reported.
            if (View.sizeHintForIndex(Cell).width() > Tree.header()->sectionSize(Column))
                Clipped.push_back(std::to_string(Column) + ": " +
                                  Cell.data().toString().toStdString());
        }
    return Clipped;
}

// The folder is listed, sizes included.
bool Listed(const QTreeView& Tree, int Files) {
    const QModelIndex Root = Tree.rootIndex();
    // Qt's file system model fills in the background, so too few rows means that the listing is
    // still under way.
    if (Tree.model()->rowCount(Root) != Files) return false;
    // A row can be there before its details are, so the size texts in column 1 are awaited as
    // well.
    for (int Row = 0; Row < Files; ++Row)
        if (Tree.model()->index(Row, 1, Root).data().toString().isEmpty()) return false;
    return true;
}

} // namespace

TEST(SaveDialog, RealDialogShowsEveryColumnOfItsFileListWhole) {
    QTemporaryDir Folder;
    // "732.00 KiB" and the type and date texts are wider than Qt's dialog makes their columns.
    std::ofstream(Folder.filePath("函数图像一.bmp").toStdString()) << std::string(749568, 'x');
    // Both files end in .bmp and pass the name filter, hence the 2 rows awaited below. The first
    // holds 732 * 1024 = 749568 bytes.
    std::ofstream(Folder.filePath("small.bmp").toStdString()) << "x";
    TSavePictureDialog Dialog;
    Dialog.FileName = Folder.filePath("未命名函数图像").toStdString();
    Dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    Dialog.DefaultExt = "*.bmp";

    // Without this flag an empty Clipped could also mean that no file was ever listed.
    bool WasListed = false;
    std::vector<std::string> Clipped;
    const auto Look = AnswerNextModal([&](QWidget* Window) {
        const auto* Tree = Window->findChild<QTreeView*>("treeView");
        if (Tree != nullptr) {
            // qWaitFor keeps handling events, so the dialog can fill its list while this callback
            // holds control.
            WasListed = QTest::qWaitFor([Tree] { return Listed(*Tree, 2); }, 10000);
            // The dialog may widen once the folder is listed; what stays cut off is the fault.
            if (!QTest::qWaitFor([Tree] { return ClippedCells(*Tree).empty(); }, 2000))
                Clipped = ClippedCells(*Tree);
        }
        // Ends the dialog without a choice, which is why Execute must answer false.
        qobject_cast<QDialog*>(Window)->reject();
    });
    EXPECT_FALSE(Dialog.Execute());
    ASSERT_TRUE(Look->Seen);
    ASSERT_TRUE(WasListed);
    EXPECT_EQ(Clipped, std::vector<std::string>());
}
