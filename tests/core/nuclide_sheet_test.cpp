// What the nuclide data window shows, in both languages, built without a
// display.
#include "nuclide_energies.h"
#include "nuclide_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// Precondition: the nuclide with this Z and A must be in the table. The state row is the ground
// state's row plus `level`, so isomers must follow their ground state in order. Level 1 of Tc-99
// gives Tc-99m and level 2 of Hf-178 gives Hf-178m2, as NamesIsomersAsTheNameBoxLists checks.
std::size_t StateOf(int z, int a, int level = 0) {
    return GroundStateRow(*FindNuclideRow(z, a)) + static_cast<std::size_t>(level);
}

// Searches every section in order and returns the first row whose name key matches, or nullptr
// when none does. The pointer points into `sheet`, so it is good only while that sheet lives; each
// caller uses it before its sheet goes out of scope.
const SheetRow* Row(const NuclideSheet& sheet, std::string_view name) {
    for (const SheetSection& section : sheet.sections)
        for (const SheetRow& row : section.rows)
            if (row.name == name)
                return &row;
    return nullptr;
}

// One expected figure. `name` only labels failures; Z, A and `level` choose the state through
// StateOf; `chinese` sets the sheet's language; `row` is the row's name key and `value` its exact
// text.
struct Figure {
    const char* name;
    int z, a, level;
    bool chinese;
    const char* row;
    const char* value;
};

