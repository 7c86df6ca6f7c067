// The shape control as the window uses it: a rectangle with a black outline, filled with the
// brush colour.
#pragma once

#include <QColor>
#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ BrushColor WRITE setBrushColor)

public:
    explicit TShape(QWidget* Parent = nullptr) : QWidget(Parent) {}

    QColor BrushColor() const { return FBrushColor; }
    void setBrushColor(const QColor& Colour);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QColor FBrushColor = Qt::white;
};
