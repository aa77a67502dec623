/*
 * Writes a state row as text the reader takes back: the element symbol, a hyphen, the mass number
 * and the isomer tag, or "n" for Z 0.
 */
#include "reaction_state_names.h"

#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_isomers.h"
#include "nuclide_table.h"

namespace nuklidor {

std::string StateTypedName(std::size_t stateRow) {
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    if (nuclide.z == 0)
        return "n";
    return std::string(kElements[nuclide.z].symbol) + "-" + std::to_string(nuclide.a) +
           IsomerTag(stateRow);
}

} // namespace nuklidor
