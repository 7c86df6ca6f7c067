/*
 * Drives the main window's commands for drawing, holding, restoring, clearing, saving and closing
 * through its own controls. After a command the tests compare the places that must agree or may
 * differ: the pixels of the picture, the curve list in CurvePlot, and the visible lists lstExp
 * (drawn) and LstTemp (held). Messages collects the texts that a command reports itself, Errors
 * those of exceptions that reach the default handler. Some tests plant a faulty curve directly in
 * CurvePlot, which draws nothing at once but makes the next full redraw fail.
 */
#include "Texts.h"
#include "WindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Shown when the draw command fails. A redraw that fails during hold or restore does not give this
// text but goes to the default handler.
const std::string DrawError = "表达式错误，请修正后再绘制图像......";
const std::string NothingSelected = "未选择任何函数表达式......";

} // namespace

using DrawTest = WindowTest;

// On the start frame 2X+3 passes X = 2 at column 300, row 75, and X = -4 at column 150, row 375.
TEST_F(DrawTest, EachBindingDrawsTheExpressionOverTheAxes) {
    const std::pair<const char*, std::function<void(TForm1&)>> Bindings[] = {
        {"button", [](TForm1& F) { QTest::mouseClick(F.Button6, Qt::LeftButton); }},
        {"tool bar", [](TForm1& F) { QTest::mouseClick(F.SpeedButton5, Qt::LeftButton); }},
        {"menu", [](TForm1& F) { F.N2->trigger(); }},
    };
    for (const auto& [Name, Press] : Bindings) {
        // One main window at a time: it owns the globals that start-up sets.
        Form.reset();
        // Nothing is typed into the new window: its edit box starts with 2X+3, which is what the
        // press draws.
        Form = std::make_unique<TForm1>();
        Form->show();
        ASSERT_FALSE(HasPicture()) << Name;
        Press(*Form);
        ASSERT_TRUE(HasPicture()) << Name;
        EXPECT_TRUE(AxesDrawn()) << Name;
        EXPECT_EQ(Pixel(300, 75), clBlack) << Name;
        EXPECT_EQ(Pixel(150, 375), clBlack) << Name;
        // At column 300 the curve is at row 75, so row 120 lies clear of it and must have stayed
        // white.
        EXPECT_EQ(Pixel(300, 120), clWhite) << Name;
        EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"}) << Name;
        ASSERT_EQ(CurvePlot->Count(), 1) << Name;
        const TCurveRec& Rec = CurvePlot->Funs()[0];
        EXPECT_EQ(Rec.Color, clBlack) << Name;
        EXPECT_EQ(Rec.Expression.str(), "2X+3") << Name;
        EXPECT_EQ(Rec.DrawStyle, 1) << Name;
        EXPECT_EQ(Rec.LineWidth, 3) << Name;
    }
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(DrawTest, CurveRecordTakesTheColourStyleAndWidthOfTheMoment) {
    const struct {
        int Style;
        int Width;
        TColor Colour;
    } Cases[] = {{0, 0, clRed}, {0, 2, clNavy}, {1, 0, clTeal}, {1, 1, clBlack}};
    for (const auto& C : Cases) {
        // Clearing first makes each case add a new curve on an empty picture instead of restyling
        // the one before it.
        Click(Form->Button2);
        Form->rdgDrawStyle->setItemIndex(C.Style);
        Form->RadioGroup1->setItemIndex(C.Width);
        PaintM->FColor = C.Colour;
        Draw("  sin(X) ");
        ASSERT_EQ(CurvePlot->Count(), 1);
        const TCurveRec& Rec = CurvePlot->Funs()[0];
        EXPECT_EQ(Rec.DrawStyle, C.Style);
        // The width group counts its items from 0, so item 2 gives a pen width of 3.
        EXPECT_EQ(Rec.LineWidth, C.Width + 1);
        EXPECT_EQ(Rec.Color, C.Colour);
        EXPECT_EQ(Items(Form->lstExp), QStringList{"sin(X)"});
        // Near its top, at X = 1.56 (column 289), sin(X) lies on row 225 in every style.
        EXPECT_EQ(Pixel(289, 225), C.Colour) << C.Style << " " << C.Width;
    }
}

TEST_F(DrawTest, BlankBoxDoesNothing) {
    Draw("   \t ");
    // Not even the axes were drawn: a blank box ends the command before any redraw.
    EXPECT_FALSE(HasPicture());
    EXPECT_EQ(CurvePlot->Count(), 0);
    EXPECT_TRUE(Messages.Texts().empty());
    Draw("");
    EXPECT_FALSE(HasPicture());
}

TEST_F(DrawTest, SameExpressionAgainRestylesItsCurve) {
    Draw("2X+3");
    PaintM->FColor = clRed;
    Draw("2X+3");
    EXPECT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    EXPECT_EQ(Pixel(300, 75), clRed);

    // Lower-case x matches the key; the curve is restyled and still drawn from "2X+3".
    PaintM->FColor = clBlue;
    // Item 0 is width 1, which the record must show below although the typed text differs from the
    // key in case.
    Form->RadioGroup1->setItemIndex(0);
    Draw("2x+3");
    EXPECT_TRUE(Messages.Texts().empty());
    ASSERT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(CurvePlot->Funs()[0].LineWidth, 1);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    EXPECT_EQ(Pixel(300, 75), clBlue);
}

// Keys are compared without regard to case, but the parser accepts only a capital X. With no curve
// 2X+3 to match, the text 2x+3 becomes a key of its own, its drawing fails and the curve is taken
// out again.
TEST_F(DrawTest, LowerCaseXAloneIsAnError) {
    Draw("2x+3");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{DrawError});
    EXPECT_EQ(CurvePlot->Count(), 0);
    EXPECT_EQ(Form->lstExp->count(), 0);
    EXPECT_TRUE(Errors.Texts().empty());
}

