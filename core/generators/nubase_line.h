#pragma once

#include "fixed_columns.h"
#include "nuclide_data.h"

#include <string_view>

namespace nuklidor {

// One line of NUBASE2020: the nuclide, which of its states, and the state's
// own figures (NuclideState without its row in the mass table).
struct NubaseLine {
    int a = 0;
    int z = 0;
    int level = 0;            // column 8: 0 ground, 1–6 isomers and levels, 8–9 analogues
    bool nonExistent = false; // listed as reported but shown not to exist
    NuclideState state{};
};

// Reads a data line of nubase_4.mas20 (fixed-width, described in its
// header); raises DataLineError naming the column on anything it cannot
// read. The element of column 12–16 must be that of Z.
NubaseLine ParseNubaseLine(std::string_view line);

} // namespace nuklidor
