#pragma once

#include "decimal_text.h"

#include <optional>
#include <string_view>

namespace nuklidor {

// A mass excess typed for one nuclide, in keV: "−21910(234)" (the
// uncertainty in units of the last digit), "-21910.5 ± 2.3 keV", '#' for an
// estimate. At most seven digits before the point and six after, which
// every mass excess fits and which keeps the ledger's sums in 64 bits.
struct TypedFigure {
    Decimal value;
    Decimal uncertainty;
    bool estimated = false;
};
std::optional<TypedFigure> ReadTypedFigure(std::string_view text);

// "Co-77 = −21910(234)": a name, "=", then something that starts as a
// figure. Anything else after "=" is the right side of an equation.
bool LooksLikeTypedMass(std::string_view segment);

} // namespace nuklidor
