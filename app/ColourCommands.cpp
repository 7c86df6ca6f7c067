// The colour that the next curve gets: from the grid or from the colour dialog.
#include "MainForm.h"

#include "plotter.h"

// The frame holds the colour the draw and restore commands read; the sample only shows it.
void TForm1::SetCurrentColor(TColor Color) {
    PaintM->FColor = Color;
    ColorShape->setBrushColor(ColorToQColor(Color));
}

void TForm1::ColorGrid1Change(QObject*) {
    SetCurrentColor(QColorToColor(ColorGrid1->ForegroundColor()));
}

// The dialog opens on the colour last confirmed in it, not on the current colour.
void TForm1::BitBtn3Click(QObject*) {
    if (!ColorDialog1.Execute()) return;
    SetCurrentColor(ColorDialog1.Color);
}
