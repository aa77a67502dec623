#pragma once

#include "nuclide_chart_colours.h"
#include "nuclide_table.h"

#include <string>
#include <vector>

namespace nuklidor {

// What a cell of the chart writes under its name, as printed charts do:
// the figure the colouring is about, in concise notation with '#' where
// estimated. B/A in MeV under the colouring by B/A; the atomic mass in u
// under measured or estimated; the half-life and the main decay under
// theirs. A stable nuclide gives its natural abundance instead of a
// half-life or decay, and after its B/A or mass. No line where the
// evaluation has no figure.
std::vector<std::string> ChartCellFigures(const NuclideEntry& entry, ChartColouring colouring,
                                          bool chinese);

// NUBASE2020's natural abundance of a stable nuclide, "91.754(36) %";
// empty where it gives none.
std::string NaturalAbundanceText(const NuclideEntry& entry);

// A figure in concise notation in keV, "8790.3563(48)", moved to MeV,
// "8.7903563(48)": the point moves three places, the bracket stays with
// the last digit.
std::string ConciseKeVInMeV(const std::string& keV);

} // namespace nuklidor
