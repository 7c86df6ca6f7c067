// Draws up to three curves, as dots or lines, after X ranges made from arbitrary bytes:
// reversed, empty, a few steps of a double wide, huge, infinite and NaN ends among them. Every
// redraw must end (libFuzzer's -timeout turns a hang into a finding), in a picture or an
// Exception of the system; a second redraw of the same list must end the same way with the same
// picture; a range change that raises leaves the frame as it was; and no fault flag stays
// pending once a fault has been raised.
#include "EngineSetup.h"
#include "Graphics.h"
#include "parser.h"
#include "plotter.h"

#include <QApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <typeinfo>

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

constexpr double Inf = std::numeric_limits<double>::infinity();

double AnEnd(FuzzedDataProvider& In) {
    static constexpr double Special[] = {
        0,        -0.0,   1,       -1,      5,
        4.9999,   10,     -10,     20,      1e-300,
        5.9e-323, 5e-324, DBL_MIN, DBL_MAX, -DBL_MAX,
        1e15,     -1e300, Inf,     -Inf,    std::numeric_limits<double>::quiet_NaN()};
    switch (In.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return In.PickValueInArray(Special);
    case 1:
        return In.ConsumeIntegralInRange(-100, 100);
    case 2:
        return std::bit_cast<double>(In.ConsumeIntegral<std::uint64_t>());
    default:
        return In.ConsumeFloatingPointInRange(-1e6, 1e6);
    }
}

// Two ends: independent, or the second a few steps of a double from the first on either side.
std::pair<double, double> ARange(FuzzedDataProvider& In) {
    const double Lo = AnEnd(In);
    if (In.ConsumeBool()) return {Lo, AnEnd(In)};
    double Hi = Lo;
    const int Steps = In.ConsumeIntegralInRange(-3, 3);
    for (int I = 0; I != Steps; I += Steps > 0 ? 1 : -1) Hi = std::nextafter(Hi, Steps * Inf);
    return {Lo, Hi};
}

TCurveRec ACurve(FuzzedDataProvider& In) {
    static constexpr const char* Expressions[] = {
        "X",        "2X+3",    "1/X",          "sqrt(X)",   "X^8", "tan(X)",
        "exp(X)",   "-exp(X)", "ln(X)",        "5",         "1/0", "X*sin(X)",
        "round(X)", "2x+3",    "sqrt(25-X^2)", "1E300*X*X", "X^X", "max(X,2)-X mod 3"};
    TCurveRec R;
    R.Color = In.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    R.Expression =
        In.ConsumeBool() ? In.PickValueInArray(Expressions) : In.ConsumeRandomLengthString(32);
    R.DrawStyle = In.ConsumeIntegral<std::uint8_t>();
    R.LineWidth = In.ConsumeIntegralInRange(1, 3);
    return R;
}

bool SameBits(double A, double B) {
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

bool SameFrame(const TPaintM& A, const TPaintM& B) {
    return SameBits(A.FXMin, B.FXMin) && SameBits(A.FXMax, B.FXMax) && SameBits(A.FYMin, B.FYMin) &&
           SameBits(A.FYMax, B.FYMax);
}

int PendingFaults() { return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW); }

// How a redraw ended: nothing, or the class and message of its exception; and the picture.
struct Redraw {
    std::string Ending;
    QImage Picture;

    explicit Redraw(TImage& Image, TDrawQuorvel& List) {
        try {
            List.DrawAll();
        } catch (const Exception& E) {
            Ending = std::string(typeid(E).name()) + ": " + E.Message;
            Require(PendingFaults() == 0);
        }
        Picture = Image.Picture().Bitmap()->Image().copy();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication App(*Argc, *Argv);
    SetUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    FuzzedDataProvider In(Data, Size);
    TImage Image;
    TPaintM Frame(Image, -10, 10);
    TDrawQuorvel List(Image, Frame);
    for (int I = In.ConsumeIntegralInRange(0, 3); I > 0; --I) List.AddFun(ACurve(In));
    for (int I = In.ConsumeIntegralInRange(1, 3); I > 0; --I) {
        const auto [XMin, XMax] = ARange(In);
        const TPaintM Before = Frame;
        try {
            Frame.SetXRange(XMin, XMax);
        } catch (const Exception&) {
            Require(SameFrame(Before, Frame) && PendingFaults() == 0);
        }
    }
    const Redraw First(Image, List);
    const Redraw Second(Image, List);
    Require(First.Ending == Second.Ending && First.Picture == Second.Picture);
    return 0;
}
