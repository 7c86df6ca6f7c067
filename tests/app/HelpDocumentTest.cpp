// The help document of the program folder: well-formed, self-contained HTML whose table of
// operators and functions is the function library's own list.
#include "KelvaneLibrary.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// Each element owns its children through unique_ptr, so a raw pointer to an element stays good
// when the vector holding it grows, and lasts as long as the tree.
struct Element {
    QString Name;
    QXmlStreamAttributes Attributes;
    QString Text; // of the element and everything in it
    std::vector<std::unique_ptr<Element>> Children;
};

// Reads the whole document; nothing when it is not well formed.
std::unique_ptr<Element> ReadDocument(const QByteArray& Bytes, QString& Error) {
    QXmlStreamReader Reader(Bytes);
    auto Root = std::make_unique<Element>();
    // The elements still open, innermost last. The nameless root lies at the bottom and is not
    // popped, since the reader reports an end only for a start it has reported, so back() has an
    // element at every step.
    std::vector<Element*> Open{Root.get()};
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement()) {
            auto Child = std::make_unique<Element>();
            Child->Name = Reader.name().toString();
            Child->Attributes = Reader.attributes();
            // Take the address before the move below; afterwards Child is null.
            Element* Added = Child.get();
            Open.back()->Children.push_back(std::move(Child));
            Open.push_back(Added);
        } else if (Reader.isEndElement()) {
            Element* Closed = Open.back();
            Open.pop_back();
            // A closed element hands its text to its parent at the point where it stood, which
            // keeps document order: for a<b>b</b>c the parent's text grows from "a" to "ab" to
            // "abc".
            Open.back()->Text += Closed->Text;
        } else if (Reader.isCharacters()) {
            Open.back()->Text += Reader.text();
        }
    }
    // Checked after the loop because an error also makes atEnd() true. A tree built up to the
    // error is dropped, so callers get the whole document or null.
    if (Reader.hasError()) {
        Error = QString("line %1: %2").arg(Reader.lineNumber()).arg(Reader.errorString());
        return nullptr;
    }
    return Root;
}

// Looks at an element before its children, so the walk follows document order. Called on the
// document, it also looks at the nameless root.
void Visit(const Element& E, const std::function<void(const Element&)>& Look) {
    Look(E);
    for (const auto& Child : E.Children) Visit(*Child, Look);
}

// Tries the element itself, then its children depth first, so the first match in document order
// wins. The result points into the tree and must not outlive it.
const Element* Find(const Element& E, const std::function<bool(const Element&)>& Wanted) {
    if (Wanted(E)) return &E;
    for (const auto& Child : E.Children)
        if (const Element* Found = Find(*Child, Wanted)) return Found;
    return nullptr;
}

// The rows of the function table, each as its cells' texts.
std::vector<QStringList> FunctionRows(const Element& Document) {
    // A missing table or body gives no rows instead of a crash, and the comparison with the
    // library's list then reports it. Going through tbody keeps header rows out.
    const Element* Table = Find(Document, [](const Element& E) {
        return E.Name == "table" && E.Attributes.value("id") == QLatin1String("function-table");
    });
    if (Table == nullptr) return {};
    const Element* Body = Find(*Table, [](const Element& E) { return E.Name == "tbody"; });
    if (Body == nullptr) return {};
    std::vector<QStringList> Rows;
    for (const auto& Row : Body->Children) {
        QStringList Cells;
        // Trims the cell and turns each run of blanks or line breaks into one blank, so the page's
        // indentation does not matter: "  a \n  b " becomes "a b".
        for (const auto& Cell : Row->Children) Cells << Cell->Text.simplified();
        Rows.push_back(Cells);
    }
    return Rows;
}

class HelpDocumentTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use Document without
    // checking it for null.
    void SetUp() override {
        QFile File(HELP_DOCUMENT);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << HELP_DOCUMENT;
        Bytes = File.readAll();
        QString Error;
        Document = ReadDocument(Bytes, Error);
        ASSERT_NE(Document, nullptr) << Error.toStdString();
    }

    QByteArray Bytes;
    std::unique_ptr<Element> Document;
};

} // namespace

