/*
 * Formats one-line texts about a nuclide or one of its states. These are the "symbol-A" and
 * Chinese-name forms, and a summary of binding energy, binding per nucleon and atomic mass with
 * '#' on estimates. The summary can be preceded by the program's own computed energy. Fixed notes
 * explain the differences and isomers. The overloads taking a NuclideEntry forward to the
 * state-row forms through GroundStateRow.
 */
#include "nuclide_text.h"

#include "binding_energy.h"
#include "concise_uncertainty.h"
#include "decimal_text.h"
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "physics.h"
#include "state_figures.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace nuklidor {

namespace {

// Fixed-point text with the given number of decimals; std::to_chars does not depend on the locale.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
}

} // namespace

// The two-argument form always puts the Chinese name first.
std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName) {
    return NuclideEntryText(entry, withChineseName, true);
}

// Without the Chinese name only "U-238" is returned. Otherwise both forms appear, the interface
// language's first; no isomer tag is added here.
std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName, bool chinese) {
    const ElementNames& element = kElements[entry.z];
    const std::string a = std::to_string(entry.a);
    std::string symbolic = std::string(element.symbol) + "-" + a;
    if (!withChineseName)
        return symbolic;
    const std::string named = std::string(element.chinese) + "-" + a;
    return chinese ? named + " " + symbolic : symbolic + " " + named;
}

std::string NuclideFiguresText(const NuclideEntry& entry, bool chinese,
                               std::optional<double> ourDeltaE) {
    return NuclideFiguresText(GroundStateRow(NuclideRowOf(entry)), chinese, ourDeltaE);
}

// Works on a state row, so an isomer's binding energy and mass include its excitation. A binding
// of exactly zero with zero uncertainty prints as "0" instead of a concise figure.
std::string NuclideFiguresText(std::size_t stateRow, bool chinese,
                               std::optional<double> ourDeltaE) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& entry = Nuclides()[state.ground];
    const ExactFigure binding = StateBindingEnergy(stateRow);
    const ExactFigure perNucleon = PerNucleon(binding, entry.a);
    const ExactFigure mass = StateAtomicMass(stateRow);
    const bool estimated = binding.estimated || mass.estimated;
    const std::string mark = estimated ? "#" : "";
    // MeV moves the point three places.
    const std::string total =
        IsZero(binding.value) && IsZero(binding.uncertainty)
            ? "0"
            : ConciseFigure(Shifted(binding.value, -3), Shifted(binding.uncertainty, -3));
    // Puts the interface language's word first, directly followed by the other in Chinese
    // ("结合能B"), separated by a space in English ("B 结合能").
    const auto label = [chinese](const char* zh, const char* en) {
        return chinese ? std::string(zh) + en : std::string(en) + " " + zh;
    };
    std::string text;
    if (ourDeltaE) {
        // ourDeltaE divided by ElectronVolt and 1e6 gives MeV. Per nucleon it is ×1000/A in keV,
        // so 1800 MeV at A = 238 gives "7563.0252".
        const double mev = *ourDeltaE / ElectronVolt / 1e6;
        text = label("本程序", "ours") + " DeltaE " + Fixed(mev, 6) + " MeV, " +
               label("每核子", "per nucleon") + " " + Fixed(mev * 1000 / entry.a, 4) + " keV | ";
    }
    const std::string name = NuclideEntryText(entry, false) + IsomerTag(stateRow);
    // Ground states cite AME2020 alone, and isomers both evaluations, since their figures add
    // NUBASE's excitation energy.
    text += (state.IsGround() ? "AME2020 " : "AME2020/NUBASE2020 ") + name + ": " +
            label("结合能", "B") + " " + total + mark + " MeV, " + label("每核子", "B/A") + " " +
            ConciseFigure(perNucleon.value, perNucleon.uncertainty) + mark + " keV, " +
            label("原子质量", "mass") + " " + ConciseFigure(mass.value, mass.uncertainty) + mark +
            " u";
    if (estimated)
        text += chinese ? " (#估计值 estimated)" : " (# estimated 估计值)";
    return text;
}

std::string IsomerNotIncludedNote(std::string_view tag, bool chinese) {
    const std::string state(tag);
    return chinese ? " — 基态；NUBASE2020未列出同核异能态（" + state + "）"
                   : " — ground state; NUBASE2020 lists no isomeric state (" + state + ")";
}

std::string NuclideDifferenceNote(bool chinese) {
    return chinese ? "差别来自本程序固定的较旧的质子、中子质量（每个质子约重0.78 keV，每个中子约重"
                     "0.74 keV）和以质子加电子代替氢原子（少计Z×13.6 eV的电子结合能）；详见帮助。"
                   : "They differ because the program's fixed proton and neutron masses are older "
                     "values (about 0.78 keV heavier per proton, 0.74 keV per neutron) and it "
                     "counts a proton and an electron in place of the hydrogen atom (Z x 13.6 eV); "
                     "see Help.";
}

Extended NuclideMassInU(const NuclideEntry& entry) {
    // At most 13 digits and 10^11: both exact in extended precision, so
    // one division rounds the decimal correctly.
    return DecimalValue(TableDecimal(entry.Mass()));
}

} // namespace nuklidor
