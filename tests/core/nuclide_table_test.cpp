// The nuclide table against the evaluation's file and figures written out
// from it.
#include "extended_real.h"
#include "nuclide_elements.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "physics.h"

#include "nuclide_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <locale.h>
#include <set>
#include <string>
#include <vector>

namespace nuklidor {
namespace {

// The file's data lines, read here without the program's parser.
std::vector<std::string> DataLines() {
    // NUKLIDOR_MASS_FILE names the evaluation's mass file. If it cannot be opened, getline fails
    // at once and the vector comes back empty, which the size assertions then report.
    std::ifstream file(NUKLIDOR_MASS_FILE);
    std::vector<std::string> lines;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number)
        if (number > 35 && !line.empty())
            lines.push_back(line);
    return lines;
}

// The table holds exactly one row per data line, and every row's Z plus N equals its A.
TEST(NuclideTable, HoldsEveryLineOfTheFile) {
    const std::vector<std::string> lines = DataLines();
    ASSERT_EQ(lines.size(), 3558u);
    ASSERT_EQ(Nuclides().size(), 3558u);
    for (const NuclideEntry& entry : Nuclides())
        EXPECT_EQ(entry.z + entry.n, entry.a) << NuclideEntryText(entry);
}

// 119 distinct Z values running from 0 to 118 means every Z in that range appears, with no gap.
// The first row is the neutron and the last is Og-295.
TEST(NuclideTable, CoversTheElementsFromNeutronToOganesson) {
    std::set<int> elements;
    for (const NuclideEntry& entry : Nuclides())
        elements.insert(entry.z);
    EXPECT_EQ(elements.size(), 119u);
    EXPECT_EQ(*elements.begin(), 0);
    EXPECT_EQ(*elements.rbegin(), 118);
    EXPECT_EQ(NuclideEntryText(Nuclides().front()), "中子-1 n-1");
    EXPECT_EQ(NuclideEntryText(Nuclides().back()), "鿫-295 Og-295");
}

// Each row follows its line of the file: the symbol, the mass's digits and
// the '#' of an estimated mass.
TEST(NuclideTable, FollowsTheFileLineByLine) {
    // Row i of the table must be data line i. The comparison goes by index, so a table holding the
    // same rows in another order fails here.
    const std::vector<std::string> lines = DataLines();
    ASSERT_EQ(lines.size(), Nuclides().size());
    int linesWithHash = 0;
    int estimated = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const NuclideEntry& entry = Nuclides()[i];
        // Columns 20 to 22 hold the symbol padded with blanks; both ends are trimmed before
        // comparing with the element's symbol.
        std::string symbol = line.substr(20, 3);
        symbol.erase(symbol.find_last_not_of(' ') + 1);
        symbol.erase(0, symbol.find_first_not_of(' '));
        EXPECT_EQ(symbol, kElements[entry.z].symbol) << "line " << i + 36;
        // "  55 934935.537" without blanks, point and '#' gives the mass's digits.
        std::string fileDigits;
        // Only digits are kept from the mass columns 106 to 122. For Fe-56 these give 55934935537,
        // the same as the table's 55.934935537 with its point removed.
        for (char c : line.substr(106, 17))
            if (c >= '0' && c <= '9')
                fileDigits += c;
        std::string tableDigits;
        for (char c : entry.Mass())
            if (c != '.')
                tableDigits += c;
        // Leading zeros are dropped on both sides, since the file pads the field, so only the
        // significant digits and their order must agree.
        EXPECT_EQ(tableDigits.substr(tableDigits.find_first_not_of('0')),
                  fileDigits.substr(fileDigits.find_first_not_of('0')))
            << "line " << i + 36;
        // Only a '#' inside the mass columns marks an estimated mass.
        const bool massHasHash = line.substr(106, 17).find('#') != std::string::npos;
        EXPECT_EQ(entry.estimated, massHasHash) << "line " << i + 36;
        linesWithHash += line.find('#') != std::string::npos;
        estimated += entry.estimated;
    }
    EXPECT_EQ(linesWithHash, 1230);
    // The other lines with a '#' have only an estimated beta-decay energy.
    EXPECT_EQ(estimated, 1008);
}

