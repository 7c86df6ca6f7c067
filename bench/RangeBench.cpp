// Cost of one shift command of the main window with ten curves on the picture, from the press
// of the button to the picture shown again: the new ends, the frame and the full redraw, and
// the repaint of the picture control. Holding an arrow should animate within one 60 Hz frame.
//
// The window is the program's own, started as the program starts it in its folder, so the
// function library beside the bench is the one it binds.
#include "Application.h"
#include "MainForm.h"
#include "plotter.h"

#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

const std::array<const char*, 10> Curves = {
    "1/X",     "tan(X)", "X^2",      "sin(X)", "exp(X/3)",
    "sqrt(X)", "ln(X)",  "abs(X)-3", "X^3/20", "cos(2X)",
};

// The window with the ten curves drawn by its draw command, as lines of width 3 (the layout's
// start choices).
std::unique_ptr<TForm1> WindowWithCurves() {
    auto Form = std::make_unique<TForm1>();
    Form->show();
    for (const char* Curve : Curves) {
        Form->Edit1->setText(Curve);
        Form->Button6->click();
    }
    QApplication::processEvents();
    return Form;
}

// Presses one button and then its opposite, so that the window stays where it is; each press
// is timed on its own, and the counter gives the median press.
void PressPairs(benchmark::State& State, const char* There, const char* Back) {
    const std::unique_ptr<TForm1> Form = WindowWithCurves();
    if (CurvePlot->Count() != int(Curves.size())) State.SkipWithError("the curves are not drawn");
    QAbstractButton* const Buttons[] = {Form->findChild<QAbstractButton*>(There),
                                        Form->findChild<QAbstractButton*>(Back)};
    std::vector<double> Presses;
    std::size_t Next = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        Buttons[Next]->click();
        QApplication::processEvents();
        const std::chrono::duration<double, std::milli> Took =
            std::chrono::steady_clock::now() - Start;
        Presses.push_back(Took.count());
        Next = 1 - Next;
    }
    std::nth_element(Presses.begin(), Presses.begin() + std::ptrdiff_t(Presses.size() / 2),
                     Presses.end());
    State.counters["median_press_ms"] = Presses[Presses.size() / 2];
}

// "左" and "右": new texts in both range boxes, the frame's X range from them, the redraw.
void ShiftAlongX(benchmark::State& State) { PressPairs(State, "SpeedButton1", "SpeedButton2"); }
// "上" and "下": the frame's Y range moved, the redraw.
void ShiftAlongY(benchmark::State& State) { PressPairs(State, "SpeedButton3", "SpeedButton4"); }
// The upper and lower arrow of the right end, as a held arrow repeats them.
void RightEndStep(benchmark::State& State) {
    const std::unique_ptr<TForm1> Form = WindowWithCurves();
    bool Up = true;
    for (auto _ : State) {
        QToolButton* Arrow = Up ? Form->UpDownH->UpButton() : Form->UpDownH->DownButton();
        Arrow->click();
        QApplication::processEvents();
        Up = !Up;
    }
}

BENCHMARK(ShiftAlongX)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ShiftAlongY)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RightEndStep)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

// The window needs the program's application object; no display is used.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