TEST_F(DrawTest, LongExpressionsKeepTheirFirst255Characters) {
    std::string Sum = "X";
    while (Sum.size() < 300) Sum += "+0"; // "X+0+0+...": the 255th character is a 0
    // The x is the 263rd character, after "0+" and 260 ones. The cut leaves "0+" and 253 ones, a
    // number that still fits a double.
    const std::string BadTail = "0+" + std::string(260, '1') + "x";
    const struct {
        std::string Typed;
        std::optional<std::string> Key; // nothing: the drawing fails
    } Cases[] = {
        {Sum, Sum.substr(0, 255)},
        {"X" + std::string(254, ' ') + "+5+", "X"}, // cut after the blanks, then trimmed again
        {BadTail, BadTail.substr(0, 255)},          // the bad part lies beyond the cut
        {"x" + Sum, std::nullopt},
    };
    for (const auto& C : Cases) {
        Click(Form->Button2);
        // The recorded messages pile up over the cases, as clearing the curves does not empty
        // them, so each case compares with the count before it.
        const size_t MessagesBefore = Messages.Texts().size();
        Draw(QString::fromStdString(C.Typed));
        if (!C.Key) {
            EXPECT_EQ(Messages.Texts().size(), MessagesBefore + 1);
            EXPECT_EQ(CurvePlot->Count(), 0);
            continue;
        }
        ASSERT_EQ(CurvePlot->Count(), 1) << C.Typed;
        EXPECT_EQ(CurvePlot->FExpList[0], *C.Key);
        EXPECT_EQ(Items(Form->lstExp), QStringList{QString::fromStdString(*C.Key)});
        EXPECT_EQ(Messages.Texts().size(), MessagesBefore);
    }
}

