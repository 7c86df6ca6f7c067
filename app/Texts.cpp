/*
 * Reads a list box's selection and refills its items.
 */
#include "Texts.h"

int ItemIndex(const QListWidget* List) {
    const QList<QListWidgetItem*> Selected = List->selectedItems();
    return Selected.isEmpty() ? -1 : List->row(Selected.front());
}

void AssignItems(QListWidget* List, const TStringList& Lines) {
    // Deletes the old items, so pointers to them are invalid afterwards.
    List->clear();
    QStringList Items;
    Items.reserve(Lines.Count());
    for (const std::string& Line : Lines.Lines()) Items << ToQt(Line);
    List->addItems(Items);
}
