#pragma once

#include "decay_modes.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// What NUBASE2020's marks mean, in words, for the data window's
// descriptions and its legend line.

// How an isomer's excitation energy was found, from the file's origin code:
// "MD" → "from a mass doublet (mass spectrometry)".
std::string ExcitationOriginText(std::string_view origin, bool chinese);

// The marks of a spin and parity: "(1/2+)" uncertain, '*' directly
// measured, '#' from systematics, "T=" isospin. "" where it has none.
std::string SpinParityDescription(std::string_view spinParity, bool chinese);

// The meaning of each mode and relation a decay field uses: "ε/β⁺: β⁺ decay
// and/or electron capture (NUBASE's B+); ≈: about".
std::string DecayModesLegend(const std::vector<DecayMode>& modes, bool chinese);

// Notes in one line, parted as the language parts clauses: "a; b", "a；b".
std::string JoinedNotes(const std::vector<std::string>& notes, bool chinese);

// One line for the whole sheet: '#', '*' and '&', and the concise notation.
std::string SheetLegend(bool chinese);

} // namespace nuklidor
