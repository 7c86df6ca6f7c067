// The colour of the next curve, from the grid and from the colour dialog, and the line width.
#include "ColorDialog.h"
#include "PictureProbe.h"
#include "WindowFixture.h"

#include <QMouseEvent>
#include <QRadioButton>

#include <deque>
#include <optional>
#include <vector>

namespace {

// Answers the colour dialog from a queue of replies (nothing: cancelled) and keeps the colours
// it was opened on.
class ColorDialogAnswers {
public:
    // FSaved is declared last, so Replies and Opened already exist when its initialiser installs
    // the handler that captures them.
    ColorDialogAnswers()
        : FSaved(SetColorDialogHandler([this](TColor Initial) {
              Opened.push_back(Initial);
              // An empty queue counts as a cancelled dialog, so a test can press the button
              // without preparing a reply.
              if (Replies.empty()) return std::optional<TColor>();
              const std::optional<TColor> Reply = Replies.front();
              Replies.pop_front();
              return Reply;
          })) {}
    // Puts back the handler that was installed before, since the one set here refers to this
    // object and must not outlive it.
    ~ColorDialogAnswers() { SetColorDialogHandler(std::move(FSaved)); }

    std::deque<std::optional<TColor>> Replies;
    std::vector<TColor> Opened;

private:
    ColorDialogHandler FSaved;
};

// Cell indices in the colour grid; the tests expect a pick of 9 to give clRed and of 10 to give
// clLime.
constexpr int RedCell = 9;
constexpr int LimeCell = 10;

class ColourTest : public WindowTest {
protected:
    void ClickCell(int Cell) {
        QTest::mouseClick(Form->ColorGrid1, Qt::LeftButton, {},
                          Form->ColorGrid1->CellRect(Cell).center());
    }
    // The current colour as both places hold it.
    void ExpectCurrent(TColor Colour) {
        EXPECT_EQ(PaintM->FColor, Colour);
        EXPECT_EQ(Form->ColorShape->BrushColor(), ColorToQColor(Colour));
    }
    // A deep copy, so that later drawing on the window's bitmap cannot alter a picture kept for
    // comparison.
    QImage PictureNow() const { return Form->Image1->Picture().Bitmap()->Image().copy(); }

    ColorDialogAnswers Dialog;
};

} // namespace

TEST_F(ColourTest, GridPickColoursTheNextCurveAndRedrawsNothing) {
    Draw("2X+3");
    const QImage Before = PictureNow();
    ClickCell(RedCell);
    ExpectCurrent(clRed);
    EXPECT_EQ(PictureNow(), Before);
    // The record took its colour when the curve was added, so a later pick cannot reach it.
    EXPECT_EQ(CurvePlot->Funs()[0].Color, clBlack);

    Draw("sin(X)");
    EXPECT_EQ(Pixel(289, 225), clRed);
    EXPECT_EQ(Pixel(300, 75), clBlack);
    // The second draw repaints both curves, and the first one still comes out in the colour of its
    // own record.
    EXPECT_EQ(CurvePlot->Funs()[0].Color, clBlack);
    EXPECT_EQ(CurvePlot->Funs()[1].Color, clRed);
    EXPECT_TRUE(Dialog.Opened.empty());
}

