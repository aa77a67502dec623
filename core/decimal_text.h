#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nuklidor {

// An exact decimal: units × 10^-decimals. The evaluations' energies have at
// most six decimals and twelve digits, well inside 64 bits.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;
};

// "-6800", "5407.5307"; the text must be a plain decimal number.
Decimal ParseDecimal(std::string_view text);
// Exact sum and difference, to the finer of the two precisions.
Decimal operator+(Decimal a, Decimal b);
Decimal operator-(Decimal a, Decimal b);
Decimal operator*(Decimal a, std::int64_t factor);
Decimal operator-(Decimal a);
std::string DecimalText(Decimal value);
long double DecimalValue(Decimal value);
// A non-negative real as decimal text with `decimals` decimals.
std::string FixedText(long double value, int decimals);

} // namespace nuklidor
