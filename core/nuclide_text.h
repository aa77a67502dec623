#pragma once

#include "extended_real.h"
#include "nuclide_table.h"

#include <string>

namespace nuklidor {

// "铁-56 Fe-56": the Chinese element name and the symbol, each with the mass
// number. Where the Chinese name cannot be drawn, the symbol alone: "Og-295".
std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName = true);

// The evaluation's own figures for the status bar, in both languages:
// binding energy per nucleon (keV, as the file gives it), in total (MeV,
// the exact product B/A x A / 1000) and the atomic mass with its uncertainty
// in units of the mass's last digit. A '#' follows every estimated figure.
std::string NuclideFiguresText(const NuclideEntry& entry);

// The binding energy B/A x A / 1000 in MeV, exactly, as decimal text.
std::string TotalBindingEnergyMeV(const NuclideEntry& entry);

// The atomic mass in u, from its exact decimal text, correctly rounded to
// extended precision.
Extended NuclideMassInU(const NuclideEntry& entry);

} // namespace nuklidor
