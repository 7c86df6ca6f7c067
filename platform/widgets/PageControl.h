// The page control: pages with their tabs, drawn as on the platform the window's layouts are
// made for, where the pane and the chosen tab have the face colour of the rest of the window.
// (Qt's own style lightens them.)
#pragma once

#include <QTabWidget>

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* Parent = nullptr);
};
