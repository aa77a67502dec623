/*
 * Reads one fixed-width data line of the mass file into a NuclideEntry, or throws
 * NuclideLineError. Each Column gives a field's start and width; Integer and ParseDecimal cut that
 * field out through ColumnText and check its characters, and Fail builds the message from the
 * column's name and the field's text. ParseNuclideLine first checks that N-Z, N, Z and A agree and
 * that the symbol is letters. It then stores each decimal figure as text, through Joined and
 * CopyText, in the entry's fixed char arrays. All five decimal fields must agree on the estimate
 * mark.
 */
#include "nuclide_line.h"

#include "fixed_columns.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace nuklidor {

namespace {

// Columns of the file's Fortran format (0-based start, width).
struct Column {
    std::size_t start, width;
    const char* name;
};
constexpr Column kNMinusZ{1, 3, "N-Z"};
constexpr Column kN{4, 5, "N"};
constexpr Column kZ{9, 5, "Z"};
constexpr Column kA{14, 5, "A"};
constexpr Column kSymbol{20, 3, "element"};
constexpr Column kMassExcess{28, 14, "mass excess"};
constexpr Column kMassExcessUncertainty{42, 12, "mass excess uncertainty"};
constexpr Column kBinding{54, 13, "binding energy per nucleon"};
// The atomic mass is split over two columns, whole u and micro-u, which ParseNuclideLine joins
// into a single figure in u.
constexpr Column kMassUnits{106, 3, "atomic mass (u)"};
constexpr Column kMassMicro{110, 13, "atomic mass (micro-u)"};
constexpr Column kMassUncertainty{123, 12, "atomic mass uncertainty"};

constexpr std::size_t kMicroDigits = 6; // micro-u: six digits below the unit

// Example message: Z column "120" or N is out of range.
[[noreturn]] void Fail(const Column& column, std::string_view field, const char* why) {
    throw NuclideLineError(std::string(column.name) + " column \"" + std::string(field) + "\" " +
                           why);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Field(std::string_view line, const Column& column) {
    return ColumnText(line, FixedColumn{column.start, column.width, column.name});
}

int Integer(std::string_view line, const Column& column) {
    const std::string_view field = Field(line, column);
    // One optional leading '-' is allowed. A bare "-", an empty field and any field longer than
    // four characters are refused, so the value stays within ±9999 and cannot overflow. For
    // example, "-12" accumulates 12 and is then negated.
    std::size_t i = field.starts_with('-') ? 1 : 0;
    if (i == field.size() || field.size() > 4)
        Fail(column, field, "is not an integer");
    int value = 0;
    for (; i < field.size(); ++i) {
        if (!IsDigit(field[i]))
            Fail(column, field, "is not an integer");
        value = value * 10 + (field[i] - '0');
    }
    return field.starts_with('-') ? -value : value;
}

// A decimal figure: optional '-', digits, then '.' or '#' (an estimate) and
// more digits, or digits alone.
struct Decimal {
    std::string_view integer;  // with its sign
    std::string_view fraction; // digits after the point
    bool estimated = false;
};

Decimal ParseDecimal(std::string_view line, const Column& column) {
    const std::string_view field = Field(line, column);
    Decimal result;
    // The first '.' or '#' splits the field. "-8628.25" gives "-8628" and "25"; "123#45" gives
    // "123" and "45", marked estimated. With neither mark, the fraction stays empty. A second
    // mark, as in "1.2.3", lands in the fraction and fails the digit check.
    const std::size_t point = field.find_first_of(".#");
    result.integer = field.substr(0, point);
    if (point != std::string_view::npos) {
        result.fraction = field.substr(point + 1);
        result.estimated = field[point] == '#';
    }
    const std::string_view digits =
        result.integer.starts_with('-') ? result.integer.substr(1) : result.integer;
    const auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), IsDigit);
    };
    // The integer part needs at least one digit after any sign. The fraction may be empty, so
    // "12." is accepted.
    if (digits.empty() || !allDigits(digits) || !allDigits(result.fraction))
        Fail(column, field, "is not a number");
    return result;
}

template <std::size_t Size>
void CopyText(char (&to)[Size], const std::string& text, const Column& column) {
    // The test is >= because the terminating NUL needs one byte. Text of Size-1 characters fits
    // exactly.
    if (text.size() >= Size)
        Fail(column, text, "is longer than the table holds");
    std::memcpy(to, text.data(), text.size());
    to[text.size()] = '\0';
}

