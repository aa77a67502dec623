#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nuklidor {

// One nuclide of the 2020 Atomic Mass Evaluation, as the build turns the
// evaluation's file into a constant table. Figures are kept as the exact
// decimal text of the file, so nothing is rounded before it is used.
struct NuclideEntry {
    std::uint8_t z;                 // protons; 0 for the free neutron
    std::uint8_t n;                 // neutrons
    std::uint16_t a;                // mass number, z + n
    bool estimated;                 // '#' in the file: not experimental
    char mass[16];                  // atomic mass in u, e.g. "55.934935537"
    char uncertainty[12];           // of the mass, in micro-u, e.g. "0.287"
    char bindingPerNucleon[12];     // keV, e.g. "8790.3563"
    char massExcess[16];            // keV, e.g. "-60607.163"
    char massExcessUncertainty[14]; // keV, e.g. "0.268"

    std::string_view Mass() const { return mass; }
    std::string_view Uncertainty() const { return uncertainty; }
    std::string_view BindingPerNucleon() const { return bindingPerNucleon; }
    std::string_view MassExcess() const { return massExcess; }
    std::string_view MassExcessUncertainty() const { return massExcessUncertainty; }
};

// Every line of the evaluation's file, in the file's order (by A, then Z).
// Constant data compiled into the program: nothing is built at start.
std::span<const NuclideEntry> Nuclides();

// The position in Nuclides() of one of its entries.
inline std::size_t NuclideRowOf(const NuclideEntry& entry) {
    return static_cast<std::size_t>(&entry - Nuclides().data());
}

} // namespace nuklidor
