// The group box as the window's layouts expect it: the caption sits on the frame's top line,
// which runs at half the caption's height, so that items placed at the layout's offsets from
// the group's top stand clear of the line. (Qt's Fusion style draws the line below the caption.)
#pragma once

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* Parent = nullptr) : QGroupBox(Parent) {}

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    // The row of the frame's top line: the darker of its two rows, the lighter one below it.
    int FrameTop() const;
    // Where the caption stands; the top line is left out there.
    QRect CaptionRect() const;
};
