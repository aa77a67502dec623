#include "decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace nuklidor {

namespace {

// Squares of eighteen-digit figures and products of two need 128 bits.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 WideUnsigned;

constexpr int kKeptDigits = 18;
constexpr std::int64_t kKeptLimit = 1'000'000'000'000'000'000; // 10^18

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

int DigitCount(WideUnsigned value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

WideUnsigned Magnitude(Wide value) {
    return value < 0 ? static_cast<WideUnsigned>(-value) : static_cast<WideUnsigned>(value);
}

// A wide count of 10^-decimals cut towards zero to eighteen digits.
Decimal Kept(Wide units, int decimals) {
    while (Magnitude(units) >= static_cast<WideUnsigned>(kKeptLimit)) {
        units /= 10;
        --decimals;
    }
    return {static_cast<std::int64_t>(units), decimals};
}

// The value counted in 10^-decimals, cut towards zero where it has more;
// at most eighteen places finer than its own.
Wide UnitsAt(Decimal value, int decimals) {
    const int shift = decimals - value.decimals;
    return shift >= 0    ? static_cast<Wide>(value.units) * PowerOfTen(shift)
           : shift < -19 ? 0
                         : static_cast<Wide>(value.units) / PowerOfTen(-shift);
}

WideUnsigned SquareRoot(WideUnsigned n) {
    if (n == 0)
        return 0;
    // Newton's method from above converges to the floor of the root.
    WideUnsigned x = static_cast<WideUnsigned>(std::sqrt(static_cast<long double>(n))) + 2;
    for (;;) {
        const WideUnsigned next = (x + n / x) / 2;
        if (next >= x)
            break;
        x = next;
    }
    while (x * x > n)
        --x;
    while ((x + 1) * (x + 1) <= n)
        ++x;
    return x;
}

} // namespace

std::optional<Decimal> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide units = 0;
    int decimals = 0, significant = 0;
    bool afterPoint = false, anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            significant += units > 0 || c != '0' ? 1 : 0;
            units = units * 10 + (c - '0');
            decimals += afterPoint ? 1 : 0;
            if (significant > kKeptDigits + 1) {
                // Only zeros may be dropped without changing the figure.
                if (c != '0')
                    return std::nullopt;
                units /= 10;
                --decimals;
            }
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        std::string_view power = text.substr(i + 1);
        if (power.starts_with('+'))
            power.remove_prefix(1);
        int shift = 0;
        const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), shift);
        if (power.empty() || error != std::errc() || end != power.data() + power.size() ||
            std::abs(shift) > 10000)
            return std::nullopt;
        decimals -= shift;
    }
    if (Magnitude(units) >= static_cast<WideUnsigned>(kKeptLimit) * 9)
        return std::nullopt;
    return Decimal{static_cast<std::int64_t>(negative ? -units : units), decimals};
}

Decimal TableDecimal(std::string_view text) {
    const std::optional<Decimal> value = ParseDecimal(text);
    if (!value)
        throw std::logic_error("table figure is no decimal: " + std::string(text));
    return *value;
}

Decimal operator+(Decimal a, Decimal b) {
    // Exact where both fit eighteen digits at the finer precision, as the
    // tables' figures always do; else digits far below the coarser figure's
    // are cut.
    const int coarse = a.decimals < b.decimals ? a.decimals : b.decimals;
    int decimals = a.decimals > b.decimals ? a.decimals : b.decimals;
    if (decimals - coarse > 18)
        decimals = coarse + 18;
    return Kept(UnitsAt(a, decimals) + UnitsAt(b, decimals), decimals);
}

Decimal operator-(Decimal a) {
    return {-a.units, a.decimals};
}

Decimal operator-(Decimal a, Decimal b) {
    return a + -b;
}

Decimal operator*(Decimal a, std::int64_t factor) {
    return Kept(static_cast<Wide>(a.units) * factor, a.decimals);
}

Decimal Product(Decimal a, Decimal b) {
    return Kept(static_cast<Wide>(a.units) * b.units, a.decimals + b.decimals);
}

Decimal Quotient(Decimal a, Decimal b) {
    if (b.units == 0)
        throw std::domain_error("division of a decimal by zero");
    if (a.units == 0)
        return {0, a.decimals - b.decimals > 0 ? a.decimals - b.decimals : 0};
    // Enough digits of the dividend that the quotient keeps eighteen.
    const int shift = 37 - DigitCount(Magnitude(a.units));
    const Wide quotient = static_cast<Wide>(a.units) * PowerOfTen(shift) / b.units;
    return Kept(quotient, a.decimals - b.decimals + shift);
}

Decimal QuadratureSum(std::span<const Decimal> terms) {
    int decimals = 0;
    for (const Decimal& term : terms)
        decimals = term.units != 0 && term.decimals > decimals ? term.decimals : decimals;
    // The squares at the finest precision of the terms; a term too large
    // for that loses digits far below the others' first.
    while (true) {
        WideUnsigned sum = 0;
        bool fits = true;
        for (const Decimal& term : terms) {
            if (term.units == 0)
                continue;
            const int drop = term.decimals - decimals;
            if (drop < -18) {
                fits = false;
                break;
            }
            const WideUnsigned units =
                drop > 36   ? 0
                : drop >= 0 ? Magnitude(term.units) / static_cast<WideUnsigned>(PowerOfTen(drop))
                            : Magnitude(term.units) * static_cast<WideUnsigned>(PowerOfTen(-drop));
            fits = fits && units < static_cast<WideUnsigned>(kKeptLimit);
            sum += fits ? units * units : 0;
        }
        if (!fits) {
            --decimals;
            continue;
        }
        if (sum == 0)
            return {};
        // More digits of the root while the square has room for them.
        int extra = 0;
        while (extra < 20 && sum < ~static_cast<WideUnsigned>(0) / 400) {
            sum *= 100;
            ++extra;
        }
        return Kept(static_cast<Wide>(SquareRoot(sum)), decimals + extra);
    }
}

Decimal QuadratureSum(std::initializer_list<Decimal> terms) {
    return QuadratureSum(std::span<const Decimal>(terms.begin(), terms.size()));
}

bool IsZero(Decimal value) {
    return value.units == 0;
}

bool IsNegative(Decimal value) {
    return value.units < 0;
}

int LeadingPlace(Decimal value) {
    if (value.units == 0)
        return 0;
    return DigitCount(Magnitude(value.units)) - 1 - value.decimals;
}

Decimal RoundedToPlace(Decimal value, int place) {
    const int drop = value.decimals + place;
    if (value.units == 0)
        return {0, -place};
    if (drop <= 0) {
        // Written to the place with zeros, where they fit.
        const Wide scaled = static_cast<Wide>(value.units) * PowerOfTen(-drop > 19 ? 0 : -drop);
        if (-drop > 18 || Magnitude(scaled) >= static_cast<WideUnsigned>(kKeptLimit) * 9)
            return value;
        return {static_cast<std::int64_t>(scaled), -place};
    }
    if (drop > 19)
        return {0, -place};
    const WideUnsigned power = static_cast<WideUnsigned>(PowerOfTen(drop));
    WideUnsigned kept = Magnitude(value.units) / power;
    if ((Magnitude(value.units) % power) * 2 >= power)
        ++kept;
    const auto units = static_cast<std::int64_t>(kept);
    return {value.units < 0 ? -units : units, -place};
}

Decimal Shifted(Decimal value, int power) {
    return {value.units, value.decimals - power};
}

std::string DecimalText(Decimal value, int decimals) {
    std::string digits = std::to_string(static_cast<unsigned long long>(Magnitude(value.units)));
    if (value.units != 0 && value.decimals < 0)
        digits.append(static_cast<std::size_t>(-value.decimals), '0');
    const int own = value.decimals > 0 ? value.decimals : 0;
    const int shown = own > decimals ? own : decimals;
    digits.append(static_cast<std::size_t>(shown - own), '0');
    if (shown > 0) {
        const auto after = static_cast<std::size_t>(shown);
        // At least one digit before the point: 5 with two decimals is "0.05".
        if (digits.size() <= after)
            digits.insert(0, after + 1 - digits.size(), '0');
        digits.insert(digits.size() - after, 1, '.');
    }
    return (value.units < 0 ? "-" : "") + digits;
}

long double DecimalValue(Decimal value) {
    // Powers of ten up to 10^27 are exact in extended precision, so one
    // division or multiplication rounds once.
    const auto units = static_cast<long double>(value.units);
    return value.decimals >= 0 ? units / std::pow(10.0L, value.decimals)
                               : units * std::pow(10.0L, -value.decimals);
}

} // namespace nuklidor
