#pragma once

#include "nuclide_table.h"

#include <stdexcept>
#include <string_view>

namespace nuklidor {

// A line of the mass file that cannot be read; the message says why.
class NuclideLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one data line of the evaluation's fixed-width mass file into an
// entry: N, Z, A and the element symbol, the mass excess and the binding
// energy per nucleon, and the atomic mass, each with its uncertainty. The
// atomic mass is written in micro-u as "55 934935.537" and becomes the text
// "55.934935537" (u); a '#' in place of the decimal point marks an estimate. Raises
// NuclideLineError on anything else, so a damaged file never gives a shorter table.
NuclideEntry ParseNuclideLine(std::string_view line);

// The element symbol of a data line ("Fe"), for checking it against Z.
std::string_view NuclideLineSymbol(std::string_view line);

} // namespace nuklidor
