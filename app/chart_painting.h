#pragma once

#include "nuclide_chart_colours.h"

#include <QBrush>
#include <QColor>
#include <QRectF>

class QPainter;

namespace nuklidor {

inline QColor ToQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Fills an area that is not a nuclide. Filled as a path, not a rectangle,
// so that in an exported drawing the rectangles are exactly the nuclides.
void FillArea(QPainter& painter, const QRectF& area, const QBrush& brush);

} // namespace nuklidor