// Expected texts as the file writes them, trailing zeros included: the mass in u, B/A in keV, and
// the uncertainty in millionths of u. Fe-56's 0.287 becomes the (29) on 55.93493554 u in kFigures.
struct Row {
    const char* name;
    int z, a;
    const char* mass;
    const char* uncertainty;
    const char* bindingPerNucleon;
    bool estimated;
};

// Written out from the file's lines.
constexpr Row kRows[] = {
    {"n-1", 0, 1, "1.00866491590", "0.00047", "0.0", false},
    {"H-1", 1, 1, "1.007825031898", "0.000014", "0.0", false},
    {"He-4", 2, 4, "4.00260325413", "0.00016", "7073.9156", false},
    {"Li-3", 3, 3, "3.030775", "2147", "-2267", true},
    {"C-12", 6, 12, "12.0000000", "0.0", "7680.1446", false},
    {"Fe-56", 26, 56, "55.934935537", "0.287", "8790.3563", false},
    {"U-238", 92, 238, "238.050786936", "1.601", "7570.1262", false},
    {"Og-295", 118, 295, "295.216178", "703", "7076", true},
};

// FindNuclide searches linearly and returns null for a Z and A not in the table, where the ASSERT
// stops the test. Each accessor must return the file's characters exactly; C-12's mass, for
// example, keeps all seven zeros.
TEST(NuclideTable, GivesTheFileFiguresDigitForDigit) {
    for (const Row& row : kRows) {
        const NuclideEntry* entry = FindNuclide(row.z, row.a);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->Mass(), row.mass) << row.name;
        EXPECT_EQ(entry->Uncertainty(), row.uncertainty) << row.name;
        EXPECT_EQ(entry->BindingPerNucleon(), row.bindingPerNucleon) << row.name;
        EXPECT_EQ(entry->estimated, row.estimated) << row.name;
        EXPECT_EQ(entry->n, row.a - row.z) << row.name;
    }
}

// Carbon-12 defines the unit, so reading its text must give exactly 12 as a long double, with no
// rounding error.
TEST(NuclideTable, CarbonTwelveIsExactlyTwelve) {
    const NuclideEntry* carbon = FindNuclide(6, 12);
    ASSERT_NE(carbon, nullptr);
    EXPECT_EQ(NuclideMassInU(*carbon), 12.0L);
}

// The C library's correctly rounded reading of the decimal text, apart from
// the table's own arithmetic, for every nuclide.
TEST(NuclideTable, MassInUIsTheDecimalTextCorrectlyRounded) {
    // A C numeric locale makes strtold_l read '.' as the decimal point whatever the process locale
    // is. Only EXPECTs run inside the loop, so freelocale is always reached once the locale
    // exists.
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    ASSERT_NE(c, nullptr);
    for (const NuclideEntry& entry : Nuclides()) {
        const std::string text(entry.Mass());
        // This is exact equality with the library's reading of the same text, for each of the 3558
        // rows, not just a close value.
        EXPECT_EQ(NuclideMassInU(entry), strtold_l(text.c_str(), nullptr, c))
            << NuclideEntryText(entry);
    }
    freelocale(c);
}

// A nuclide and the whole status text expected for it. The default call puts each Chinese label
// before its English one, as passing true does in the next test.
struct FiguresRow {
    const char* name;
    int z, a;
    const char* figures;
};

