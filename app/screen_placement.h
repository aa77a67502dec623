#pragma once

class QWidget;

namespace nuklidor {

// Places a shown window, frame included, on its screen's available area:
// centred where it fits; where it does not, shrunk to the area and at its
// top-left, so the title bar and every edge stay within reach.
void PlaceOnScreen(QWidget& window);

// Places a window opened from the main one beside it, at the height of its
// top: right of it where the screen has room, else left of it; where
// neither side has room, against the screen's right edge, ending above the
// main window's status bar so its figures stay in sight. Cut to the
// screen's area as PlaceOnScreen does.
void PlaceBeside(QWidget& window, const QWidget& main);

} // namespace nuklidor
