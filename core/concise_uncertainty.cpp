/*
 * Writes a figure with its uncertainty in concise notation by working on decimal digit strings, so
 * rounding follows the written digits and not binary values. Texts are parsed into a sign,
 * significant digits and a power of ten. The uncertainty's leading place then sets the place of
 * its second significant digit, and value and uncertainty are both rounded there, half away from
 * zero. Written lays out the result. ConciseValue first prints binary numbers to text and then
 * takes the same path.
 */
#include "concise_uncertainty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace nuklidor {

namespace {

// digits x 10^exponent, digits without leading zeros ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::optional<Decimal> ParseDecimal(std::string_view text) {
    Decimal result;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool afterPoint = false;
    bool anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Leading zeros are skipped but still move the exponent after the point: "0.0012"
            // gives digits "12" and exponent -4. Trailing zeros are kept, so "1.50" gives "150"
            // and exponent -2.
            if (!(result.digits.empty() && c == '0'))
                result.digits.push_back(c);
            result.exponent -= afterPoint ? 1 : 0;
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
        // from_chars takes no plus sign, so it is removed first.
        if (power.starts_with('+'))
            power.remove_prefix(1);
        int shift = 0;
        const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), shift);
        if (error != std::errc() || end != power.data() + power.size() || power.empty() ||
            std::abs(shift) > 10000)
            return std::nullopt;
        result.exponent += shift;
    }
    if (result.digits.empty())
        result.exponent = 0;
    return result;
}

// The place value of the first significant digit, as a power of ten.
int LeadingPlace(const Decimal& d) {
    // For 27 x 10^-5 this is -5 + 2 - 1 = -4.
    return d.exponent + static_cast<int>(d.digits.size()) - 1;
}

// Rounded so that its last digit stands at 10^place, halves away from zero.
Decimal RoundedToPlace(Decimal d, int place) {
    if (d.digits.empty() || d.exponent >= place) {
        if (!d.digits.empty()) {
            d.digits.append(static_cast<std::size_t>(d.exponent - place), '0');
            d.exponent = place;
        }
        return d;
    }
    const int drop = place - d.exponent;
    // Every digit lies below the rounding digit, which is therefore zero: 4 x 10^-3 rounded to
    // place -1 gives zero.
    if (drop > static_cast<int>(d.digits.size())) {
        d.digits.clear();
        d.exponent = place;
        return d;
    }
    const std::size_t keep = d.digits.size() - static_cast<std::size_t>(drop);
    // Only the first dropped digit decides, and since the sign is kept apart, halves go up in
    // magnitude. With drop equal to the digit count nothing is kept: "6" x 10^-2 at place -1
    // rounds up, and the carry inserts "1", giving 0.1.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    d.exponent = place;
    if (up) {
        std::size_t j = d.digits.size();
        while (j > 0 && d.digits[j - 1] == '9')
            d.digits[--j] = '0';
        // All nines carry into a new leading digit: 995 x 10^-3 at place -1 becomes 10 x 10^-1.
        if (j == 0)
            d.digits.insert(d.digits.begin(), '1');
        else
            ++d.digits[j - 1];
    }
    const auto firstNonZero = d.digits.find_first_not_of('0');
    d.digits.erase(0, std::min(firstNonZero, d.digits.size()));
    return d;
}

// Written with exactly -place decimals when place < 0, as an integer
// otherwise. Digits beyond the last stand as zeros.
std::string Written(const Decimal& d, int place) {
    std::string digits = d.digits.empty() ? "0" : d.digits;
    if (!d.digits.empty())
        digits.append(static_cast<std::size_t>(std::max(0, d.exponent - place)), '0');
    if (place < 0) {
        const auto decimals = static_cast<std::size_t>(-place);
        // Pads with zeros so that one digit stands before the point: "12" at place -4 becomes
        // "00012" and then "0.0012".
        if (digits.size() <= decimals)
            digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return (d.negative && !d.digits.empty() ? "-" : "") + digits;
}

std::string Text18(long double value, const char* format) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

std::string ConciseDecimal(std::string_view value, std::string_view uncertainty) {
    const std::optional<Decimal> v = ParseDecimal(value);
    const std::optional<Decimal> u = ParseDecimal(uncertainty);
    // A negative nonzero uncertainty is refused. A zero one, however signed, returns the value
    // exactly as typed.
    if (!v || !u || (u->negative && !u->digits.empty()))
        return {};
    if (u->digits.empty())
        return std::string(value);
    // Two significant digits; 99.5 rounds to 100, which keeps two as "10".
    int place = LeadingPlace(*u) - 1;
    Decimal bracket = RoundedToPlace(*u, place);
    // A carry to three digits moves the place up one and rounds the original uncertainty again:
    // 99.5 at place 0 gives 100, and at place 1 it gives 10 x 10^1.
    if (bracket.digits.size() > 2) {
        ++place;
        bracket = RoundedToPlace(*u, place);
    }
    const Decimal rounded = RoundedToPlace(*v, place);
    // Brackets count units of the value's last digit; past the decimal
    // point the value is written as an integer, and so is the uncertainty.
    const std::string inBrackets = place > 0                ? Written(bracket, 0)
                                   : bracket.digits.empty() ? "0"
                                                            : bracket.digits;
    // Example: value "492.259953" with uncertainty "0.000274" gives place -5, bracket digits "27"
    // and value 49225995 x 10^-5, so the result is "492.25995(27)". With uncertainty 140 the place
    // is 1 and the bracket is written whole as "140".
    return Written(rounded, std::min(place, 0)) + "(" + inBrackets + ")";
}

std::string ConciseValue(long double value, long double uncertainty) {
    if (!std::isfinite(value) || !std::isfinite(uncertainty) || uncertainty < 0)
        return {};
    if (uncertainty == 0)
        return Text18(value, "%.18Lg");
    // %.17Le gives 18 significant digits in e form, which ParseDecimal accepts.
    return ConciseDecimal(Text18(value, "%.17Le"), Text18(uncertainty, "%.17Le"));
}

} // namespace nuklidor