// The status figures: B from the mass excesses, worked out by hand (Fe-56: 26 x
// 7288.971064 + 30 x 8071.31806 + 60607.163 = 492259.952464 keV, 0.268 keV
// with 30 x 0.00044 in quadrature), each to two digits of its uncertainty.
constexpr FiguresRow kFigures[] = {
    {"n-1", 0, 1, "AME2020 n-1: 结合能B 0 MeV, 每核子B/A 0 keV, 原子质量mass 1.00866491590(47) u"},
    {"He-4", 2, 4,
     "AME2020 He-4: 结合能B 28.29566238(89) MeV, 每核子B/A 7073.91559(22) keV, 原子质量mass "
     "4.00260325413(16) u"},
    {"Li-3", 3, 3,
     "AME2020 Li-3: 结合能B −6.8(20)# MeV, 每核子B/A −2270(670)# keV, 原子质量mass "
     "3.0308(21)# u (#估计值 estimated)"},
    {"C-12", 6, 12,
     "AME2020 C-12: 结合能B 92.1617347(26) MeV, 每核子B/A 7680.14456(22) keV, 原子质量mass "
     "12.0000000 u"},
    {"Fe-56", 26, 56,
     "AME2020 Fe-56: 结合能B 492.25995(27) MeV, 每核子B/A 8790.3563(48) keV, 原子质量mass "
     "55.93493554(29) u"},
    {"U-238", 92, 238,
     "AME2020 U-238: 结合能B 1801.6900(15) MeV, 每核子B/A 7570.1262(63) keV, 原子质量mass "
     "238.0507869(16) u"},
    {"Og-295", 118, 295,
     "AME2020 Og-295: 结合能B 2087.35(66)# MeV, 每核子B/A 7075.8(22)# keV, 原子质量mass "
     "295.21618(70)# u (#估计值 estimated)"},
};

TEST(NuclideText, StatusFiguresAreTheFileFiguresToTheirUncertainty) {
    // The estimated rows, Li-3 and Og-295, carry '#' after each figure and the estimate note at
    // the end. C-12's exact mass is shown with no uncertainty.
    for (const FiguresRow& row : kFigures) {
        const NuclideEntry* entry = FindNuclide(row.z, row.a);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(NuclideFiguresText(*entry), row.figures) << row.name;
    }
}

// Passing our own energy adds a leading "ours" part: 492.302533 MeV, and 492302.533 keV / 56 =
// 8791.1167 keV per nucleon. The second argument decides which language's label leads each pair.
// Without the third argument, as for Og-295, only the evaluation's part is written.
TEST(NuclideText, EnglishLeadsInEnglishWithOurFigureFirst) {
    const NuclideEntry* iron = FindNuclide(26, 56);
    ASSERT_NE(iron, nullptr);
    // 492.302533 MeV in joules with the program's electron volt.
    const double ours = 492.302533e6 * ElectronVolt;
    EXPECT_EQ(NuclideFiguresText(*iron, false, ours),
              "ours 本程序 DeltaE 492.302533 MeV, per nucleon 每核子 8791.1167 keV | AME2020 "
              "Fe-56: B 结合能 492.25995(27) MeV, B/A 每核子 8790.3563(48) keV, mass 原子质量 "
              "55.93493554(29) u");
    EXPECT_EQ(NuclideFiguresText(*iron, true, ours),
              "本程序ours DeltaE 492.302533 MeV, 每核子per nucleon 8791.1167 keV | AME2020 Fe-56: "
              "结合能B 492.25995(27) MeV, 每核子B/A 8790.3563(48) keV, 原子质量mass "
              "55.93493554(29) u");
    const NuclideEntry* og = FindNuclide(118, 295);
    ASSERT_NE(og, nullptr);
    EXPECT_EQ(
        NuclideFiguresText(*og, false),
        "AME2020 Og-295: B 结合能 2087.35(66)# MeV, B/A 每核子 7075.8(22)# keV, mass 原子质量 "
        "295.21618(70)# u (# estimated 估计值)");
}

// With both names shown, the third argument decides which comes first. With the second argument
// false the symbol stands alone and the third has no effect.
TEST(NuclideText, ListRowsLeadWithTheInterfaceLanguage) {
    const NuclideEntry* iron = FindNuclide(26, 56);
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(NuclideEntryText(*iron, true, true), "铁-56 Fe-56");
    EXPECT_EQ(NuclideEntryText(*iron, true, false), "Fe-56 铁-56");
    EXPECT_EQ(NuclideEntryText(*iron, false, false), "Fe-56");
}

// With no flags the text gives both names, Chinese first.
TEST(NuclideText, EntryTextNamesBothWaysOrTheSymbolAlone) {
    const NuclideEntry* iron = FindNuclide(26, 56);
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(NuclideEntryText(*iron), "铁-56 Fe-56");
    EXPECT_EQ(NuclideEntryText(*iron, false), "Fe-56");
}

} // namespace
} // namespace nuklidor
