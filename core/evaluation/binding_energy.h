#pragma once

#include "decimal_text.h"

#include <cstddef>

namespace nuklidor {

// The binding energy as the evaluation defines it, from atomic mass
// excesses: B = Z·Δ(¹H) + N·Δ(n) − Δ, in keV, exactly. Its uncertainty
// combines the nuclide's own with those of Z hydrogen-1 atoms and N
// neutrons in quadrature, as the evaluation's B/A column does. The neutron
// and hydrogen-1 are bound by nothing: 0, exactly, without uncertainty.
// Every place that shows B or B/A takes it from here.
ExactFigure BindingEnergy(int z, int n, const ExactFigure& massExcess);

// B of a state of NuclideStates(): an isomer is bound less by its
// excitation energy.
ExactFigure StateBindingEnergy(std::size_t stateRow);

// B/A and its uncertainty, each cut past its eighteenth digit.
ExactFigure PerNucleon(const ExactFigure& binding, int a);

} // namespace nuklidor
