// The program entry of Quorvel.
#include "Application.h"
#include "Dialogs.h"
#include "Program.h"

int main(int Argc, char** Argv) {
    TApplication App(Argc, Argv);
    InstallMessageBox();
    return RunProgram();
}
