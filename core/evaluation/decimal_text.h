#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nuklidor {

// An exact decimal: units × 10^-decimals (decimals may be negative for
// large round numbers). The evaluations' figures have at most six decimals
// and thirteen digits; every figure derived from them is formed from these
// exactly, or, where a root or a quotient has no end, cut towards zero past
// the eighteenth digit, so that rounding it once to what is shown is right:
// every place a shown figure can round at lies on the kept digits.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;
};

// A figure with its standard uncertainty, both exact, and whether it comes
// from systematics ('#') rather than from measurement.
struct ExactFigure {
    Decimal value;
    Decimal uncertainty;
    bool estimated = false;
};

// "-6800", "5407.5307", "+7", "2.5e-3". Nothing for text that is no plain
// decimal or holds more than eighteen significant digits.
std::optional<Decimal> ParseDecimal(std::string_view text);
// A figure of the compiled tables, which the build has read and checked.
Decimal TableDecimal(std::string_view text);

// Exact sum and difference, to the finer of the two precisions.
Decimal operator+(Decimal a, Decimal b);
Decimal operator-(Decimal a, Decimal b);
Decimal operator*(Decimal a, std::int64_t factor);
Decimal operator-(Decimal a);
// a × b and a / b, cut towards zero to eighteen significant digits.
Decimal Product(Decimal a, Decimal b);
Decimal Quotient(Decimal a, Decimal b);
// The root of the sum of the squares: uncertainties in quadrature.
Decimal QuadratureSum(std::span<const Decimal> terms);
Decimal QuadratureSum(std::initializer_list<Decimal> terms);

bool IsZero(Decimal value);
bool IsNegative(Decimal value);
// The count of digits of the value's first significant one's place: 2 for
// "123.4", -3 for "0.0012"; 0 for zero.
int LeadingPlace(Decimal value);
// Halves away from zero, so that the last digit stands at 10^place.
Decimal RoundedToPlace(Decimal value, int place);
// The value × 10^power, exactly.
Decimal Shifted(Decimal value, int power);

// "-6800", "0.05"; with at least `decimals` decimals, zeros added.
std::string DecimalText(Decimal value, int decimals = 0);
long double DecimalValue(Decimal value);

} // namespace nuklidor
