// What a chart cell writes under its name under each colouring, against
// the evaluations' files read by hand.
#include "nuclide_chart_cell_text.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuklidor {
namespace {

const NuclideEntry& Entry(const std::string& name) {
    for (const NuclideEntry& entry : Nuclides())
        if (NuclideEntryText(entry, false) == name)
            return entry;
    ADD_FAILURE() << "no " << name;
    return Nuclides().front();
}

struct CellCase {
    const char* nuclide;
    ChartColouring colouring;
    std::vector<std::string> lines;
};

// Fe-56: mass.mas20 B/A 8790.3563(48) keV, mass 55.934935537(287) u;
// nubase_4.mas20 "stbl", "IS=91.754 106". Co-60: "5.2714 y 0.0006",
// NUBASE's own digits: 5.2714(6) y;
// "B-=100". Og-295: B/A 7075.8(22)# keV, mass 295.216178#(703#) u,
// 0.68 s (0.54), α. Li-3: Δ 28667#(2000#) keV, so B = 3 Δ(¹H) − Δ
// = −6800.09 keV, B/A −2266.70(66667) keV: −2.270(670)# MeV.
const CellCase kCells[] = {
    {"Fe-56", ChartColouring::BindingPerNucleon, {"8.7903563(48)", "91.754(106) %"}},
    {"Fe-56", ChartColouring::MeasuredOrEstimated, {"55.93493554(29)", "91.754(106) %"}},
    {"Fe-56", ChartColouring::HalfLife, {"91.754(106) %"}},
    {"Fe-56", ChartColouring::MainDecay, {"91.754(106) %"}},
    {"Co-60", ChartColouring::HalfLife, {"5.2714(6) y"}},
    {"Co-60", ChartColouring::MainDecay, {"β⁻"}},
    {"Og-295", ChartColouring::BindingPerNucleon, {"7.0758(22)#"}},
    {"Og-295", ChartColouring::MeasuredOrEstimated, {"295.21618(70)#"}},
    {"Og-295", ChartColouring::HalfLife, {"680(540) ms"}},
    {"Og-295", ChartColouring::MainDecay, {"α"}},
    {"Li-3", ChartColouring::BindingPerNucleon, {"−2.270(670)#"}},
    {"n-1", ChartColouring::BindingPerNucleon, {"0"}},
};

TEST(ChartCellFigures, EachColouringWritesItsOwnFigure) {
    for (const CellCase& row : kCells)
        EXPECT_EQ(ChartCellFigures(Entry(row.nuclide), row.colouring, false), row.lines)
            << row.nuclide << " colouring " << static_cast<int>(row.colouring);
}

TEST(ChartCellFigures, WordsFollowTheLanguage) {
    EXPECT_EQ(ChartCellFigures(Entry("Co-60"), ChartColouring::MainDecay, true),
              std::vector<std::string>{"β⁻"});
    EXPECT_EQ(ChartCellFigures(Entry("Co-60"), ChartColouring::HalfLife, true),
              std::vector<std::string>{"5.2714(6) y"});
}

struct MoveCase {
    const char* keV;
    const char* mev;
};

constexpr MoveCase kMoves[] = {
    {"8790.3563(48)", "8.7903563(48)"},
    {"470.1(3)", "0.4701(3)"},
    {"-2270(670)#", "−2.270(670)#"},
    {"−2270(670)#", "−2.270(670)#"},
    {"12350(140)", "12.350(140)"},
    {"7.5(12)", "0.0075(12)"},
    {"0", "0"},
};

TEST(ChartCellFigures, KeVMoveToMeVKeepingTheBracketOnTheLastDigit) {
    for (const MoveCase& row : kMoves)
        EXPECT_EQ(ConciseKeVInMeV(row.keV), row.mev) << row.keV;
}

} // namespace
} // namespace nuklidor
