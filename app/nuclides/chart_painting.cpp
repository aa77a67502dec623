/*
 * Painting helpers for the chart views; FillArea turns a rectangle into a closed polygon path
 * before filling it.
 */
#include "chart_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace nuklidor {

void FillArea(QPainter& painter, const QRectF& area, const QBrush& brush) {
    QPainterPath path;
    path.addPolygon(QPolygonF(area));
    painter.fillPath(path, brush);
}

} // namespace nuklidor
