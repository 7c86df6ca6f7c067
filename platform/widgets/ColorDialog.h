// The colour dialog: asks for a colour, opening on the one it holds.
//
// The dialog itself goes through a replaceable handler, so that a test answers it.
#pragma once

#include "Graphics.h"

#include <functional>
#include <optional>

// The colour chosen, or nothing when the user cancels; Initial is the colour it opens on.
using ColorDialogHandler = std::function<std::optional<TColor>(TColor Initial)>;
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler Handler);

class TColorDialog {
public:
    // Opened on before, and chosen after, a confirmed dialog; a cancelled one leaves it.
    TColor Color = clBlack;

    // True when the user confirms a colour.
    bool Execute();
};
