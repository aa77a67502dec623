// Half-lives, stability and the main decay of ground states, and the
// colours the chart gives them.
#include "nuclide_chart_colours.h"
#include "nuclide_chart_text.h"
#include "nuclide_lifetimes.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace nuklidor {
namespace {

std::size_t RowOf(const std::string& name) {
    for (std::size_t i = 0; i < Nuclides().size(); ++i)
        if (NuclideEntryText(Nuclides()[i], false) == name)
            return i;
    throw std::runtime_error("no " + name);
}

struct StabilityCase {
    const char* nuclide;
    bool stable;
};

// Bi-209 decays by α in 2.01×10¹⁹ y; Ta-180's stable state is its isomer.
constexpr StabilityCase kStability[] = {
    {"Fe-56", true}, {"Fe-59", false},  {"H-1", true},     {"Pb-208", true},
    {"n-1", false},  {"Bi-209", false}, {"Ta-180", false}, {"Tc-98", false},
};

TEST(NuclideLifetimes, StableNuclidesAreThoseWithoutHalfLife) {
    for (const StabilityCase& row : kStability)
        EXPECT_EQ(IsStableNuclide(RowOf(row.nuclide)), row.stable) << row.nuclide;
}

// NUBASE2020 writes "stbl" for 253 ground states, as counted in its file
// (lines of isomer level 0 with "stbl" in the half-life columns).
TEST(NuclideLifetimes, TheValleyHoldsTheKnownNumberOfStableNuclides) {
    int stable = 0;
    for (std::size_t row = 0; row < Nuclides().size(); ++row)
        stable += IsStableNuclide(row) ? 1 : 0;
    EXPECT_EQ(stable, 253);
}

struct DecayCase {
    const char* nuclide;
    MainDecay decay;
    Rgb colour;
};

// The Okabe–Ito colours written out: blue, vermilion, yellow, orange, sky
// blue, bluish green; black and light grey.
const DecayCase kDecays[] = {
    {"U-238", MainDecay::Alpha, {240, 228, 66}},
    {"Co-60", MainDecay::BetaMinus, {0, 114, 178}},
    {"Fe-56", MainDecay::Stable, {0, 0, 0}},
    {"C-11", MainDecay::BetaPlusOrCapture, {213, 94, 0}},
    {"Fe-55", MainDecay::BetaPlusOrCapture, {213, 94, 0}}, // electron capture only
    {"K-40", MainDecay::BetaMinus, {0, 114, 178}},         // 89% β⁻, 11% EC
    {"Li-5", MainDecay::Proton, {230, 159, 0}},
    {"H-5", MainDecay::Neutron, {86, 180, 233}}, // 2n
    {"Cf-254", MainDecay::Fission, {0, 158, 115}},
    {"Bi-209", MainDecay::Alpha, {240, 228, 66}},
    {"n-1", MainDecay::BetaMinus, {0, 114, 178}},
};

TEST(NuclideLifetimes, TheMainDecayAndItsColour) {
    for (const DecayCase& row : kDecays) {
        const std::size_t nuclide = RowOf(row.nuclide);
        EXPECT_EQ(NuclideMainDecay(nuclide), row.decay) << row.nuclide;
        EXPECT_EQ(CellColour(Nuclides()[nuclide], ChartColouring::MainDecay), row.colour)
            << row.nuclide;
    }
}

// Every ground state of the table is given a group, and every group a name
// in both languages, distinct from the others.
TEST(NuclideLifetimes, EveryNuclideHasADecayGroupWithAName) {
    for (std::size_t row = 0; row < Nuclides().size(); ++row)
        EXPECT_NO_THROW(NuclideMainDecay(row)) << NuclideEntryText(Nuclides()[row], false);
    EXPECT_EQ(MainDecayName(MainDecay::BetaPlusOrCapture, false), "β⁺ decay or electron capture");
    EXPECT_EQ(MainDecayName(MainDecay::Alpha, true), "α衰变");
    EXPECT_EQ(MainDecayShortName(MainDecay::Fission, false), "SF");
    EXPECT_EQ(MainDecayShortName(MainDecay::Unknown, true), "未知");
}

struct HalfLifeCase {
    const char* nuclide;
    double seconds; // NUBASE2020's figure, a year being 365.2422 d
};

// Ordered from the shortest-lived to the longest.
constexpr HalfLifeCase kHalfLives[] = {
    {"Li-8", 839.40e-3},
    {"C-11", 20.3402 * 60},
    {"Co-60", 5.2711 * 31556926.08},
    {"C-14", 5.70e3 * 31556926.08},
    {"U-235", 704e6 * 31556926.08},
};

TEST(NuclideLifetimes, HalfLivesInSecondsOnALogScale) {
    for (const HalfLifeCase& row : kHalfLives) {
        const GroundLifetime lifetime = NuclideLifetime(RowOf(row.nuclide));
        EXPECT_EQ(lifetime.kind, Lifetime::HalfLife) << row.nuclide;
        EXPECT_NEAR(lifetime.log10Seconds, std::log10(row.seconds), 1e-3) << row.nuclide;
        EXPECT_EQ(CellColour(Nuclides()[RowOf(row.nuclide)], ChartColouring::HalfLife),
                  Viridis(1 - (std::log10(row.seconds) + 9) / 26))
            << row.nuclide;
    }
    EXPECT_EQ(NuclideLifetime(RowOf("Fe-56")).kind, Lifetime::Stable);
    EXPECT_EQ(CellColour(Nuclides()[RowOf("Fe-56")], ChartColouring::HalfLife), kStableColour);
}

// Longer lives are darker all along the scale, ending in the stable black.
TEST(NuclideLifetimes, TheHalfLifeColourDarkensAsTheHalfLifeGrows) {
    double previous = 1e9;
    for (const HalfLifeCase& row : kHalfLives) {
        const Rgb c = CellColour(Nuclides()[RowOf(row.nuclide)], ChartColouring::HalfLife);
        const double luma = 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
        EXPECT_LT(luma, previous) << row.nuclide;
        previous = luma;
    }
    EXPECT_GT(previous, 0.0);
    for (int step = 1; step <= 52; ++step) {
        const double shorter = -9.5 + (step - 1) * 0.5, longer = -9.5 + step * 0.5;
        EXPECT_LE(HalfLifeScalePosition(shorter), HalfLifeScalePosition(longer)) << longer;
    }
    EXPECT_EQ(HalfLifeScalePosition(-20), 0.0);
    EXPECT_EQ(HalfLifeScalePosition(17.15), 1.0); // U-238, 4.463 Gy
}

struct LineCase {
    const char* nuclide;
    bool chinese;
    const char* line;
};

// NUBASE2020's lines: Fe-59 "44.500 d 0.012", B-=100; C-11 "20.3402 m
// 0.0053", B+=100; Li-5 "370 ys 30", p=100; Li-3 "p-unst", "p ?".
const LineCase kLines[] = {
    {"Fe-56", false, "NUBASE2020: stable nuclide"},
    {"Fe-56", true, "NUBASE2020: 稳定核素"},
    {"Fe-59", false, "NUBASE2020 half-life 44.500(12) d, main decay: β⁻ decay"},
    {"C-11", true, "NUBASE2020 半衰期 20.3402(53) m，主要衰变：β⁺衰变或电子俘获"},
    {"Li-5", false, "NUBASE2020 half-life 370(30) ys, main decay: proton emission"},
    {"Li-3", true, "NUBASE2020 半衰期 粒子不稳定，主要衰变：质子发射"},
};

// The last line of a cell's description says in words what the colours of
// half-life and main decay show.
TEST(NuclideLifetimes, TheCellDescriptionEndsWithHalfLifeAndMainDecay) {
    for (const LineCase& row : kLines) {
        const std::string text = ChartCellDescription(Nuclides()[RowOf(row.nuclide)], row.chinese);
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), row.line) << row.nuclide;
    }
}

} // namespace
} // namespace nuklidor
