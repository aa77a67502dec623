#pragma once

#include "decay_modes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace nuklidor {

// The decay modes of a state of NuclideStates() with their intensities as
// NUBASE gives them: "α 100%; SF 5.44(7)×10⁻⁵%", the states a decay feeds
// where NUBASE says, and the note of each entry (ModeNote).
std::string DecayModesText(std::size_t stateRow, bool chinese);

// The note beside entry `entry` of the state's modes: what the masses say
// where they forbid the mode by more than twice the uncertainty ("forbidden
// by the masses: Q(β⁻2n) = −779.66(49) keV") or only within it ("not
// excluded by the masses"), and where NUBASE's own entry is evidently a
// slip, that it is shown as written. "" where there is nothing to say.
std::string ModeNote(std::size_t stateRow, const std::vector<DecayMode>& modes, std::size_t entry,
                     bool chinese);

} // namespace nuklidor
