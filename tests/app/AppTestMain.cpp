// The window tests drive the real main window offscreen, under the program's application
// object. The test program lies in the program folder beside the built Kelvane.dll, so the
// window binds the library as the program does.
#include "Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int Argc, char** Argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&Argc, Argv);
    TApplication App(Argc, Argv);
    return RUN_ALL_TESTS();
}
