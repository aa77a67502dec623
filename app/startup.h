#pragma once

#include <functional>

class QMainWindow;

namespace nuklidor {

// The whole program: the application object with its title, the main
// window (created first, so it is the main window), the hidden About box and
// the event loop. `whenShown` runs once the window is up (for the start-up
// benchmark). Returns the exit code.
int RunNuklidor(int& argc, char** argv, const std::function<void(QMainWindow&)>& whenShown = {});

// The start-up steps that need the application object (creating the windows,
// running the event loop). An error that escapes them is shown in the error
// display like any other; the exit code is 0 all the same.
int RunStartupSteps(const std::function<void()>& steps);

} // namespace nuklidor