TEST_F(ColourTest, DragAcrossTheGridFollowsEachCellEntered) {
    TColorGrid* Grid = Form->ColorGrid1;
    QTest::mousePress(Grid, Qt::LeftButton, {}, Grid->CellRect(1).center());
    ExpectCurrent(clMaroon);
    for (const auto& [Cell, Colour] : {std::pair{2, clGreen}, std::pair{6, clTeal}}) {
        // A move names no button as its cause and reports the held left button in the button
        // state, which is what makes it a drag.
        QMouseEvent Move(QEvent::MouseMove, Grid->CellRect(Cell).center(),
                         Grid->mapToGlobal(Grid->CellRect(Cell).center()), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(Grid, &Move);
        ExpectCurrent(Colour);
    }
    QTest::mouseRelease(Grid, Qt::LeftButton, {}, Grid->CellRect(6).center());
    ExpectCurrent(clTeal);
}

TEST_F(ColourTest, DialogColourIsTakenWhenConfirmedAndNothingChangesWhenCancelled) {
    Draw("2X+3");
    const QImage Before = PictureNow();
    const TColor Chosen = RGB(10, 120, 230);
    // The first press confirms Chosen and the second one cancels.
    Dialog.Replies = {Chosen, std::nullopt};
    Click(Form->Bitbtn3);
    ExpectCurrent(Chosen);
    EXPECT_EQ(PictureNow(), Before);
    Click(Form->Bitbtn3);
    ExpectCurrent(Chosen);
    // The second opening starts from Chosen, the colour confirmed at the first.
    EXPECT_EQ(Dialog.Opened, (std::vector<TColor>{clBlack, Chosen}));

    Draw("sin(X)");
    EXPECT_EQ(Pixel(289, 225), Chosen);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(ColourTest, DialogOpensOnItsOwnLastColourNotOnAGridPick) {
    ClickCell(RedCell);
    Click(Form->Bitbtn3); // cancelled
    const TColor Chosen = RGB(1, 2, 3);
    Dialog.Replies = {Chosen};
    Click(Form->Bitbtn3);
    ClickCell(LimeCell);
    Click(Form->Bitbtn3); // cancelled
    // The red pick leaves the dialog's own colour at black, and so does the first cancel, hence
    // black twice. The third opening shows the confirmed Chosen, although lime had been picked in
    // between.
    EXPECT_EQ(Dialog.Opened, (std::vector<TColor>{clBlack, clBlack, Chosen}));
    ExpectCurrent(clLime);
}

TEST_F(ColourTest, TheGridsForegroundCellStaysOutOfReachAfterADialogColour) {
    ClickCell(RedCell);
    const TColor Chosen = RGB(200, 100, 50);
    Dialog.Replies = {Chosen};
    Click(Form->Bitbtn3);
    // The dialog changes the current colour but not the grid's foreground cell. Clicking that same
    // cell again is therefore no change for the grid, and red returns only after another cell has
    // been picked.
    EXPECT_EQ(Form->ColorGrid1->ForegroundIndex(), RedCell);
    ClickCell(RedCell);
    ExpectCurrent(Chosen);
    ClickCell(LimeCell);
    ExpectCurrent(clLime);
}

TEST_F(ColourTest, AnotherWidthChangesNoPixelAndTheNextCurveTakesIt) {
    Draw("2X+3");
    const QImage Before = PictureNow();
    // Item 0 stands for width 1. The curve already drawn keeps the 3 in its record, and the choice
    // itself causes no redraw.
    Click(Form->RadioGroup1->Button(0));
    ASSERT_EQ(Form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(PictureNow(), Before);
    EXPECT_EQ(CurvePlot->Funs()[0].LineWidth, 3);

    // The same curve in red, once thin and once thick: the thick one covers more pixels.
    ClickCell(RedCell);
    Draw("sin(X)");
    ASSERT_EQ(CurvePlot->Count(), 2);
    EXPECT_EQ(CurvePlot->Funs()[1].LineWidth, 1);
    EXPECT_EQ(CurvePlot->Funs()[0].LineWidth, 3);
    const size_t Thin = PixelsOf(PictureNow(), clRed).size();
    // Clears the thin curve, so that the red pixels counted next belong to the thick one alone.
    Click(Form->Button2);
    Click(Form->RadioGroup1->Button(2));
    Draw("sin(X)");
    const size_t Thick = PixelsOf(PictureNow(), clRed).size();
    // The curve runs over some 500 columns with at least about a pixel in each, less what the axes
    // drawn over it hide. Width 3 should nearly triple the count, so a factor of 2 leaves room for
    // overlaps.
    EXPECT_GT(Thin, 400u);
    EXPECT_GT(Thick, 2 * Thin);
}
