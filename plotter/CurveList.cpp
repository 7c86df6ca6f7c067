#include "SysUtils.h"
#include "plotter.h"

TDrawQuorvel::TDrawQuorvel(TImage& Image, TPaintM& PaintM) : FImage(Image), FPaintM(PaintM) {}

void TDrawQuorvel::AddFun(const TCurveRec& R) {
    std::string Key = Trim(R.Expression);
    const int I = FKeys.IndexOf(Key);
    if (I == -1) {
        FFuns.push_back(R);
        FKeys.Add(std::move(Key));
    } else {
        FFuns[static_cast<std::size_t>(I)] = R;
    }
}

void TDrawQuorvel::DeleteFun(std::string_view S) {
    const int I = FKeys.IndexOf(Trim(S));
    if (I == -1) return;
    FKeys.Delete(I);
    FFuns.erase(FFuns.begin() + I);
}

void TDrawQuorvel::ClearAll() {
    ClearImage(FImage);
    FKeys.Clear();
    FFuns.clear();
}

void TDrawQuorvel::DrawAll() {
    ClearImage(FImage);
    if (FFuns.empty()) {
        DrawAxis(FImage, FPaintM);
        return;
    }
    TCanvas& Canvas = FImage.Canvas();
    for (std::size_t I = 0; I < FFuns.size(); ++I) {
        const TCurveRec& R = FFuns[I];
        // Dots take their size from the frame, lines from the pen. The pen is set up anew for each
        // curve because DrawFunLines leaves its width at 1.
        FPaintM.FLineWidth = R.LineWidth;
        Canvas.Pen.Color = R.Color;
        Canvas.Pen.Width = R.LineWidth;
        // The text drawn is the key, which keeps the spelling the curve was first added with.
        const std::string& Exp = FKeys.Lines()[I];
        if (R.DrawStyle == 1)
            DrawFunLines(Exp, FImage, FPaintM);
        else
            DrawFunDots(Exp, FImage, FPaintM);
    }
    DrawAxis(FImage, FPaintM);
    Canvas.Brush.Style = bsClear;
}
