/*
 * Places each table entry in a dense array of table positions indexed by Z and N, so a cell's
 * nuclide is found in one lookup, and keeps each row's lowest and highest N for the cursor moves.
 * The constructor makes two passes: the first sizes the arrays from the largest Z and N, and the
 * second fills them. After that every query reads only these arrays and the span. The span refers
 * to the caller's table without copying it.
 */
#include "nuclide_chart_grid.h"

#include <algorithm>
#include <cstdlib>

namespace nuklidor {

ChartGrid::ChartGrid(std::span<const NuclideEntry> nuclides) : nuclides_(nuclides) {
    for (const NuclideEntry& entry : nuclides) {
        maxZ_ = std::max<int>(maxZ_, entry.z);
        maxN_ = std::max<int>(maxN_, entry.n);
    }
    // The array is row-major by Z, with rows maxN_ + 1 wide: with maxN_ 3, cell (Z 2, N 1) sits at
    // 2 * 4 + 1 = 9.
    index_.assign(static_cast<std::size_t>((maxZ_ + 1) * (maxN_ + 1)), -1);
    rowFirstN_.assign(static_cast<std::size_t>(maxZ_ + 1), -1);
    rowLastN_.assign(static_cast<std::size_t>(maxZ_ + 1), -1);
    for (std::size_t i = 0; i < nuclides.size(); ++i) {
        const NuclideEntry& entry = nuclides[i];
        index_[static_cast<std::size_t>(entry.z * (maxN_ + 1) + entry.n)] =
            static_cast<std::int16_t>(i);
        int& first = rowFirstN_[entry.z];
        int& last = rowLastN_[entry.z];
        // A row still at -1 takes the first N met, and after that the smaller N wins, so the order
        // of the table does not matter.
        first = first < 0 ? entry.n : std::min<int>(first, entry.n);
        last = std::max<int>(last, entry.n);
    }
}

std::optional<int> ChartGrid::NuclideAt(ChartCell cell) const {
    if (cell.z < 0 || cell.z > maxZ_ || cell.n < 0 || cell.n > maxN_)
        return std::nullopt;
    const int found = index_[static_cast<std::size_t>(cell.z * (maxN_ + 1) + cell.n)];
    if (found < 0)
        return std::nullopt;
    return found;
}

ChartCell ChartGrid::CellOf(int nuclide) const {
    const NuclideEntry& entry = nuclides_[static_cast<std::size_t>(nuclide)];
    return {entry.z, entry.n};
}

ChartCell ChartGrid::NearestInRow(int z, int n) const {
    std::optional<ChartCell> best;
    // A row without nuclides starts at -1, so the loop never runs and the asked cell comes back.
    // The strict < keeps the first of two equally near N, which is the smaller because the scan
    // climbs.
    for (int candidate = rowFirstN_[z]; candidate >= 0 && candidate <= rowLastN_[z]; ++candidate)
        if (NuclideAt({z, candidate}) && (!best || std::abs(candidate - n) < std::abs(best->n - n)))
            best = ChartCell{z, candidate};
    return best.value_or(ChartCell{z, n});
}

ChartCell ChartGrid::Move(ChartCell from, ChartMove move) const {
    if (from.z < 0 || from.z > maxZ_)
        return from;
    const auto vertical = [&](int rows) {
        int z = std::clamp(from.z + rows, 0, maxZ_);
        // Rows without nuclides (none in the mass table) are passed over.
        while (z != from.z && rowFirstN_[z] < 0)
            z += rows > 0 ? -1 : 1;
        // If every row between the limit and the start is empty, the walk comes back to from.z and
        // the cursor stays; e.g. TenUp from Z 5 with maxZ_ 12 tries row 12 first.
        return z == from.z ? from : NearestInRow(z, from.n);
    };
    const auto along = [&](int step) {
        for (int n = from.n + step; n >= 0 && n <= maxN_; n += step)
            if (NuclideAt({from.z, n}))
                return ChartCell{from.z, n};
        return from;
    };
    switch (move) {
    case ChartMove::Left:
        return along(-1);
    case ChartMove::Right:
        return along(1);
    case ChartMove::Up:
        return vertical(1);
    case ChartMove::Down:
        return vertical(-1);
    case ChartMove::TenUp:
        return vertical(10);
    case ChartMove::TenDown:
        return vertical(-10);
    case ChartMove::RowStart:
        return rowFirstN_[from.z] < 0 ? from : ChartCell{from.z, rowFirstN_[from.z]};
    case ChartMove::RowEnd:
        return rowLastN_[from.z] < 0 ? from : ChartCell{from.z, rowLastN_[from.z]};
    }
    return from;
}

} // namespace nuklidor
