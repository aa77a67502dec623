#pragma once

#include "fixed_columns.h"
#include "nuclide_data.h"

#include <array>
#include <string_view>

namespace nuklidor {

// The mass file's energies of a nuclide: its mass excess and the energy of
// its beta decay, each with its uncertainty (keV).
struct MassLineEnergies {
    TabulatedFigure massExcess;
    TabulatedFigure betaMinus;
};
MassLineEnergies ParseMassLineEnergies(std::string_view line);

// A data line of the reaction tables rct1.mas20 / rct2.mas20: A, the element,
// Z and six energies with their uncertainties (keV).
struct ReactionLine {
    int a = 0;
    int z = 0;
    std::string_view symbol;
    std::array<TabulatedFigure, 6> energies{};
};
ReactionLine ParseReactionLine(std::string_view line);

// The column header the reaction tables repeat at every page.
bool IsReactionHeader(std::string_view line);

} // namespace nuklidor
