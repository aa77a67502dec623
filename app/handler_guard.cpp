#include "handler_guard.h"

#include "calc_error.h"
#include "error_display.h"

#include <exception>

namespace nuklidor {

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const CalcError& error) {
        message = error.Message();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // A thrown value that is not an error is shown with an empty message.
    }
    ShowError(parent, message);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace nuklidor
