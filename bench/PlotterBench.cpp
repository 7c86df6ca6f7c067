// Cost of a full redraw of the start frame (X and Y from -10 to 10 on 500 by 500 pixels) with
// ten everyday curves drawn as lines of width 3, as the window's commands pay it.
//
// To show where the time goes, the same redraw is split into its two halves: the engine's
// evaluation of every column of every curve, and everything outside the engine (clearing, the
// polylines from ready values, the axes with their labels).
#include "EngineSetup.h"
#include "Graphics.h"
#include "parser.h"
#include "plotter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <vector>

namespace {

const std::array<const char*, 10> Curves = {
    "2X+3",     "sin(X)^2+cos(X)",
    "X^3-3X+2", "sqrt(abs(X))*ln(X+20)+max(X,2)",
    "X^2/4-5",  "1/X",
    "tan(X)",   "exp(X/4)",
    "X*sin(X)", "sqrt(25-X^2)",
};
const std::array<TColor, 10> Colours = {clRed,  clBlue,  clFuchsia, clMaroon, clNavy,
                                        clTeal, clOlive, clPurple,  clGray,   clBlack};

struct Picture {
    TImage Image;
    TPaintM Frame{Image, -10, 10};
    TDrawQuorvel List{Image, Frame};

    Picture() {
        SetUpEngine();
        for (std::size_t I = 0; I < Curves.size(); ++I) {
            TCurveRec R;
            R.Color = Colours[I];
            R.Expression = Curves[I];
            R.DrawStyle = 1;
            R.LineWidth = 3;
            List.AddFun(R);
        }
    }
};

// The value of every column of every curve, as the redraw computes it; nothing for a column
// that the redraw skips.
using Values = std::vector<std::vector<std::optional<double>>>;

Values Evaluate(const TPaintM& Frame) {
    Values V(Curves.size());
    for (std::size_t I = 0; I < Curves.size(); ++I) {
        V[I].reserve(std::size_t(Frame.FWidth));
        for (int C = 1; C <= Frame.FWidth; ++C) V[I].push_back(ColumnValue(Curves[I], Frame, C));
    }
    return V;
}

void FullRedraw(benchmark::State& State) {
    Picture P;
    for (auto _ : State) P.List.DrawAll();
}

void EngineOnly(benchmark::State& State) {
    Picture P;
    for (auto _ : State) benchmark::DoNotOptimize(Evaluate(P.Frame));
}

// One curve's 500 columns, to see which of the ten the engine spends its time on.
void EngineOneCurve(benchmark::State& State) {
    Picture P;
    const char* Exp = Curves[std::size_t(State.range(0))];
    State.SetLabel(Exp);
    for (auto _ : State) {
        for (int C = 1; C <= P.Frame.FWidth; ++C)
            benchmark::DoNotOptimize(ColumnValue(Exp, P.Frame, C));
    }
}

// The redraw's own work from ready values: what a faster engine could not take away.
void OutsideTheEngine(benchmark::State& State) {
    Picture P;
    const Values V = Evaluate(P.Frame);
    TCanvas& Canvas = P.Image.Canvas();
    for (auto _ : State) {
        ClearImage(P.Image);
        for (std::size_t I = 0; I < V.size(); ++I) {
            Canvas.Pen = TPen{Colours[I], 3};
            bool PenUp = true;
            for (int C = 1; C <= P.Frame.FWidth; ++C) {
                const std::optional<double>& Y = V[I][std::size_t(C - 1)];
                if (!Y) {
                    PenUp = true;
                    continue;
                }
                const TPoint At = P.Frame.MapPoint(C, *Y);
                if (PenUp) {
                    Canvas.MoveTo(At.X, At.Y);
                    PenUp = false;
                } else {
                    Canvas.LineTo(At.X, At.Y);
                }
            }
            Canvas.Pen.Width = 1;
        }
        DrawAxis(P.Image, P.Frame);
        Canvas.Brush.Style = bsClear;
    }
}

void AxesOnly(benchmark::State& State) {
    Picture P;
    for (auto _ : State) {
        ClearImage(P.Image);
        DrawAxis(P.Image, P.Frame);
    }
}

// The same ten curves as dots of width 3: one ellipse per column instead of a line segment.
void FullRedrawAsDots(benchmark::State& State) {
    Picture P;
    for (std::size_t I = 0; I < Curves.size(); ++I) {
        TCurveRec R = P.List.Funs()[I];
        R.DrawStyle = 0;
        P.List.AddFun(R);
    }
    for (auto _ : State) P.List.DrawAll();
}

BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOneCurve)->DenseRange(0, int(Curves.size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(OutsideTheEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(AxesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRedrawAsDots)->Unit(benchmark::kMillisecond);

} // namespace

// The labels need fonts, and fonts need an application object; no display is used.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
