#pragma once

#include "decimal_text.h"

#include <cstddef>
#include <string_view>

namespace nuklidor {

// The atomic mass unit in kilograms as the 2020 evaluation takes it
// (CODATA 2018), with its standard uncertainty. The calculator's own boxes
// keep their older fixed constant.
inline constexpr std::string_view kEvaluationMassUnitKg = "1.66053906660e-27";
inline constexpr std::string_view kEvaluationMassUnitKgUncertainty = "0.00000000050e-27";
// One atomic mass unit in keV, as the evaluation takes it.
inline constexpr std::string_view kEvaluationMassUnitKeV = "931494.10242";

// The atomic mass of a state of NuclideStates() in u: the file's for a
// ground state; an isomer's adds its excitation energy, uncertainties in
// quadrature.
ExactFigure StateAtomicMass(std::size_t stateRow);

// The same in kilograms with the evaluation's unit, its uncertainty taking
// in the unit's.
ExactFigure StateMassKg(std::size_t stateRow);

} // namespace nuklidor
