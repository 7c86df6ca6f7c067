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
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The start frame with curves of the given expressions as lines of width 3, in the colours
// above.
struct Picture {
    TImage Image;
    TPaintM Frame{Image, -10, 10};
    TDrawQuorvel List{Image, Frame};

    template <typename Expressions, typename ExpressionOf>
    Picture(const Expressions& Exps, ExpressionOf&& Of) {
        SetUpEngine();
        for (std::size_t I = 0; I < Exps.size(); ++I) {
            TCurveRec R;
            R.Color = Colours[I];
            R.Expression = Of(Exps[I]);
            R.DrawStyle = 1;
            R.LineWidth = 3;
            List.AddFun(R);
        }
    }
    Picture() : Picture(Curves, [](const char* Exp) { return Exp; }) {}
};

// The value of every column of every curve, as the redraw computes it; nothing for a column
// that the redraw skips.
using Values = std::vector<std::vector<std::optional<double>>>;

Values Evaluate(const TPaintM& Frame) {
    Values V(Curves.size());
    for (std::size_t I = 0; I < Curves.size(); ++I) {
        V[I].reserve(std::size_t(Frame.FWidth));
        CurveValues Curve(Curves[I]);
        for (int C = 1; C <= Frame.FWidth; ++C) V[I].push_back(ColumnValue(Curve, Frame, C));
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
        CurveValues Curve(Exp);
        for (int C = 1; C <= P.Frame.FWidth; ++C)
            benchmark::DoNotOptimize(ColumnValue(Curve, P.Frame, C));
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

// Ten everyday curves, as the plotter draws them and, as the yardstick of what a redraw could
// cost, computed natively and drawn as polylines by QPainter into a picture of the same size.
struct Everyday {
    const char* Exp;
    double (*Native)(double);
};
const std::array<Everyday, 10> EverydayCurves = {{
    {"1/X", [](double X) { return 1 / X; }},
    {"tan(X)", [](double X) { return std::tan(X); }},
    {"X^2", [](double X) { return X * X; }},
    {"sin(X)", [](double X) { return std::sin(X); }},
    {"exp(X/3)", [](double X) { return std::exp(X / 3); }},
    {"sqrt(X)", [](double X) { return std::sqrt(X); }},
    {"ln(X)", [](double X) { return std::log(X); }},
    {"abs(X)-3", [](double X) { return std::fabs(X) - 3; }},
    {"X^3/20", [](double X) { return X * X * X / 20; }},
    {"cos(2X)", [](double X) { return std::cos(2 * X); }},
}};

struct EverydayPicture : Picture {
    EverydayPicture() : Picture(EverydayCurves, [](const Everyday& C) { return C.Exp; }) {}
};

void EverydayRedraw(benchmark::State& State) {
    EverydayPicture P;
    for (auto _ : State) P.List.DrawAll();
}

// The same without the axes: white ground and the ten polylines.
void EverydayCurvesOnly(benchmark::State& State) {
    EverydayPicture P;
    TCanvas& Canvas = P.Image.Canvas();
    for (auto _ : State) {
        ClearImage(P.Image);
        for (std::size_t I = 0; I < EverydayCurves.size(); ++I) {
            Canvas.Pen = TPen{Colours[I], 3};
            DrawFunLines(EverydayCurves[I].Exp, P.Image, P.Frame);
        }
    }
}

// White ground, then each curve as polylines of width 3 through the columns 1 to 500 of the
// start frame, broken where the native value is not finite.
void EverydayByQPainter(benchmark::State& State) {
    constexpr int Size = 500;
    constexpr double XMin = -10, XMax = 10, YMin = -10, YMax = 10;
    QImage Image(Size, Size, QImage::Format_RGB32);
    QPolygonF Line;
    Line.reserve(Size);
    for (auto _ : State) {
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        for (std::size_t I = 0; I < EverydayCurves.size(); ++I) {
            Painter.setPen(QPen(QColor::fromHsv(int(I) * 36, 255, 160), 3));
            Line.clear();
            const auto Flush = [&] {
                if (!Line.isEmpty()) Painter.drawPolyline(Line);
                Line.clear();
            };
            for (int C = 1; C <= Size; ++C) {
                const double X = XMin + (XMax - XMin) * C / Size;
                const double Y = EverydayCurves[I].Native(X);
                if (!std::isfinite(Y)) {
                    Flush();
                    continue;
                }
                const double Row = (YMax - Y) * Size / (YMax - YMin);
                Line.append(QPointF(C, std::clamp(Row, -double(PixelLimit), double(PixelLimit))));
            }
            Flush();
        }
    }
}

BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOneCurve)->DenseRange(0, int(Curves.size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(OutsideTheEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(AxesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRedrawAsDots)->Unit(benchmark::kMillisecond);
BENCHMARK(EverydayRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(EverydayCurvesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(EverydayByQPainter)->Unit(benchmark::kMillisecond);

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