// Each figure is compared as whole text, so the digits, the bracketed uncertainty, the '#' of an
// estimate and the language's punctuation must all match. The Li-4 rows show English using a space
// and round brackets where Chinese uses full-width brackets and no space.
TEST(NuclideSheet, ShowsEachFigureAsTheEvaluationGivesIt) {
    const Figure rows[] = {
        {"Po-210 Q(α)", 84, 210, 0, false, "DataQAlpha", "5407.531(71) keV"},
        // NUBASE's own digits: 138.376 ± 0.002 d; in seconds 11955686.4 ± 172.8,
        // one digit more than NUBASE's six as the leading digits come out
        // smaller (1.19… < 1.38…), the uncertainty in that last digit.
        {"Po-210 half-life, days and seconds", 84, 210, 0, false, "DataHalfLife",
         "138.376(2) d = 1.195569(17)×10⁷ s"},
        // 4.463 Gy = 1.4083716…×10¹⁷ s, ± 9.5×10¹³ s: NUBASE's four digits and
        // one more, as 1.40… is smaller than 4.46….
        {"U-238 half-life", 92, 238, 0, true, "DataHalfLife", "4.463(3) Gy = 1.4084(9)×10¹⁷ s"},
        // 12.32 ± 0.02 y, NUBASE's year 365.2422 d: 388781329.3 ± 631138.5 s.
        {"H-3 half-life in NUBASE's years", 1, 3, 0, false, "DataHalfLife",
         "12.32(2) y = 3.888(6)×10⁸ s"},
        {"neutron half-life in seconds alone", 0, 1, 0, false, "DataHalfLife", "609.8(6) s"},
        // An integer uncertainty counts the last digit: 1.03 ± 0.03 s.
        {"Rh-115 half-life", 45, 115, 0, false, "DataHalfLife", "1.03(3) s"},
        {"U-238 decays", 92, 238, 0, false, "DataDecays",
         "α 100%; SF 5.44(7)×10⁻⁵%; 2β⁻ 2.2(3)×10⁻¹⁰%"},
        {"U-238 abundance", 92, 238, 0, false, "DataAbundance", "99.2742(10) %"},
        // Every relation as NUBASE writes it: "B-A<0.004".
        {"Be-14 decays with a bound", 4, 14, 0, false, "DataDecays",
         "β⁻ 100%; β⁻n 86(6)%; β⁻2n 5(2)%; β⁻t 0.02(1)%; β⁻α <0.004%"},
        // The longest spin and parity texts of the file, read whole.
        {"Al-26m spin with isospin", 13, 26, 1, false, "DataSpinParity", "0+      T=1"},
        {"Er-151n spin, two values", 68, 151, 2, false, "DataSpinParity", "(65/2-,61/2+)"},
        {"U-238 spin", 92, 238, 0, false, "DataSpinParity", "0+"},
        {"U-238 numbers", 92, 238, 0, false, "DataNumbers", "92, 146, 238"},
        {"U-238 name", 92, 238, 0, true, "DataName", "铀-238 · uranium-238 · U-238"},
        {"U-238 mass", 92, 238, 0, false, "DataMass", "238.0507869(16) u"},
        {"U-238 mass excess", 92, 238, 0, false, "DataMassExcess", "47307.7(15) keV"},
        {"Pb-208 stable, with its bound", 82, 208, 0, false, "DataHalfLife", "stable (>2.6 Zy)"},
        {"Pb-208 stable, Chinese", 82, 208, 0, true, "DataHalfLife", "稳定 (>2.6 Zy)"},
        {"Li-3 particle-unbound", 3, 3, 0, false, "DataHalfLife", "particle-unbound"},
        {"Tc-99m half-life", 43, 99, 1, false, "DataHalfLife", "6.0066(2) h = 2.16238(7)×10⁴ s"},
        {"Tc-99m excitation", 43, 99, 1, false, "DataExcitation", "142.6836(11) keV"},
        {"Tc-99m decays", 43, 99, 1, false, "DataDecays", "IT ≈100%; β⁻ 0.0037(6)%"},
        {"Tc-99m spin", 43, 99, 1, false, "DataSpinParity", "1/2-*"},
        {"Li-4 S(n): Li-3 unbound", 3, 4, 0, false, "DataSn",
         "11400(2000)# keV (³Li is particle-unbound)"},
        {"Li-4 S(n), Chinese", 3, 4, 0, true, "DataSn", "11400(2000)# keV（³Li粒子不稳定）"},
        {"neutron Q(EC)", 0, 1, 0, false, "DataQEC", "— (no such decay)"},
        {"neutron Q(EC), Chinese", 0, 1, 0, true, "DataQEC", "—（不存在这种衰变）"},
        {"H-1 S(2p)", 1, 1, 0, false, "DataS2p", "— (no such separation)"},
        {"neutron B", 0, 1, 0, false, "DataBinding", "0 keV"},
        {"H-1 B/A", 1, 1, 0, false, "DataBindingPerNucleon", "0 keV"},
        // 2×7288.971064 + 8071.31806 − 14931.21888 keV; √(0.00006² + (2×0.000013)² +
        // 0.00044²) = 0.00044483: rounded once, (44).
        {"He-3 B", 2, 3, 0, false, "DataBinding", "7718.04131(44) keV"},
        // 55.934935537(287) u × 1.66053906660(50)×10⁻²⁷ kg: 9.28821456472×10⁻²⁶ kg,
        // √((0.287e-6 × 1.6605e-27)² + (55.93 × 0.0000000005e-27)²) = 4.77×10⁻³⁴ kg.
        {"Fe-56 in kilograms", 26, 56, 0, false, "DataMassKg", "9.288214565(48)×10⁻²⁶ kg"},
        // NUBASE's B+ is β⁺ and capture together; Q(EC) = 108.0 keV leaves capture open.
        {"Lu-176: capture open, β⁺ not", 71, 176, 0, false, "DataDecays",
         "β⁻ 100%; ε/β⁺ 0.45(26)% (no β⁺: Q(β⁺) = −913.0(12) keV; by ε only)"},
        {"Og-294 Q(β⁻)", 118, 294, 0, false, "DataQBetaMinus",
         "— (²⁹⁴Uue is not in the evaluation)"},
    };
    for (const Figure& f : rows) {
        const NuclideSheet sheet = BuildNuclideSheet(StateOf(f.z, f.a, f.level), f.chinese);
        const SheetRow* row = Row(sheet, f.row);
        // ASSERT ends the test at the first missing row, because the next line dereferences it, so
        // figures listed after that row go unchecked in that run.
        ASSERT_NE(row, nullptr) << f.name;
        EXPECT_EQ(row->value, f.value) << f.name;
    }
}

