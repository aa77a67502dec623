/*
 * Turns exact decimals with standard uncertainties into concise bracket notation, in fixed point
 * or with a one-digit mantissa and a power of ten, and rewrites NUBASE's printed value and
 * uncertainty pairs without adding or dropping digits. BracketOf fixes the place of the
 * uncertainty's last shown digit, and Written and ScientificFigure round the value to that same
 * place; each public result passes through WithMinusSign. The printed-text path splits off an
 * exponent with MantissaAndPower and reads each uncertainty in the value's unit through
 * PrintedUncertainty. It then pads the value with zeros where an uncertainty reaches further
 * right.
 */
#include "concise_uncertainty.h"

#include <optional>
#include <utility>

namespace nuklidor {

namespace {

// More digits than a figure of the evaluations ever has.
constexpr int kMaxDigits = 18;

// Magnitude only: the sign is dropped, since neither a bracket nor a digit count carries one.
std::string DigitsOf(std::int64_t units) {
    return std::to_string(units < 0 ? -units : units);
}

// The place of the uncertainty's last shown digit and the uncertainty
// rounded there.
struct Bracket {
    int place;
    Decimal rounded;
};

Bracket BracketOf(Decimal uncertainty, int digits) {
    // The last of `digits` digits lies digits − 1 places right of the leading one: 0.000267 with
    // two digits has leading place −4, so place −5 and 0.00027.
    int place = LeadingPlace(uncertainty) - (digits - 1);
    Decimal rounded = RoundedToPlace(uncertainty, place);
    // 99.5 rounds to 100, which keeps the digits one place further left.
    if (LeadingPlace(rounded) > LeadingPlace(uncertainty)) {
        ++place;
        // Re-rounds the original uncertainty, not the already rounded one, so it is rounded only
        // once; 99.5 then gives 100 at the tens place.
        rounded = RoundedToPlace(uncertainty, place);
    }
    return {place, rounded};
}

std::string Written(Decimal value, Bracket bracket) {
    // The value is rounded at the uncertainty's place, not at its own last digit, so both end on
    // the same digit.
    const Decimal rounded = RoundedToPlace(value, bracket.place);
    // Brackets count units of the value's last digit; left of the point
    // both are whole numbers.
    const std::string inBrackets =
        bracket.place > 0 ? DecimalText(bracket.rounded) : DigitsOf(bracket.rounded.units);
    return DecimalText(rounded, -bracket.place) + "(" + inBrackets + ")";
}

} // namespace

// Only a leading ASCII hyphen is swapped for the multi-byte U+2212; any other text comes back as
// it was.
std::string WithMinusSign(std::string text) {
    if (text.starts_with('-'))
        text.replace(0, 1, "−");
    return text;
}

std::string ConciseFigure(Decimal value, Decimal uncertainty, int uncertaintyDigits) {
    if (IsZero(uncertainty))
        return WithMinusSign(DecimalText(value));
    return WithMinusSign(Written(value, BracketOf(uncertainty, uncertaintyDigits)));
}

std::string FigureText(const ExactFigure& figure, std::string_view unit) {
    return ConciseFigure(figure.value, figure.uncertainty) + (figure.estimated ? "#" : "") + " " +
           std::string(unit);
}

std::string TabulatedFigureText(const ExactFigure& figure, std::string_view unit) {
    // The uncertainty's digits as written, from its first that is not zero.
    const int written = static_cast<int>(DigitsOf(figure.uncertainty.units).size());
    return ConciseFigure(figure.value, figure.uncertainty, written < 2 ? written : 2) +
           (figure.estimated ? "#" : "") + " " + std::string(unit);
}

std::string PowerOfTenText(int exponent) {
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (exponent == 0)
        return "";
    std::string text = exponent < 0 ? "×10⁻" : "×10";
    // Each digit of the exponent's magnitude indexes the superscript table; a negative exponent
    // gets the superscript minus before them.
    for (char c : std::to_string(exponent < 0 ? -exponent : exponent))
        text += kDigits[c - '0'];
    return text;
}

std::string ScientificFigure(Decimal value, Decimal uncertainty, int uncertaintyDigits,
                             int valueDigits, std::string_view mark) {
    // Zero has no leading digit to scale by, so it falls back to fixed notation with the mark
    // after it.
    if (IsZero(value))
        return ConciseFigure(value, uncertainty, uncertaintyDigits) + std::string(mark);
    // Starting at the value's own leading place gives one digit before the point; the loop repeats
    // only when rounding carries the mantissa to two.
    int exponent = LeadingPlace(value);
    for (;;) {
        const Decimal mantissa = Shifted(value, -exponent);
        const Decimal scaledUncertainty = Shifted(uncertainty, -exponent);
        // The finest place shown: valueDigits − 1 decimals of the mantissa, or 17 with no limit; a
        // coarser bracket place from the scaled uncertainty overrides it.
        int place = valueDigits > 0 ? -(valueDigits - 1) : -(kMaxDigits - 1);
        if (!IsZero(uncertainty)) {
            const int bracketPlace = BracketOf(scaledUncertainty, uncertaintyDigits).place;
            place = bracketPlace > place ? bracketPlace : place;
        }
        // 9.96 to two digits is 10.0: one digit before the point again.
        if (LeadingPlace(RoundedToPlace(mantissa, place)) > 0 && place <= 0) {
            // Traced: 9.96 with valueDigits 2 rounds to 10.0, so the exponent rises to 1 and 0.996
            // rounds at the same place to 1.0, written 1.0×10¹.
            ++exponent;
            continue;
        }
        std::string text = DecimalText(RoundedToPlace(mantissa, place), -place < 0 ? 0 : -place);
        if (!IsZero(uncertainty)) {
            const Decimal bracket = RoundedToPlace(scaledUncertainty, place);
            text += "(" + (place > 0 ? DecimalText(bracket) : DigitsOf(bracket.units)) + ")";
        }
        return WithMinusSign(text + std::string(mark) + PowerOfTenText(exponent));
    }
}

namespace {

// "5.44e-5" as "5.44" and -5.
std::pair<std::string_view, int> MantissaAndPower(std::string_view value) {
    const std::size_t e = value.find_first_of("eE");
    if (e == std::string_view::npos)
        return {value, 0};
    const std::optional<Decimal> power = ParseDecimal(value.substr(e + 1));
    // An exponent that is fractional or beyond ±10000 yields an empty mantissa, so the conversion
    // to int stays in range.
    if (!power || power->decimals != 0 || power->units > 10000 || power->units < -10000)
        return {{}, 0};
    return {value.substr(0, e), static_cast<int>(power->units)};
}

} // namespace

std::optional<Decimal> PrintedUncertainty(std::string_view value, std::string_view uncertainty) {
    const auto [mantissa, power] = MantissaAndPower(value);
    const std::optional<Decimal> v = ParseDecimal(mantissa);
    const std::optional<Decimal> u = ParseDecimal(uncertainty);
    if (!v || !u || IsNegative(*u) || uncertainty.find_first_of("eE") != std::string_view::npos)
        return std::nullopt;
    // An uncertainty without a point takes the value's decimals: "99.2742", "10" is 10 units at
    // four decimals, 0.0010; one with a point is read as it stands.
    const Decimal inMantissa =
        uncertainty.find('.') == std::string_view::npos ? Decimal{u->units, v->decimals} : *u;
    // The exponent moves it into the value's own unit: "5.44e-5", "7" gives 0.07, then 7×10⁻⁷.
    return Shifted(inMantissa, power);
}

std::string PrintedFigure(std::string_view value, std::string_view uncertainty) {
    const auto [mantissa, power] = MantissaAndPower(value);
    const std::optional<Decimal> v = ParseDecimal(mantissa);
    // "+18-8": the limits above and below, each written as an uncertainty is.
    const std::size_t lower = uncertainty.starts_with('+') ? uncertainty.find('-') : 0;
    if (lower == std::string_view::npos)
        return {}; // "+18" alone says nothing below
    const bool twoWays = lower != 0;
    const std::string_view upText = twoWays ? uncertainty.substr(1, lower - 1) : uncertainty;
    const std::optional<Decimal> up = PrintedUncertainty(value, upText);
    const std::optional<Decimal> down =
        twoWays ? PrintedUncertainty(value, uncertainty.substr(lower + 1)) : up;
    if (!v || !up || !down)
        return {};
    const Decimal upInMantissa = Shifted(*up, -power);
    const Decimal downInMantissa = Shifted(*down, -power);
    // An uncertainty's last digit may lie right of the value's: the value
    // is then written to it with zeros.
    int decimals = v->decimals;
    // "609.8", "0.6" keeps one decimal and writes 6; "83.4", "13.2" keeps one and writes 132, that
    // is 13.2 shifted one place.
    for (const Decimal& u : {upInMantissa, downInMantissa})
        decimals = u.decimals > decimals ? u.decimals : decimals;
    const std::string valueText =
        decimals > v->decimals ? DecimalText(*v, decimals) : std::string(mantissa);
    const auto inLastDigits = [&](Decimal u) { return DecimalText(Shifted(u, decimals)); };
    const std::string bracket =
        twoWays ? "+" + inLastDigits(upInMantissa) + "−" + inLastDigits(downInMantissa)
                : inLastDigits(upInMantissa);
    return WithMinusSign(valueText + "(" + bracket + ")" + PowerOfTenText(power));
}

std::string PrintedValue(std::string_view value) {
    const auto [mantissa, power] = MantissaAndPower(value);
    if (!ParseDecimal(mantissa))
        return {};
    return WithMinusSign(std::string(mantissa) + PowerOfTenText(power));
}

std::string ConciseDecimal(std::string_view value, std::string_view uncertainty) {
    const std::optional<Decimal> v = ParseDecimal(value);
    const std::optional<Decimal> u = ParseDecimal(uncertainty);
    if (!v || !u || IsNegative(*u))
        return {};
    // A zero uncertainty returns the text as given, not a reformatted decimal.
    if (IsZero(*u))
        return WithMinusSign(std::string(value));
    return ConciseFigure(*v, *u);
}

} // namespace nuklidor
