// The status bar: a row of sunken panels of fixed widths, each with a text. A click anywhere
// on the bar, on a panel or beside them, is reported through Click.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class TStatusBar : public QWidget {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* Parent = nullptr) : QWidget(Parent) {}

    void AddPanel(int Width);
    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    int PanelWidth(int Index) const { return FPanels.at(static_cast<size_t>(Index)).Width; }
    QString PanelText(int Index) const { return FPanels.at(static_cast<size_t>(Index)).Text; }
    void SetPanelText(int Index, const QString& Text);
    QRect PanelRect(int Index) const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    struct Panel {
        int Width;
        QString Text;
    };
    std::vector<Panel> FPanels;
    bool FPressed = false;
};
