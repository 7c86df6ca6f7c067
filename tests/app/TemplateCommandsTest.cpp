// The template drop-down filled from "template.txt" in the program folder, and the commands
// that insert a template into the expression box and clear it.
#include "Files.h"
#include "PictureProbe.h"
#include "Texts.h"
#include "WindowFixture.h"

#include <QFile>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

const QString Replacement = QString(QChar(0xFFFD));

// The base fixture creates Folder before SetUp opens the first window, so a test begins with a
// window that found no template file. A test that needs one writes it and then restarts.
class TemplateTest : public WindowInOwnFolderTest {
protected:
    // Starts the window over a template file of exactly these bytes.
    void StartWith(std::string_view Bytes) {
        // The file has to be written before the restart, because the new window reads it as it
        // starts. Restart also replaces Form, so a widget pointer taken earlier must not be used
        // afterwards.
        Folder.Write("template.txt", Bytes);
        Restart();
    }

    QStringList Entries() const {
        QStringList Texts;
        for (int Index = 0; Index < Form->cmbTemplate->count(); ++Index)
            Texts << Form->cmbTemplate->itemText(Index);
        return Texts;
    }

    // Chooses an entry as the keyboard does, from the entry shown.
    void Choose(int Index) {
        // At most one of the two loops runs, one key press per step: from entry 0 to 1 it is a
        // single Down. Index must lie within the list, since no key moves the box past its first
        // or last entry and the loop would not end.
        QComboBox* Box = Form->cmbTemplate;
        while (Box->currentIndex() < Index) QTest::keyClick(Box, Qt::Key_Down);
        while (Box->currentIndex() > Index) QTest::keyClick(Box, Qt::Key_Up);
        ASSERT_EQ(Box->currentIndex(), Index);
    }

    void Insert() { Click(Form->SpeedButton15); }
};

} // namespace

TEST_F(TemplateTest, ChineseLabelsInCodePage936AreListedAndTheirExpressionsInserted) {
    // "函数 2X+1", "正弦 sin(X)" in code page 936.
    StartWith("\xBA\xAF\xCA\xFD 2X+1\r\n\xD5\xFD\xCF\xD2 sin(X)\r\n");
    EXPECT_EQ(Entries(), (QStringList{"函数 2X+1", "正弦 sin(X)"}));
    EXPECT_EQ(Form->cmbTemplate->currentIndex(), 0);
    EXPECT_EQ(Form->cmbTemplate->currentText(), "函数 2X+1");
    EXPECT_EQ(TemplateExps->Lines(), (std::vector<std::string>{"2X+1", "sin(X)"}));

    // The box starts with "2X+3" and the expression goes straight behind it with no separator, so
    // adding "2X+1" gives "2X+32X+1".
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "2X+32X+1");
    Click(Form->SeSkinButton1);
    Choose(1);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "sin(X)");
    Click(Form->Button6);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"sin(X)"});
    EXPECT_TRUE(Messages.Texts().empty());
}

