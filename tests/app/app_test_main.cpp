// One application object for all window tests, set up as the program does,
// with every dialog watched: one that no test expects fails that test.
#include "application_setup.h"
#include "handler_guard.h"
#include "modal_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    nuklidor::GuardedApplication application(argc, argv);
    nuklidor::SetUpApplication();
    nuklidor::testing::InstallDialogWatcher();
    return RUN_ALL_TESTS();
}
