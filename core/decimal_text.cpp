/*
 * Exact decimal arithmetic on an integer count of units and a count of decimals, with conversion
 * from and to text. A sum first brings both operands to the finer precision through WithDecimals,
 * so no digit is rounded. FixedText alone goes through floating point.
 */
#include "decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nuklidor {

namespace {

// An exponent of zero or below gives 1.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

Decimal WithDecimals(Decimal value, int decimals) {
    // operator+ calls this only with at least value.decimals, so the units grow by a power of ten.
    return {value.units * PowerOfTen(decimals - value.decimals), decimals};
}
} // namespace

Decimal ParseDecimal(std::string_view text) {
    Decimal result;
    bool afterPoint = false;
    // Every digit counts wherever it stands, any other character is skipped, and each digit after
    // the point adds one decimal: "5407.5307" gives units 54075307 at 4 decimals.
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            result.units = result.units * 10 + (c - '0');
            result.decimals += afterPoint ? 1 : 0;
        }
    }
    // The sign comes only from a leading '-' and is applied after all digits.
    if (text.starts_with('-'))
        result.units = -result.units;
    return result;
}

Decimal operator+(Decimal a, Decimal b) {
    const int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    // 1.5 + 0.25: 15 at one decimal becomes 150 at two, plus 25, giving 175 at two decimals, which
    // is 1.75.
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
    const std::string digits = std::to_string(std::llabs(value.units));
    const auto decimals = static_cast<std::size_t>(value.decimals);
    // At least one digit before the point: 5 with two decimals is "0.05".
    const std::string padded = digits.size() <= decimals
                                   ? std::string(decimals + 1 - digits.size(), '0') + digits
                                   : digits;
    const std::size_t whole = padded.size() - decimals;
    std::string text = value.units < 0 ? "-" : "";
    text += padded.substr(0, whole);
    if (decimals > 0)
        text += "." + padded.substr(whole);
    return text;
}

long double DecimalValue(Decimal value) {
    return static_cast<long double>(value.units) / std::pow(10.0L, value.decimals);
}

std::string FixedText(long double value, int decimals) {
    char text[64];
    // %.*Lf rounds to `decimals` places, and snprintf cuts the text to the 64-byte buffer.
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return text;
}

} // namespace nuklidor
