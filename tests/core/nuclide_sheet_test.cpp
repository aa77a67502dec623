// What the nuclide data window shows, in both languages, built without a
// display.
#include "nuclide_energies.h"
#include "nuclide_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

std::size_t StateOf(int z, int a, int level = 0) {
    return GroundStateRow(*FindNuclideRow(z, a)) + static_cast<std::size_t>(level);
}

const SheetRow* Row(const NuclideSheet& sheet, std::string_view name) {
    for (const SheetSection& section : sheet.sections)
        for (const SheetRow& row : section.rows)
            if (row.name == name)
                return &row;
    return nullptr;
}

struct Figure {
    const char* name;
    int z, a, level;
    bool chinese;
    const char* row;
    const char* value;
};

TEST(NuclideSheet, ShowsEachFigureAsTheEvaluationGivesIt) {
    const Figure rows[] = {
        {"Po-210 Q(α)", 84, 210, 0, false, "DataQAlpha", "5407.531(71) keV"},
        {"Po-210 half-life, days and seconds", 84, 210, 0, false, "DataHalfLife",
         "138.3760(20) d = 1.195569(17)×10⁷ s"},
        {"U-238 half-life", 92, 238, 0, true, "DataHalfLife", "4.4630(30) Gy = 1.40839(95)×10¹⁷ s"},
        {"U-238 decays", 92, 238, 0, false, "DataDecays",
         "α 100%; SF 5.44(7)e-5%; 2β⁻ 2.2(3)e-10%"},
        {"U-238 abundance", 92, 238, 0, false, "DataAbundance", "99.2742(10) %"},
        {"U-238 spin", 92, 238, 0, false, "DataSpinParity", "0+"},
        {"U-238 numbers", 92, 238, 0, false, "DataNumbers", "92, 146, 238"},
        {"U-238 name", 92, 238, 0, true, "DataName", "铀-238 · uranium-238 · U-238"},
        {"U-238 mass", 92, 238, 0, false, "DataMass", "238.0507869(16) u"},
        {"U-238 mass excess", 92, 238, 0, false, "DataMassExcess", "47307.7(15) keV"},
        {"Pb-208 stable, with its bound", 82, 208, 0, false, "DataHalfLife", "stable (>2.6Zy)"},
        {"Pb-208 stable, Chinese", 82, 208, 0, true, "DataHalfLife", "稳定 (>2.6Zy)"},
        {"Li-3 particle-unbound", 3, 3, 0, false, "DataHalfLife", "particle-unbound"},
        {"Tc-99m half-life", 43, 99, 1, false, "DataHalfLife",
         "6.00660(20) h = 2.162376(72)×10⁴ s"},
        {"Tc-99m excitation", 43, 99, 1, false, "DataExcitation", "142.6836(11) keV"},
        {"Tc-99m decays", 43, 99, 1, false, "DataDecays", "IT ≈100%; β⁻ 0.0037(6)%"},
        {"Tc-99m spin", 43, 99, 1, false, "DataSpinParity", "1/2-*"},
        {"Li-4 S(n): Li-3 unbound", 3, 4, 0, false, "DataSn", "— (³Li is particle-unbound)"},
        {"Li-4 S(n), Chinese", 3, 4, 0, true, "DataSn", "—（³Li粒子不稳定）"},
        {"neutron S(n)", 0, 1, 0, false, "DataSn", "— (no partner in the evaluation)"},
        {"Og-294 Q(β⁻)", 118, 294, 0, false, "DataQBetaMinus",
         "— (²⁹⁴Uue is not in the evaluation)"},
    };
    for (const Figure& f : rows) {
        const NuclideSheet sheet = BuildNuclideSheet(StateOf(f.z, f.a, f.level), f.chinese);
        const SheetRow* row = Row(sheet, f.row);
        ASSERT_NE(row, nullptr) << f.name;
        EXPECT_EQ(row->value, f.value) << f.name;
    }
}

TEST(NuclideSheet, ShowsTheWorkingFromTheMassExcesses) {
    const NuclideSheet sheet = BuildNuclideSheet(StateOf(92, 238), false);
    EXPECT_EQ(Row(sheet, "DataQAlpha")->working,
              "Q(α) = Δ(²³⁸U) − Δ(²³⁴Th) − Δ(⁴He) = (47307.7(15)) − (40613.0(26)) − "
              "(2424.91587(15)) = 4269.85813 keV");
}

TEST(NuclideSheet, PutsTheModesTheNuclideDecaysByFirst) {
    const NuclideSheet cobalt = BuildNuclideSheet(StateOf(27, 60), false);
    const SheetSection& decays = cobalt.sections.back();
    ASSERT_FALSE(decays.rows.empty());
    EXPECT_EQ(decays.rows.front().name, "DataQBetaMinus");
    const NuclideSheet uranium = BuildNuclideSheet(StateOf(92, 238), false);
    EXPECT_EQ(uranium.sections.back().rows[0].name, "DataQAlpha");
    EXPECT_EQ(uranium.sections.back().rows[1].name, "DataQDoubleBetaMinus");
}

TEST(NuclideSheet, NamesIsomersAsTheNameBoxLists) {
    EXPECT_EQ(NuclideStateName(StateOf(43, 99, 1)), "锝-99m Tc-99m");
    EXPECT_EQ(NuclideStateName(StateOf(72, 178, 2)), "铪-178m2 Hf-178m2");
    EXPECT_EQ(NuclideStateName(StateOf(92, 238)), "铀-238 U-238");
}

TEST(NuclideSheet, MakesABlockForThePrintAreaCitingTheEvaluationsLast) {
    for (const bool chinese : {true, false}) {
        const NuclideSheet sheet = BuildNuclideSheet(StateOf(84, 210), chinese);
        const std::string block = NuclideSheetBlock(sheet);
        const std::string first = block.substr(0, block.find('\n'));
        const std::string last = block.substr(block.rfind('\n') + 1);
        EXPECT_EQ(first, chinese ? "核素数据：钋-210 Po-210" : "Nuclide data: 钋-210 Po-210");
        EXPECT_NE(last.find("AME2020"), std::string::npos) << last;
        EXPECT_NE(last.find("NUBASE2020"), std::string::npos) << last;
        EXPECT_NE(block.find(chinese ? "Q(α)：5407.531(71) keV\n" : "Q(α): 5407.531(71) keV\n"),
                  std::string::npos)
            << block;
    }
}

} // namespace
} // namespace nuklidor
