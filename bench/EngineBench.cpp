// Cost of one point of a curve over the 500 columns of the start frame (X from -10 to 10), as
// the plotter computes it along the curve and, for the value command's road, as the plain
// CalcExp(ReplaceX(E, x)) where every point is a new text; beside the same formula computed
// natively as the lower limit. Columns whose entry point raises are measured apart.
//
// To tell the engine's own text work from what every point must pay, it also measures the
// evaluation of ready postfix lists alone (entry-point look-ups, library calls and the number
// text of operands and results) and those primitives one by one.
#include "EngineSetup.h"
#include "NumberText.h"
#include "PostfixEvaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int Columns = 500;

const std::array<double, Columns>& FrameX() {
    static const std::array<double, Columns> Xs = [] {
        std::array<double, Columns> A{};
        for (int C = 1; C <= Columns; ++C) A[C - 1] = -10 + 20.0 * C / Columns;
        return A;
    }();
    return Xs;
}

// Time per point: the iteration's time divided by its 500 columns.
void CountPoints(benchmark::State& State) {
    State.counters["per_point"] = benchmark::Counter(
        Columns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Along a curve: the values of one expression, made anew for every curve as the plotter does.
void Engine(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    for (auto _ : State) {
        CurveValues Values(Exp);
        for (const double X : FrameX()) benchmark::DoNotOptimize(Values.At(X));
    }
    CountPoints(State);
}

// Every point a new text, as for the value command: two spellings of the expression that the
// rewrite makes the same text of, taken in turn, so that no point meets the text of the point
// before it and nothing made for one point serves the next.
void Fresh(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    const std::string Spellings[2] = {Exp, std::string(" ") + Exp};
    for (auto _ : State) {
        std::size_t I = 0;
        for (const double X : FrameX())
            benchmark::DoNotOptimize(CalcExp(ReplaceX(Spellings[I++ & 1], X)));
    }
    CountPoints(State);
}

// A point guarded as the plotter guards a column: an expression error passes on, any other
// failure skips the point.
[[gnu::noinline]] std::optional<double> Guarded(CurveValues& Values, double X) {
    try {
        return Values.At(X);
    } catch (const FunError&) {
        throw;
    } catch (...) {
        return std::nullopt;
    }
}

// Columns whose entry point raises: the square root and the logarithm over 500 columns left of
// zero.
void Faulting(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    std::array<double, Columns> Xs{};
    for (int C = 0; C < Columns; ++C) Xs[std::size_t(C)] = -10 + 10.0 * C / Columns;
    for (auto _ : State) {
        CurveValues Values(Exp);
        for (const double X : Xs) benchmark::DoNotOptimize(Guarded(Values, X));
    }
    CountPoints(State);
}

void EvaluateOnly(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    // The postfix tokens view their texts, which stay with them.
    std::vector<std::string> Texts;
    for (const double X : FrameX()) Texts.push_back(ReplaceX(Exp, X));
    std::vector<engine::Conversion> Lists(Columns);
    for (int C = 0; C < Columns; ++C) engine::ConvertToPostfix(Texts[C], Lists[C]);
    engine::ValueBuffers Values;
    const TManageFun& Funs = *FunManager;
    for (auto _ : State) {
        for (const auto& List : Lists) {
            const auto Number = [&](std::size_t I) {
                return engine::Operand(List.Postfix[I].Text);
            };
            benchmark::DoNotOptimize(engine::Evaluate(Funs, List.Postfix, Values, Number));
        }
    }
    CountPoints(State);
}

// The text work alone: the substitution, and the conversion of ready texts to postfix.
void ReplaceOnly(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    for (auto _ : State) {
        for (const double X : FrameX()) benchmark::DoNotOptimize(ReplaceX(Exp, X));
    }
    CountPoints(State);
}

void ConvertOnly(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    std::vector<std::string> Texts;
    for (const double X : FrameX()) Texts.push_back(ReplaceX(Exp, X));
    engine::Conversion Into;
    for (auto _ : State) {
        for (const auto& Text : Texts) {
            engine::ConvertToPostfix(Text, Into);
            benchmark::DoNotOptimize(Into.Postfix.size());
        }
    }
    CountPoints(State);
}

// The formula is a template argument, so that it is called directly and inlined.
template <double (*F)(double)>
void Native(benchmark::State& State) {
    for (auto _ : State) {
        for (double X : FrameX()) {
            benchmark::DoNotOptimize(X);
            benchmark::DoNotOptimize(F(X));
        }
    }
    CountPoints(State);
}

double E1(double X) { return 2 * X + 3; }
double E2(double X) { return std::pow(std::sin(X), 2) + std::cos(X); }
double E3(double X) { return std::pow(X, 3) - 3 * X + 2; }
double E4(double X) { return std::sqrt(std::fabs(X)) * std::log(X + 20) + std::max(X, 2.0); }

void LookUp(benchmark::State& State) {
    SetUpEngine();
    for (auto _ : State) benchmark::DoNotOptimize(GetProcAddress(LibHandle, "M001"));
}

void EntryPoint(benchmark::State& State, const char* Name) {
    SetUpEngine();
    const auto Entry = reinterpret_cast<double (*)(double)>(GetProcAddress(LibHandle, Name));
    double X = 0.75;
    for (auto _ : State) {
        benchmark::DoNotOptimize(X);
        benchmark::DoNotOptimize(Entry(X));
    }
}

void ToText(benchmark::State& State) {
    char Text[FloatTextMax];
    double X = std::sin(0.75);
    for (auto _ : State) {
        benchmark::DoNotOptimize(X);
        benchmark::DoNotOptimize(FloatToText(X, Text));
    }
}

void FromText(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(StrToDouble("0.681638760023334"));
}

// The four formulas, each measured through the engine, in its stages and natively.
struct Formula {
    const char* Name;
    const char* Exp;
    void (*Native)(benchmark::State&);
};
constexpr Formula Formulas[] = {
    {"E1", "2X+3", Native<E1>},
    {"E2", "sin(X)^2+cos(X)", Native<E2>},
    {"E3", "X^3-3X+2", Native<E3>},
    {"E4", "sqrt(abs(X))*ln(X+20)+max(X,2)", Native<E4>},
};

} // namespace

BENCHMARK(LookUp);
BENCHMARK_CAPTURE(EntryPoint, abs_M021, "M021");
BENCHMARK_CAPTURE(EntryPoint, sin_M023, "M023");
BENCHMARK(ToText);
BENCHMARK(FromText);
BENCHMARK_CAPTURE(Faulting, sqrt, "sqrt(X)");
BENCHMARK_CAPTURE(Faulting, ln, "ln(X)");

int main(int Argc, char** Argv) {
    using Stage = void (*)(benchmark::State&, const char*);
    const std::pair<const char*, Stage> Stages[] = {{"Engine", Engine},
                                                    {"Fresh", Fresh},
                                                    {"EvaluateOnly", EvaluateOnly},
                                                    {"ReplaceOnly", ReplaceOnly},
                                                    {"ConvertOnly", ConvertOnly}};
    for (const Formula& F : Formulas) {
        const std::string Name = F.Name;
        for (const auto& [StageName, Run] : Stages)
            benchmark::RegisterBenchmark((StageName + ("/" + Name)).c_str(), Run, F.Exp);
        benchmark::RegisterBenchmark(("Native/" + Name).c_str(), F.Native);
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
