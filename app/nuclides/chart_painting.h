#pragma once

#include "nuclide_chart_colours.h"
#include "nuclide_chart_geometry.h"

#include <QBrush>
#include <QColor>
#include <QRect>
#include <QRectF>

class QPainter;

namespace nuklidor {

inline QColor ToQColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

inline QRect ToQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Fills an area that is not a nuclide. Filled as a path, not a rectangle,
// so that in an exported drawing the rectangles are exactly the nuclides.
void FillArea(QPainter& painter, const QRectF& area, const QBrush& brush);

} // namespace nuklidor
