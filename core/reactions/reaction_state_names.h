#pragma once

#include "nuclide_isomers.h"

#include <cstddef>
#include <string>

namespace nuklidor {

// How the reaction room writes a state of NuclideStates() for the reader
// to take back, with the isomer's tag the program writes everywhere (m,
// m2 …); its symbol, "¹⁷⁸ᵐ²Hf", is StateSymbolText of nuclide_isomers.h.

// "Fe-56", "Tc-99m", "Hf-178m2", "n": names the reader takes back.
std::string StateTypedName(std::size_t stateRow);

} // namespace nuklidor
