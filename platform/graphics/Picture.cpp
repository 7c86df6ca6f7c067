/*
 * A picture holds one bitmap and reports both its replacement and later canvas changes to one
 * handler.
 */
#include "Graphics.h"

#include <algorithm>

TBitmap::TBitmap(int Width, int Height)
    : FImage(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32), FCanvas(FImage) {
    FImage.fill(ColorToQColor(clWhite));
}

TColor TBitmap::Pixel(int X, int Y) const {
    return PixelToColor(reinterpret_cast<const std::uint32_t*>(FImage.constScanLine(Y))[X]);
}

TBitmap& TPicture::NewBitmap(int Width, int Height) {
    FBitmap = std::make_unique<TBitmap>(Width, Height);
    // FOnChange is read when the canvas reports, so a handler set after this call still hears of
    // it.
    FBitmap->Canvas().SetOnChange([this] {
        if (FOnChange) FOnChange();
    });
    if (FOnChange) FOnChange();
    return *FBitmap;
}

void TPicture::SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }
