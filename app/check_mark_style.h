#pragma once

#include <QProxyStyle>

namespace nuklidor {

// Draws a menu's checkable entries with plain check marks: a tick beside a
// checked entry and nothing beside an unchecked one, where the application
// style would draw a tick box, empty or filled.
class CheckMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Follows the application's style; deleted with `owner`.
    explicit CheckMarkStyle(QObject* owner);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace nuklidor
