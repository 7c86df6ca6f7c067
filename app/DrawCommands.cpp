// The commands that decide which expressions are on the picture, and the one that saves it.
#include "MainForm.h"

#include "Messages.h"
#include "PictureFile.h"
#include "SysUtils.h"
#include "Texts.h"
#include "plotter.h"

namespace {

const char* const DrawErrorText = "表达式错误，请修正后再绘制图像......";
const char* const NothingSelectedText = "未选择任何函数表达式......";

} // namespace

// The record of a new or restyled curve: the current colour, the style and width chosen in
// the window.
static TCurveRec CurveRecord(const TForm1& Form, std::string_view Expression) {
    TCurveRec Rec;
    Rec.Color = PaintM->FColor;
    Rec.Expression = Expression;
    Rec.DrawStyle = Form.rdgDrawStyle->ItemIndex() == 0 ? 0 : 1;
    Rec.LineWidth = Form.RadioGroup1->ItemIndex() + 1;
    return Rec;
}

void TForm1::Button6Click(QObject*) {
    const std::string Text = Trim(ToStd(Edit1->text()));
    if (Text.empty()) return;
    const TCurveRec Rec = CurveRecord(*this, Text);
    CurvePlot->AddFun(Rec);
    try {
        CurvePlot->DrawAll();
        AssignItems(lstExp, CurvePlot->FExpList);
    } catch (const Exception&) {
        // The picture keeps what the aborted redraw drew, and the list what it showed.
        CurvePlot->DeleteFun(Rec.Expression);
        ShowMessage(DrawErrorText);
    }
}

void TForm1::Button2Click(QObject*) {
    CurvePlot->ClearAll();
    lstExp->clear();
    LstTemp->clear();
}

void TForm1::Button3Click(QObject*) {
    if (!SavePictureDialog1.Execute()) return;
    // Not guarded: a file that cannot be written goes to the application's default handler.
    SaveToFile(Image1->Picture(), SavePictureDialog1.FileName);
}

void TForm1::Button1Click(QObject*) {
    const int Index = ItemIndex(lstExp);
    if (Index == -1) {
        ShowMessage(NothingSelectedText);
        return;
    }
    const std::string Held = ToStd(lstExp->item(Index)->text());
    CurvePlot->DeleteFun(Held);
    LstTemp->addItem(ToQt(Held));
    AssignItems(lstExp, CurvePlot->FExpList);
    // Not guarded: a failing redraw goes to the application's default handler.
    CurvePlot->DrawAll();
}

void TForm1::Button4Click(QObject*) {
    const int Index = ItemIndex(LstTemp);
    if (Index == -1) {
        ShowMessage(NothingSelectedText);
        return;
    }
    const TCurveRec Rec = CurveRecord(*this, ToStd(LstTemp->item(Index)->text()));
    CurvePlot->AddFun(Rec);
    delete LstTemp->takeItem(Index);
    AssignItems(lstExp, CurvePlot->FExpList);
    CurvePlot->DrawAll();
}

void TForm1::N5Click(QObject*) { close(); }
