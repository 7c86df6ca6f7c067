// The about box: the program's icon, name and version over one button, "关闭". It is built once
// at start-up, hidden, shown modally by the about command and hidden again at each close; its
// content never changes.
#pragma once

#include "ui_about.h"

#include <QDialog>

class TAboutBox : public QDialog, public Ui_TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* Parent = nullptr);

    // Shows the box centred on the screen and returns when it is closed; until then no other
    // window of the program takes input. Answers the modal result.
    int ShowModal();

    // "关闭": closes the box with the button's modal result, 1 (OK). The close itself opens the
    // homepage; opening it here as well would open it twice for one click.
    void OKButtonClick(QObject* Sender);
    // Runs at every close of the box, whichever way it is closed: opens the homepage.
    void FormClose(QObject* Sender);

    // Every close ends here: the button, Enter (which presses the default button), and the
    // window system's close request (the title bar's close button, Alt+F4, the window menu).
    void done(int Result) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

// The one about box, which the program entry builds after the main window.
extern TAboutBox* AboutBox;
