// The commands that decide which part of the plane the picture shows: a step of either end of
// the X range, and the shifts of the whole window along X and Y.
//
// The range boxes lead: every command reads the ends from them and writes each new end back as
// its number text, and the frame then takes its X range from the boxes again. So the X ends
// never gather rounding residue from step to step, and the frame always holds exactly what the
// boxes show. None of the commands guards its redraw: a failure goes to the application's
// default handler, after the new ends are in place.
#include "EventGuard.h"
#include "MainForm.h"
#include "NumberText.h"
#include "Power.h"
#include "Texts.h"
#include "plotter.h"

namespace {

// The step of every command, 0.01 to 100 by the step group's choice; taken afresh each time,
// so choosing another step does nothing until the next command.
long double Step(const TRadioGroup& Choice) { return Power(10, Choice.ItemIndex() - 2); }

long double BoxNumber(const QLineEdit& Box) { return StrToFloat(ToStd(Box.text())); }

// A new end, held as a double, in the text its box shows.
std::string EndText(long double End) { return FloatToStr(static_cast<double>(End)); }

// Whether a moved end keeps the range non-empty, judged on the texts the boxes would show: a
// sum just below the other end may still read as that end.
bool StaysBelow(std::string_view LowText, std::string_view HighText) {
    return StrToFloat(LowText) < StrToFloat(HighText);
}

// Both X ends moved by the same amount; both are computed before either box is written.
void ShiftBoxes(QLineEdit& MinBox, QLineEdit& MaxBox, long double By) {
    const std::string Lo = EndText(BoxNumber(MinBox) + By);
    const std::string Hi = EndText(BoxNumber(MaxBox) + By);
    MinBox.setText(ToQt(Lo));
    MaxBox.setText(ToQt(Hi));
}

// The frame's Y range moved by the same amount at both ends.
void ShiftY(TPaintM& Frame, long double By) {
    Frame.FYMin = static_cast<double>(Frame.FYMin + By);
    Frame.FYMax = static_cast<double>(Frame.FYMax + By);
}

} // namespace

void TForm1::BindRangeEvents() {
    BindEvent(UpDownL, &TUpDown::Click, this, &TForm1::UpDownLClick);
    BindEvent(UpDownH, &TUpDown::Click, this, &TForm1::UpDownHClick);
    BindEvent(SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    BindEvent(SpeedButton2, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
    BindEvent(SpeedButton3, &QPushButton::clicked, this, &TForm1::SpeedButton3Click);
    BindEvent(SpeedButton4, &QPushButton::clicked, this, &TForm1::SpeedButton4Click);
    BindEvent(SpeedButton12, &QToolButton::clicked, this, &TForm1::SpeedButton12Click);
    BindEvent(SpeedButton13, &QToolButton::clicked, this, &TForm1::SpeedButton13Click);
    BindEvent(SpeedButton14, &QToolButton::clicked, this, &TForm1::SpeedButton14Click);
    BindEvent(SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
}

void TForm1::RefreshPlot() {
    PaintM->SetXRange(static_cast<double>(BoxNumber(*edtXmin)),
                      static_cast<double>(BoxNumber(*edtXmax)));
    CurvePlot->DrawAll();
}

// Up moves the left end towards the right one, which it must stay strictly below; down
// widens the range without limit.
void TForm1::UpDownLClick(QObject*, TUDBtnType Button) {
    const long double By = Step(*rdgChange);
    const long double Lo = BoxNumber(*edtXmin);
    if (Button == btNext) {
        const std::string Moved = EndText(Lo + By);
        if (!StaysBelow(Moved, ToStd(edtXmax->text()))) return;
        edtXmin->setText(ToQt(Moved));
    } else {
        edtXmin->setText(ToQt(EndText(Lo - By)));
    }
    RefreshPlot();
}

// Down moves the right end towards the left one, which it must stay strictly above; up
// widens the range without limit.
void TForm1::UpDownHClick(QObject*, TUDBtnType Button) {
    const long double By = Step(*rdgChange);
    const long double Hi = BoxNumber(*edtXmax);
    if (Button == btPrev) {
        const std::string Moved = EndText(Hi - By);
        if (!StaysBelow(ToStd(edtXmin->text()), Moved)) return;
        edtXmax->setText(ToQt(Moved));
    } else {
        edtXmax->setText(ToQt(EndText(Hi + By)));
    }
    RefreshPlot();
}

// "左": the window one step towards larger X, so the picture's content moves left.
void TForm1::SpeedButton1Click(QObject*) {
    ShiftBoxes(*edtXmin, *edtXmax, Step(*rdgChange));
    RefreshPlot();
}

// "右": the window one step towards smaller X; the content moves right.
void TForm1::SpeedButton2Click(QObject*) {
    ShiftBoxes(*edtXmin, *edtXmax, -Step(*rdgChange));
    RefreshPlot();
}

// "上": the window one step towards smaller Y, so the content moves up. The boxes stay as they
// are, so the frame is handed its own X range and keeps the shifted Y range.
void TForm1::SpeedButton3Click(QObject*) {
    ShiftY(*PaintM, -Step(*rdgChange));
    RefreshPlot();
}

// "下": the window one step towards larger Y; the content moves down.
void TForm1::SpeedButton4Click(QObject*) {
    ShiftY(*PaintM, Step(*rdgChange));
    RefreshPlot();
}
