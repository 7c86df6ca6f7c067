// Cost of one point of a curve, CalcExp(ReplaceX(E, x)), over the 500 columns of the start
// frame (X from -10 to 10), beside the same formula computed natively as the lower limit.
//
// To tell the engine's own text work from what every point must pay, it also measures the
// evaluation of ready postfix lists alone (entry-point look-ups, library calls and the number
// text of operands and results) and those primitives one by one.
#include "EngineInternals.h"
#include "EngineSetup.h"
#include "NumberText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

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

void Engine(benchmark::State& State, const char* Exp) {
    SetUpEngine();
    for (auto _ : State) {
        for (const double X : FrameX()) benchmark::DoNotOptimize(CalcExp(ReplaceX(Exp, X)));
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
    for (auto _ : State) {
        for (const auto& List : Lists) benchmark::DoNotOptimize(engine::Evaluate(List.Postfix));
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

template <typename Formula>
void Native(benchmark::State& State, Formula F) {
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

} // namespace

BENCHMARK_CAPTURE(Engine, E1, "2X+3");
BENCHMARK_CAPTURE(EvaluateOnly, E1, "2X+3");
BENCHMARK_CAPTURE(ReplaceOnly, E1, "2X+3");
BENCHMARK_CAPTURE(ConvertOnly, E1, "2X+3");
BENCHMARK_CAPTURE(Native, E1, E1);
BENCHMARK_CAPTURE(Engine, E2, "sin(X)^2+cos(X)");
BENCHMARK_CAPTURE(EvaluateOnly, E2, "sin(X)^2+cos(X)");
BENCHMARK_CAPTURE(ReplaceOnly, E2, "sin(X)^2+cos(X)");
BENCHMARK_CAPTURE(ConvertOnly, E2, "sin(X)^2+cos(X)");
BENCHMARK_CAPTURE(Native, E2, E2);
BENCHMARK_CAPTURE(Engine, E3, "X^3-3X+2");
BENCHMARK_CAPTURE(EvaluateOnly, E3, "X^3-3X+2");
BENCHMARK_CAPTURE(ReplaceOnly, E3, "X^3-3X+2");
BENCHMARK_CAPTURE(ConvertOnly, E3, "X^3-3X+2");
BENCHMARK_CAPTURE(Native, E3, E3);
BENCHMARK_CAPTURE(Engine, E4, "sqrt(abs(X))*ln(X+20)+max(X,2)");
BENCHMARK_CAPTURE(EvaluateOnly, E4, "sqrt(abs(X))*ln(X+20)+max(X,2)");
BENCHMARK_CAPTURE(ReplaceOnly, E4, "sqrt(abs(X))*ln(X+20)+max(X,2)");
BENCHMARK_CAPTURE(ConvertOnly, E4, "sqrt(abs(X))*ln(X+20)+max(X,2)");
BENCHMARK_CAPTURE(Native, E4, E4);

BENCHMARK(LookUp);
BENCHMARK_CAPTURE(EntryPoint, abs_M021, "M021");
BENCHMARK_CAPTURE(EntryPoint, sin_M023, "M023");
BENCHMARK(ToText);
BENCHMARK(FromText);

BENCHMARK_MAIN();
