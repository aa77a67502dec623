#pragma once

#include "extended_real.h"
#include "nuclide_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nuklidor {

// "铁-56 Fe-56": the Chinese element name and the symbol, each with the mass
// number. Where the Chinese name cannot be drawn, the symbol alone: "Og-295".
std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName = true);

// The same in the interface's order: Chinese first in Chinese, "Fe-56 铁-56"
// in English.
std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName, bool chinese);

// The status bar's comparison, labels in the interface language first:
// our DeltaE (joules) in MeV and per nucleon in keV when given, beside the
// evaluation's B (MeV) and B/A (keV) from its mass excesses and the atomic
// mass (u), each in concise notation and marked '#' when estimated.
std::string NuclideFiguresText(const NuclideEntry& entry, bool chinese = true,
                               std::optional<double> ourDeltaE = std::nullopt);
// The same for a state of NuclideStates(): an isomer's own B, B/A and mass.
std::string NuclideFiguresText(std::size_t stateRow, bool chinese, std::optional<double> ourDeltaE);

// After a list row when the typed text names an isomeric state ("m") that
// NUBASE2020 does not list: the row offered is the ground state.
std::string IsomerNotIncludedNote(std::string_view tag, bool chinese);

// Why our DeltaE and the evaluation's B differ, in one sentence.
std::string NuclideDifferenceNote(bool chinese);

// The atomic mass in u, from its exact decimal text, correctly rounded to
// extended precision.
Extended NuclideMassInU(const NuclideEntry& entry);

} // namespace nuklidor
