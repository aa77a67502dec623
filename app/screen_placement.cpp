#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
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

void PlaceBeside(QWidget& window, const QWidget& main) {
    const QScreen* screen = main.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frameExtra = window.frameGeometry().size() - window.size();
    QSize fitting(std::min(window.width(), area.width() - frameExtra.width()),
                  std::min(window.height(), area.height() - frameExtra.height()));
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (fitting != window.size())
            window.resize(fitting);
        return;
    }
    const QRect beside = main.frameGeometry();
    const int width = fitting.width() + frameExtra.width();
    int left = 0;
    if (area.right() - beside.right() >= width) {
        left = beside.right() + 1;
    } else if (beside.left() - area.left() >= width) {
        left = beside.left() - width;
    } else {
        left = area.right() + 1 - width;
        // Overlapping the main window: stop above its status bar, unless
        // that leaves too little of the new window to use.
        if (const QStatusBar* bar = main.findChild<QStatusBar*>(); bar && bar->isVisible()) {
            const int barTop = bar->mapToGlobal(QPoint(0, 0)).y();
            const int room = barTop - std::max(area.top(), beside.top()) - frameExtra.height();
            if (room >= window.minimumSizeHint().height() && room >= 240)
                fitting.setHeight(std::min(fitting.height(), room));
        }
    }
    if (fitting != window.size())
        window.resize(fitting);
    const int height = fitting.height() + frameExtra.height();
    const int top =
        std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
    window.move(std::max(left, area.left()), top);
}

} // namespace nuklidor
