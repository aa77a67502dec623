// The binding-energy curve's names: clear of every point and of one
// another, wherever the chosen nuclide lies.
#include "binding_curve_axes.h"
#include "binding_curve_labels.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuklidor {
namespace {

// Half-width in pixels of the square a drawn point covers in the check below; points are
// registered one pixel larger, so the placer keeps a margin beyond that square.
constexpr double kDot = 1.8;

// Finds an entry by its printed name. A missing name records a failure and falls back to the first
// entry, so the loop goes on.
const NuclideEntry& Entry(const std::string& name) {
    for (const NuclideEntry& entry : Nuclides())
        if (NuclideEntryText(entry, false) == name)
            return entry;
    ADD_FAILURE() << "no " << name;
    return Nuclides().front();
}

// The names a window shows (the landmarks, then one chosen nuclide), at
// two window sizes; each name some 60 by 13 pixels, as at 11 pixels.
TEST(CurveLabelPlacer, NamesCoverNoPointAndNoOtherName) {
    const char* landmarks[] = {"H-2", "He-4", "C-12", "O-16", "Fe-56"};
    const char* chosen[] = {"Fe-56", "Ni-62", "U-238", "Li-3", "He-4", "Sn-120", "Og-295"};
    for (const auto& [width, height] : {std::pair{1000, 650}, std::pair{700, 420}})
        for (const char* choice : chosen) {
            // A new placer for each window size and chosen nuclide, so no earlier placement
            // constrains this one.
            const BindingCurveAxes axes(width, height);
            CurveLabelPlacer placer(axes.PlotLeft(), axes.PlotTop(), axes.PlotRight(),
                                    axes.PlotBottom());
            // Every point of the table is registered before any name is placed, so names must
            // avoid all points, not only the labelled ones.
            for (const NuclideEntry& entry : Nuclides())
                placer.AddPoint(axes.PointX(entry), axes.PointY(entry), kDot + 1);
            std::vector<LabelBox> boxes;
            for (const char* name : landmarks) {
                const NuclideEntry& entry = Entry(name);
                boxes.push_back(placer.Place(axes.PointX(entry), axes.PointY(entry), 60, 13));
            }
            const NuclideEntry& entry = Entry(choice);
            // The chosen name is placed last and 10 pixels wider, so it must fit around the
            // landmarks already placed. It may name a landmark itself, as Fe-56 and He-4 do.
            boxes.push_back(placer.Place(axes.PointX(entry), axes.PointY(entry), 70, 13));
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const LabelBox& box = boxes[i];
                EXPECT_GE(box.left, axes.PlotLeft()) << choice << " " << i;
                EXPECT_LE(box.Right(), axes.PlotRight()) << choice << " " << i;
                for (const NuclideEntry& point : Nuclides()) {
                    const double x = axes.PointX(point), y = axes.PointY(point);
                    // Strict comparisons: a name that only touches a point's square at its edge
                    // passes.
                    EXPECT_FALSE(x + kDot > box.left && x - kDot < box.Right() &&
                                 y + kDot > box.top && y - kDot < box.Bottom())
                        << NuclideEntryText(point, false) << " under name " << i << " with "
                        << choice << " at " << width;
                }
                // Each box is compared only with the ones before it, which covers every pair once.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(box.Intersects(boxes[j])) << i << " and " << j << " " << choice;
            }
        }
}

} // namespace
} // namespace nuklidor