// Each case is a whole template file. The expected rule: leading blanks of a line are passed over,
// the label runs to the first space, and the rest, trimmed, is the expression. So "   lead  X^2"
// gives "X^2", while b, a tab and "X + 1" give "+ 1", because a tab does not end a label.
TEST_F(TemplateTest, LineEndsAndTheFirstBlankDecideEntriesAndExpressions) {
    const struct {
        const char* Name;
        // A std::string rather than a C string, so that a case can hold a zero byte: the 14 given
        // with that case counts the zero and the text behind it.
        std::string Bytes;
        QStringList Entries;
        // Runs parallel to Entries: a line without an expression still has its empty string here,
        // and the loop below relies on the equal length.
        std::vector<std::string> Expressions;
    } Cases[] = {
        {"CR LF", "a 1\r\nb 2\r\n", {"a 1", "b 2"}, {"1", "2"}},
        {"lone LF", "a 1\nb 2\n", {"a 1", "b 2"}, {"1", "2"}},
        {"lone CR", "a 1\rb 2\r", {"a 1", "b 2"}, {"1", "2"}},
        {"no final line end", "a 1\r\nb 2", {"a 1", "b 2"}, {"1", "2"}},
        {"empty lines",
         "\r\na 1\n\n\rb 2\r\n\r\n",
         {"", "a 1", "", "", "b 2", ""},
         {"", "1", "", "", "2", ""}},
        {"byte 0 ends the text",
         std::string("a 1\r\nb 2\0c 3\r\n", 14),
         {"a 1", "b 2"},
         {"1", "2"}},
        {"tab only", "a\tX+1\nb\tX + 1", {"a\tX+1", "b\tX + 1"}, {"", "+ 1"}},
        {"several blanks, inner and trailing ones",
         "sum   X + 1  \t\n",
         {"sum   X + 1  \t"},
         {"X + 1"}},
        {"leading blanks", "   lead  X^2", {"   lead  X^2"}, {"X^2"}},
        {"no blank between two characters", "X^2\n  X^2  \n", {"X^2", "  X^2  "}, {"", ""}},
        {"full-width blank", "\xB1\xEA\xC7\xA9\xA1\xA1X", {"标签\u3000X"}, {""}},
        {"the same line twice", "a 1\na 1\n", {"a 1", "a 1"}, {"1", "1"}},
        {"only a line end", "\r\n", {""}, {""}},
    };
    for (const auto& C : Cases) {
        StartWith(C.Bytes);
        ASSERT_EQ(Entries(), C.Entries) << C.Name;
        ASSERT_EQ(TemplateExps->Lines(), C.Expressions) << C.Name;
        EXPECT_EQ(Form->cmbTemplate->currentIndex(), 0) << C.Name;
        for (int Index = 0; Index < static_cast<int>(C.Expressions.size()); ++Index) {
            // Set anew for each entry, or the expressions would pile up in the box. An empty
            // expression must leave exactly "2X+3".
            Form->Edit1->setText("2X+3");
            Choose(Index);
            Insert();
            EXPECT_EQ(Form->Edit1->text().toStdString(), "2X+3" + C.Expressions[Index])
                << C.Name << " " << Index;
        }
    }
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(TemplateTest, InvalidBytesShowTheReplacementMarkAndSpareTheOtherLines) {
    StartWith("\xBA\xAF\xCA\xFD 1\n"      // "函数 1"
              "\xFF\xFE bad X\n"          // two bytes that start no character
              "cut \x81\x30X\n"           // a lead byte whose second byte is no trail byte
              "bad \xFFX\n"               // the mark inside the expression
              "last \xD5\xFD\xCF\xD2 2\n" // "正弦" after the damage
              "end \xBA");                // a lead byte cut off by the end of the file
    // 0xFF and 0xFE give one mark each. After the lead byte 0x81 the unfit byte 0x30 is not
    // swallowed but read again as "0", and the lone 0xBA at the end gives one mark. The line ends
    // after damaged text still count, so six lines give six entries.
    EXPECT_EQ(Entries(), (QStringList{"函数 1", Replacement + Replacement + " bad X",
                                      "cut " + Replacement + "0X", "bad " + Replacement + "X",
                                      "last 正弦 2", "end " + Replacement}));
    EXPECT_EQ(TemplateExps->Lines(),
              (std::vector<std::string>{"1", "bad X", "\uFFFD0X", "\uFFFDX", "正弦 2", "\uFFFD"}));
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());

    // The engine refuses the mark as any character outside ASCII.
    Click(Form->SeSkinButton1);
    Choose(3);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), Replacement + "X");
    Click(Form->Button6);
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"表达式错误，请修正后再绘制图像......"});
    EXPECT_EQ(CurvePlot->Count(), 0);
}

TEST_F(TemplateTest, WithoutAFileTheDropDownKeepsItsTextAndInsertDoesNothing) {
    EXPECT_EQ(Form->cmbTemplate->count(), 0);
    EXPECT_EQ(Form->cmbTemplate->currentIndex(), -1);
    EXPECT_EQ(Form->cmbTemplate->currentText(), "表达式模板");
    ASSERT_NE(TemplateExps, nullptr);
    EXPECT_EQ(TemplateExps->Count(), 0);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "2X+3");

    // An empty file, and a folder in the file's place, are the same as no file.
    for (const char* Kind : {"empty file", "folder"}) {
        if (std::string(Kind) == "empty file") {
            Folder.Write("template.txt", "");
        } else {
            // The file from the first round has to go first, because a directory cannot be created
            // under a name that is taken. create_directory returns true just when it made a new
            // one.
            QFile::remove(QString::fromStdString(Folder.Path("template.txt")));
            ASSERT_TRUE(std::filesystem::create_directory(Folder.Path("template.txt")));
        }
        Restart();
        EXPECT_EQ(Form->cmbTemplate->count(), 0) << Kind;
        EXPECT_EQ(Form->cmbTemplate->currentText(), "表达式模板") << Kind;
        EXPECT_EQ(TemplateExps->Count(), 0) << Kind;
        Insert();
        EXPECT_EQ(Form->Edit1->text(), "2X+3") << Kind;
    }
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