TEST_F(HelpDocumentTest, IsAChineseUtf8PageWithATitle) {
    // Stateless makes a sequence cut off at the end of the bytes an error, where a decoder with
    // state would keep it for a next call.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString and not auto: the decoder returns a proxy that decodes only on
    // conversion, and hasError() below must come after that.
    const QString Text = Decoder(Bytes);
    EXPECT_FALSE(Decoder.hasError());
    EXPECT_TRUE(Bytes.startsWith("<!DOCTYPE html>"));

    ASSERT_EQ(Document->Children.size(), 1u);
    const Element& Html = *Document->Children[0];
    EXPECT_EQ(Html.Name, "html");
    EXPECT_EQ(Html.Attributes.value("lang"), QLatin1String("zh-CN"));
    const Element* Charset = Find(Html, [](const Element& E) {
        return E.Name == "meta" && E.Attributes.hasAttribute("charset");
    });
    ASSERT_NE(Charset, nullptr);
    EXPECT_EQ(Charset->Attributes.value("charset").toString().toLower(), "utf-8");
    const Element* Title = Find(Html, [](const Element& E) { return E.Name == "title"; });
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->Text, "Quorvel 使用说明");
}

TEST_F(HelpDocumentTest, NeedsNothingFromOutside) {
    // Ids and links are gathered in one walk and matched afterwards, because a link may point to
    // an id further down the page.
    std::set<QString> Ids;
    std::vector<QString> Links;
    Visit(*Document, [&](const Element& E) {
        static const std::set<QString> Embedding{"img",   "script", "link",  "iframe", "object",
                                                 "embed", "audio",  "video", "source", "base"};
        EXPECT_EQ(Embedding.count(E.Name), 0u) << E.Name.toStdString();
        EXPECT_FALSE(E.Attributes.hasAttribute("src")) << E.Name.toStdString();
        EXPECT_FALSE(E.Attributes.hasAttribute("style")) << E.Name.toStdString();
        if (E.Name == "style") {
            EXPECT_FALSE(E.Text.contains("url(")) << "the style sheet loads nothing";
            EXPECT_FALSE(E.Text.contains("@import"));
        }
        if (E.Attributes.hasAttribute("id")) Ids.insert(E.Attributes.value("id").toString());
        if (E.Attributes.hasAttribute("href"))
            Links.push_back(E.Attributes.value("href").toString());
    });
    // Without this check a page with no links would pass the loop below untested.
    EXPECT_FALSE(Links.empty());
    // Every link leads to a part of the page itself.
    for (const QString& Link : Links) {
        ASSERT_TRUE(Link.startsWith('#')) << Link.toStdString();
        // mid(1) drops the leading '#', so "#table" is looked up as "table".
        EXPECT_EQ(Ids.count(Link.mid(1)), 1u) << Link.toStdString();
    }
}

TEST_F(HelpDocumentTest, FunctionTableIsTheLibrarysList) {
    const TStringList List = KelvaneLibrary().Lines();
    // The library's list is flat, seven lines to a record; a remainder would mean that the records
    // below are cut at the wrong places.
    ASSERT_EQ(List.Count() % 7, 0);

    // Symbol, kind, operand count, priority and the library's description, in list order.
    std::vector<QStringList> Expected;
    for (int Record = 0; Record * 7 < List.Count(); ++Record) {
        const auto Field = [&](int Line) {
            return QString::fromStdString(List[Record * 7 + Line]);
        };
        Expected.push_back(
            {Field(1), Field(2) == "F" ? "运算符" : "函数", Field(3), Field(6), Field(5)});
    }
    std::vector<QStringList> Found;
    for (const QStringList& Row : FunctionRows(*Document)) {
        // The sixth cell is the page's own explanation and has no counterpart in the library, so
        // it only has to be filled; the first five are kept for the comparison.
        ASSERT_EQ(Row.size(), 6) << Row.join(" | ").toStdString();
        EXPECT_FALSE(Row[5].isEmpty()) << "no meaning given for " << Row[0].toStdString();
        Found.push_back(Row.mid(0, 5));
    }
    // Vectors compare in order and length, so a missing, extra or moved row fails as well as a
    // wrong cell.
    EXPECT_EQ(Found, Expected);
}

TEST_F(HelpDocumentTest, NamesEveryMessageOfTheProgram) {
    // The root's text holds that of every element in the page, so a message is found wherever it
    // stands, even when inline tags split it.
    const QString Text = Document->Text;
    for (const char* Message :
         {"函数链接库丢失，系统不能启动......", "表达式错误，请修正后再绘制图像......",
          "未选择任何函数表达式......", "没有X的值以供计算......",
          "表达式解析错误，可能是X取值有误或表达式不规范......", "字符或表达式有误......",
          "字符不合法......", "函数元个数超过要求值......"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Message))) << Message;
}
