// The chart's keyboard cursor: where each key lands, past gaps and at the
// edges of the chart.
#include "nuclide_chart_grid.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// Gives the name of the nuclide the grid holds in a cell, or "" when the cell is empty, using the
// index the grid returns into Nuclides().
std::string NameAt(const ChartGrid& grid, ChartCell cell) {
    const std::optional<int> nuclide = grid.NuclideAt(cell);
    return nuclide ? NuclideEntryText(Nuclides()[static_cast<std::size_t>(*nuclide)], false) : "";
}

// One keystroke: the cell the cursor starts from, the key, and the cell and name it must land on.
// Where a key has nowhere to go, to equals from.
struct MoveCase {
    const char* what;
    ChartCell from;
    ChartMove move;
    ChartCell to;
    const char* lands; // the nuclide in the cell landed on
};

// When the target row has no nuclide at the same N, the cursor lands on the nearest N that row has
// (Kr has no N 30, so it lands on 31). A ten-row jump that would leave the chart stops at the
// bottom or top row. At an edge with nothing beyond it, the cursor stays where it is.
constexpr MoveCase kMoves[] = {
    {"right along the row", {26, 30}, ChartMove::Right, {26, 31}, "Fe-57"},
    {"left along the row", {26, 30}, ChartMove::Left, {26, 29}, "Fe-55"},
    {"up to the same N", {26, 30}, ChartMove::Up, {27, 30}, "Co-57"},
    {"down to the same N", {26, 30}, ChartMove::Down, {25, 30}, "Mn-55"},
    {"ten up: Kr has no N 30, its nearest is 31", {26, 30}, ChartMove::TenUp, {36, 31}, "Kr-67"},
    {"ten down", {26, 30}, ChartMove::TenDown, {16, 30}, "S-46"},
    {"home: the row's lightest", {26, 30}, ChartMove::RowStart, {26, 19}, "Fe-45"},
    {"end: the row's heaviest", {26, 30}, ChartMove::RowEnd, {26, 50}, "Fe-76"},
    {"up past a gap: He has no N 0", {1, 0}, ChartMove::Up, {2, 1}, "He-3"},
    {"up from B-6 to C-8, C has no N 1", {5, 1}, ChartMove::Up, {6, 2}, "C-8"},
    {"down from H-1 to the neutron", {1, 0}, ChartMove::Down, {0, 1}, "n-1"},
    {"left from H-1: nothing there", {1, 0}, ChartMove::Left, {1, 0}, "H-1"},
    {"left from the neutron: Z 0, N 0 is empty", {0, 1}, ChartMove::Left, {0, 1}, "n-1"},
    {"right from the neutron: the row ends", {0, 1}, ChartMove::Right, {0, 1}, "n-1"},
    {"down from the neutron: the bottom row", {0, 1}, ChartMove::Down, {0, 1}, "n-1"},
    {"ten down from H-2 stops at the bottom row", {1, 1}, ChartMove::TenDown, {0, 1}, "n-1"},
    {"ten up from H-2 to the nearest sodium", {1, 1}, ChartMove::TenUp, {11, 6}, "Na-17"},
    {"up from the top row stays", {118, 176}, ChartMove::Up, {118, 176}, "Og-294"},
    {"ten up near the top stops at the top row",
     {110, 160},
     ChartMove::TenUp,
     {118, 175},
     "Og-293"},
    {"right from the chart's last cell", {118, 177}, ChartMove::Right, {118, 177}, "Og-295"},
    {"ten up from Pb-208 to U-218", {82, 126}, ChartMove::TenUp, {92, 126}, "U-218"},
    {"ten down from U-238 to the nearest lead", {92, 146}, ChartMove::TenDown, {82, 138}, "Pb-220"},
    {"ten down from O-16 to the neutron", {8, 8}, ChartMove::TenDown, {0, 1}, "n-1"},
};

// Both the cell and its nuclide are checked, so a move that lands on an empty cell fails on the
// name, even if the cell itself matches.
TEST(NuclideChartGrid, KeysLandOnTheNuclidesTheyMust) {
    const ChartGrid grid(Nuclides());
    for (const MoveCase& row : kMoves) {
        const ChartCell to = grid.Move(row.from, row.move);
        EXPECT_EQ(to, row.to) << row.what;
        EXPECT_EQ(NameAt(grid, to), row.lands) << row.what;
    }
}

// Counts the filled cells over Z 0 to 118 and N 0 to 177. The loop below then maps each index to
// its cell and back again. Together they show that each nuclide has a cell of its own and that no
// two nuclides share one.
TEST(NuclideChartGrid, EveryNuclideHasItsOwnCell) {
    const ChartGrid grid(Nuclides());
    EXPECT_EQ(grid.MaxZ(), 118);
    EXPECT_EQ(grid.MaxN(), 177);
    int cells = 0;
    for (int z = 0; z <= grid.MaxZ(); ++z)
        for (int n = 0; n <= grid.MaxN(); ++n)
            cells += grid.NuclideAt({z, n}).has_value();
    EXPECT_EQ(cells, 3558);
    for (std::size_t i = 0; i < Nuclides().size(); ++i)
        EXPECT_EQ(grid.NuclideAt(grid.CellOf(static_cast<int>(i))), static_cast<int>(i));
}

// Coordinates beyond either end of the grid, and the empty corners Z 0, N 0 and Z 118, N 0, all
// hold nothing.
TEST(NuclideChartGrid, CellsOutsideTheChartHoldNothing) {
    const ChartGrid grid(Nuclides());
    for (const ChartCell cell : {ChartCell{-1, 5}, ChartCell{5, -1}, ChartCell{119, 176},
                                 ChartCell{118, 178}, ChartCell{0, 0}, ChartCell{118, 0}})
        EXPECT_FALSE(grid.NuclideAt(cell).has_value()) << cell.z << ", " << cell.n;
    // A move from a cell off the chart returns that same cell rather than snapping onto the chart.
    EXPECT_EQ(grid.Move({-3, 2}, ChartMove::Up), (ChartCell{-3, 2}));
    EXPECT_EQ(grid.Move({500, 2}, ChartMove::RowEnd), (ChartCell{500, 2}));
}

} // namespace
} // namespace nuklidor
