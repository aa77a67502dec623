#pragma once

class QWidget;

namespace nuklidor {

// Places a shown window, frame included, on its screen's available area:
// centred where it fits; where it does not, shrunk to the area and at its
// top-left, so the title bar and every edge stay within reach.
void PlaceOnScreen(QWidget& window);

} // namespace nuklidor