TEST_F(DrawTest, BadExpressionLeavesTheEarlierCurvesWithoutAxes) {
    Draw("2X+3");
    // The redraw paints 2X+3 first, then fails on X$ before it gets to the axes. The failed curve
    // is removed without another redraw, so the picture keeps the earlier curve alone.
    Draw("X$");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{DrawError});
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    EXPECT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(Pixel(300, 75), clBlack);
    EXPECT_FALSE(AxesDrawn());
    // The next good draw redraws everything with the axes.
    Draw("sin(X)");
    EXPECT_TRUE(AxesDrawn());
    EXPECT_EQ(Items(Form->lstExp), (QStringList{"2X+3", "sin(X)"}));
}

TEST_F(DrawTest, FailedRestyleRemovesTheCurveButTheListStillShowsIt) {
    Draw("2X+3");
    Draw("sin(X)");
    // A second draw of the same key whose redraw fails: the curve goes, the list stays.
    CurvePlot->AddFun({clRed, "2X+3$", 1, 3});
    // Restyles the first curve in place; the redraw then fails on the planted 2X+3$ at the end of
    // the list. The command removes the curve that was just typed, not the one at fault.
    Draw("2X+3");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{DrawError});
    EXPECT_EQ(CurvePlot->FExpList.Lines(), (std::vector<std::string>{"sin(X)", "2X+3$"}));
    // The visible list is not refilled after a failed draw, so it differs from the keys: it still
    // has 2X+3 and lacks the planted curve.
    EXPECT_EQ(Items(Form->lstExp), (QStringList{"2X+3", "sin(X)"}));
}

TEST_F(DrawTest, HoldAndRestoreNeedASelection) {
    Draw("2X+3");
    // Button1 holds the curve selected in lstExp, Button4 restores the one selected in LstTemp.
    // Drawing selects nothing, so both can only report.
    Click(Form->Button1);
    Click(Form->Button4);
    EXPECT_EQ(Messages.Texts(), (std::vector<std::string>{NothingSelected, NothingSelected}));
    EXPECT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    EXPECT_EQ(Form->LstTemp->count(), 0);
}

TEST_F(DrawTest, HoldTakesTheCurveOffAndRestoreBringsItBackInTheCurrentStyle) {
    Draw("2X+3");
    Draw("sin(X)");
    SelectItem(Form->lstExp, 0);
    Click(Form->Button1);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"sin(X)"});
    EXPECT_EQ(Items(Form->LstTemp), QStringList{"2X+3"});
    EXPECT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(Pixel(300, 75), clWhite);
    EXPECT_TRUE(AxesDrawn());
    // The hold leaves nothing selected, so another hold needs a new selection.
    EXPECT_EQ(ItemIndex(Form->lstExp), -1);

    // The held list keeps only the text, so the restored curve takes the colour and style set now
    // and goes to the end of the drawing order.
    PaintM->FColor = clRed;
    Form->rdgDrawStyle->setItemIndex(0);
    SelectItem(Form->LstTemp, 0);
    Click(Form->Button4);
    EXPECT_EQ(Items(Form->lstExp), (QStringList{"sin(X)", "2X+3"}));
    EXPECT_EQ(Form->LstTemp->count(), 0);
    ASSERT_EQ(CurvePlot->Count(), 2);
    EXPECT_EQ(CurvePlot->Funs()[1].Color, clRed);
    EXPECT_EQ(CurvePlot->Funs()[1].DrawStyle, 0);
    EXPECT_EQ(Pixel(300, 75), clRed);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(DrawTest, TheSameTextCanBeHeldTwice) {
    // Each hold takes the curve off the picture, so the second round draws it as new and holds the
    // same text again. The held list, unlike the curve list, accepts duplicates.
    for (int Round = 0; Round < 2; ++Round) {
        Draw("2X+3");
        SelectItem(Form->lstExp, 0);
        Click(Form->Button1);
    }
    EXPECT_EQ(Items(Form->LstTemp), (QStringList{"2X+3", "2X+3"}));
    SelectItem(Form->LstTemp, 1);
    Click(Form->Button4);
    // Only the selected entry left the held list; its twin stays.
    EXPECT_EQ(Items(Form->LstTemp), QStringList{"2X+3"});
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});

    // Restoring a text that is drawn as well restyles that curve; the keys stay.
    PaintM->FColor = clGreen;
    SelectItem(Form->LstTemp, 0);
    Click(Form->Button4);
    EXPECT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    ASSERT_EQ(CurvePlot->Count(), 1);
    EXPECT_EQ(CurvePlot->Funs()[0].Color, clGreen);
}

