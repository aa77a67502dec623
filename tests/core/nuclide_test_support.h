#pragma once
// Finding nuclides by Z and A, and the lookup's rows by name, for the tests.

#include "nuclide_lookup.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include <string>
#include <vector>

namespace nuklidor {

inline const NuclideEntry* FindNuclide(int z, int a) {
    for (const NuclideEntry& entry : Nuclides())
        if (entry.z == z && entry.a == a)
            return &entry;
    return nullptr;
}

// The symbolic names of what the lookup lists for `typed`, in order.
inline std::vector<std::string> FoundNames(const std::string& typed) {
    std::vector<std::string> texts;
    for (std::uint16_t i : FindNuclides(typed))
        texts.push_back(NuclideEntryText(Nuclides()[i], false));
    return texts;
}

} // namespace nuklidor
