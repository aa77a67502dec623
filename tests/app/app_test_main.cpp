// One application object for all window tests, set up as the program does.
#include "application_setup.h"
#include "handler_guard.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    nuklidor::GuardedApplication application(argc, argv);
    nuklidor::SetUpApplication();
    return RUN_ALL_TESTS();
}
