// One application object for all window tests, set up as the program does,
// with every dialog watched: one that no test expects fails that test.
#include "application_setup.h"
#include "handler_guard.h"
#include "modal_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    // Qt's offscreen platform, with an ordinary desktop screen described to
    // it rather than its small default one: the window opens at its full
    // size, as on a user's desktop. A run that names its own screen keeps it.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::strcmp(platform, "offscreen") == 0) {
        const std::string described = std::string("offscreen:configfile=") + NUKLIDOR_TEST_SCREEN;
        setenv("QT_QPA_PLATFORM", described.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    nuklidor::GuardedApplication application(argc, argv);
    nuklidor::SetUpApplication();
    nuklidor::testing::InstallDialogWatcher();
    return RUN_ALL_TESTS();
}
