// Figures with their uncertainty in concise notation.
#include "concise_uncertainty.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace nuklidor {
namespace {

struct DecimalCase {
    const char* name;
    const char* value;
    const char* uncertainty;
    const char* expected;
};

constexpr std::array kDecimalCases = {
    DecimalCase{"binding of Fe-56 in MeV", "492.2599528", "0.000267", "492.25995(27)"},
    DecimalCase{"keV to one decimal", "4269.93", "3.04", "4269.9(30)"},
    DecimalCase{"uncertainty already two digits", "8790.3563", "0.0048", "8790.3563(48)"},
    DecimalCase{"value padded with zeros", "12.5", "0.0011", "12.5000(11)"},
    DecimalCase{"bracket past the point", "12345.6", "143", "12350(140)"},
    DecimalCase{"bracket far past the point", "-301234", "5678", "-301200(5700)"},
    DecimalCase{"half rounds away from zero", "1.2345", "0.0125", "1.235(13)"},
    DecimalCase{"negative half away from zero", "-1.2345", "0.0125", "-1.235(13)"},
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

struct BinaryCase {
    const char* name;
    long double value;
    long double uncertainty;
    const char* expected;
};

const std::array kBinaryCases = {
    BinaryCase{"binding of Fe-56", 492.2599528L, 0.000267L, "492.25995(27)"},
    // 0.265 is not exact in binary; the decimal half still rounds up.
    BinaryCase{"decimal half in the uncertainty", 10.0L, 0.265L, "10.00(27)"},
    BinaryCase{"decimal half in the value", 2.675L, 0.011L, "2.675(11)"},
    BinaryCase{"value half rounds up", 2.675L, 0.11L, "2.68(11)"},
    BinaryCase{"large uncertainty", 143123.0L, 1234.0L, "143100(1200)"},
    BinaryCase{"tiny figures", 1.234567e-20L, 2.5e-25L, "0.00000000000000000001234567(25)"},
    BinaryCase{"exact value", 0.5L, 0.0L, "0.5"},
};

TEST(ConciseUncertainty, WritesBinaryFiguresAsTheirDecimals) {
    for (const BinaryCase& row : kBinaryCases)
        EXPECT_EQ(ConciseValue(row.value, row.uncertainty), row.expected) << row.name;
}

TEST(ConciseUncertainty, FiguresThatAreNotFiguresGiveNothing) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    const std::array rows = {
        BinaryCase{"infinite value", inf, 1.0L, ""},
        BinaryCase{"infinite uncertainty", 1.0L, inf, ""},
        BinaryCase{"value not a number", nan, 1.0L, ""},
        BinaryCase{"negative uncertainty", 1.0L, -1.0L, ""},
    };
    for (const BinaryCase& row : rows)
        EXPECT_EQ(ConciseValue(row.value, row.uncertainty), row.expected) << row.name;
}

} // namespace
} // namespace nuklidor
