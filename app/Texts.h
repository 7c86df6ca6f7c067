// Texts between the program (UTF-8 std::string) and the widgets (QString).
#pragma once

#include "Strings.h"

#include <QListWidget>
#include <QString>

#include <string>
#include <string_view>

inline QString ToQt(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::string ToStd(const QString& Text) { return Text.toStdString(); }

// The index of the selected item of a single-selection list box, -1 when none is selected.
int ItemIndex(const QListWidget* List);

// The list box's items := the lines of the list, with no item selected.
void AssignItems(QListWidget* List, const TStringList& Lines);

// At most the first Count bytes of the text, never cutting a character in two.
std::string LeadingBytes(std::string_view Text, size_t Count);
