#include "Program.h"

#include "Application.h"
#include "MainForm.h"
#include "about.h"

int RunProgram() {
    int Result = 0;
    {
        // Building the window runs FormCreate; nothing is shown yet.
        TForm1 Form;
        Form1 = &Form;
        // Built hidden; its command shows it.
        TAboutBox Box;
        AboutBox = &Box;
        Form.show();
        Result = Application->exec();
        AboutBox = nullptr;
        Form1 = nullptr;
        // Leaving the block frees the about box, then the window, which runs FormDestroy.
    }
    return Result;
}
