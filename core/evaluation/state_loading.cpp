/*
 * Hands a table nuclide or one of its states to the calculator as a neutral atom, with Z and N
 * from the ground nuclide.
 */
#include "state_loading.h"

#include "nuclide_data.h"
#include "nuclide_isomers.h"
#include "nuclide_text.h"

#include <utility>

namespace nuklidor {

void LoadNuclide(AtomCalculator& calculator, const NuclideEntry& nuclide, std::string name) {
    calculator.LoadAtom(nuclide.z, nuclide.n, NuclideMassInU(nuclide), std::move(name));
}

void LoadState(AtomCalculator& calculator, std::size_t stateRow, std::string name) {
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    // An isomer takes its ground nuclide's Z and N, so only the mass passed differs.
    calculator.LoadAtom(nuclide.z, nuclide.n, StateMassInU(stateRow), std::move(name));
}

} // namespace nuklidor
