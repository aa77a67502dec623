#include "calc_error.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace nuklidor {
namespace {

class NumberText : public ::testing::Test {};

struct FormatCase {
    double value;
    const char* text;
};

TEST_F(NumberText, FormatRealNotationBoundariesAndCarries) {
    const FormatCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.0001, "0.0001"}, // X = -3: still fixed
        {0.00001, "1E-5"},  // X = -4: scientific
        {0.00012345, "0.00012345"},
        {999999999999999, "999999999999999"}, // X = 15: still fixed
        {1e15, "1E15"},                       // X = 16: scientific
        {123456789012345.6, "123456789012346"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {299792458, "299792458"},
        {1.6726231e-27, "1.6726231E-27"},
        {100, "100"},
        {1e14, "100000000000000"},
        {0.1, "0.1"},
        {0.0009999999999999999, "0.001"},  // carry moves it into fixed range
        {9.9999999999999995e-5, "0.0001"}, // carry across the notation boundary
        {999999999999999.9, "1E15"},       // carry across the upper boundary
        {9.999999999999999e22, "1E23"},
        {0.99999999999999994, "1"},
        {1.5e300, "1.5E300"},
        {-1.5e-300, "-1.5E-300"},
        {DBL_MAX, "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatReal(c.value), c.text) << "value " << c.value;
}

TEST_F(NumberText, FormatRealRoundsEighteenDigitsThenFifteenHalfUp) {
    // The double nearest 0.8154851443714215 lies just below ...4215: exact
    // rounding to 15 digits gives ...421, the 18-digit intermediate ...422.
    EXPECT_EQ(FormatReal(0.8154851443714215), "0.815485144371422");
    EXPECT_EQ(FormatReal(0.7728616437218645), "0.772861643721865");
    // Exactly representable sixteenth digit 5 rounds away from zero.
    EXPECT_EQ(FormatReal(1.25), "1.25");
}

struct ParseCase {
    const char* text;
    long double value;
};

TEST_F(NumberText, ParseRealAcceptsTheGrammar) {
    const ParseCase cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"   -7", -7},
        {".", 0},
        {"+.", 0},
        {"1e", 1},
        {"1E+", 1},
        {"1e-", 1},
        {"+.5", 0.5},
        {"5.", 5},
        {"-0", 0},
        {"1E-5", 1e-5L},
        {"1e+3", 1000},
        {"2.5E2", 250},
        {"1E00000000001", 10}, // leading exponent zeros keep it below 500
        {"0.000000000000000000000000000000000000001E39", 1},
        {"1E-400", 1e-400L},
        {"1E4931", 1e4931L},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::signbit(ParseReal("-0")));
}

