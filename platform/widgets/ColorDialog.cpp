/*
 * Execute passes the held colour to the current handler, at first a modal Qt dialog, and
 * overwrites it only when a colour comes back.
 */
#include "ColorDialog.h"

#include "Seam.h"

#include <QApplication>
#include <QColorDialog>

#include <utility>

namespace {

std::optional<TColor> RunColorDialog(TColor Initial) {
    QColorDialog Dialog(ColorToQColor(Initial), QApplication::activeWindow());
    // Closing the window without choosing also ends as not accepted, so it counts as a cancel.
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    return QColorToColor(Dialog.selectedColor());
}

TSeam<std::optional<TColor>(TColor)>& ColorDialogs() {
    static TSeam<std::optional<TColor>(TColor)> Seam(RunColorDialog);
    return Seam;
}

} // namespace

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler Handler) {
    return ColorDialogs().Replace(std::move(Handler));
}

bool TColorDialog::Execute() {
    const std::optional<TColor> Chosen = ColorDialogs().Current()(Color);
    if (!Chosen) return false;
    Color = *Chosen;
    return true;
}
