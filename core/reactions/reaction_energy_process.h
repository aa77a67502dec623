#pragma once

#include "nuclide_energies.h"

#include <cstddef>
#include <string>

namespace nuklidor {

// The process of a state's separation, decay or reaction energy as the
// reader takes it, for the data window's lines to open: a separation
// energy as the capture that releases it, "Fe-56(n,γ)Fe-57" for S(n) of
// ⁵⁷Fe; "U-238 α", "F-18 β⁺", "B-10(n,α)". Empty where the energy has no
// partner.
std::string ProcessTextOf(std::size_t state, EnergyKind kind);

} // namespace nuklidor