TEST_F(NumberText, ParseRealRejectsWithTheBoxTextInTheMessage) {
    const char* rejected[] = {
        "",     "   ", "4 2",   "1,5",  "abc",   "1E5000",   "1E5001", "1E4999", "\t1",
        "1\t",  "++1", "+-1",   "0x10", "inf",   "nan",      "INF",    "1.2.3",  "E5",
        "e",    "-",   "+",     "1 e5", "1e5 0", "1e5.5",    "１２",   "1'000",  "%s%n",
        "1e-+", "- 1", "1_000", "1d5",  "1E+-5", "1E-4999x",
    };
    for (const char* text : rejected) {
        try {
            ParseReal(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Message(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST_F(NumberText, ParseRealKeepsEmbeddedNulAndFormatCharactersAsData) {
    const std::string withNul("1\0 2", 4);
    try {
        ParseReal(withNul);
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Message(), "'" + withNul + "' is not a valid floating point value");
    }
}

struct ExponentCase {
    const char* text;
    bool accepted;
    long double value; // when accepted
};

// Exponent digits are taken only while the exponent read so far is below
// 500; a digit left over makes the text invalid. Around the limit, with and
// without leading zeros, and where a wrong limit (499, 501, <= 500, 5000)
// would decide otherwise.
TEST_F(NumberText, ParseRealTakesExponentDigitsOnlyBelowFiveHundred) {
    const ExponentCase cases[] = {
        {"1E499", true, 1e499L},
        {"1E500", true, 1e500L}, // three digits reach 500, nothing left
        {"1E-500", true, 1e-500L},
        {"1E0500", true, 1e500L},
        {"1E-4999", true, 0.0L}, // 499 is below 500: the fourth digit is taken
        {"1E-4990", true, 0.0L},
        {"1E-0004999", true, 0.0L},
        {"1E4931", true, 1e4931L},
        {"1E-5000", false, 0}, // 500 reached: the fourth digit is left over
        {"1E-5001", false, 0},
        {"1E-05000", false, 0},
        {"1E-50000", false, 0},
        {"1E5000", false, 0},
        {"1E4999", false, 0}, // taken whole, but beyond even the extended range
        {"1E4933", false, 0},
    };
    for (const ExponentCase& c : cases) {
        try {
            const long double value = ParseReal(c.text);
            EXPECT_TRUE(c.accepted) << c.text << " was accepted";
            if (c.accepted) {
                EXPECT_EQ(value, c.value) << c.text;
            }
        } catch (const ConversionError&) {
            EXPECT_FALSE(c.accepted) << c.text << " was rejected";
        }
    }
}

TEST_F(NumberText, ValuesBeyondDoubleRangeParseButOverflowWhenStored) {
    double field = 3;
    EXPECT_THROW(CheckedStore(field, ParseReal("1E400")), OverflowError);
    EXPECT_THROW(CheckedStore(field, ParseReal("-1.797693134862316E308")), OverflowError);
    EXPECT_EQ(field, 3);
    CheckedStore(field, ParseReal("1.7976931348623158E308")); // rounds down to the largest
    EXPECT_EQ(field, DBL_MAX);
    CheckedStore(field, ParseReal("1e-400"));
    EXPECT_EQ(field, 0);
}

TEST_F(NumberText, ReadingThenShowingShortensToFifteenDigits) {
    EXPECT_EQ(FormatReal(RoundToDouble(ParseReal("3.14159265358979323846"))), "3.14159265358979");
    EXPECT_EQ(FormatReal(RoundToDouble(ParseReal("-0"))), "0");
}

TEST_F(NumberText, EveryFormattedDoubleParsesBackToTheSameText) {
    const double values[] = {
        1.50327867319983e-10, 6.02214076e23, -1.7031372745512e-14, 0.001234, 1e-310,
        123456789.123,        DBL_MIN};
    for (double value : values) {
        const std::string text = FormatReal(value);
        EXPECT_EQ(FormatReal(RoundToDouble(ParseReal(text))), text);
    }
}

TEST_F(NumberText, ParseRealAgreesWithTheCLibraryOnRandomTexts) {
    // The exact fast path and the library path must give the same extended
    // value: digits of every length around the 19-digit limit, exponents
    // around the exact powers of ten.
    std::mt19937_64 random(20221212);
    for (int n = 0; n < 50000; ++n) {
        std::string text = random() % 2 ? "-" : "";
        const int integerDigits = static_cast<int>(random() % 12);
        const int fractionDigits = static_cast<int>(random() % 14);
        for (int k = 0; k < integerDigits; ++k)
            text += static_cast<char>('0' + random() % 10);
        text += '.';
        for (int k = 0; k < fractionDigits; ++k)
            text += static_cast<char>('0' + random() % 10);
        text += 'E' + std::to_string(static_cast<int>(random() % 80) - 40);
        const long double expected = std::strtold(text.c_str(), nullptr);
        EXPECT_EQ(ParseReal(text), expected) << text;
    }
}

TEST_F(NumberText, TheUsersSeparatorIsUsedBothWays) {
    const NumberFormat comma(",");
    EXPECT_EQ(FormatReal(1.5, comma), "1,5");
    EXPECT_EQ(FormatReal(0.0001, comma), "0,0001");
    EXPECT_EQ(FormatReal(1.6726231e-27, comma), "1,6726231E-27");
    EXPECT_EQ(ParseReal("1,5", comma), 1.5L);
    EXPECT_EQ(ParseReal(",", comma), 0);
    EXPECT_THROW(ParseReal("1.5", comma), ConversionError);
    EXPECT_EQ(ParseReal("1.5"), 1.5L); // the point unless told otherwise
    EXPECT_THROW(ParseReal("1,5"), ConversionError);

    const NumberFormat arabic("٫"); // two bytes in UTF-8
    EXPECT_EQ(FormatReal(2.25, arabic), "2٫25");
    EXPECT_EQ(ParseReal("2٫25", arabic), 2.25L);
    EXPECT_THROW(ParseReal("2\xd9", arabic), ConversionError);

    // Never a format without a separator.
    EXPECT_EQ(NumberFormat("").DecimalSeparator(), ".");
    EXPECT_EQ(NumberFormat(std::string(9, ',')).DecimalSeparator(), ".");
}

TEST_F(NumberText, VeryLongTextsAreHandled) {
    std::string digits(1 << 20, '0');
    digits[0] = '1';
    EXPECT_THROW(ParseReal(digits), ConversionError); // 1E1048575: beyond every range
    std::string fraction = "0." + std::string(1 << 20, '0') + "1E1048577";
    EXPECT_THROW(ParseReal(fraction), ConversionError); // exponent digits stop at 1048
    const std::string small = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ(ParseReal(small), 0.0L);
}

// A minus sign is read on each road a text can take: a zero, the exact
// short path, the library's conversion for a long significand or a large
// power of ten, and the rewriting of a text with another separator.
TEST_F(NumberText, AMinusSignCountsOnEveryReadingPath) {
    struct SignCase {
        const char* path;
        const char* withPoint; // rewritten with "," for the comma rows
        long double expected;
    };
    const SignCase cases[] = {
        {"zero", "-0.0", -0.0L},
        {"zero with an exponent", "-0.0E30", -0.0L},
        {"exact short path", "-1.5", -1.5L},
        {"exact short path, small exponent", "-1.5E-20", -1.5E-20L},
        {"library, large exponent", "-1.5E30", -1.5E30L},
        {"library, small exponent", "-1.5E-30", -1.5E-30L},
        {"library, beyond double", "-1.5E400", -1.5E400L},
        {"library, twenty significant digits", "-12345678901234567890.5", -12345678901234567890.5L},
        {"library, blanks around", "  -2.5E31  ", -2.5E31L},
        {"no integer digits", "-.5E30", -0.5E30L},
    };
    const NumberFormat comma(",");
    for (const SignCase& row : cases) {
        std::string withComma = row.withPoint;
        for (char& c : withComma)
            c = c == '.' ? ',' : c;
        const long double point = ParseReal(row.withPoint);
        const long double commaRead = ParseReal(withComma, comma);
        EXPECT_EQ(point, row.expected) << row.path << " with the point: " << row.withPoint;
        EXPECT_TRUE(std::signbit(point)) << row.path << " with the point: " << row.withPoint;
        EXPECT_EQ(commaRead, row.expected) << row.path << " with the comma: " << withComma;
        EXPECT_TRUE(std::signbit(commaRead)) << row.path << " with the comma: " << withComma;
    }
}

} // namespace
} // namespace nuklidor