// The link can be opened like a file, so the failure comes later, at the read. The test depends on
// the Linux proc file system.
TEST_F(TemplateTest, UnreadableFileStartsTheProgramWithoutTemplates) {
    // A file that exists but fails when it is read, for every user: the process's own memory
    // read from address 0.
    std::filesystem::create_symlink("/proc/self/mem", Folder.Path("template.txt"));
    Restart();
    EXPECT_EQ(Form->cmbTemplate->count(), 0);
    EXPECT_EQ(TemplateExps->Count(), 0);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
    // The rest of start-up has happened: the window draws.
    Click(Form->Button6);
    EXPECT_EQ(CurvePlot->Count(), 1);
}

TEST_F(TemplateTest, InsertAppendsAtTheEndWhateverTheCaretAndSelection) {
    StartWith("\xD5\xFD\xCF\xD2 sin(X)\n");
    Form->Edit1->setFocus();
    // Selects "2X". Text put in at the caret would replace it and leave "sin(X)+3".
    Form->Edit1->setSelection(0, 2);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "2X+3sin(X)");
    Form->Edit1->setCursorPosition(0);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "2X+3sin(X)sin(X)");
    Click(Form->SeSkinButton1);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "sin(X)");
}

TEST_F(TemplateTest, OnlyTheSelectedEntryIsEverInserted) {
    StartWith("a sin(X)\nb cos(X)\n");
    // Text typed into the drop-down's edit field, even the line of another entry.
    QLineEdit* Field = Form->cmbTemplate->lineEdit();
    // Typing replaces the text shown while the current index stays at 0, so the insert must still
    // take the expression of the first entry.
    Field->selectAll();
    QTest::keyClicks(Field, "b cos(X)");
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "2X+3sin(X)");

    Form->cmbTemplate->setCurrentIndex(-1);
    Insert();
    EXPECT_EQ(Form->Edit1->text(), "2X+3sin(X)");
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(TemplateTest, ClearEmptiesTheBoxAndTheDrawCommandThenDoesNothing) {
    Draw("2X+3");
    // QImage objects share their pixels until one is changed; copy() makes separate pixels, so
    // later drawing into the bitmap cannot alter the picture kept for the comparison.
    const QImage Before = Form->Image1->Picture().Bitmap()->Image().copy();
    Click(Form->SeSkinButton1);
    EXPECT_EQ(Form->Edit1->text(), "");
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    Click(Form->Button6);
    EXPECT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    EXPECT_EQ(Form->Image1->Picture().Bitmap()->Image(), Before);
    EXPECT_TRUE(Messages.Texts().empty());
}

namespace {

QByteArray FileBytes(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Tests each UTF-16 unit against the range U+4E00 to U+9FFF: 函 is U+51FD and counts, while ASCII
// letters, digits and signs do not.
bool HoldsChinese(const QString& Text) {
    for (QChar C : Text)
        if (C.unicode() >= 0x4E00 && C.unicode() <= 0x9FFF) return true;
    return false;
}

} // namespace

// The build's program folder holds the shipped file.
using ShippedTemplatesTest = WindowTest;

TEST_F(ShippedTemplatesTest, EachOneDrawsOnTheStartFrame) {
    const QString Shipped =
        QString::fromStdString(ExtractFilePath(Application->ExeName())) + "template.txt";
    EXPECT_EQ(FileBytes(Shipped), FileBytes(TEMPLATE_SOURCE));
    const int Count = Form->cmbTemplate->count();
    EXPECT_GE(Count, 10);
    EXPECT_EQ(Form->cmbTemplate->currentIndex(), 0);
    for (int Index = 0; Index < Count; ++Index) {
        const QString Entry = Form->cmbTemplate->itemText(Index);
        SCOPED_TRACE(Entry.toStdString());
        EXPECT_TRUE(HoldsChinese(Entry.section(' ', 0, 0)));
        // Each round starts from no curves, as the count of exactly 1 below needs. Then the box is
        // emptied, so that the template is inserted alone.
        Click(Form->Button2);
        Click(Form->SeSkinButton1);
        Form->cmbTemplate->setCurrentIndex(Index);
        Click(Form->SpeedButton15);
        EXPECT_FALSE(Form->Edit1->text().isEmpty());
        PaintM->FColor = clRed;
        Click(Form->Button6);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_EQ(CurvePlot->Count(), 1);
        // The curve must really show: an expression that is accepted but lies almost wholly
        // outside the 500 by 500 picture would leave too few red pixels.
        EXPECT_GT(PixelsOf(Form->Image1->Picture().Bitmap()->Image(), clRed).size(), 200u);
    }
}
