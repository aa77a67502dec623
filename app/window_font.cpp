/*
 * Builds the window font: a list of families tried in order, sized in pixels, not points.
 */
#include "window_font.h"

#include <QStringList>

namespace nuklidor {

QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    return font;
}

} // namespace nuklidor
