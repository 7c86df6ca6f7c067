// The main window: the layout of MainForm.ui, start-up and shut-down, and the commands.
#pragma once

#include "ColorDialog.h"
#include "SaveDialog.h"
#include "ui_MainForm.h"

#include <QMainWindow>

#include <string>

class TDrawQuorvel;
class TPaintM;
class TStringList;

class TForm1 : public QMainWindow, public Ui_TForm1 {
    Q_OBJECT

public:
    // Builds the window from its layout, binds its events and runs FormCreate.
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;

    TSavePictureDialog SavePictureDialog1;
    TColorDialog ColorDialog1;

    // Start-up and shut-down.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);

    // Draw, clear, save, hold, restore and close.
    void Button6Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender) { Button6Click(Sender); }
    void N2Click(QObject* Sender) { Button6Click(Sender); }
    void Button2Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender) { Button2Click(Sender); }
    void N3Click(QObject* Sender) { Button2Click(Sender); }
    void Button3Click(QObject* Sender);
    void SpeedButton10Click(QObject* Sender) { Button3Click(Sender); }
    void N4Click(QObject* Sender) { Button3Click(Sender); }
    void Button1Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void N5Click(QObject* Sender);

    // The templates and the expression box.
    void SpeedButton15Click(QObject* Sender);
    void SeSkinButton1Click(QObject* Sender);

    // The colour of the next curve, and the value of the expression at one X.
    void ColorGrid1Change(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void N7Click(QObject* Sender) { BitBtn2Click(Sender); }

    // About box, help, homepage and the system's tool programs.
    void N11Click(QObject* Sender);
    void N12Click(QObject* Sender);
    void StatusBar1Click(QObject* Sender);
    void SpeedButton11Click(QObject* Sender);
    void N13Click(QObject* Sender) { SpeedButton11Click(Sender); }
    void N17Click(QObject* Sender);
    void N16Click(QObject* Sender);

    // X range steps and the four shifts of the window over the plane.
    void UpDownLClick(QObject* Sender, TUDBtnType Button);
    void UpDownHClick(QObject* Sender, TUDBtnType Button);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton12Click(QObject* Sender) { SpeedButton1Click(Sender); }
    void SpeedButton13Click(QObject* Sender) { SpeedButton2Click(Sender); }
    void SpeedButton14Click(QObject* Sender) { SpeedButton3Click(Sender); }
    void SpeedButton7Click(QObject* Sender) { SpeedButton4Click(Sender); }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void ApplyFonts();
    void ArrangeTabOrder();
    void BindEvents();
    void LoadTemplates(const std::string& Path);
    void SetCurrentColor(TColor Color);
    void BindRangeEvents();
    // The closing step of every range and shift command: the frame takes its X range from
    // the two range boxes, and the whole picture is drawn again.
    void RefreshPlot();
};

// The one main window, and the long-lived objects that start-up builds for it.
extern TForm1* Form1;
extern TPaintM* PaintM;
extern TDrawQuorvel* CurvePlot;
extern TStringList* TemplateExps;
