#pragma once

#include <cstddef>
#include <string>

namespace nuklidor {

// How the reaction room writes a state of NuclideStates(), with the
// isomer's tag the program writes everywhere (m, m2 …), never NUBASE's
// own letters.

// "²³⁸U", "⁹⁹ᵐTc", "¹⁷⁸ᵐ²Hf".
std::string StateSymbolText(std::size_t stateRow);

// "Fe-56", "Tc-99m", "Hf-178m2", "n": names the reader takes back.
std::string StateTypedName(std::size_t stateRow);

} // namespace nuklidor
