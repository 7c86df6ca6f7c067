// The radio group: a captioned frame with its items as radio buttons in one column and one
// chosen item, ItemIndex (-1 when none is chosen).
#pragma once

#include "GroupBox.h"

#include <QStringList>

#include <vector>

class QRadioButton;

class TRadioGroup : public TGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE setItems)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE setItemIndex)

public:
    explicit TRadioGroup(QWidget* Parent = nullptr) : TGroupBox(Parent) {}

    QStringList Items() const { return FItems; }
    void setItems(const QStringList& Items);
    int ItemIndex() const;
    void setItemIndex(int Index);
    QRadioButton* Button(int Index) const { return FButtons.at(static_cast<size_t>(Index)); }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Arrange();

    QStringList FItems;
    std::vector<QRadioButton*> FButtons;
    // Kept apart from the buttons: the choice may be set before the items are.
    int FItemIndex = -1;
};