std::string Joined(const Decimal& d) {
    // The '#' never reaches the stored text, because Joined always writes '.' and the estimate
    // travels in its own flag. "123#45" becomes "123.45", and "12." becomes "12".
    std::string text(d.integer);
    if (!d.fraction.empty())
        text.append(".").append(d.fraction);
    return text;
}

} // namespace

std::string_view NuclideLineSymbol(std::string_view line) {
    return Field(line, kSymbol);
}

NuclideEntry ParseNuclideLine(std::string_view line) {
    NuclideEntry entry{};
    const int nMinusZ = Integer(line, kNMinusZ);
    const int n = Integer(line, kN);
    const int z = Integer(line, kZ);
    const int a = Integer(line, kA);
    // This range check comes before the narrowing casts below. Z up to 118 and N up to 255 fit in
    // uint8_t, and A = N + Z (at most 373) fits in uint16_t.
    if (z < 0 || z > 118 || n < 0 || n > 255)
        Fail(kZ, Field(line, kZ), "or N is out of range");
    // For iron-56, N = 30 and Z = 26 require A = 56 and N-Z = 4. Any disagreement stops the line.
    if (n + z != a || n - z != nMinusZ)
        Fail(kA, Field(line, kA), "does not agree with N and Z");
    entry.z = static_cast<std::uint8_t>(z);
    entry.n = static_cast<std::uint8_t>(n);
    entry.a = static_cast<std::uint16_t>(a);

    const std::string_view symbol = NuclideLineSymbol(line);
    // The symbol must be one or two ASCII letters, in either case.
    if (symbol.empty() || symbol.size() > 2 ||
        !std::all_of(symbol.begin(), symbol.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
        Fail(kSymbol, symbol, "is not an element symbol");

    const Decimal excess = ParseDecimal(line, kMassExcess);
    CopyText(entry.massExcess, Joined(excess), kMassExcess);
    const Decimal excessUncertainty = ParseDecimal(line, kMassExcessUncertainty);
    if (excessUncertainty.integer.starts_with('-'))
        Fail(kMassExcessUncertainty, Field(line, kMassExcessUncertainty), "is negative");
    CopyText(entry.massExcessUncertainty, Joined(excessUncertainty), kMassExcessUncertainty);

    const Decimal binding = ParseDecimal(line, kBinding);
    CopyText(entry.bindingPerNucleon, Joined(binding), kBinding);

    // "55" and "934935.537" make 55.934935537 u.
    const Decimal units = ParseDecimal(line, kMassUnits);
    // The whole-u column must be a non-negative integer with no point or '#'.
    if (units.integer.starts_with('-') || !units.fraction.empty() || units.estimated)
        Fail(kMassUnits, Field(line, kMassUnits), "is not a whole number of u");
    const Decimal micro = ParseDecimal(line, kMassMicro);
    // Exactly six micro-u digits keep place value when the parts are concatenated: "55" + "." +
    // "934935" + "537" gives "55.934935537".
    if (micro.integer.size() != kMicroDigits)
        Fail(kMassMicro, Field(line, kMassMicro), "does not have six digits of micro-u");
    CopyText(entry.mass,
             std::string(units.integer) + "." + std::string(micro.integer) +
                 std::string(micro.fraction),
             kMassMicro);

    // The uncertainty is written to the mass's last digit, which lets it be
    // shown as digits in brackets after the mass.
    const Decimal uncertainty = ParseDecimal(line, kMassUncertainty);
    // The uncertainty stays in micro-u but must have as many digits after the point as the mass's
    // micro-u figure. With "934935.537", it needs three.
    if (uncertainty.integer.starts_with('-') ||
        uncertainty.fraction.size() != micro.fraction.size())
        Fail(kMassUncertainty, Field(line, kMassUncertainty),
             "is not written to the mass's last digit");
    CopyText(entry.uncertainty, Joined(uncertainty), kMassUncertainty);

    // One flag serves the mass and the binding energy; the file marks both or
    // neither, and the mass excess with it (a '#' elsewhere on the line
    // concerns the beta-decay energy).
    if (binding.estimated != micro.estimated || uncertainty.estimated != micro.estimated ||
        excess.estimated != micro.estimated || excessUncertainty.estimated != micro.estimated)
        Fail(kMassMicro, Field(line, kMassMicro),
             "is marked estimated unlike the binding energy or the uncertainty");
    entry.estimated = micro.estimated;
    return entry;
}

} // namespace nuklidor
