/*
 * Wraps a fresh copy of the application's current style and replaces only the check-box indicator
 * inside menus with a hand-drawn tick; every other primitive and widget goes to the wrapped style.
 */
#include "check_mark_style.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace nuklidor {

CheckMarkStyle::CheckMarkStyle(QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(owner);
}

void CheckMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An unchecked entry draws nothing at all.
    if (!(option->state & State_On))
        return;
    const bool selected = (option->state & State_Selected) != 0;
    const QColor colour =
        option->palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Inset 2 px on each side: for example, a 16 px indicator gives a 12 px square and a pen of
    // max(1.5, 12/7), about 1.71 px.
    const QRectF square = QRectF(option->rect).adjusted(2, 2, -2, -2);
    // Left middle, then down to 40% across near the bottom, then up to the top right.
    const QPointF tick[] = {
        {square.left(), square.center().y()},
        {square.left() + square.width() * 0.4, square.bottom() - square.height() * 0.1},
        {square.right(), square.top() + square.height() * 0.1},
    };
    // Saved and restored so the pen and antialiasing do not leak into the rest of the menu's
    // painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, std::max(1.5, square.width() / 7), Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    painter->drawPolyline(tick, static_cast<int>(std::size(tick)));
    painter->restore();
}

} // namespace nuklidor
