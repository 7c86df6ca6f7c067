// The up-down control: a pair of arrow buttons that move a position between two limits.
//
// It reports a press only when the position actually moves, so a press against a limit runs
// no command; the position itself belongs to the control and nobody else reads it. An arrow
// steps as it goes down and again at every repeat while it is held.
#pragma once

#include <QWidget>

class QToolButton;

enum TUDBtnType { btNext, btPrev };

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int min READ Min WRITE setMin)
    Q_PROPERTY(int max READ Max WRITE setMax)
    Q_PROPERTY(int position READ Position WRITE setPosition)
    Q_PROPERTY(int increment READ Increment WRITE setIncrement)

public:
    explicit TUpDown(QWidget* Parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    int Increment() const { return FIncrement; }
    void setMin(int Value);
    void setMax(int Value);
    void setPosition(int Value);
    void setIncrement(int Value) { FIncrement = Value; }

    // The upper arrow moves the position up (btNext), the lower one down (btPrev).
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

signals:
    void Click(TUDBtnType Button);

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Press(TUDBtnType Button);
    int Limited(long long Value) const;

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FIncrement = 1;
    QToolButton* FUp;
    QToolButton* FDown;
};
