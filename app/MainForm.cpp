/*
 * Sets up the main window and manages the objects its commands work with. The constructor creates
 * the widgets from the layout, gives them their look, tab order and handlers, and last runs
 * FormCreate, which binds the function library and builds the templates, the frame and the plotter
 * behind the globals. The destructor frees those through FormDestroy. Qt's show and close events
 * lead to FormShow, which writes the date, and to the end of the program.
 */
#include "MainForm.h"

#include "Application.h"
#include "DateTime.h"
#include "EventGuard.h"
#include "Files.h"
#include "LayoutFont.h"
#include "LibraryBinding.h"
#include "Messages.h"
#include "ProgramIcon.h"
#include "Texts.h"
#include "parser.h"
#include "plotter.h"

#include <QCloseEvent>
#include <QLayout>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>

// RunProgram sets Form1 after the constructor has returned, so it is still null while FormCreate
// runs. The other three are null before FormCreate fills them and again after FormDestroy.
TForm1* Form1 = nullptr;
TPaintM* PaintM = nullptr;
TDrawQuorvel* CurvePlot = nullptr;
TStringList* TemplateExps = nullptr;

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Fuchsia(255, 0, 255);

} // namespace

// The pictures live in the program's static library, whose resources are not registered by
// themselves.
static void InitResources() { Q_INIT_RESOURCE(Quorvel); }

TForm1::TForm1(QWidget* Parent) : QMainWindow(Parent) {
    // Has to precede ProgramIcon below, which reads its SVG from these resources.
    InitResources();
    setupUi(this);
    // CustomizeWindowHint switches off the default title bar hints, so just those named here
    // apply; the maximise hint is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    // The client area below the menu is fixed; the window cannot be resized or maximised.
    ClientArea->setFixedSize(913, 626);
    // Holds the window at its size hint, which follows from the fixed client area and the menu.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(78, 35);

    // The picture's panel has the window colour, which the empty picture shows until something
    // is drawn.
    QPalette PanelColours = Panel1->palette();
    PanelColours.setColor(QPalette::Window, PanelColours.color(QPalette::Base));
    Panel1->setPalette(PanelColours);
    Panel1->setAutoFillBackground(true);
    StatusBar1->AddPanel(200);
    StatusBar1->AddPanel(200);
    SavePictureDialog1.DefaultExt = "*.bmp";
    SavePictureDialog1.FileName = "未命名函数图像";
    SavePictureDialog1.Filter = "Bitmaps (*.bmp)|*.bmp";

    ApplyFonts();
    ArrangeTabOrder();
    BindEvents();
    Guard([this] { FormCreate(this); });
}

// The body runs before Qt deletes the child widgets, so Image1 still exists while the objects
// built on it are freed.
TForm1::~TForm1() {
    Guard([this] { FormDestroy(this); });
}

void TForm1::ApplyFonts() {
    // Children without a font of their own inherit this one; SetLook overrides it below.
    setFont(LayoutFont(11));
    for (QWidget* Range : {static_cast<QWidget*>(edtXmin), static_cast<QWidget*>(edtXmax)})
        SetLook(Range, 13, false, Blue);
    SetLook(Label1, 13, false, Fuchsia);
    SetLook(Label2, 16, false, Blue);
    SetLook(edtXvalue, 16, true, Blue);
    SetLook(Label3, 16, false, Red);
    SetLook(edtResult, 16, true, Red);
    SetLook(Label4, 16, false, Blue);
    SetLook(Edit1, 16, true, Blue);
}

void TForm1::ArrangeTabOrder() {
    // The page first, in the order of its groups, then the tool bar's drop-down.
    QList<QWidget*> Chain{PageControl1->tabBar()};
    const auto AddGroup = [&Chain](TRadioGroup* Group) {
        for (int Index = 0; Index < Group->Items().size(); ++Index) Chain << Group->Button(Index);
    };
    AddGroup(RadioGroup1);
    Chain << Edit1 << edtXvalue << edtResult << Button6 << Button2 << Button3 << Bitbtn2
          << SeSkinButton1;
    AddGroup(rdgChange);
    AddGroup(rdgDrawStyle);
    Chain << edtXmin << edtXmax << ColorGrid1 << Bitbtn3 << SpeedButton1 << SpeedButton2
          << SpeedButton3 << SpeedButton4 << lstExp << LstTemp << Button1 << Button4 << cmbTemplate;
    // setTabOrder puts the second widget right after the first, so the pairs go front to back: a
    // chain A, B, C gives (A, B), then (B, C).
    for (qsizetype Index = 1; Index < Chain.size(); ++Index)
        setTabOrder(Chain[Index - 1], Chain[Index]);
}

