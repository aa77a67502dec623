/*
 * Binding energies from mass excesses, as exact decimals with an uncertainty and an estimated
 * flag: the total for a nucleus or state, and the share per nucleon.
 */
#include "binding_energy.h"

#include "nuclide_energies.h"
#include "nuclide_table.h"

namespace nuklidor {

ExactFigure BindingEnergy(int z, int n, const ExactFigure& massExcess) {
    // One nucleon or none has nothing to bind, so an empty figure comes back.
    if (z + n <= 1)
        return {};
    const ExactFigure hydrogen = Exact(NuclideEnergyRows()[*FindNuclideRow(1, 1)].massExcess);
    const ExactFigure neutron = Exact(NuclideEnergyRows()[*FindNuclideRow(0, 1)].massExcess);
    // B = Z·Δ(hydrogen) + N·Δ(neutron) − Δ. The reference uncertainties are scaled by Z and N
    // before the quadrature sum, since each reference is counted that many times.
    return {
        hydrogen.value * z + neutron.value * n - massExcess.value,
        QuadratureSum({massExcess.uncertainty, hydrogen.uncertainty * z, neutron.uncertainty * n}),
        massExcess.estimated};
}

ExactFigure StateBindingEnergy(std::size_t stateRow) {
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    // Z and N come from the state's ground-state nuclide row, while the mass excess is the state's
    // own.
    return BindingEnergy(nuclide.z, nuclide.n, StateMassExcess(stateRow));
}

ExactFigure PerNucleon(const ExactFigure& binding, int a) {
    const Decimal count{a, 0};
    return {Quotient(binding.value, count), Quotient(binding.uncertainty, count),
            binding.estimated};
}

} // namespace nuklidor
