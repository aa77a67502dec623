// The chart's mapping between cells and pixels: the nuclide under a pixel
// is the one whose drawn rectangle holds it, at several zooms and pans.
#include "nuclide_chart_geometry.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace nuklidor {
namespace {

// 178 columns (N 0 to 177) and 119 rows (Z 0 to 118) of 4 pixels fill a
// plot area of 712 x 476 exactly: the fitted chart starts at x = 34 (after
// the symbols) and its row Z = 0 ends at y = 476 (above the N axis).
constexpr int kWidth = 34 + 178 * 4;
constexpr int kHeight = 476 + 22;

enum class View { Fit, ZoomTwiceAtIron, ZoomTwiceAtIronThenPan };

ChartGeometry Make(const ChartGrid& grid, View view) {
    ChartGeometry geometry(grid, kWidth, kHeight);
    if (view != View::Fit)
        geometry.ZoomAbout(2.0, 154, 368); // the top left pixel of Fe-56 at fit
    if (view == View::ZoomTwiceAtIronThenPan)
        geometry.Pan(10.5, -3.25);
    return geometry;
}

struct PixelCase {
    const char* what;
    View view;
    int x, y;
    const char* nuclide; // "" over a gap, an axis or outside
};

constexpr PixelCase kPixels[] = {
    {"fit: Fe-56's top left pixel", View::Fit, 154, 368, "Fe-56"},
    {"fit: Fe-56's bottom right pixel", View::Fit, 157, 371, "Fe-56"},
    {"fit: right of Fe-56", View::Fit, 158, 371, "Fe-57"},
    {"fit: below Fe-56", View::Fit, 157, 372, "Mn-55"},
    {"fit: the neutron", View::Fit, 38, 475, "n-1"},
    {"fit: Z 0, N 0 holds nothing", View::Fit, 37, 475, ""},
    {"fit: H-1 at the left edge", View::Fit, 34, 471, "H-1"},
    {"fit: the symbol axis", View::Fit, 33, 471, ""},
    {"fit: the N axis", View::Fit, 38, 476, ""},
    {"fit: top right corner, Og-295", View::Fit, 745, 0, "Og-295"},
    {"fit: Og-294", View::Fit, 738, 3, "Og-294"},
    {"fit: empty top left corner", View::Fit, 40, 2, ""},
    {"fit: empty bottom right corner", View::Fit, 740, 470, ""},
    {"fit: right of the window", View::Fit, 746, 0, ""},
    {"fit: below the window", View::Fit, 100, kHeight, ""},
    {"fit: above the window", View::Fit, 738, -1, ""},
    {"zoom 2: Fe-56 stays under the zoom point", View::ZoomTwiceAtIron, 154, 368, "Fe-56"},
    {"zoom 2: Fe-56's bottom right pixel", View::ZoomTwiceAtIron, 161, 375, "Fe-56"},
    {"zoom 2: right of Fe-56", View::ZoomTwiceAtIron, 162, 375, "Fe-57"},
    {"zoom 2: below Fe-56", View::ZoomTwiceAtIron, 161, 376, "Mn-55"},
    {"zoom 2: left of Fe-56", View::ZoomTwiceAtIron, 153, 368, "Fe-55"},
    {"zoom 2 and pan: Fe-56's top left pixel", View::ZoomTwiceAtIronThenPan, 164, 365, "Fe-56"},
    {"zoom 2 and pan: Fe-56's bottom right", View::ZoomTwiceAtIronThenPan, 171, 372, "Fe-56"},
    {"zoom 2 and pan: left of Fe-56", View::ZoomTwiceAtIronThenPan, 163, 365, "Fe-55"},
    {"zoom 2 and pan: above Fe-56", View::ZoomTwiceAtIronThenPan, 164, 364, "Co-57"},
    {"zoom 2 and pan: the axis hides what is under it", View::ZoomTwiceAtIronThenPan, 20, 365, ""},
};

TEST(NuclideChartGeometry, ThePixelShowsTheNuclideWhoseCellHoldsIt) {
    const ChartGrid grid(Nuclides());
    for (const PixelCase& row : kPixels) {
        const ChartGeometry geometry = Make(grid, row.view);
        const std::optional<int> found = geometry.NuclideAtPixel(row.x, row.y);
        const std::string name =
            found ? NuclideEntryText(Nuclides()[static_cast<std::size_t>(*found)], false) : "";
        EXPECT_EQ(name, row.nuclide) << row.what;
        if (found) {
            EXPECT_TRUE(geometry.CellRect(grid.CellOf(*found)).Contains(row.x, row.y)) << row.what;
        }
    }
}

struct RectCase {
    const char* what;
    View view;
    ChartCell cell;
    PixelRect rect;
};

constexpr RectCase kRects[] = {
    {"fit: Fe-56", View::Fit, {26, 30}, {154, 368, 158, 372}},
    {"fit: the neutron", View::Fit, {0, 1}, {38, 472, 42, 476}},
    {"fit: Og-295", View::Fit, {118, 177}, {742, 0, 746, 4}},
    {"zoom 2: Fe-56", View::ZoomTwiceAtIron, {26, 30}, {154, 368, 162, 376}},
    {"zoom 2 and pan: Fe-56, edges at whole pixels",
     View::ZoomTwiceAtIronThenPan,
     {26, 30},
     {164, 365, 172, 373}},
};

TEST(NuclideChartGeometry, CellsHaveWholePixelEdges) {
    const ChartGrid grid(Nuclides());
    for (const RectCase& row : kRects)
        EXPECT_EQ(Make(grid, row.view).CellRect(row.cell), row.rect) << row.what;
}

// Neighbouring cells share their edges, so no pixel is painted twice or
// left out, at a zoom whose cell size is no whole number.
TEST(NuclideChartGeometry, CellsTileWithoutGapsOrOverlapsAtAnyZoom) {
    const ChartGrid grid(Nuclides());
    ChartGeometry geometry(grid, 1000, 700);
    for (const double factor : {1.0, 1.37, 2.9, 7.3}) {
        geometry.ZoomAbout(factor, 500, 300);
        for (int n = 20; n < 40; ++n) {
            const PixelRect left = geometry.CellRect({26, n});
            const PixelRect right = geometry.CellRect({26, n + 1});
            const PixelRect above = geometry.CellRect({27, n});
            EXPECT_EQ(left.right, right.left) << "zoom " << factor << ", N " << n;
            EXPECT_EQ(above.bottom, left.top) << "zoom " << factor << ", N " << n;
            EXPECT_EQ(geometry.CellAtPixel(left.left, left.top), (ChartCell{26, n}));
            EXPECT_EQ(geometry.CellAtPixel(left.right - 1, left.bottom - 1), (ChartCell{26, n}));
        }
    }
}

TEST(NuclideChartGeometry, ZoomStaysBetweenTheFittedChartAndLargeCells) {
    const ChartGrid grid(Nuclides());
    ChartGeometry geometry(grid, kWidth, kHeight);
    EXPECT_EQ(geometry.CellSize(), 4.0);
    geometry.ZoomAbout(1000, 154, 368);
    EXPECT_EQ(geometry.CellSize(), ChartGeometry::kMaxCellSize);
    const std::optional<int> under = geometry.NuclideAtPixel(154, 368);
    ASSERT_TRUE(under.has_value());
    EXPECT_EQ(NuclideEntryText(Nuclides()[static_cast<std::size_t>(*under)], false), "Fe-56");
    geometry.ZoomAbout(0.001, 154, 368);
    EXPECT_EQ(geometry.CellSize(), 4.0);
    geometry.ZoomAbout(0.0, 1, 1);
    geometry.ZoomAbout(-2.0, 1, 1);
    geometry.ZoomAbout(std::numeric_limits<double>::quiet_NaN(), 1, 1);
    geometry.Pan(std::numeric_limits<double>::infinity(), 0);
    EXPECT_EQ(geometry.CellSize(), 4.0);
    geometry.Fit();
    EXPECT_EQ(geometry.CellRect({26, 30}), (PixelRect{154, 368, 158, 372}));
}

TEST(NuclideChartGeometry, KeepingACellInViewPansTheLeast) {
    const ChartGrid grid(Nuclides());
    ChartGeometry geometry(grid, kWidth, kHeight);
    geometry.ZoomAbout(10, 154, 368); // 40-pixel cells about Fe-56
    geometry.KeepInView({26, 30});
    EXPECT_EQ(geometry.CellRect({26, 30}).left, 154); // already in view: unmoved
    geometry.KeepInView({92, 146});                   // U-238, far up and right
    const PixelRect uranium = geometry.CellRect({92, 146});
    EXPECT_EQ(uranium.right, kWidth);
    EXPECT_EQ(uranium.top, 0);
    geometry.KeepInView({0, 1}); // the neutron, far down and left
    const PixelRect neutron = geometry.CellRect({0, 1});
    EXPECT_EQ(neutron.left, ChartGeometry::kAxisLeft);
    EXPECT_EQ(neutron.bottom, kHeight - ChartGeometry::kAxisBottom);
}

// However far the chart is dragged, 48 pixels of it stay in the plot area
// (x 34 to 745, y 0 to 475), so it can always be dragged back.
TEST(NuclideChartGeometry, PanningNeverLosesTheChart) {
    const ChartGrid grid(Nuclides());
    struct Drag {
        const char* what;
        double dx, dy;
        double originX, originY; // of the 4-pixel chart, 712 x 476
    };
    constexpr Drag kDrags[] = {
        {"far right", 1e6, 0, kWidth - 48, 476},  {"far left", -1e6, 0, 34 + 48 - 712, 476},
        {"far down", 0, 1e6, 34, 476 + 476 - 48}, {"far up", 0, -1e6, 34, 48},
        {"a little: free", 10, -5, 44, 471},
    };
    for (const Drag& row : kDrags) {
        ChartGeometry geometry(grid, kWidth, kHeight);
        geometry.Pan(row.dx, row.dy);
        EXPECT_EQ(geometry.OriginX(), row.originX) << row.what;
        EXPECT_EQ(geometry.OriginY(), row.originY) << row.what;
    }
}

TEST(NuclideChartGeometry, TheVisibleRangeCoversWhatIsShown) {
    const ChartGrid grid(Nuclides());
    ChartGeometry geometry(grid, kWidth, kHeight);
    EXPECT_EQ(geometry.FirstVisible(), (ChartCell{0, 0}));
    EXPECT_EQ(geometry.LastVisible(), (ChartCell{118, 177}));
    geometry.ZoomAbout(2.0, 154, 368);
    // Cells of 8 with N = 0 at x = -86 and Z = 0 ending at y = 584: the
    // plot area (x 34 to 745, y 0 to 475) shows N 15 to 103, Z 13 to 72.
    EXPECT_EQ(geometry.FirstVisible(), (ChartCell{13, 15}));
    EXPECT_EQ(geometry.LastVisible(), (ChartCell{72, 103}));
}

} // namespace
} // namespace nuklidor
