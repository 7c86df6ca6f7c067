#include "Graphics.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* Parent) : QWidget(Parent) {
    resize(500, 500);
    FPicture.SetOnChange([this] { PictureChanged(); });
}

TCanvas& TImage::Canvas() {
    if (!FPicture.HasBitmap()) FPicture.NewBitmap(width(), height());
    return FPicture.Bitmap()->Canvas();
}

void TImage::PictureChanged() {
    // A redraw changes the bitmap thousands of times; one repaint request covers them all.
    if (FRepaintPending) return;
    FRepaintPending = true;
    update();
}

void TImage::paintEvent(QPaintEvent* Event) {
    FRepaintPending = false;
    QPainter Painter(this);
    if (const TBitmap* Bitmap = FPicture.Bitmap()) {
        Painter.drawImage(QPoint(0, 0), Bitmap->Image());
        // Parts of the control beyond the bitmap show the surroundings.
        const QRegion Outside =
            QRegion(Event->rect()) - QRect(0, 0, Bitmap->Width(), Bitmap->Height());
        for (const QRect& R : Outside) Painter.fillRect(R, palette().color(QPalette::Window));
    } else {
        Painter.fillRect(Event->rect(), palette().color(QPalette::Window));
    }
}
