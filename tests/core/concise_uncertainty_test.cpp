// Figures with their uncertainty in concise notation.
#include "concise_uncertainty.h"
#include "decimal_text.h"

#include <gtest/gtest.h>

#include <array>

namespace nuklidor {
namespace {

// One row: a label for failure messages, the value and uncertainty as text, and the expected
// output.
struct DecimalCase {
    const char* name;
    const char* value;
    const char* uncertainty;
    const char* expected;
};

// The uncertainty is rounded to two significant digits and the value to the same place, halves
// away from zero. For example, 0.000267 becomes 27 in the fifth decimal, so 492.2599528 becomes
// 492.25995(27). When that place lies left of the point, 143 becomes 140 and 12345.6 becomes
// 12350. Negatives use the minus sign U+2212, and a zero uncertainty returns the value as written.
constexpr std::array kDecimalCases = {
    DecimalCase{"binding of Fe-56 in MeV", "492.2599528", "0.000267", "492.25995(27)"},
    DecimalCase{"keV to one decimal", "4269.93", "3.04", "4269.9(30)"},
    DecimalCase{"uncertainty already two digits", "8790.3563", "0.0048", "8790.3563(48)"},
    DecimalCase{"value padded with zeros", "12.5", "0.0011", "12.5000(11)"},
    DecimalCase{"bracket past the point", "12345.6", "143", "12350(140)"},
    DecimalCase{"bracket far past the point", "-301234", "5678", "−301200(5700)"},
    DecimalCase{"half rounds away from zero", "1.2345", "0.0125", "1.235(13)"},
    DecimalCase{"negative half away from zero", "-1.2345", "0.0125", "−1.235(13)"},
    DecimalCase{"carry through nines", "9.99996", "0.0012", "10.0000(12)"},
    DecimalCase{"uncertainty 99.5 becomes 10 at the next place", "1234.56", "0.0996",
                "1234.56(10)"},
    DecimalCase{"uncertainty rounds to 100 past the point", "1234.5", "99.7", "1230(100)"},
    DecimalCase{"value smaller than its uncertainty", "0.0001", "0.27", "0.00(27)"},
    DecimalCase{"negative rounding to zero has no sign", "-0.001", "0.27", "0.00(27)"},
    DecimalCase{"leading zeros of a small uncertainty", "1.008664916", "0.00000000049",
                "1.00866491600(49)"},
    DecimalCase{"exponent form", "2.5e-3", "1.2e-5", "0.002500(12)"},
    DecimalCase{"plus signs and integers", "+7", "+2", "7.0(20)"},
    DecimalCase{"exact value stays as given", "7289.971", "0", "7289.971"},
    DecimalCase{"exact value with zero written long", "0.5", "0.000", "0.5"},
};

TEST(ConciseUncertainty, WritesDecimalsToTheirUncertainty) {
    for (const DecimalCase& row : kDecimalCases)
        EXPECT_EQ(ConciseDecimal(row.value, row.uncertainty), row.expected) << row.name;
}

// Text that does not parse completely as a decimal, or a negative uncertainty, yields an empty
// string.
constexpr std::array kRefusedDecimals = {
    DecimalCase{"empty value", "", "1", ""},
    DecimalCase{"letters", "abc", "1", ""},
    DecimalCase{"negative uncertainty", "1.5", "-0.2", ""},
    DecimalCase{"trailing text", "1.5 keV", "0.2", ""},
    DecimalCase{"two points", "1.2.3", "0.2", ""},
    DecimalCase{"bare exponent", "1e", "0.2", ""},
    DecimalCase{"sign alone", "-", "0.2", ""},
};

TEST(ConciseUncertainty, TextThatIsNoDecimalGivesNothing) {
    for (const DecimalCase& row : kRefusedDecimals)
        EXPECT_EQ(ConciseDecimal(row.value, row.uncertainty), row.expected) << row.name;
}

// Dereferences without checking, so only text known to parse may be passed.
Decimal D(const char* text) {
    return *ParseDecimal(text);
}

TEST(ConciseUncertainty, RootsInQuadratureAreRoundedOnce) {
    // ³He's B: √(0.00006² + (2 × 0.000013)² + 0.00044²) = 0.00044483…, which
    // a sum printed to six decimals first (0.000445) would round to (45).
    EXPECT_EQ(
        ConciseFigure(D("7718.041308"), QuadratureSum({D("0.00006"), D("0.000026"), D("0.00044")})),
        "7718.04131(44)");
    // 267-356-445: exactly 0.000445, a half that must round up, once.
    EXPECT_EQ(ConciseFigure(D("10"), QuadratureSum({D("0.000267"), D("0.000356")})),
              "10.00000(45)");
    // A sum of no terms is zero.
    EXPECT_EQ(DecimalText(QuadratureSum({})), "0");
}

// In the 210996 row the value is cut to four significant digits, 2.110×10⁵. The uncertainty 360 is
// then rounded at that digit to (4). 99.96 with 0.3 rounds to 10.00×10¹ and carries into
// 1.000×10². The mark follows the digits.
TEST(ConciseUncertainty, ScientificFiguresKeepOneDigitBeforeThePoint) {
    const struct {
        const char* name;
        const char* value;
        const char* uncertainty;
        int uncertaintyDigits, valueDigits;
        const char* mark;
        const char* expected;
    } rows[] = {
        {"small mass", "0.00000123456", "0.00000000012", 2, 0, "", "1.23456(12)×10⁻⁶"},
        {"carry into a new power", "99.96", "0.3", 1, 0, "", "1.000(3)×10²"},
        {"estimate without uncertainty", "0.001", "0", 2, 1, "#", "1#×10⁻³"},
        {"bound to two digits", "0.00000000001", "0", 2, 2, "", "1.0×10⁻¹¹"},
        {"no digit finer than the value's", "210996", "360", 2, 4, "", "2.110(4)×10⁵"},
        {"power zero is left out", "1.66420", "0.00047", 2, 6, "", "1.66420(47)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScientificFigure(D(row.value), D(row.uncertainty), row.uncertaintyDigits,
                                   row.valueDigits, row.mark),
                  row.expected)
            << row.name;
}

// Unlike the two-digit rounding above, the given uncertainty digits are kept. With a point, its
// decimals fix the value's last place, so 12 with 0.5 is padded to 12.0. An integer counts units
// of the value's last digit, so 10 on 99.2742 means 0.0010 and 13.2 on 83.4 prints as (132).
TEST(ConciseUncertainty, NubaseFiguresKeepTheDigitsNubasePrints) {
    const std::array rows = {
        DecimalCase{"uncertainty with a point", "609.8", "0.6", "609.8(6)"},
        DecimalCase{"integer counts the last digit", "99.2742", "10", "99.2742(10)"},
        DecimalCase{"larger than the last digit", "83.4", "13.2", "83.4(132)"},
        DecimalCase{"power of ten kept", "5.44e-5", "7", "5.44(7)×10⁻⁵"},
        DecimalCase{"value written to the uncertainty", "12", "0.5", "12.0(5)"},
        DecimalCase{"no decimal", "x", "1", ""},
    };
    for (const DecimalCase& row : rows)
        EXPECT_EQ(PrintedFigure(row.value, row.uncertainty), row.expected) << row.name;
}

} // namespace
} // namespace nuklidor
