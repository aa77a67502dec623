#pragma once

#include "extended_real.h"

#include <string>

namespace nuklidor {

// How numbers are written and read: the decimal separator of the user's
// locale. A value the window owns and hands down, so every caller (and every
// test) says which separator it means.
class NumberFormat {
public:
    NumberFormat() = default; // the point
    // A locale's separator is a character or two; anything else (empty,
    // overlong) falls back to the point.
    explicit NumberFormat(std::string decimalSeparator);

    const std::string& DecimalSeparator() const { return separator_; }
    bool operator==(const NumberFormat&) const = default;

private:
    std::string separator_ = ".";
};

// General format with at most 15 significant digits: fixed notation for
// exponents from -3 to 15 of the form 0.d1d2... x 10^X, scientific otherwise.
std::string FormatReal(double value, const NumberFormat& format);
std::string FormatReal(double value); // with the point

// Parses a box text (blanks, sign, digits, separator, exponent, blanks).
// The result is extended precision: a value beyond double range is accepted
// here and only fails when it is stored. Raises ConversionError on bad text.
Extended ParseReal(const std::string& text, const NumberFormat& format);
Extended ParseReal(const std::string& text); // with the point

} // namespace nuklidor
