#pragma once

#include "atom_calculator.h"
#include "nuclide_table.h"

#include <cstddef>
#include <string>

namespace nuklidor {

// Loads a nuclide of the mass table as the sample loads hydrogen: the
// neutral atom with the program's own particle masses, named `name`. The
// atom's mass is read from the table's exact decimal text in extended
// precision.
void LoadNuclide(AtomCalculator& calculator, const NuclideEntry& nuclide, std::string name);

// The same for a state of NuclideStates(), an isomer with its own mass.
void LoadState(AtomCalculator& calculator, std::size_t stateRow, std::string name);

} // namespace nuklidor
