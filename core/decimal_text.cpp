#include "decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nuklidor {

namespace {

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

Decimal WithDecimals(Decimal value, int decimals) {
    return {value.units * PowerOfTen(decimals - value.decimals), decimals};
}

// Rounds half away from zero to a multiple of 10^places.
std::int64_t RoundedTo(std::int64_t units, int places) {
    const std::int64_t step = PowerOfTen(places);
    const std::int64_t magnitude = std::llabs(units);
    const std::int64_t rounded = (magnitude + step / 2) / step * step;
    return units < 0 ? -rounded : rounded;
}

int DigitCount(std::int64_t value) {
    int count = 1;
    for (value = std::llabs(value); value >= 10; value /= 10)
        ++count;
    return count;
}

} // namespace

Decimal ParseDecimal(std::string_view text) {
    Decimal result;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            result.units = result.units * 10 + (c - '0');
            result.decimals += afterPoint ? 1 : 0;
        }
    }
    if (text.starts_with('-'))
        result.units = -result.units;
    return result;
}

Decimal operator+(Decimal a, Decimal b) {
    const int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    return {WithDecimals(a, decimals).units + WithDecimals(b, decimals).units, decimals};
}

Decimal operator-(Decimal a) {
    return {-a.units, a.decimals};
}

Decimal operator-(Decimal a, Decimal b) {
    return a + -b;
}

Decimal operator*(Decimal a, std::int64_t factor) {
    return {a.units * factor, a.decimals};
}

std::string DecimalText(Decimal value) {
    const bool negative = value.units < 0;
    std::string digits = std::to_string(std::llabs(value.units));
    const auto decimals = static_cast<std::size_t>(value.decimals);
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return negative ? "-" + digits : digits;
}

long double DecimalValue(Decimal value) {
    return static_cast<long double>(value.units) / std::pow(10.0L, value.decimals);
}

std::string FixedText(long double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return text;
}

std::string ConciseDecimal(std::string_view valueText, std::string_view uncertaintyText) {
    const Decimal parsedValue = ParseDecimal(valueText);
    const Decimal parsedUncertainty = ParseDecimal(uncertaintyText);
    if (parsedUncertainty.units == 0)
        return DecimalText(parsedValue);
    const int decimals = parsedValue.decimals > parsedUncertainty.decimals
                             ? parsedValue.decimals
                             : parsedUncertainty.decimals;
    const Decimal value = WithDecimals(parsedValue, decimals);
    const Decimal uncertainty = WithDecimals(parsedUncertainty, decimals);
    // Two significant digits; 99.6 rounds to 100, which is kept as 10 at
    // the next place.
    int dropped = DigitCount(uncertainty.units) > 2 ? DigitCount(uncertainty.units) - 2 : 0;
    std::int64_t shownUncertainty = RoundedTo(uncertainty.units, dropped);
    if (DigitCount(shownUncertainty) - dropped > 2)
        shownUncertainty = RoundedTo(uncertainty.units, ++dropped);
    const std::int64_t shownValue = RoundedTo(value.units, dropped);
    // Rounded to whole units or coarser: the digits stand as a whole number.
    const int shownDecimals = decimals > dropped ? decimals - dropped : 0;
    const int shift = decimals - shownDecimals;
    return DecimalText({shownValue / PowerOfTen(shift), shownDecimals}) + "(" +
           std::to_string(shownUncertainty / PowerOfTen(shift)) + ")";
}

} // namespace nuklidor
