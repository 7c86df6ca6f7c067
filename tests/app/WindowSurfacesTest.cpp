// The window's surfaces and its tool bar as a grab of the window shows them: one face colour
// wherever the layout gives the button face, and each tool-bar picture at its own size.
#include "WindowFixture.h"

#include <QPainter>
#include <QTabBar>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

using WindowSurfacesTest = WindowTest;

namespace {

// The most frequent colour of a widget's own pixels in the window's grab, leaving out those
// of its children.
QColor MostFrequentColour(const QImage& Shot, const QWidget* Window, const QWidget* Surface,
                          QRect Area = {}) {
    // A null Area stands for the whole surface; a caller passes one to look at a part of it.
    if (Area.isNull()) Area = Surface->rect();
    QRegion Own(Area);
    // Direct children are enough, since a deeper widget shows just within its parent. Hidden ones
    // are not cut out, because the surface itself shows there.
    for (const QWidget* Child : Surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (Child->isVisible()) Own -= Child->geometry();
    // Turns the surface's coordinates into the window's. They then serve as pixel positions in the
    // grab, which needs a device pixel ratio of 1.
    const QPoint Origin = Surface->mapTo(Window, QPoint(0, 0));
    std::map<QRgb, int> Counts;
    for (const QRect& Part : Own)
        for (int Y = Part.top(); Y <= Part.bottom(); ++Y)
            for (int X = Part.left(); X <= Part.right(); ++X)
                ++Counts[Shot.pixel(Origin + QPoint(X, Y))];
    // Reached when the children cover the whole area: the caller gets an invalid colour, as
    // max_element would have no entry to point to.
    if (Counts.empty()) return {};
    const auto Most = std::max_element(Counts.begin(), Counts.end(),
                                       [](auto& A, auto& B) { return A.second < B.second; });
    return QColor::fromRgb(Most->first);
}

// The rows of the word under a tool-bar picture: the lowest run of rows holding dark grey ink.
std::pair<int, int> WordRows(const QImage& Shot, const QRect& Button) {
    // Ink is a pixel that is dark in red and whose neighbouring channels are less than 16 apart:
    // (80, 80, 80) counts, (80, 40, 40) does not.
    const auto Ink = [&](int Y) {
        for (int X = Button.left(); X <= Button.right(); ++X) {
            const QColor C = Shot.pixelColor(X, Y);
            if (C.red() < 100 && std::abs(C.red() - C.green()) < 16 &&
                std::abs(C.green() - C.blue()) < 16)
                return true;
        }
        return false;
    };
    // Searches upwards from the lowest row, then follows the run of ink until a row without any. A
    // button without ink leaves Bottom just above its top row and gives {-1, -1}. Rows are counted
    // from the button's own top, so that buttons at different places can be compared.
    int Bottom = Button.bottom();
    while (Bottom >= Button.top() && !Ink(Bottom)) --Bottom;
    int Top = Bottom;
    while (Top > Button.top() && Ink(Top - 1)) --Top;
    return {Top - Button.top(), Bottom - Button.top()};
}

struct ToolPicture {
    const char* Button;
    const char* Picture;
    QSize Size;
};

const ToolPicture ToolPictures[] = {
    {"SpeedButton5", ":/pictures/draw.svg", {48, 48}},
    {"SpeedButton9", ":/pictures/clear.svg", {48, 48}},
    {"SpeedButton10", ":/pictures/save.svg", {48, 48}},
    {"SpeedButton14", ":/pictures/up.svg", {48, 48}},
    {"SpeedButton7", ":/pictures/down.svg", {48, 48}},
    {"SpeedButton12", ":/pictures/left.svg", {48, 48}},
    {"SpeedButton13", ":/pictures/right.svg", {48, 48}},
    {"SpeedButton11", ":/pictures/help.svg", {48, 48}},
    {"SpeedButton15", ":/pictures/insert.svg", {60, 60}},
};

} // namespace

TEST_F(WindowSurfacesTest, EverySurfaceOfTheButtonFaceHasOneColour) {
    const QImage Shot = Form->grab().toImage();
    const QColor Face = Form->palette().color(QPalette::Window);
    // Measured by its first tab alone, so the strip beside the tabs has no say in the result.
    QTabBar* Tabs = Form->PageControl1->tabBar();
    const struct {
        const QWidget* Surface;
        QRect Area;
    } Surfaces[] = {
        {Form->ToolBar1, {}},     {Form->Panel3, {}},     {Form->TabSheet1, {}},
        {Tabs, Tabs->tabRect(0)}, {Form->GroupBox1, {}},  {Form->rdgDrawStyle, {}},
        {Form->RadioGroup1, {}},  {Form->rdgChange, {}},  {Form->GroupBox2, {}},
        {Form->GroupBox3, {}},    {Form->GroupBox4, {}},  {Form->GroupBox5, {}},
        {Form->Panel2, {}},       {Form->StatusBar1, {}},
    };
    for (const auto& S : Surfaces)
        EXPECT_EQ(MostFrequentColour(Shot, Form.get(), S.Surface, S.Area).name(), Face.name())
            << S.Surface->objectName().toStdString();
}

TEST_F(WindowSurfacesTest, ToolBarPicturesStandAtTheirOwnSizeCentredOnTheirButtons) {
    const QImage Shot = Form->grab().toImage();
    const QColor Face = Form->palette().color(QPalette::Window);
    for (const ToolPicture& T : ToolPictures) {
        const QWidget* Button = Form->ToolBar1->findChild<QWidget*>(T.Button);
        ASSERT_NE(Button, nullptr) << T.Button;
        const QImage Picture(T.Picture); // read at the size the picture gives itself
        ASSERT_EQ(Picture.size(), T.Size) << T.Picture;
        // What the button must show: its face with the picture's middle, cut at its edges.
        QImage Expected(Button->size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the face colour has to be laid down before the
        // picture is drawn over it.
        Expected.fill(Face);
        // A picture larger than its button gets a negative offset and is cut at both sides: 60
        // wide on a button of 50 starts at -5. The temporary painter ends with this statement,
        // before Expected is read.
        QPainter(&Expected).drawImage((Button->width() - T.Size.width()) / 2,
                                      (Button->height() - T.Size.height()) / 2, Picture);
        const QImage Shown =
            Shot.copy(QRect(Button->mapTo(Form.get(), QPoint(0, 0)), Button->size()));
        int Differing = 0;
        for (int Y = 0; Y < Expected.height(); ++Y)
            for (int X = 0; X < Expected.width(); ++X) {
                const QColor A = Expected.pixelColor(X, Y), B = Shown.pixelColor(X, Y);
                // A pixel counts once, however many of its channels are off; a difference of up to
                // 2 per channel is tolerated.
                Differing += std::abs(A.red() - B.red()) > 2 ||
                             std::abs(A.green() - B.green()) > 2 ||
                             std::abs(A.blue() - B.blue()) > 2;
            }
        EXPECT_EQ(Differing, 0) << T.Button;
    }
}

TEST_F(WindowSurfacesTest, EveryToolBarWordStandsInTheSameRowsAtTheSameSize) {
    const QImage Shot = Form->grab().toImage();
    std::map<std::string, std::pair<int, int>> Rows;
    for (const ToolPicture& T : ToolPictures) {
        const QWidget* Button = Form->ToolBar1->findChild<QWidget*>(T.Button);
        ASSERT_NE(Button, nullptr) << T.Button;
        Rows[T.Button] =
            WordRows(Shot, QRect(Button->mapTo(Form.get(), QPoint(0, 0)), Button->size()));
    }
    const std::pair<int, int> Draw = Rows["SpeedButton5"];
    // A difference above 6 means at least eight rows. It also rejects the {-1, -1} of a button
    // without ink, which would otherwise let equally missing words pass.
    EXPECT_GT(Draw.second - Draw.first, 6);
    for (const auto& [Button, Word] : Rows) EXPECT_EQ(Word, Draw) << Button;
}
