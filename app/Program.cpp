#include "Program.h"

#include "Application.h"
#include "MainForm.h"

int RunProgram() {
    int Result = 0;
    {
        // Building the window runs FormCreate; nothing is shown yet.
        TForm1 Form;
        Form1 = &Form;
        Form.show();
        Result = Application->exec();
        Form1 = nullptr;
        // Leaving the block frees the window, which runs FormDestroy.
    }
    return Result;
}
