#pragma once

#include "nuclide_energies.h"
#include "nuclide_sheet.h"

#include <cstddef>
#include <string>

namespace nuklidor {

// The process of a state's separation, decay or reaction energy as the
// reader takes it, for the data window's lines to open: a separation
// energy as the capture that releases it, "Fe-56(n,γ)Fe-57" for S(n) of
// ⁵⁷Fe; "U-238 α", "F-18 β⁺", "B-10(n,α)". Empty where the energy has no
// partner.
std::string ProcessTextOf(std::size_t state, EnergyKind kind);

// The data sheet of a state with each shown energy's process written in.
NuclideSheet SheetWithProcesses(std::size_t state, bool chinese, bool chineseNameDrawable = true);

} // namespace nuklidor
