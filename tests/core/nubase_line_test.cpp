// Reading NUBASE2020's lines and decay fields: each kind of field the file
// holds, and damaged lines refused with the column named.
#include "decay_modes.h"
#include "nubase_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuklidor {
namespace {

// One expected reading of a NUBASE line, with every field kept as the file's text rather than
// converted.
struct StateRow {
    const char* name;
    const char* line;
    int a, z, level;
    // '\0' for a ground state; otherwise the isomer letter, which follows the level (m for 1, p
    // for 3 below).
    char label;
    const char* excitation; // "" for a ground state
    const char* excitationUncertainty;
    // True where the excitation carries '#'. The '#' is dropped from the excitation's value text,
    // while the half-life text keeps its '#' ("2#").
    bool excitationEstimated;
    const char* halfLife;
    const char* unit;
    // Holds the uncertainty, or a bound such as ">2.6Zy" beside "stbl" or an estimate.
    const char* halfLifeUncertainty;
    const char* spinParity;
    const char* decays;
};

// Lines copied from the file.
const StateRow kStates[] = {
    {"measured half-life in seconds",
     "001 0000   1n       8071.3181     0.0004                              609.8    s 0.6    "
     "1/2+*         06          1932 B-=100",
     1, 0, 0, '\0', "", "", false, "609.8", "s", "0.6", "1/2+*", "B-=100"},
    {"particle unstable",
     "003 0030   3Li     28670#      2000#                                  p-unst            "
     "3/2-#         98               p ?",
     3, 3, 0, '\0', "", "", false, "p-unst", "", "", "3/2-#", "p ?"},
    {"stable with abundance and a decay not seen",
     "208 0820   208Pb  -21748.5        1.1                                 stbl       >2.6Zy 0+   "
     "         07          1927 IS=52.4 70;A ?",
     208, 82, 0, '\0', "", "", false, "stbl", "", ">2.6Zy", "0+", "IS=52.4 70;A ?"},
    {"first isomer",
     "060 0271   60Co m -61591.8        0.4        58.59       0.01          10.467  m 0.006  2+*  "
     "         13          1963 IT~100;B-=0.25 3",
     60, 27, 1, 'm', "58.59", "0.01", false, "10.467", "m", "0.006", "2+*", "IT~100;B-=0.25 3"},
    {"stable isomer",
     "180 0731   180Tam -48858.3        1.6        75.3        1.4     RQ   stbl       >45 Py 9-   "
     "         15          1940 IS=0.01201 32;B- ?",
     180, 73, 1, 'm', "75.3", "1.4", false, "stbl", "", ">45 Py", "9-", "IS=0.01201 32;B- ?"},
    {"third isomer, about a half-life",
     "118 0473   118Agp -79274.4        2.5       279.37       0.20          ~0.1   us        (3+) "
     "         95          1989 IT=100",
     118, 47, 3, 'p', "279.37", "0.20", false, "~0.1", "us", "", "(3+)", "IT=100"},
    {"excitation from systematics, lower bound",
     "123 0493   123Inp -81326#        24#       2103#        14#          >100     us        "
     "(21/2-)       10          2010 IT=100",
     123, 49, 3, 'p', "2103", "14", true, ">100", "us", "", "(21/2-)", "IT=100"},
    {"half-life from systematics",
     "031 0090   31F     56840#       540#                                    2#    ms >260ns "
     "5/2+#         13          1999 B- ?;B-n ?;B-2n ?",
     31, 9, 0, '\0', "", "", false, "2#", "ms", ">260ns", "5/2+#", "B- ?;B-n ?;B-2n ?"},
    {"no half-life",
     "012 0030   12Li    49010         30                                                     "
     "(1-,2-)       17          2008 n ?",
     12, 3, 0, '\0', "", "", false, "", "", "", "(1-,2-)", "n ?"},
    {"several decays, one with an uneven uncertainty",
     "043 0240   43Cr    -1970#       200#                                   21.1   ms 0.3    "
     "(3/2+)        15          1992 B+=100;B+p=79.3 30;B+2p=11.6 10;B+3p=0.13 +18-8;B+A ?",
     43, 24, 0, '\0', "", "", false, "21.1", "ms", "0.3", "(3/2+)",
     "B+=100;B+p=79.3 30;B+2p=11.6 10;B+3p=0.13 +18-8;B+A ?"},
};

TEST(NubaseLine, ReadsEachKindOfLine) {
    for (const StateRow& row : kStates) {
        SCOPED_TRACE(row.name);
        // SCOPED_TRACE names the row on any failing expectation.
        const NubaseLine read = ParseNubaseLine(row.line);
        EXPECT_EQ(read.a, row.a);
        EXPECT_EQ(read.z, row.z);
        EXPECT_EQ(read.level, row.level);
        EXPECT_FALSE(read.nonExistent);
        const NuclideState& s = read.state;
        EXPECT_EQ(s.label, row.label);
        EXPECT_EQ(s.excitation.Value(), row.excitation);
        EXPECT_EQ(s.excitation.Uncertainty(), row.excitationUncertainty);
        EXPECT_EQ(s.excitation.estimated, row.excitationEstimated);
        EXPECT_EQ(s.HalfLife(), row.halfLife);
        EXPECT_EQ(s.HalfLifeUnit(), row.unit);
        EXPECT_EQ(s.HalfLifeUncertainty(), row.halfLifeUncertainty);
        EXPECT_EQ(s.SpinParity(), row.spinParity);
        EXPECT_EQ(s.Decays(), row.decays);
    }
}

TEST(NubaseLine, MarksAStateShownNotToExist) {
    const NubaseLine read = ParseNubaseLine(
        "076 0291   76Cu m                          non-exist             RN     1.27   s 0.30   "
        "(1,3)         95          1990 B-=100");
    // The "non-exist" text marks the state, yet the m still gives it level 1.
    EXPECT_TRUE(read.nonExistent);
    EXPECT_EQ(read.level, 1);
}

// Overwrites with.size() characters of a copy, so the length and every later column stay in place.
std::string Replaced(std::string line, std::size_t at, const std::string& with) {
    return line.replace(at, with.size(), with);
}

TEST(NubaseLine, RefusesDamagedLinesNamingTheColumn) {
    // The Co-60 isomer line, damaged at one column per row so each error is tied to its column.
    const std::string cobalt = kStates[3].line;
    const struct {
        const char* name;
        std::string line;
        const char* column;
    } rows[] = {
        {"letter in A", Replaced(cobalt, 1, "x"), "A column"},
        {"element not that of Z", Replaced(cobalt, 13, "Fe"), "nuclide column"},
        {"isomer without its letter", Replaced(cobalt, 16, " "), "isomer letter"},
        {"excitation energy not a number", Replaced(cobalt, 46, "x"), "excitation energy column"},
        {"excitation energy without uncertainty", Replaced(cobalt, 54, std::string(11, ' ')),
         "excitation energy uncertainty"},
        {"unknown unit of time", Replaced(cobalt, 78, "w"), "half-life unit"},
        {"half-life not a number", Replaced(cobalt, 72, "1x"), "half-life column"},
        {"decay without intensity", Replaced(cobalt, 119, "ITx100"), "decay field"},
        {"intensity not a number", Replaced(cobalt, 122, "abc"), "decay field"},
        {"a quote in the spin", Replaced(cobalt, 88, "\""), "line column"},
        {"empty line", "", "A column"},
    };
    for (const auto& row : rows) {
        try {
            // Each damaged line must throw DataLineError whose message holds the column's name;
            // acceptance is a failure.
            ParseNubaseLine(row.line);
            ADD_FAILURE() << row.name << ": accepted";
        } catch (const DataLineError& error) {
            EXPECT_NE(std::string(error.what()).find(row.column), std::string::npos)
                << row.name << ": " << error.what();
        }
    }
}

// Each entry is split into mode, relation ('=', '~', '<', or '?' with no figure), intensity,
// uncertainty and estimated. A bracketed feeding such as [gs=12,m=88] is not part of the
// intensity. An empty entry between ";;" is skipped. A trailing '#' sets estimated and is removed.
// Entries separated only by a space are read apart.
TEST(DecayModes, ReadsEveryFormOfEntry) {
    const struct {
        const char* field;
        std::vector<DecayMode> modes;
    } rows[] = {
        {"B-=100", {{"B-", '=', "100", "", false}}},
        {"IS=99.2742 10;A=100;SF=5.44e-5 7;2B-=2.2e-10 3",
         {{"IS", '=', "99.2742", "10", false},
          {"A", '=', "100", "", false},
          {"SF", '=', "5.44e-5", "7", false},
          {"2B-", '=', "2.2e-10", "3", false}}},
        {"IT~100;B-=0.25 3", {{"IT", '~', "100", "", false}, {"B-", '=', "0.25", "3", false}}},
        {"IT=99.55 2;A=0.45 2;SF<4.7e-9",
         {{"IT", '=', "99.55", "2", false},
          {"A", '=', "0.45", "2", false},
          {"SF", '<', "4.7e-9", "", false}}},
        {"B-p ? 2p ?", {{"B-p", '?', "", "", false}, {"2p", '?', "", "", false}}},
        {"B-=100[gs=12,m=88];IT=?", {{"B-", '=', "100", "", false}, {"IT", '?', "", "", false}}},
        {"A=100#;B+3p=0.13 +18-8",
         {{"A", '=', "100", "", true}, {"B+3p", '=', "0.13", "+18-8", false}}},
        {"EC=99.99740 13;;A=0.00260 13",
         {{"EC", '=', "99.99740", "13", false}, {"A", '=', "0.00260", "13", false}}},
        {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const std::vector<DecayMode> modes = ParseDecayModes(row.field);
        ASSERT_EQ(modes.size(), row.modes.size());
        for (std::size_t i = 0; i < modes.size(); ++i) {
            EXPECT_EQ(modes[i].mode, row.modes[i].mode);
            EXPECT_EQ(modes[i].relation, row.modes[i].relation);
            EXPECT_EQ(modes[i].intensity, row.modes[i].intensity);
            EXPECT_EQ(modes[i].uncertainty, row.modes[i].uncertainty);
            EXPECT_EQ(modes[i].estimated, row.modes[i].estimated);
        }
    }
}

// B+ stands for β⁺ and capture together (ε/β⁺), so a compound mode wraps it in parentheses.
// Cluster mass numbers become superscripts.
TEST(DecayModes, WritesModesInTheirSymbols) {
    const struct {
        const char* mode;
        const char* symbol;
    } rows[] = {
        // NUBASE's legend: B+ is β⁺ and electron capture together.
        {"B-", "β⁻"},
        {"B+", "ε/β⁺"},
        {"EC", "ε"},
        {"e+", "e⁺"},
        {"EC+B+", "ε+β⁺"},
        {"A", "α"},
        {"2B-", "2β⁻"},
        {"2B+", "2(ε/β⁺)"},
        {"B-n", "β⁻n"},
        {"B-2n", "β⁻2n"},
        {"B+p", "(ε/β⁺)p"},
        {"B-A", "β⁻α"},
        {"IT", "IT"},
        {"SF", "SF"},
        {"2p", "2p"},
        {"14C", "¹⁴C"},
        {"24Ne+26Ne", "²⁴Ne+²⁶Ne"},
        {"3He", "³He"},
        {"B+SF", "(ε/β⁺)SF"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecayModeSymbol(row.mode), row.symbol) << row.mode;
}

} // namespace
} // namespace nuklidor
