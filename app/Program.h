// The program's life after the application object exists: the main window is built, then the
// about box, hidden; the window is shown and served until it is closed, then both are freed.
#pragma once

int RunProgram();
