#pragma once

#include <QFont>

namespace nuklidor {

// "宋体" 12 px with fallbacks that draw Chinese on Linux: plain "宋体" maps to
// a Latin font with mixed glyphs, "SimSun" alone to a serif Latin font.
QFont WindowFont();

} // namespace nuklidor
