// The main window driven through its range and shift controls: the arrows of the two up-down
// controls, the four shift buttons and the step group, pressed as a user presses them.
#pragma once

#include "NumberText.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QToolButton>

#include <string>

using Ext = long double;

// The controls of the range and shift commands; Step stands for the step group.
enum class Key { LUp, LDown, HUp, HDown, Left, Right, Up, Down, Step };

// A control pressed N times, or, for the step group, its item N chosen.
struct Move {
    Key What;
    int N = 1;
};

inline Move Times(Key What, int N) { return {What, N}; }
inline Move StepItem(int Item) { return {Key::Step, Item}; }

// Both range boxes and the frame's four ends.
struct RangeState {
    std::string MinText, MaxText;
    double XMin, XMax, YMin, YMax;
    bool operator==(const RangeState&) const = default;
};

inline void PrintTo(const RangeState& S, std::ostream* Out) {
    *Out << "boxes \"" << S.MinText << "\" \"" << S.MaxText << "\", X " << FloatToStr(S.XMin)
         << ".." << FloatToStr(S.XMax) << ", Y " << FloatToStr(S.YMin) << ".."
         << FloatToStr(S.YMax);
}

class RangeTest : public WindowTest {
protected:
    QAbstractButton* ButtonOf(Key What) const {
        switch (What) {
        case Key::LUp:
            return Form->UpDownL->UpButton();
        case Key::LDown:
            return Form->UpDownL->DownButton();
        case Key::HUp:
            return Form->UpDownH->UpButton();
        case Key::HDown:
            return Form->UpDownH->DownButton();
        case Key::Left:
            return Form->SpeedButton1;
        case Key::Right:
            return Form->SpeedButton2;
        case Key::Up:
            return Form->SpeedButton3;
        case Key::Down:
            return Form->SpeedButton4;
        case Key::Step:
            break;
        }
        return nullptr;
    }

    void Do(const Move& M) {
        if (M.What == Key::Step) {
            Click(Form->rdgChange->Button(M.N));
            ASSERT_EQ(Form->rdgChange->ItemIndex(), M.N);
            return;
        }
        for (int I = 0; I < M.N; ++I) Click(ButtonOf(M.What));
    }

    RangeState State() const {
        return {Form->edtXmin->text().toStdString(),
                Form->edtXmax->text().toStdString(),
                PaintM->FXMin,
                PaintM->FXMax,
                PaintM->FYMin,
                PaintM->FYMax};
    }

    // Paints the whole picture in a colour that no redraw uses, so that a redraw shows by the
    // colour's absence afterwards.
    void MarkPicture() {
        if (!HasPicture()) return;
        TCanvas& Canvas = Form->Image1->Canvas();
        Canvas.Brush = TBrush{Marker, bsSolid};
        Canvas.FillRect(Canvas.ClipRect());
    }
    bool RedrawnSinceMarked() const { return HasPicture() && Pixel(0, 0) != Marker; }

    static constexpr TColor Marker = RGB(1, 2, 3);
};