TEST_F(DrawTest, HoldOfAListedButRemovedCurveRemovesNoCurve) {
    Draw("2X+3");
    CurvePlot->AddFun({clRed, "2X+3$", 1, 3}); // breaks the next redraw
    Draw("2X+3");                              // fails, removes the curve, keeps the list
    ASSERT_EQ(Items(Form->lstExp), QStringList{"2X+3"});
    // With the planted curve gone, CurvePlot is empty while lstExp still shows 2X+3. The hold now
    // has no curve to delete, and its own redraw can succeed.
    CurvePlot->DeleteFun("2X+3$");
    SelectItem(Form->lstExp, 0);
    Click(Form->Button1);
    EXPECT_EQ(Items(Form->LstTemp), QStringList{"2X+3"});
    EXPECT_EQ(Form->lstExp->count(), 0);
    EXPECT_EQ(CurvePlot->Count(), 0);
}

TEST_F(DrawTest, FailingRedrawOfHoldAndRestoreGoesToTheDefaultHandler) {
    Draw("2X+3");
    Draw("sin(X)");
    CurvePlot->AddFun({clRed, "X$", 1, 3});
    SelectItem(Form->lstExp, 0);
    Click(Form->Button1);
    // The hold happened before the redraw failed.
    EXPECT_EQ(Items(Form->LstTemp), QStringList{"2X+3"});
    // X$ was never typed, yet it is listed: the hold refills the visible list from the keys before
    // it redraws, so the failure comes too late to prevent that.
    EXPECT_EQ(Items(Form->lstExp), (QStringList{"sin(X)", "X$"}));
    EXPECT_EQ(Errors.Texts(), std::vector<std::string>{"字符不合法......"});

    SelectItem(Form->LstTemp, 0);
    Click(Form->Button4);
    // Restoring also finishes its work on the lists before the redraw fails. Unlike a failed draw,
    // it does not take the curve out again.
    EXPECT_EQ(Form->LstTemp->count(), 0);
    EXPECT_EQ(Items(Form->lstExp), (QStringList{"sin(X)", "X$", "2X+3"}));
    EXPECT_EQ(Errors.Texts().size(), 2u);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(DrawTest, ClearDropsCurvesAndBothListsAndLeavesAWhitePicture) {
    Draw("2X+3");
    Draw("sin(X)");
    // Holding one curve gives both lists an entry, so the first press has to empty the two of
    // them. In later rounds the held list is already empty.
    SelectItem(Form->lstExp, 1);
    Click(Form->Button1);
    ASSERT_EQ(Form->LstTemp->count(), 1);
    const std::function<void()> Presses[] = {
        [this] { Click(Form->Button2); },
        [this] { Click(Form->SpeedButton9); },
        [this] { Form->N3->trigger(); },
    };
    for (const auto& Press : Presses) {
        Draw("2X+3");
        Press();
        EXPECT_EQ(CurvePlot->Count(), 0);
        EXPECT_EQ(Form->lstExp->count(), 0);
        EXPECT_EQ(Form->LstTemp->count(), 0);
        // Clearing leaves no axes either; they return with the next draw.
        EXPECT_TRUE(AllWhite());
    }
    // The typed expression survives the clearing.
    EXPECT_EQ(Form->Edit1->text(), "2X+3");
    EXPECT_TRUE(Messages.Texts().empty());
}

namespace {

// Gives an empty array when the file cannot be opened, so a comparison with the expected bytes
// fails instead of reading nothing unnoticed.
QByteArray FileHead(const QString& Path, int Size) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.read(Size) : QByteArray();
}

} // namespace

