#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nuklidor {

// How a cell is written where the format tells them apart (JSON): a whole
// number, a text (none where empty), or a '#' mark (true where set).
enum class CellKind { Integer, Text, Mark };

struct TableCell {
    CellKind kind = CellKind::Text;
    std::string text; // a mark's is "#" or ""
};

// The table's column names, in order: "z", "mass_excess_keV",
// "mass_excess_unc_keV", "mass_excess_text", "mass_excess_mark", … An
// evaluated figure comes as its value and uncertainty in exact plain
// decimals, the text the data window shows, and its '#' mark.
const std::vector<std::string>& TableHeaders();

// One state of NuclideStates() as a row, cell for cell beside
// TableHeaders(); texts in the interface language.
std::vector<TableCell> TableRow(std::size_t stateRow, bool chinese);

} // namespace nuklidor
