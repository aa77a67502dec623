/*
 * Maps nuclides onto the binding-energy curve's pixels. X and Y scale A and B/A linearly into the
 * plot area inside fixed margins, and PointX and PointY apply them to a table entry. NuclideNear
 * hit-tests the mouse against that same mapping, so what is drawn and what is picked agree.
 */
#include "binding_curve_axes.h"

#include "nuclide_chart_colours.h"

#include <algorithm>

namespace nuklidor {

// Each size is raised so the plot keeps at least one pixel between its margins; e.g. a width of 10
// becomes 56 + 16 + 1 = 73.
BindingCurveAxes::BindingCurveAxes(int width, int height)
    : width_(std::max(width, kMarginLeft + kMarginRight + 1)),
      height_(std::max(height, kMarginTop + kMarginBottom + 1)) {}

double BindingCurveAxes::X(double a) const {
    return PlotLeft() + a / kMaxA * (PlotRight() - PlotLeft());
}

// B/A is clamped to the axis range and the axis points up: 9 MeV lands on PlotTop, -3 MeV on
// PlotBottom, 3 MeV halfway.
double BindingCurveAxes::Y(double mev) const {
    return PlotBottom() - (std::clamp(mev, kMinMeV, kMaxMeV) - kMinMeV) / (kMaxMeV - kMinMeV) *
                              (PlotBottom() - PlotTop());
}

double BindingCurveAxes::PointX(const NuclideEntry& entry) const {
    return X(entry.a);
}

double BindingCurveAxes::PointY(const NuclideEntry& entry) const {
    return Y(BindingPerNucleonKeV(entry) / 1000.0);
}

std::optional<int> BindingCurveAxes::NuclideNear(std::span<const NuclideEntry> nuclides, double x,
                                                 double y, double radius) const {
    std::optional<int> nearest;
    double best = radius * radius;
    for (std::size_t i = 0; i < nuclides.size(); ++i) {
        const double dx = PointX(nuclides[i]) - x;
        const double dy = PointY(nuclides[i]) - y;
        const double distance = dx * dx + dy * dy;
        // Squared distances are compared, so no square root is needed. A point exactly at the
        // radius counts, and a later point must be strictly nearer to replace the one found.
        if (distance <= best && (!nearest || distance < best)) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

} // namespace nuklidor
