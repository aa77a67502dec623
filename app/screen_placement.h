#pragma once

class QWidget;

namespace nuklidor {

// Moves a shown window, frame included, to the centre of its screen's
// available area.
void CentreOnScreen(QWidget& window);

} // namespace nuklidor
