// The colour scales of the chart.
#include "nuclide_chart_colours.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

const NuclideEntry& Named(const std::string& name) {
    for (const NuclideEntry& entry : Nuclides())
        if (NuclideEntryText(entry, false) == name)
            return entry;
    throw std::runtime_error("no " + name);
}

struct ScaleCase {
    const char* what;
    double t;
    Rgb colour;
};

// Matplotlib's viridis at its ends and middle, and halfway between two of
// its tenths: (0x44 + 0x48) / 2 = 70, (0x01 + 0x24) / 2 = 18.5 rounded
// away from zero to 19, (0x54 + 0x75) / 2 = 100.5 to 101.
constexpr ScaleCase kScale[] = {
    {"bottom", 0.0, {0x44, 0x01, 0x54}},        {"below the bottom", -3.0, {0x44, 0x01, 0x54}},
    {"middle", 0.5, {0x21, 0x91, 0x8c}},        {"top", 1.0, {0xfd, 0xe7, 0x25}},
    {"above the top", 7.0, {0xfd, 0xe7, 0x25}}, {"a twentieth", 0.05, {70, 19, 101}},
};

TEST(NuclideChartColours, ViridisAtKnownPoints) {
    for (const ScaleCase& row : kScale)
        EXPECT_EQ(Viridis(row.t), row.colour) << row.what;
}

// Lightness (Rec. 709 luma) rises through the whole scale, so order reads
// without hue, as a red-green colour-blind reader or a grey print sees it.
TEST(NuclideChartColours, ViridisGetsLighterAllTheWay) {
    double previous = -1;
    for (int step = 0; step <= 100; ++step) {
        const Rgb c = Viridis(step / 100.0);
        const double luma = 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
        EXPECT_GT(luma, previous) << "step " << step;
        previous = luma;
    }
}

struct PositionCase {
    const char* nuclide;
    double position;
};

// (B/A - 6000 keV) / 2800 keV, clamped to [0, 1].
constexpr PositionCase kPositions[] = {
    {"Fe-56", (8790.3563 - 6000) / 2800},
    {"Ni-62", (8794.5555 - 6000) / 2800},
    {"U-238", (7570.1262 - 6000) / 2800},
    {"He-4", (7073.9156 - 6000) / 2800},
    {"H-2", 0.0},
    {"H-1", 0.0},
    {"Li-3", 0.0}, // B/A below zero, estimated
};

// The file prints B/A to half a thousandth of a keV; the chart takes it from
// the mass excesses as every window does, so it agrees to that rounding.
TEST(NuclideChartColours, BindingPerNucleonPlacesNuclidesOnTheScale) {
    for (const PositionCase& row : kPositions)
        EXPECT_NEAR(BindingScalePosition(BindingPerNucleonKeV(Named(row.nuclide))), row.position,
                    0.0006 / 2800)
            << row.nuclide;
    EXPECT_GT(BindingScalePosition(BindingPerNucleonKeV(Named("Fe-56"))), 0.99);
    EXPECT_EQ(CellColour(Named("H-2"), ChartColouring::BindingPerNucleon), (Rgb{0x44, 0x01, 0x54}));
}

TEST(NuclideChartColours, MeasuredAndEstimatedMassesDiffer) {
    EXPECT_EQ(CellColour(Named("Fe-56"), ChartColouring::MeasuredOrEstimated), kMeasuredColour);
    EXPECT_EQ(CellColour(Named("Og-295"), ChartColouring::MeasuredOrEstimated), kEstimatedColour);
}

} // namespace
} // namespace nuklidor
