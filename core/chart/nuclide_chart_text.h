#pragma once

#include "nuclide_table.h"

#include <string>

namespace nuklidor {

// What the chart says of a nuclide, one fact a line, the interface
// language first: the names ("铁-56 Fe-56 iron-56"), Z, N and A, the
// evaluation's figures as the status bar gives them, and whether the mass
// was measured or estimated, and the half-life and main decay: what the
// colourings show, in words. The tooltip
// shows it as it is; a screen reader reads it as one line, the facts
// separated by "; ".
// Where the window's font cannot draw the element's Chinese name, the
// symbol stands alone.
std::string ChartCellDescription(const NuclideEntry& entry, bool chinese,
                                 bool chineseNameDrawable = true);
std::string ChartCellAccessibleName(const NuclideEntry& entry, bool chinese,
                                    bool chineseNameDrawable = true);

} // namespace nuklidor
