#include "Texts.h"

int ItemIndex(const QListWidget* List) {
    const QList<QListWidgetItem*> Selected = List->selectedItems();
    return Selected.isEmpty() ? -1 : List->row(Selected.front());
}

void AssignItems(QListWidget* List, const TStringList& Lines) {
    List->clear();
    QStringList Items;
    Items.reserve(Lines.Count());
    for (const std::string& Line : Lines.Lines()) Items << ToQt(Line);
    List->addItems(Items);
}

std::string LeadingBytes(std::string_view Text, size_t Count) {
    if (Text.size() <= Count) return std::string(Text);
    // Continuation bytes of UTF-8 are 10xxxxxx; back off to the start of a character.
    size_t End = Count;
    while (End > 0 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80) --End;
    return std::string(Text.substr(0, End));
}
