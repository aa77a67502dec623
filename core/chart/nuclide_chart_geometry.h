#pragma once

#include "nuclide_chart_grid.h"

#include <optional>

namespace nuklidor {

// A rectangle of whole pixels: left and top included, right and bottom not.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The bands around the plot area: the Z axis at the left, the N axis
// below, the legend at the right. Cells are drawn only inside them.
struct ChartMargins {
    int left = 34;
    int bottom = 22;
    int right = 0;
};

// The one mapping between chart cells and pixels, used alike to paint a
// cell and to find the cell under a pixel. Cell (Z, N) spans from
// originX + N * cellSize to originX + (N + 1) * cellSize across and from
// originY - (Z + 1) * cellSize down to originY - Z * cellSize; a pixel
// belongs to the cell that holds its centre, so cells tile the plane with
// whole-pixel edges at any zoom and pan.
class ChartGeometry {
public:
    // Room kept at the left for the element symbols and below for N.
    static constexpr int kAxisLeft = ChartMargins{}.left;
    static constexpr int kAxisBottom = ChartMargins{}.bottom;
    // Large enough for a cell's figure in concise notation to be read.
    static constexpr double kMaxCellSize = 128.0;

    ChartGeometry(const ChartGrid& grid, int width, int height, ChartMargins margins = {});

    double CellSize() const { return cellSize_; }
    double OriginX() const { return originX_; }
    double OriginY() const { return originY_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    PixelRect CellRect(ChartCell cell) const;
    // The cell whose area holds the pixel's centre, nuclide or not.
    ChartCell CellAtPixel(int x, int y) const;
    // The nuclide drawn at a pixel; none over a gap, the axes or outside.
    std::optional<int> NuclideAtPixel(int x, int y) const;
    // The rows and columns at least partly inside the plot area, clamped to
    // the chart: what a repaint has to draw.
    ChartCell FirstVisible() const;
    ChartCell LastVisible() const;

    // A new size keeps the zoom and the point at the plot's centre.
    void Resize(int width, int height);
    // The whole chart, as large as the plot area allows, centred.
    void Fit();
    // Multiplies the cell size by `factor` (kept between the fitted size and
    // kMaxCellSize) so the chart point under the pixel stays under it.
    void ZoomAbout(double factor, double x, double y);
    // Moves the chart by whole or fractional pixels; at least kKeptInView
    // pixels of it (or all of it, if smaller) stay inside the plot area.
    void Pan(double dx, double dy);
    static constexpr double kKeptInView = 48.0;
    // Pans the least that brings the whole cell into the plot area.
    void KeepInView(ChartCell cell);
    // Pans so the cell's centre lies at the plot area's centre, as far as
    // the chart can be panned.
    void CentreOn(ChartCell cell);
    double FitCellSize() const;

    // The plot area, where cells are drawn: x from PlotLeft() to PlotRight(),
    // y from 0 to PlotBottom(), right and bottom not included.
    double PlotLeft() const { return margins_.left; }
    double PlotRight() const { return width_ - margins_.right; }
    double PlotBottom() const { return height_ - margins_.bottom; }
    const ChartMargins& Margins() const { return margins_; }

private:
    void KeepChartReachable();

    const ChartGrid* grid_;
    ChartMargins margins_;
    int width_;
    int height_;
    double cellSize_ = 1;
    double originX_ = 0;
    double originY_ = 0;
};

} // namespace nuklidor
