#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace raster {

namespace {

using Int = std::int64_t;
using Wide = __int128;

// Inclusive bounds of the pixels a walk may touch.
struct TClip {
    Int XMin, YMin, XMax, YMax;
};

Wide FloorDiv(Wide A, Wide B) { // B > 0
    Wide Q = A / B;
    return (A % B != 0 && A < 0) ? Q - 1 : Q;
}

Wide CeilDiv(Wide A, Wide B) { // B > 0
    Wide Q = A / B;
    return (A % B != 0 && A > 0) ? Q + 1 : Q;
}

// Steps First..Last of a line (see WalkLine): the minor offset of the first step is found by
// one division, the following ones by adding the slope to a remainder.
template <typename Visit>
void Step(Int M0, Int K0, Int SM, Int SK, Int N, Int AK, Int First, Int Last, bool XMajor,
          Visit&& Put) {
    Int Q, R;
    if (First == 0) {
        Q = 0;
        R = N - 1;
    } else {
        const Wide Num = Wide(2) * First * AK + N - 1; // not negative: First > 0, N >= 1
        Q = static_cast<Int>(Num / (Wide(2) * N));
        R = static_cast<Int>(Num - Wide(Q) * 2 * N);
    }
    const Int Slope = 2 * AK, Span = 2 * N;
    for (Int I = First; I <= Last; ++I) {
        const Int M = M0 + SM * I, K = K0 + SK * Q;
        if (XMajor) {
            Put(M, K);
        } else {
            Put(K, M);
        }
        R += Slope;
        if (R >= Span) {
            R -= Span;
            ++Q;
        }
    }
}

// Visits the pixels of the thin line from (X0, Y0) to (X1, Y1), end point excluded, that lie
// within the clip, in order from the start.
//
// Along the major axis step i (0 <= i < N) sits at M0 + i; the minor offset is
// q(i) = floor((2 i AK + N - 1) / 2N), i.e. i AK / N rounded with ties towards the start. The
// clip is turned into a range of i for each axis, so only visible steps are walked; from the
// first of them q and its remainder advance by additions.
template <typename Visit>
void WalkLine(Int X0, Int Y0, Int X1, Int Y1, const TClip& C, Visit&& Put) {
    const Int DX = X1 - X0, DY = Y1 - Y0;
    const bool XMajor = std::llabs(DX) >= std::llabs(DY);
    const Int M0 = XMajor ? X0 : Y0, K0 = XMajor ? Y0 : X0;
    const Int DM = XMajor ? DX : DY, DK = XMajor ? DY : DX;
    const Int N = std::llabs(DM), AK = std::llabs(DK);
    if (N == 0) return;
    const Int SM = DM > 0 ? 1 : -1, SK = DK >= 0 ? 1 : -1;
    const Int MLo = XMajor ? C.XMin : C.YMin, MHi = XMajor ? C.XMax : C.YMax;
    const Int KLo = XMajor ? C.YMin : C.XMin, KHi = XMajor ? C.YMax : C.XMax;

    const bool StartInside = X0 >= C.XMin && X0 <= C.XMax && Y0 >= C.YMin && Y0 <= C.YMax;
    const bool EndInside = X1 >= C.XMin && X1 <= C.XMax && Y1 >= C.YMin && Y1 <= C.YMax;
    if (StartInside && EndInside) {
        // Nothing to clip, which is the common case: walk every step from the start.
        Step(M0, K0, SM, SK, N, AK, 0, N - 1, XMajor, Put);
        return;
    }

    Wide Lo = 0, Hi = N - 1;
    if (SM > 0) {
        Lo = std::max<Wide>(Lo, MLo - M0);
        Hi = std::min<Wide>(Hi, MHi - M0);
    } else {
        Lo = std::max<Wide>(Lo, M0 - MHi);
        Hi = std::min<Wide>(Hi, M0 - MLo);
    }
    const Wide QLo = SK > 0 ? Wide(KLo) - K0 : Wide(K0) - KHi;
    const Wide QHi = SK > 0 ? Wide(KHi) - K0 : Wide(K0) - KLo;
    if (AK == 0) {
        if (QLo > 0 || QHi < 0) return;
    } else {
        Lo = std::max(Lo, CeilDiv(2 * QLo * N - N + 1, Wide(2) * AK));
        Hi = std::min(Hi, FloorDiv(2 * (QHi + 1) * N - N, Wide(2) * AK));
    }
    if (Lo > Hi) return;

    Step(M0, K0, SM, SK, N, AK, static_cast<Int>(Lo), static_cast<Int>(Hi), XMajor, Put);
}

// The round spot that a pen of width W stamps: offsets from -(W-1)/2 to W/2 on both axes,
// kept where the offset's distance from the spot's centre is at most W/2.
struct TSpot {
    static constexpr int MaxWidth = 64;

    explicit TSpot(int W) : Lo(-(W - 1) / 2), Hi(W / 2) {
        const double Centre = (W - 1) / 2.0, Radius2 = W * W / 4.0 + 1e-9;
        for (int Row = 0; Row < W; ++Row) {
            // The offsets of one row form one run, symmetric about the centre.
            const double D = Row - Centre, Rest = Radius2 - D * D;
            const double Half = Rest < 0 ? -1 : std::sqrt(Rest);
            RowLo[Row] = static_cast<int>(std::ceil(Centre - Half)) + Lo;
            RowHi[Row] = static_cast<int>(std::floor(Centre + Half)) + Lo;
        }
    }
    int Lo, Hi;
    int RowLo[MaxWidth], RowHi[MaxWidth];
};

// The spots of every width, made once.
const TSpot& SpotOf(int Width) {
    static const std::vector<TSpot> Spots = [] {
        std::vector<TSpot> All;
        for (int W = 0; W <= TSpot::MaxWidth; ++W) All.emplace_back(std::max(W, 1));
        return All;
    }();
    return Spots[std::size_t(Width)];
}

} // namespace

