// The window-side platform tests need an application object; they run offscreen.
#include "Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int Argc, char** Argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&Argc, Argv);
    TApplication App(Argc, Argv);
    return RUN_ALL_TESTS();
}
