#pragma once

#include "extended_real.h"

#include <string>

namespace nuklidor {

// The decimal separator of the user's locale, used by both conversions.
// The window feeds it at start and whenever the system announces a change.
void SetDecimalSeparator(std::string separator);
const std::string& DecimalSeparator();

// General format with at most 15 significant digits: fixed notation for
// exponents from -3 to 15 of the form 0.d1d2... x 10^X, scientific otherwise.
std::string FormatReal(double value);

// Parses a box text (blanks, sign, digits, separator, exponent, blanks).
// The result is extended precision: a value beyond double range is accepted
// here and only fails when it is stored. Raises ConversionError on bad text.
Extended ParseReal(const std::string& text);

} // namespace nuklidor