// Where a command has several triggers, one handler does the work and the others forward to it in
// the class: Button6, SpeedButton5 and N2 all end in Button6Click.
void TForm1::BindEvents() {
    BindEvent(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    BindEvent(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    BindEvent(N2, &QAction::triggered, this, &TForm1::N2Click);
    BindEvent(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    BindEvent(SpeedButton9, &QToolButton::clicked, this, &TForm1::SpeedButton9Click);
    BindEvent(N3, &QAction::triggered, this, &TForm1::N3Click);
    BindEvent(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    BindEvent(SpeedButton10, &QToolButton::clicked, this, &TForm1::SpeedButton10Click);
    BindEvent(N4, &QAction::triggered, this, &TForm1::N4Click);
    BindEvent(N5, &QAction::triggered, this, &TForm1::N5Click);
    BindEvent(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    BindEvent(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    BindEvent(SpeedButton15, &QToolButton::clicked, this, &TForm1::SpeedButton15Click);
    BindEvent(SeSkinButton1, &QPushButton::clicked, this, &TForm1::SeSkinButton1Click);
    BindEvent(ColorGrid1, &TColorGrid::Change, this, &TForm1::ColorGrid1Change);
    BindEvent(Bitbtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    BindEvent(Bitbtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    BindEvent(N7, &QAction::triggered, this, &TForm1::N7Click);
    BindEvent(N11, &QAction::triggered, this, &TForm1::N11Click);
    BindEvent(N12, &QAction::triggered, this, &TForm1::N12Click);
    BindEvent(StatusBar1, &TStatusBar::Click, this, &TForm1::StatusBar1Click);
    BindEvent(SpeedButton11, &QToolButton::clicked, this, &TForm1::SpeedButton11Click);
    BindEvent(N13, &QAction::triggered, this, &TForm1::N13Click);
    BindEvent(N17, &QAction::triggered, this, &TForm1::N17Click);
    BindEvent(N16, &QAction::triggered, this, &TForm1::N16Click);
    BindRangeEvents();
}

void TForm1::FormCreate(QObject*) {
    const std::string Folder = ExtractFilePath(Application->ExeName());
    if (BindFunctionLibrary(Folder + "Kelvane.dll") != BindResult::Bound) {
        ShowMessage("函数链接库丢失，系统不能启动......");
        // Does not leave FormCreate: the objects below are built in this case too.
        Application->Terminate();
        // The window still opens for the moment the loop needs to end, but without a
        // registry no command may run.
        ClientArea->setEnabled(false);
        MainMenu1->setEnabled(false);
    }
    // Must exist before LoadTemplates, which appends to it.
    TemplateExps = new TStringList;
    LoadTemplates(Folder + "template.txt");
    // The start range, X from -10 to 10; RefreshPlot later replaces it with the numbers in the
    // range boxes.
    PaintM = new TPaintM(*Image1, -10, 10);
    ColorShape->setBrushColor(ColorToQColor(PaintM->FColor));
    CurvePlot = new TDrawQuorvel(*Image1, *PaintM);
}

void TForm1::FormShow(QObject*) {
    const std::string Text = "  日期：" + DateToStr(Now()) + "  欢迎使用";
    StatusBar1->SetPanelText(0, ToQt(Text));
}

void TForm1::FormDestroy(QObject*) {
    // Deleting a null pointer does nothing, so an object that FormCreate never reached needs no
    // check here.
    delete PaintM;
    PaintM = nullptr;
    delete CurvePlot;
    CurvePlot = nullptr;
    delete TemplateExps;
    TemplateExps = nullptr;
}

void TForm1::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Restoring a minimised window is no new show.
    if (!Event->spontaneous()) Guard([this] { FormShow(this); });
}

void TForm1::closeEvent(QCloseEvent* Event) {
    // The base class handles the event first, because the test below reads whether the close was
    // accepted.
    QMainWindow::closeEvent(Event);
    // Closing the main window ends the program, whatever other windows are open.
    if (Event->isAccepted()) Application->Terminate();
}
