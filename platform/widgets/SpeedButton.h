// The tool bar's speed button: a flat button whose picture is shown at the picture's own size,
// centred on the button and cut off at its edges, whatever the button's size. (Qt's tool
// button shrinks a picture to fit inside the button.)
#pragma once

#include <QToolButton>

class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* Parent = nullptr) : QToolButton(Parent) {}

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    // Where a picture of that size stands on the button when it is up.
    QRect PictureRect(const QSize& Size) const;
};
