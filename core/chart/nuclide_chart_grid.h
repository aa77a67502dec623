#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "nuclide_table.h"

namespace nuklidor {

// A place on the chart of nuclides: neutrons across, protons up.
struct ChartCell {
    int z = 0;
    int n = 0;
    friend bool operator==(const ChartCell&, const ChartCell&) = default;
};

// The moves of the chart's keyboard cursor.
enum class ChartMove { Left, Right, Up, Down, TenUp, TenDown, RowStart, RowEnd };

// The nuclides of a table placed by Z and N, for finding the nuclide in a
// cell and the cell of a nuclide without searching. Rows of the mass table
// have no holes, but columns do, and the corners of the chart are empty.
class ChartGrid {
public:
    explicit ChartGrid(std::span<const NuclideEntry> nuclides);

    int MaxZ() const { return maxZ_; }
    int MaxN() const { return maxN_; }
    std::size_t Count() const { return nuclides_.size(); }
    std::span<const NuclideEntry> Nuclides() const { return nuclides_; }

    // The nuclide (its position in the table) drawn in a cell, if any.
    std::optional<int> NuclideAt(ChartCell cell) const;
    ChartCell CellOf(int nuclide) const;

    // Where the cursor lands from a nuclide's cell: along a row to the next
    // nuclide that way; up or down (by one or by ten rows, stopping at the
    // top and bottom row) to the same N or, where that row has none, the
    // nearest N it has (the smaller on a tie); to either end of the row.
    // A move with nowhere to go stays.
    ChartCell Move(ChartCell from, ChartMove move) const;

private:
    ChartCell NearestInRow(int z, int n) const;

    std::span<const NuclideEntry> nuclides_;
    int maxZ_ = 0;
    int maxN_ = 0;
    std::vector<std::int16_t> index_; // by z * (maxN_ + 1) + n; -1 for none
    std::vector<int> rowFirstN_;      // by z; -1 for a row without nuclides
    std::vector<int> rowLastN_;
};

} // namespace nuklidor
