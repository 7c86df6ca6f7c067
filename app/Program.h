// The program's life after the application object exists: the main window is built, shown and
// served until it is closed, then freed.
#pragma once

int RunProgram();