// The expected result is not the difference of the rounded terms it shows: 47307.7 − 40613.0 −
// 2424.91587 gives 4269.78413, not 4269.85813. So the terms are displayed rounded to their
// uncertainties while the result keeps more digits.
TEST(NuclideSheet, ShowsTheWorkingFromTheMassExcesses) {
    const NuclideSheet sheet = BuildNuclideSheet(StateOf(92, 238), false);
    EXPECT_EQ(Row(sheet, "DataQAlpha")->working,
              "Q(α) = Δ(²³⁸U) − Δ(²³⁴Th) − Δ(⁴He) = (47307.7(15)) − (40613.0(26)) − "
              "(2424.91587(15)) = 4269.85813 keV");
}

// The decay-energy section starts with the Q values of the modes the nuclide decays by. Co-60
// decays by β⁻, so Q(β⁻) leads. U-238 decays by α, SF and 2β⁻, and Q(α) then Q(2β⁻) come first
// with no row between them.
TEST(NuclideSheet, PutsTheModesTheNuclideDecaysByFirst) {
    // Returns a copy of the section named DataDecayEnergies, or an empty section when there is
    // none. A missing section then fails the size assertions below instead of being read past its
    // end.
    const auto decays = [](const NuclideSheet& sheet) {
        for (const SheetSection& section : sheet.sections)
            if (section.name == "DataDecayEnergies")
                return section;
        return SheetSection{};
    };
    const SheetSection cobalt = decays(BuildNuclideSheet(StateOf(27, 60), false));
    ASSERT_FALSE(cobalt.rows.empty());
    EXPECT_EQ(cobalt.rows.front().name, "DataQBetaMinus");
    const SheetSection uranium = decays(BuildNuclideSheet(StateOf(92, 238), false));
    ASSERT_GE(uranium.rows.size(), 2u);
    EXPECT_EQ(uranium.rows[0].name, "DataQAlpha");
    EXPECT_EQ(uranium.rows[1].name, "DataQDoubleBetaMinus");
}

// The name box form: the Chinese name, then the symbol, with m for the first isomer and m2 for the
// second; a ground state carries no tag.
TEST(NuclideSheet, NamesIsomersAsTheNameBoxLists) {
    EXPECT_EQ(NuclideStateName(StateOf(43, 99, 1)), "锝-99m Tc-99m");
    EXPECT_EQ(NuclideStateName(StateOf(72, 178, 2)), "铪-178m2 Hf-178m2");
    EXPECT_EQ(NuclideStateName(StateOf(92, 238)), "铀-238 U-238");
}

// Checks both languages on one state. The title's name order follows the language, the last line
// cites both evaluations, and each figure line uses the language's colon, full-width in Chinese.
TEST(NuclideSheet, MakesABlockForThePrintAreaCitingTheEvaluationsLast) {
    for (const bool chinese : {true, false}) {
        const NuclideSheet sheet = BuildNuclideSheet(StateOf(84, 210), chinese);
        const std::string block = NuclideSheetBlock(sheet);
        // On a block with no line break, find and rfind give npos. substr(0, npos) and substr(npos
        // + 1), which wraps to 0, then both take the whole block.
        const std::string first = block.substr(0, block.find('\n'));
        const std::string last = block.substr(block.rfind('\n') + 1);
        EXPECT_EQ(first, chinese ? "核素数据：钋-210 Po-210" : "Nuclide data: Po-210 钋-210");
        EXPECT_NE(last.find("AME2020"), std::string::npos) << last;
        EXPECT_NE(last.find("NUBASE2020"), std::string::npos) << last;
        EXPECT_NE(block.find(chinese ? "Q(α)：5407.531(71) keV\n" : "Q(α): 5407.531(71) keV\n"),
                  std::string::npos)
            << block;
    }
}

} // namespace
} // namespace nuklidor
