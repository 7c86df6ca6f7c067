// The main of every test program that needs an application object (the picture's fonts, the
// controls, the windows): offscreen, under the program's own application object. The test
// programs lie in the program folder beside the built Kelvane.dll, so a window binds the
// library as the program does.
#include "Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int Argc, char** Argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's dialogs keep what they were left with (folders, column widths) in the user's
    // settings; the tests neither read nor write those.
    const QTemporaryDir Settings;
    setenv("XDG_CONFIG_HOME", Settings.path().toLocal8Bit().constData(), 1);
    testing::InitGoogleTest(&Argc, Argv);
    TApplication App(Argc, Argv);
    return RUN_ALL_TESTS();
}