TSurface SurfaceOf(QImage& Image) {
    TSurface S;
    if (Image.isNull() || Image.depth() != 32) return S;
    S.Bits = reinterpret_cast<std::uint32_t*>(Image.bits());
    S.Stride = Image.bytesPerLine() / 4;
    S.Width = Image.width();
    S.Height = Image.height();
    return S;
}

void FillRect(const TSurface& S, Int Left, Int Top, Int Right, Int Bottom, std::uint32_t Pixel) {
    Left = std::max<Int>(Left, 0);
    Top = std::max<Int>(Top, 0);
    Right = std::min<Int>(Right, S.Width);
    Bottom = std::min<Int>(Bottom, S.Height);
    if (Left >= Right || Top >= Bottom) return;
    for (Int Y = Top; Y < Bottom; ++Y)
        std::fill(S.Bits + Y * S.Stride + Left, S.Bits + Y * S.Stride + Right, Pixel);
}

void Line(const TSurface& S, Int X0, Int Y0, Int X1, Int Y1, int Width, std::uint32_t Pixel) {
    if (S.Width <= 0 || S.Height <= 0) return;
    Width = std::clamp(Width, 1, TSpot::MaxWidth);
    if (Width == 1) {
        const TClip C{0, 0, S.Width - 1, S.Height - 1};
        WalkLine(X0, Y0, X1, Y1, C, [&](Int X, Int Y) { S.Put(X, Y, Pixel); });
        return;
    }
    const TSpot& Spot = SpotOf(Width);
    // Spots whose centre lies within the widened clip may reach the surface.
    const TClip C{-Spot.Hi, -Spot.Hi, S.Width - 1 - Spot.Lo, S.Height - 1 - Spot.Lo};
    auto Stamp = [&](Int X, Int Y) {
        for (int Row = 0; Row <= Spot.Hi - Spot.Lo; ++Row) {
            const Int PY = Y + Spot.Lo + Row;
            if (PY < 0 || PY >= S.Height) continue;
            const Int L = std::max<Int>(X + Spot.RowLo[Row], 0);
            const Int R = std::min<Int>(X + Spot.RowHi[Row], S.Width - 1);
            for (Int PX = L; PX <= R; ++PX) S.Put(PX, PY, Pixel);
        }
    };
    WalkLine(X0, Y0, X1, Y1, C, Stamp);
    if (X1 >= C.XMin && X1 <= C.XMax && Y1 >= C.YMin && Y1 <= C.YMax) Stamp(X1, Y1);
}

void Ellipse(const TSurface& S, Int X1, Int Y1, Int X2, Int Y2, int PenWidth,
             std::uint32_t PenPixel, const std::uint32_t* Fill) {
    if (S.Width <= 0 || S.Height <= 0) return;
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    if (X2 == X1 || Y2 == Y1) return;
    PenWidth = std::max(PenWidth, 1);

    // Pixel i stands for the square [i, i+1); its centre is i + 0.5.
    const double CX = (static_cast<double>(X1) + static_cast<double>(X2)) / 2;
    const double CY = (static_cast<double>(Y1) + static_cast<double>(Y2)) / 2;
    const double HalfW = static_cast<double>(X2 - X1) / 2, HalfH = static_cast<double>(Y2 - Y1) / 2;
    const double Out = (PenWidth - 1) / 2.0, In = (PenWidth + 1) / 2.0;
    const double OA = HalfW + Out, OB = HalfH + Out; // outer edge of the band
    const double IA = HalfW - In, IB = HalfH - In;   // what the band encloses
    constexpr double Slack = 1e-9;                   // centres on the edge belong inside

    // Columns of one row whose centres lie inside the ellipse of half-axes A, B; false if none.
    auto Span = [&](double A, double B, double DY, Int& L, Int& R) {
        if (A <= 0 || B <= 0) return false;
        const double T = DY / B, Rest = 1 - T * T;
        if (Rest < -Slack) return false;
        const double Half = A * std::sqrt(std::max(Rest, 0.0)) + Slack;
        const double Lo = std::ceil(CX - Half - 0.5), Hi = std::floor(CX + Half - 0.5);
        if (Lo > Hi) return false;
        L = static_cast<Int>(Lo);
        R = static_cast<Int>(Hi);
        return true;
    };
    // Columns L to R of row Y, both included.
    auto Run = [&](Int Y, Int L, Int R, std::uint32_t Pixel) {
        FillRect(S, L, Y, R + 1, Y + 1, Pixel);
    };

    const Int Top = std::max<Int>(static_cast<Int>(std::floor(CY - OB)) - 1, 0);
    const Int Bottom = std::min<Int>(static_cast<Int>(std::ceil(CY + OB)) + 1, S.Height - 1);
    for (Int Y = Top; Y <= Bottom; ++Y) {
        const double DY = static_cast<double>(Y) + 0.5 - CY;
        Int OL, OR, IL, IR;
        if (!Span(OA, OB, DY, OL, OR)) continue;
        if (!Span(IA, IB, DY, IL, IR)) {
            Run(Y, OL, OR, PenPixel);
            continue;
        }
        Run(Y, OL, IL - 1, PenPixel);
        if (Fill != nullptr) Run(Y, IL, IR, *Fill);
        Run(Y, IR + 1, OR, PenPixel);
    }
}

} // namespace raster
