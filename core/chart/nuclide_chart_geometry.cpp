/*
 * Maps the nuclide chart's cells to window pixels and back through one cell size and an origin,
 * the pixel position of the chart's bottom-left corner. N grows rightwards and Z upwards, so y
 * runs against Z. Fit, Resize, ZoomAbout, Pan, KeepInView and CentreOn move that pair, and
 * CellRect, CellAtPixel and the visibility queries read it. Drawing and hit-testing therefore
 * always agree.
 */
#include "nuclide_chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace nuklidor {

namespace {

// The first whole pixel whose centre lies at or after `edge`.
int FirstPixelFrom(double edge) {
    // Pixel x has its centre at x + 0.5, so ceil(edge - 0.5) is the first pixel centred at or past
    // the edge; e.g. an edge at 10.4 gives 10, at 10.6 gives 11.
    return static_cast<int>(std::ceil(edge - 0.5));
}

} // namespace

// The grid is held by pointer and must outlive the geometry; sizes below 1 become 1.
ChartGeometry::ChartGeometry(const ChartGrid& grid, int width, int height, ChartMargins margins)
    : grid_(&grid), margins_(margins), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    Fit();
}

PixelRect ChartGeometry::CellRect(ChartCell cell) const {
    // Both edges use the same rounding, so neighbouring cells tile without gap or overlap, with
    // right and bottom exclusive.
    return {FirstPixelFrom(originX_ + cell.n * cellSize_),
            FirstPixelFrom(originY_ - (cell.z + 1) * cellSize_),
            FirstPixelFrom(originX_ + (cell.n + 1) * cellSize_),
            FirstPixelFrom(originY_ - cell.z * cellSize_)};
}

ChartCell ChartGeometry::CellAtPixel(int x, int y) const {
    const double centreX = x + 0.5;
    const double centreY = y + 0.5;
    // Sampled at the pixel's centre to match CellRect's rounding; the cell is built z first, then
    // n.
    return {static_cast<int>(std::floor((originY_ - centreY) / cellSize_)),
            static_cast<int>(std::floor((centreX - originX_) / cellSize_))};
}

std::optional<int> ChartGeometry::NuclideAtPixel(int x, int y) const {
    // The plot spans y from 0 to PlotBottom with no top margin; pixels outside it hit nothing.
    if (x < PlotLeft() || x >= PlotRight() || y < 0 || y >= PlotBottom())
        return std::nullopt;
    return grid_->NuclideAt(CellAtPixel(x, y));
}

ChartCell ChartGeometry::FirstVisible() const {
    // The bottom-left plot pixel holds the lowest visible Z and N, clamped to the grid because the
    // view can reach past the chart.
    const ChartCell corner =
        CellAtPixel(static_cast<int>(PlotLeft()), static_cast<int>(PlotBottom()) - 1);
    return {std::clamp(corner.z, 0, grid_->MaxZ()), std::clamp(corner.n, 0, grid_->MaxN())};
}

ChartCell ChartGeometry::LastVisible() const {
    const ChartCell corner = CellAtPixel(static_cast<int>(PlotRight()) - 1, 0);
    return {std::clamp(corner.z, 0, grid_->MaxZ()), std::clamp(corner.n, 0, grid_->MaxN())};
}

double ChartGeometry::FitCellSize() const {
    const double across = (PlotRight() - PlotLeft()) / (grid_->MaxN() + 1);
    const double up = PlotBottom() / (grid_->MaxZ() + 1);
    // The size at which the whole grid fits the plot, kept at no less than a quarter pixel.
    return std::max(std::min(across, up), 0.25);
}

void ChartGeometry::Fit() {
    cellSize_ = FitCellSize();
    const double chartWidth = (grid_->MaxN() + 1) * cellSize_;
    const double chartHeight = (grid_->MaxZ() + 1) * cellSize_;
    // Centres the fitted chart in the plot along both axes.
    originX_ = PlotLeft() + (PlotRight() - PlotLeft() - chartWidth) / 2;
    originY_ = PlotBottom() - (PlotBottom() - chartHeight) / 2;
}

void ChartGeometry::Resize(int width, int height) {
    // Notes which chart position, in cells, sits at the plot's centre, so the same spot is centred
    // again after the resize.
    const double centreX = (PlotLeft() + PlotRight()) / 2;
    const double centreY = PlotBottom() / 2;
    const double n = (centreX - originX_) / cellSize_;
    const double z = (originY_ - centreY) / cellSize_;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The cell size only grows here, to the new fitted size at most, so a zoomed-in view keeps its
    // zoom.
    cellSize_ = std::max(cellSize_, FitCellSize());
    originX_ = (PlotLeft() + PlotRight()) / 2 - n * cellSize_;
    originY_ = PlotBottom() / 2 + z * cellSize_;
}

void ChartGeometry::ZoomAbout(double factor, double x, double y) {
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    // The origin is scaled by the factor actually applied after clamping, so the chart point under
    // (x, y) stays put; at a clamp limit applied is 1 and nothing moves.
    const double size = std::clamp(cellSize_ * factor, FitCellSize(), kMaxCellSize);
    const double applied = size / cellSize_;
    originX_ = x - (x - originX_) * applied;
    originY_ = y - (y - originY_) * applied;
    cellSize_ = size;
}

void ChartGeometry::Pan(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    originX_ += dx;
    originY_ += dy;
    // After a drag the chart is pulled back so a strip of it stays in the plot.
    KeepChartReachable();
}

void ChartGeometry::KeepChartReachable() {
    const double chartWidth = (grid_->MaxN() + 1) * cellSize_;
    const double chartHeight = (grid_->MaxZ() + 1) * cellSize_;
    const double keptAcross = std::min(kKeptInView, chartWidth);
    const double keptUp = std::min(kKeptInView, chartHeight);
    // The chart spans originX_ to originX_ + chartWidth across and
    // originY_ - chartHeight to originY_ down.
    originX_ = std::clamp(originX_, PlotLeft() + keptAcross - chartWidth,
                          std::max(PlotLeft() + keptAcross - chartWidth, PlotRight() - keptAcross));
    // The chart's bottom edge, originY_, stays at least keptUp below the plot's top. Its top edge
    // stays at least keptUp above PlotBottom, and the min keeps the bounds ordered.
    originY_ = std::clamp(originY_, std::min(keptUp, PlotBottom() + chartHeight - keptUp),
                          PlotBottom() + chartHeight - keptUp);
}

void ChartGeometry::KeepInView(ChartCell cell) {
    const PixelRect rect = CellRect(cell);
    // Shifts the chart just enough to bring the cell inside the plot; a cell larger than the plot
    // aligns by its left and top edges.
    if (rect.left < PlotLeft())
        originX_ += PlotLeft() - rect.left;
    else if (rect.right > PlotRight())
        originX_ -= rect.right - PlotRight();
    if (rect.top < 0)
        originY_ -= rect.top;
    else if (rect.bottom > PlotBottom())
        originY_ -= rect.bottom - PlotBottom();
}

void ChartGeometry::CentreOn(ChartCell cell) {
    // Puts the cell's centre, n + 0.5 and z + 0.5 cells from the origin, at the plot's centre.
    originX_ = (PlotLeft() + PlotRight()) / 2 - (cell.n + 0.5) * cellSize_;
    originY_ = PlotBottom() / 2 + (cell.z + 0.5) * cellSize_;
    KeepChartReachable();
}

} // namespace nuklidor
