#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace nuklidor {

void PlaceOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    // A window wider or taller than the area is cut to it: its content
    // scrolls, and a frame beyond the screen could not be grabbed.
    const QSize fitting(std::min(window.width(), area.width() - frameExtra.width()),
                        std::min(window.height(), area.height() - frameExtra.height()));
    if (fitting != window.size())
        window.resize(fitting);
    // A Wayland client cannot place its windows: the compositor does, and a
    // position set here would only mislead Qt about where the window is.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QRect frame = window.frameGeometry();
    frame.setSize(fitting + frameExtra);
    frame.moveCenter(area.center());
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    window.move(frame.topLeft());
}

} // namespace nuklidor
