#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nuklidor {

void CentreOnScreen(QWidget& window) {
    // A Wayland client cannot place its windows: the compositor does, and a
    // position set here would only mislead Qt about where the window is.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

} // namespace nuklidor
