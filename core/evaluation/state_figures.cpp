/*
 * Derives a state's atomic mass as an exact decimal with its standard uncertainty and estimated
 * flag. StateAtomicMass reads the ground nuclide's table row and, for an isomer, adds the
 * excitation energy turned into u. StateMassKg scales that result by the evaluation's kilogram
 * unit.
 */
#include "state_figures.h"

#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_table.h"

namespace nuklidor {

ExactFigure StateAtomicMass(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    // The file gives the uncertainty in micro-u.
    const ExactFigure ground{TableDecimal(nuclide.Mass()),
                             Shifted(TableDecimal(nuclide.Uncertainty()), -6), nuclide.estimated};
    if (state.IsGround())
        return ground;
    // The excitation is in keV, and dividing by the keV per u turns it into u: 1000 keV adds about
    // 0.0010735 u.
    const ExactFigure excitation = Exact(state.excitation);
    const Decimal unit = TableDecimal(kEvaluationMassUnitKeV);
    return {ground.value + Quotient(excitation.value, unit),
            QuadratureSum({ground.uncertainty, Quotient(excitation.uncertainty, unit)}),
            ground.estimated || excitation.estimated};
}

ExactFigure StateMassKg(std::size_t stateRow) {
    const ExactFigure mass = StateAtomicMass(stateRow);
    const Decimal unit = TableDecimal(kEvaluationMassUnitKg);
    const Decimal unitUncertainty = TableDecimal(kEvaluationMassUnitKgUncertainty);
    return {Product(mass.value, unit),
            QuadratureSum({Product(mass.uncertainty, unit), Product(mass.value, unitUncertainty)}),
            mass.estimated};
}

} // namespace nuklidor
