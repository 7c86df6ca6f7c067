/*
 * Checks message boxes, the application title, exception texts and the save dialog, partly through
 * plain function calls and partly by driving real Qt windows. A modal call blocks until its window
 * closes, so those tests first register a callback with AnswerNextModal, then make the blocking
 * call, and afterwards compare what the callback recorded. The save dialog runs both against a
 * substituted handler, which supplies the reply, and against the real QFileDialog.
 */
#include "Dialogs.h"
#include "Application.h"
#include "Messages.h"
#include "ModalAnswer.h"
#include "SaveDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct BoxSeen {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    bool Modal = false;
};

// Reads the open message box and presses its OK button.
std::shared_ptr<ModalAnswer> ReadAndCloseBox(BoxSeen& Seen) {
    return AnswerNextModal([&Seen](QWidget* Window) {
        auto* Box = qobject_cast<QMessageBox*>(Window);
        // Any other window is closed too, so that the blocking call returns; Seen then keeps its
        // defaults and the expectations fail.
        if (Box == nullptr) {
            Window->close();
            return;
        }
        // Copied before the click, because the click ends the modal call and the box may be gone
        // afterwards.
        Seen = {Box->windowTitle(), Box->text(), Box->icon(),
                static_cast<int>(Box->buttons().size()), Box->isModal()};
        Box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

TEST(MessageBox, ShowMessageOpensAModalBoxTitledWithTheApplication) {
    // Routes ShowMessage to a box; the default handler writes to standard error.
    InstallMessageBox();
    BoxSeen Seen;
    const auto Answer = ReadAndCloseBox(Seen);
    ShowMessage("未选择任何函数表达式......");
    // Restored ahead of the ASSERT, which leaves the test at once when it fails and would skip
    // this.
    SetMessageHandler({});
    // NoIcon is also the default in BoxSeen, so the icon check means something only if a box was
    // really read.
    ASSERT_TRUE(Answer->Seen);
    EXPECT_EQ(Seen.Text.toStdString(), "未选择任何函数表达式......");
    EXPECT_EQ(Seen.Title.toStdString(), Application->Title());
    EXPECT_EQ(Seen.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(Seen.Buttons, 1);
    EXPECT_TRUE(Seen.Modal);
}

TEST(MessageBox, ErrorBoxCarriesTheErrorIcon) {
    BoxSeen Seen;
    const auto Answer = ReadAndCloseBox(Seen);
    ShowErrorBox("Floating point division by zero.");
    ASSERT_TRUE(Answer->Seen);
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen.Text, "Floating point division by zero.");
    EXPECT_EQ(Seen.Buttons, 1);
}

// The folder goes first, then everything from the first dot: "/a.b/quorvel.bin.old" becomes
// "quorvel.bin.old", then "quorvel". The first letter keeps its case and the rest is lowered, so
// "QUORVEL" gives "Quorvel".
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

// Only the last byte decides, and it must compare as unsigned: the UTF-8 bytes of a Chinese
// character are 0x80 or above, which a signed char would place before "." (0x2E).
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
    // The handler refers to locals of this test, so it has to be removed before they go out of
    // scope.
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
    // An empty reply stands for a cancelled dialog: Execute returns false and FileName keeps the
    // earlier choice.
    Reply.reset();
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName, "/tmp/a.bmp");
    SetSaveDialogHandler({});

    ASSERT_EQ(Requests.size(), 2u);
    EXPECT_EQ(Requests[0].FileName, "未命名函数图像");
    EXPECT_EQ(Requests[0].NameFilters, QStringList{"Bitmaps (*.bmp)"});
    // The wildcard and dot of "*.bmp" are dropped, leaving the bare suffix.
    EXPECT_EQ(Requests[0].DefaultSuffix, "bmp");
    EXPECT_EQ(Requests[1].FileName, "/tmp/a.bmp");
}

// The filter alternates labels and patterns, separated by "|". "Pictures" gains its patterns in
// parentheses, with ";" turned into the space Qt expects, while "Bitmaps (*.bmp)" does not get
// them twice.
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
    // A failed ASSERT returns from this helper only; the calling callback carries on.
    ASSERT_NE(Dialog, nullptr);
    // This is the object name inside Qt's own widget dialog; a native dialog has no such child.
    auto* NameBox = Dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(NameBox, nullptr);
    NameBox->setText(Name);
    // What the Save button does; reached through the base, where accept() is public.
    static_cast<QDialog*>(Dialog)->accept();
}

} // namespace

TEST(SaveDialog, RealDialogAsksBeforeReplacingAnExistingFile) {
    QTemporaryDir Folder;
    const std::string Existing = Folder.filePath("old.bmp").toStdString();
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the dialog opens.
    std::ofstream(Existing) << "keep me";

    TSavePictureDialog Dialog;
    Dialog.FileName = Existing;
    Dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    Dialog.DefaultExt = "*.bmp";

    QString Question;
    std::shared_ptr<ModalAnswer> Confirm;
    const auto Type = AnswerNextModal([&](QWidget* Window) {
        // The question opens inside accept(); refuse it, then give up on the dialog.
        Confirm = AnswerNextModal([&Question](QWidget* Box) {
            if (auto* MessageBox = qobject_cast<QMessageBox*>(Box)) {
                Question = MessageBox->text();
                MessageBox->button(QMessageBox::No)->click();
            } else {
                Box->close();
            }
        });
        TypeIntoFileDialog(Window, Folder.filePath("old.bmp"));
        // Answering No leaves the file dialog open, and Execute would go on waiting without this
        // reject.
        if (Window->isVisible()) qobject_cast<QDialog*>(Window)->reject();
    });
    EXPECT_FALSE(Dialog.Execute());
    ASSERT_TRUE(Type->Seen);
    // Confirm stays null if the outer callback never ran, hence the test before the dereference.
    ASSERT_TRUE(Confirm && Confirm->Seen);
    EXPECT_TRUE(Question.contains("old.bmp")) << Question.toStdString();
    EXPECT_EQ(Dialog.FileName, Existing);
    std::ifstream Kept(Existing);
    std::string Content;
    std::getline(Kept, Content);
    EXPECT_EQ(Content, "keep me");
}

// No "picture.bmp" exists in the new folder, so no replace question follows and a single
// registered answer is enough.
TEST(SaveDialog, RealDialogAddsTheDefaultSuffixToABareName) {
    QTemporaryDir Folder;
    TSavePictureDialog Dialog;
    Dialog.FileName = Folder.filePath("未命名函数图像").toStdString();
    Dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
    Dialog.DefaultExt = "*.bmp";
    const auto Type = AnswerNextModal(
        [&](QWidget* Window) { TypeIntoFileDialog(Window, Folder.filePath("picture")); });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_TRUE(Type->Seen);
    EXPECT_EQ(Dialog.FileName, Folder.filePath("picture.bmp").toStdString());
}
