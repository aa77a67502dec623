// Reading the mass file's lines: damaged lines are refused, never cut short.
#include "nuclide_line.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// Iron-56 as the file writes it.
const std::string kIron = "   4   30   26   56 Fe       -60607.163       0.268      8790.3563     "
                          "0.0048  B-  -4566.6455     0.4104   55 934935.537       0.287";
// An estimate: '#' stands for the decimal point.
const std::string kOganesson = "0 59  177  118  295 Og   -a  201369#        655#         7076#    "
                               "     2#      B-      *                  295 216178#        703#";

// Iron's mass "55 934935.537" becomes "55.934935537": the whole u, then the micro-u digits with
// their point dropped. In Og-295's line each '#' stands in for the point. Its mass reads
// "295.216178", its other fields keep their digits and the entry is marked estimated.
TEST(NuclideLine, ReadsAMeasuredAndAnEstimatedLine) {
    const NuclideEntry iron = ParseNuclideLine(kIron);
    EXPECT_EQ(iron.z, 26);
    EXPECT_EQ(iron.n, 30);
    EXPECT_EQ(iron.a, 56);
    EXPECT_EQ(iron.Mass(), "55.934935537");
    EXPECT_EQ(iron.Uncertainty(), "0.287");
    EXPECT_EQ(iron.BindingPerNucleon(), "8790.3563");
    EXPECT_EQ(iron.MassExcess(), "-60607.163");
    EXPECT_EQ(iron.MassExcessUncertainty(), "0.268");
    EXPECT_FALSE(iron.estimated);
    EXPECT_EQ(NuclideLineSymbol(kIron), "Fe");

    const NuclideEntry og = ParseNuclideLine(kOganesson);
    EXPECT_EQ(og.Mass(), "295.216178");
    EXPECT_EQ(og.Uncertainty(), "703");
    EXPECT_EQ(og.BindingPerNucleon(), "7076");
    EXPECT_EQ(og.MassExcess(), "201369");
    EXPECT_EQ(og.MassExcessUncertainty(), "655");
    EXPECT_TRUE(og.estimated);
}

// Overwrites exactly with.size() characters starting at at. The line keeps its length, so every
// later column stays where the parser expects it.
std::string Replaced(std::string line, std::size_t at, const std::string& with) {
    return line.replace(at, with.size(), with);
}

struct Damage {
    const char* name;
    std::string line;
    const char* column; // named in the message
};

// Each damaged line must throw NuclideLineError with the named column in its message. A line that
// parses records a failure. The damage includes an A that disagrees with N + Z, a line cut short
// before the mass, an extra trailing digit, and a mass marked estimated while the binding energy
// is not.
TEST(NuclideLine, RefusesDamagedLinesNamingTheColumn) {
    const Damage rows[] = {
        {"letter in A", Replaced(kIron, 17, "x6"), "A column"},
        {"N + Z is not A", Replaced(kIron, 17, "57"), "A column"},
        {"N - Z is not N-Z", Replaced(kIron, 3, "5"), "A column"},
        {"Z beyond oganesson", Replaced(kOganesson, 10, "9999"), "Z column"},
        {"digit in the symbol", Replaced(kIron, 20, "F3"), "element column"},
        {"no symbol", Replaced(kIron, 20, "  "), "element column"},
        {"binding energy not a number", Replaced(kIron, 60, "x"), "binding energy"},
        {"five micro-u digits", Replaced(kIron, 112, " "), "atomic mass (micro-u)"},
        {"two points in the mass", Replaced(kIron, 119, "."), "atomic mass (micro-u)"},
        {"no whole u", Replaced(kIron, 107, "  "), "atomic mass (u)"},
        {"uncertainty to another digit", kIron + "1", "uncertainty"},
        {"cut short before the mass", kIron.substr(0, 100), "atomic mass (u)"},
        {"mass estimated, binding energy not", Replaced(kIron, 116, "#"), "micro-u"},
        {"empty line", "", "column"},
    };
    for (const Damage& row : rows) {
        try {
            ParseNuclideLine(row.line);
            ADD_FAILURE() << row.name << ": accepted";
        } catch (const NuclideLineError& error) {
            EXPECT_NE(std::string(error.what()).find(row.column), std::string::npos)
                << row.name << ": " << error.what();
        }
    }
}

} // namespace
} // namespace nuklidor
