#pragma once

#include "nuclide_table.h"

#include <optional>
#include <span>

namespace nuklidor {

// The binding-energy curve's one mapping between (A, B/A) and pixels, used
// to draw the points and to find the point under the mouse. A runs from 0
// to 300 across, B/A from -3 to 9 MeV up: the lightest unbound nuclei
// (lithium-3 at -2.27 MeV, boron-6 at -0.47 MeV) stand at their value,
// below the zero line.
class BindingCurveAxes {
public:
    static constexpr int kMarginLeft = 56;
    static constexpr int kMarginRight = 16;
    static constexpr int kMarginTop = 16;
    static constexpr int kMarginBottom = 40;
    static constexpr double kMaxA = 300.0;
    static constexpr double kMinMeV = -3.0;
    static constexpr double kMaxMeV = 9.0;

    BindingCurveAxes(int width, int height);

    double X(double a) const;
    double Y(double mev) const;
    // The point of a nuclide, drawn at its A and its B/A in MeV.
    double PointX(const NuclideEntry& entry) const;
    double PointY(const NuclideEntry& entry) const;

    // The nuclide whose point lies nearest the pixel, within `radius`
    // pixels; the earlier in the table on a tie.
    std::optional<int> NuclideNear(std::span<const NuclideEntry> nuclides, double x, double y,
                                   double radius) const;

    int PlotLeft() const { return kMarginLeft; }
    int PlotTop() const { return kMarginTop; }
    int PlotRight() const { return width_ - kMarginRight; }
    int PlotBottom() const { return height_ - kMarginBottom; }

private:
    int width_;
    int height_;
};

} // namespace nuklidor
