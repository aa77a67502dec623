#pragma once

#include "decimal_text.h"
#include "nuclide_data.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nuklidor {

// The separation and decay energies of a nuclide the window shows.
enum class EnergyKind {
    NeutronSeparation,    // S(n)
    ProtonSeparation,     // S(p)
    TwoNeutronSeparation, // S(2n)
    TwoProtonSeparation,  // S(2p)
    AlphaSeparation,      // S(α)
    AlphaDecay,           // Q(α)
    BetaMinusDecay,       // Q(β⁻)
    ElectronCapture,      // Q(EC)
    BetaPlusDecay,        // Q(β⁺)
    DoubleBetaMinusDecay, // Q(2β⁻)
    BetaDelayedNeutron,   // Q(β⁻n)
};
inline constexpr std::size_t kEnergyKindCount = 11;

// Twice the electron's rest energy as the evaluation takes it, keV.
inline constexpr std::string_view kTwoElectronRestEnergy = "1021.99790";

// "S(n)", "Q(β⁻)" …
std::string EnergySymbol(EnergyKind kind);

// Why an energy cannot be given.
enum class Missing {
    None,
    NoPartner,      // the nuclide it leads to is not in the evaluation
    PartnerUnbound, // that nuclide is particle-unbound
};

// One mass excess of a working, with its sign and how many times it counts.
struct WorkingTerm {
    int sign = 1; // +1 or -1
    int count = 1;
    int z = 0, a = 0;
    std::string label; // "²³⁸U", or "²⁴²ᵐAm" for an isomer
    TabulatedFigure massExcess{};
};

// An energy of a state: the value and its uncertainty (keV, exact decimal
// text where the evaluation tabulates it), and the working from mass
// excesses beside it.
struct StateEnergy {
    EnergyKind kind{};
    Missing missing = Missing::None;
    std::string partner; // the nuclide it leads to, "²³⁴Th"
    std::string value;
    std::string uncertainty;
    bool estimated = false;
    // false: not tabulated (an isomer's, or one the tables leave out);
    // formed from tabulated figures with uncertainties in quadrature.
    bool tabulated = true;
    std::vector<WorkingTerm> working;
    bool subtractsElectrons = false; // Q(β⁺): less 2mₑc²
    Decimal workingSum{};            // the working's central value
};

// The nuclide's row in Nuclides() with this Z and A, if it is there.
std::optional<std::size_t> FindNuclideRow(int z, int a);
// The row in NuclideStates() of the ground state of a row of Nuclides().
std::size_t GroundStateRow(std::size_t nuclideRow);

// The energy of a state (a row of NuclideStates()): the evaluation's own
// figure for a ground state; for an isomer the ground state's shifted by the
// excitation energy, uncertainties in quadrature.
StateEnergy EnergyOfState(std::size_t state, EnergyKind kind);

// The working's central value from the mass excesses, exactly.
Decimal WorkingSum(const StateEnergy& energy);

// "²³⁸U"; with an isomer's letter "⁹⁹ᵐTc".
std::string NuclideSymbolText(int z, int a, char isomerLabel = '\0');

} // namespace nuklidor
