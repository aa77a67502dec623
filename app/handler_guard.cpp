#include "handler_guard.h"

#include "calc_error.h"
#include "error_display.h"
#include "number_text.h"
#include "window_font.h"

#include <QIcon>
#include <QLocale>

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

void SetUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Nuklidor核能星盘"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUKLIDOR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/nuklidor.xpm")));
    QApplication::setFont(WindowFont());
    FollowUsersDecimalSeparator();
}

void FollowUsersDecimalSeparator() {
    SetDecimalSeparator(QLocale().decimalPoint().toStdString());
}

} // namespace nuklidor
