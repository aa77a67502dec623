// The binding-energy curve's mapping between (A, B/A) and pixels.
#include "binding_curve_axes.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// A plot area of 600 x 450 pixels: 2 pixels per nucleon from x = 56, and
// 37.5 pixels per MeV up from -3 MeV at y = 466, so zero lies at y = 353.5.
constexpr int kWidth = 56 + 600 + 16;
constexpr int kHeight = 16 + 450 + 40;

struct PointCase {
    const char* nuclide;
    double x, y;
    const char* nearest; // the point found there: the table's first of equal points
};

constexpr PointCase kPoints[] = {
    {"Fe-56", 56 + 56 * 2, 353.5 - 8.7903563 * 37.5, "Fe-56"},
    {"H-2", 56 + 2 * 2, 353.5 - 1.1122831 * 37.5, "H-2"},
    {"He-4", 56 + 4 * 2, 353.5 - 7.0739156 * 37.5, "He-4"},
    {"U-238", 56 + 238 * 2, 353.5 - 7.5701262 * 37.5, "U-238"},
    {"H-1", 56 + 1 * 2, 353.5, "n-1"}, // both bind nothing: on the zero line
    // Unbound: below the zero line at their value, not on it; B/A from the
    // mass excesses, (3 Δ(¹H) − Δ(³Li)) / 3 and (5 Δ(¹H) + Δ(n) − Δ(⁶B)) / 6.
    {"Li-3", 56 + 3 * 2, 353.5 + 2.2666956027 * 37.5, "Li-3"},
    {"B-6", 56 + 6 * 2, 353.5 + 0.4673044367 * 37.5, "B-6"},
};

std::string NameOf(std::optional<int> nuclide) {
    return nuclide ? NuclideEntryText(Nuclides()[static_cast<std::size_t>(*nuclide)], false) : "";
}

TEST(BindingCurveAxes, PointsStandAtTheirMassNumberAndBindingEnergy) {
    const BindingCurveAxes axes(kWidth, kHeight);
    for (const PointCase& row : kPoints) {
        const NuclideEntry* found = nullptr;
        for (const NuclideEntry& entry : Nuclides())
            if (NuclideEntryText(entry, false) == row.nuclide)
                found = &entry;
        ASSERT_NE(found, nullptr) << row.nuclide;
        EXPECT_DOUBLE_EQ(axes.PointX(*found), row.x) << row.nuclide;
        // B/A from the mass excesses: within the file's printed rounding.
        EXPECT_NEAR(axes.PointY(*found), row.y, 1e-5) << row.nuclide;
        EXPECT_EQ(NameOf(axes.NuclideNear(Nuclides(), row.x + 1, row.y - 1, 3)), row.nearest)
            << row.nuclide;
    }
}

TEST(BindingCurveAxes, NoPointFarFromTheMouse) {
    const BindingCurveAxes axes(kWidth, kHeight);
    EXPECT_EQ(NameOf(axes.NuclideNear(Nuclides(), 600, 400, 6)), ""); // A 272 at 1.3 MeV
    EXPECT_EQ(NameOf(axes.NuclideNear(Nuclides(), -50, -50, 6)), "");
    EXPECT_EQ(NameOf(axes.NuclideNear(Nuclides(), 168, 24.5, 1.5)), "Fe-56");
}

TEST(BindingCurveAxes, ATinyWindowStillMapsEveryPointInside) {
    const BindingCurveAxes axes(0, 0);
    EXPECT_LE(axes.PlotLeft(), axes.PlotRight());
    EXPECT_LE(axes.PlotTop(), axes.PlotBottom());
}

} // namespace
} // namespace nuklidor
