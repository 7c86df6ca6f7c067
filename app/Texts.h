// Texts between the program (UTF-8 std::string) and the widgets (QString).
#pragma once

#include "QtText.h"
#include "Strings.h"

#include <QListWidget>

// The index of the selected item of a single-selection list box, -1 when none is selected.
int ItemIndex(const QListWidget* List);

// The list box's items := the lines of the list, with no item selected.
void AssignItems(QListWidget* List, const TStringList& Lines);
