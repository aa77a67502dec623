/*
 * Places curve labels with a coarse occupancy grid. AddPoint marks the squares a point covers.
 * Place tries label boxes at growing distances in eight directions, rejects boxes outside the area
 * or too near labels already placed, and scores the rest by the occupied squares beneath. Points
 * must be added before the labels that should avoid them, and each placed label is remembered so
 * later ones keep clear of it.
 */
#include "binding_curve_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace nuklidor {

namespace {

// Squares of 2 pixels: finer than a dot, coarse enough to mark thousands
// of points in a fraction of a millisecond.
constexpr double kSquare = 2.0;
// Names keep this many pixels from one another.
constexpr double kLabelGap = 2.0;

} // namespace

// Right and bottom are pushed at least one pixel past left and top. The grid gets one extra column
// and row so a pixel on the far edge still has a square; e.g. 100 pixels across gives ceil(100 /
// 2) + 1 = 51 columns.
CurveLabelPlacer::CurveLabelPlacer(double left, double top, double right, double bottom)
    : left_(left), top_(top), right_(std::max(right, left + 1)), bottom_(std::max(bottom, top + 1)),
      columns_(static_cast<int>(std::ceil((right_ - left_) / kSquare)) + 1),
      rows_(static_cast<int>(std::ceil((bottom_ - top_) / kSquare)) + 1),
      occupied_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

int CurveLabelPlacer::Square(double pixel, double origin) const {
    const double square = std::floor((pixel - origin) / kSquare);
    // Clamped to -1 below, so anything left of or above the area maps to -1 and the callers' max
    // with 0 brings it back inside. Clamped to 1e6 above so the int cast cannot overflow.
    return static_cast<int>(std::clamp(square, -1.0, 1e6));
}

void CurveLabelPlacer::AddPoint(double x, double y, double radius) {
    // A non-finite coordinate gives no meaningful square, so such points are skipped.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const int firstColumn = std::max(0, Square(x - radius, left_));
    const int lastColumn = std::min(columns_ - 1, Square(x + radius, left_));
    const int firstRow = std::max(0, Square(y - radius, top_));
    const int lastRow = std::min(rows_ - 1, Square(y + radius, top_));
    // Marks every square touched by the point's square of half-side radius, clipped to the grid;
    // overlapping points just leave 1.
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            occupied_[static_cast<std::size_t>(row * columns_ + column)] = 1;
}

int CurveLabelPlacer::PointsUnder(const LabelBox& box) const {
    const int firstColumn = std::max(0, Square(box.left, left_));
    const int lastColumn = std::min(columns_ - 1, Square(box.Right(), left_));
    const int firstRow = std::max(0, Square(box.top, top_));
    const int lastRow = std::min(rows_ - 1, Square(box.Bottom(), top_));
    // Counts occupied squares, not points: several points in one square count once.
    int count = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            count += occupied_[static_cast<std::size_t>(row * columns_ + column)];
    return count;
}

bool CurveLabelPlacer::Inside(const LabelBox& box) const {
    // Edges lying on the area's border count as inside.
    return box.left >= left_ && box.Right() <= right_ && box.top >= top_ && box.Bottom() <= bottom_;
}

LabelBox CurveLabelPlacer::Place(double x, double y, double width, double height) {
    // Directions around the point, the usual places first: upper right,
    // right, upper left, left, then above, below and the lower corners.
    struct Direction {
        double dx;
        double dy;
    };
    constexpr std::array<Direction, 8> kDirections{
        {{0.7, -0.7}, {1, 0}, {-0.7, -0.7}, {-1, 0}, {0, -1}, {0, 1}, {0.7, 0.7}, {-0.7, 0.7}}};
    constexpr std::array<double, 12> kDistances{6, 10, 16, 24, 36, 52, 72, 100, 140, 190, 250, 320};
    // Kept only if every candidate is rejected; this box is not itself checked against the area or
    // other names.
    LabelBox best{x + kDistances[0], y - height, width, height};
    int bestCovered = std::numeric_limits<int>::max();
    // Distances form the outer loop, so all eight directions at 6 pixels are tried before any at
    // 10, and a nearer clear box beats a more usual direction further out.
    for (const double distance : kDistances)
        for (const Direction& direction : kDirections) {
            const double cornerX = x + direction.dx * distance;
            const double cornerY = y + direction.dy * distance;
            // The box's near side faces the point.
            LabelBox box{direction.dx > 0.1    ? cornerX
                         : direction.dx < -0.1 ? cornerX - width
                                               : cornerX - width / 2,
                         direction.dy > 0.1    ? cornerY
                         : direction.dy < -0.1 ? cornerY - height
                                               : cornerY - height / 2,
                         width, height};
            if (!Inside(box))
                continue;
            // The gap enlarges only the test box, so names stay kLabelGap pixels apart while the
            // stored box keeps its true size.
            const LabelBox spaced{box.left - kLabelGap, box.top - kLabelGap,
                                  box.width + 2 * kLabelGap, box.height + 2 * kLabelGap};
            const bool overlapsName =
                std::any_of(placed_.begin(), placed_.end(),
                            [&](const LabelBox& other) { return other.Intersects(spaced); });
            if (overlapsName)
                continue;
            const int covered = PointsUnder(box);
            // The first box over no occupied square is taken at once.
            if (covered == 0) {
                placed_.push_back(box);
                return box;
            }
            // The strict comparison keeps the earliest tried box among equally covered ones.
            if (covered < bestCovered) {
                bestCovered = covered;
                best = box;
            }
        }
    // The fallback is recorded too, so later names avoid it.
    placed_.push_back(best);
    return best;
}

} // namespace nuklidor
