#pragma once

#include "calc_error.h"

#include <cmath>

namespace nuklidor {

// Intermediates are formed in x87 extended precision (64-bit mantissa) and
// rounded once to double when stored, as every displayed figure assumes.
using Extended = long double;

static_assert(sizeof(Extended) > sizeof(double) && __LDBL_MANT_DIG__ == 64,
              "the calculator needs x87 extended precision for its intermediates");

// Rounds to double; a value whose rounding would be infinite is an error and
// the destination keeps its old value. A value a hair above the largest
// double that rounds down to it is stored.
inline double RoundToDouble(Extended value) {
    if (std::isnan(value))
        throw InvalidOperationError();
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded))
        throw OverflowError();
    return rounded;
}

inline void CheckedStore(double& field, Extended value) {
    field = RoundToDouble(value);
}

} // namespace nuklidor
