/*
 * Rebuilds the radio buttons from the item list and keeps the chosen index and the checked button
 * in step. A choice set by code checks its button, and a button that becomes checked writes its
 * index back. Each rebuild or resize ends in Arrange, which lays the buttons out again.
 */
#include "RadioGroup.h"

#include <QRadioButton>

#include <algorithm>

void TRadioGroup::setItems(const QStringList& Items) {
    for (QRadioButton* Button : FButtons) delete Button;
    FButtons.clear();
    FItems = Items;
    for (int Index = 0; Index < FItems.size(); ++Index) {
        auto* Button = new QRadioButton(FItems[Index], this);
        Button->setObjectName(QStringLiteral("item%1").arg(Index));
        connect(Button, &QRadioButton::toggled, this, [this, Index](bool Checked) {
            // The button losing the choice toggles too; acting on that would overwrite the new
            // index.
            if (Checked) FItemIndex = Index;
        });
        FButtons.push_back(Button);
    }
    // A choice beyond the new list is dropped: index 4 with three items becomes -1.
    if (FItemIndex >= FItems.size()) FItemIndex = -1;
    if (FItemIndex >= 0) FButtons[static_cast<size_t>(FItemIndex)]->setChecked(true);
    Arrange();
}

int TRadioGroup::ItemIndex() const { return FItemIndex; }

void TRadioGroup::setItemIndex(int Index) {
    // Without items, an index from -1 up is kept for setItems to apply.
    if (Index < -1 || (Index >= FItems.size() && !FItems.isEmpty())) return;
    FItemIndex = Index;
    if (FButtons.empty()) return;
    if (Index >= 0) {
        FButtons[static_cast<size_t>(Index)]->setChecked(true);
    } else {
        // An exclusive group never unchecks its last button by itself.
        for (QRadioButton* Button : FButtons) {
            Button->setAutoExclusive(false);
            Button->setChecked(false);
            Button->setAutoExclusive(true);
        }
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* Event) {
    TGroupBox::resizeEvent(Event);
    Arrange();
}

void TRadioGroup::Arrange() {
    if (FButtons.empty()) return;
    // The items share the height below the caption evenly, each on its own row.
    const int Top = fontMetrics().height();
    const int Count = static_cast<int>(FButtons.size());
    // Height 100, caption 16 and four items give rows of (100 - 16 - 2) / 4 = 20 pixels.
    const int Row = std::max(1, (height() - Top - 2) / Count);
    for (int Index = 0; Index < Count; ++Index)
        FButtons[static_cast<size_t>(Index)]->setGeometry(8, Top + Index * Row, width() - 10, Row);
}