TEST_F(DrawTest, SaveWritesThePictureAsBmpAndProposesTheLastName) {
    QTemporaryDir Folder;
    const QString First = Folder.filePath("curves.png");
    const QString Second = Folder.filePath("white.bmp");
    Draw("2X+3");
    // One reply for each of the three saves below: confirmed, cancelled, confirmed.
    SaveDialog.Replies = {First.toStdString(), std::nullopt, Second.toStdString()};
    Click(Form->Button3);
    // The file is named .png but must hold a bitmap, so the format is given to the reader and the
    // leading "BM" is checked as well.
    const QImage Saved(First, "BMP");
    EXPECT_EQ(FileHead(First, 2), "BM");
    ASSERT_EQ(Saved.size(), QSize(500, 500));
    EXPECT_EQ(Saved.pixelColor(300, 75), QColor(0, 0, 0));
    // Row 250 is the X axis, and column 110 lies well away from the curve, so the green of the
    // axis shows there.
    EXPECT_EQ(Saved.pixelColor(110, 250), QColor(0, 128, 0));

    Click(Form->SpeedButton10); // cancelled
    Click(Form->Button2);
    Form->N4->trigger();
    const QImage White(Second, "BMP");
    ASSERT_EQ(White.size(), QSize(500, 500));
    EXPECT_EQ(White.pixelColor(250, 250), QColor(255, 255, 255));

    ASSERT_EQ(SaveDialog.Requests.size(), 3u);
    EXPECT_EQ(SaveDialog.Requests[0].FileName, "未命名函数图像");
    EXPECT_EQ(SaveDialog.Requests[0].NameFilters, QStringList{"Bitmaps (*.bmp)"});
    EXPECT_EQ(SaveDialog.Requests[0].DefaultSuffix, "bmp");
    EXPECT_EQ(SaveDialog.Requests[1].FileName, First.toStdString());
    // The cancelled second save left the proposed name as it was.
    EXPECT_EQ(SaveDialog.Requests[2].FileName, First.toStdString());
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

TEST_F(DrawTest, SaveBeforeAnyDrawingWritesNothing) {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("nothing.bmp");
    SaveDialog.Replies = {Path.toStdString()};
    // The dialog is answered with a valid name, so the missing file is due to there being no
    // picture yet, not to a cancel.
    Click(Form->Button3);
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(Errors.Texts().empty());
}

TEST_F(DrawTest, UnwritablePathIsReportedByTheDefaultHandler) {
    QTemporaryDir Folder;
    // The temporary folder exists but the folders below it do not, so the file cannot be created.
    const std::string Path = Folder.filePath("no/such/folder/x.bmp").toStdString();
    Draw("2X+3");
    SaveDialog.Replies = {Path};
    Click(Form->Button3);
    ASSERT_EQ(Errors.Texts().size(), 1u);
    // The text must name the path that failed; its remaining wording is left open except for the
    // closing full stop.
    EXPECT_NE(Errors.Texts()[0].find(Path), std::string::npos) << Errors.Texts()[0];
    EXPECT_EQ(Errors.Texts()[0].back(), '.');
    // Nothing else changed, and the window still draws.
    EXPECT_EQ(CurvePlot->Count(), 1);
    Draw("sin(X)");
    EXPECT_EQ(CurvePlot->Count(), 2);
}

TEST_F(DrawTest, CloseFromTheMenuClosesTheWindowAndFreesItsObjects) {
    Form->N5->trigger();
    EXPECT_FALSE(Form->isVisible());
    Form.reset();
    // Handles events still queued after the close while the window is already gone. The globals
    // that start-up set must be null by then, or a later test would find pointers to freed
    // objects.
    QApplication::processEvents();
    EXPECT_EQ(PaintM, nullptr);
    EXPECT_EQ(CurvePlot, nullptr);
    EXPECT_EQ(TemplateExps, nullptr);
}
