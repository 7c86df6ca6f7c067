// The window-side tests run offscreen under the program's application object. The test
// programs lie in the program folder beside the built Kelvane.dll, so a window binds the
// library as the program does.
#include "Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int Argc, char** Argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&Argc, Argv);
    TApplication App(Argc, Argv);
    return RUN_ALL_TESTS();
}
