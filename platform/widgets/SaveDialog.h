// The save-picture dialog: asks for the file to write, proposing the last name chosen.
//
// The dialog itself goes through a replaceable handler, so that a test answers it. The real one
// keeps the platform's question before an existing file is replaced: a mis-click must not
// destroy a file.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <string>

struct SaveDialogRequest {
    std::string FileName;    // the proposed name
    QStringList NameFilters; // in Qt's form, "Bitmaps (*.bmp)"
    QString DefaultSuffix;   // appended to a name typed without one, "bmp"
};

// The chosen path, or nothing when the user cancels.
using SaveDialogHandler = std::function<std::optional<std::string>(const SaveDialogRequest&)>;
SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler Handler);

class TSavePictureDialog {
public:
    // Filter in the pairs form "Description|Patterns|Description|Patterns".
    std::string Filter;
    // "*.bmp" or "bmp".
    std::string DefaultExt;
    // Proposed before, and chosen after, a confirmed dialog; a cancelled one leaves it.
    std::string FileName;

    // True when the user confirms a file name.
    bool Execute();
};

// "Bitmaps (*.bmp)|*.bmp" as Qt's name filters.
QStringList QtNameFilters(const std::string& Filter);
