#pragma once

#include "decimal_text.h"
#include "nuclide_data.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nuklidor {

// The separation, decay and reaction energies of a nuclide the window shows.
enum class EnergyKind {
    NeutronSeparation,       // S(n)
    ProtonSeparation,        // S(p)
    TwoNeutronSeparation,    // S(2n)
    TwoProtonSeparation,     // S(2p)
    AlphaSeparation,         // S(α)
    AlphaDecay,              // Q(α)
    BetaMinusDecay,          // Q(β⁻)
    ElectronCapture,         // Q(EC)
    BetaPlusDecay,           // Q(β⁺)
    DoubleBetaMinusDecay,    // Q(2β⁻)
    BetaDelayedNeutron,      // Q(β⁻n)
    CaptureDelayedProton,    // Q(εp)
    QuadrupleBetaMinusDecay, // Q(4β⁻)
    DeuteronAlpha,           // Q(d,α), the nuclide the target
    ProtonAlpha,             // Q(p,α)
    NeutronAlpha,            // Q(n,α)
};
inline constexpr std::size_t kEnergyKindCount = 16;

// Twice the electron's rest energy as the evaluation takes it, keV.
inline constexpr std::string_view kTwoElectronRestEnergy = "1021.99790";

// "S(n)", "Q(β⁻)", "Q(d,α)" …
std::string EnergySymbol(EnergyKind kind);
// Separation energies take energy; decays and reactions release it.
bool IsSeparation(EnergyKind kind);
// A reaction with a projectile: Q(d,α), Q(p,α), Q(n,α).
bool IsReaction(EnergyKind kind);

// Why an energy cannot be given.
enum class Missing {
    None,
    NoPartner,  // the nuclide it leads to is not in the evaluation
    Impossible, // no nuclide can come of it: ¹H has no α decay
};

// One mass excess of a working, with its sign and how many times it counts.
struct WorkingTerm {
    int sign = 1; // +1 or -1
    int count = 1;
    int z = 0, a = 0;
    std::string label; // "²³⁸U", or "²⁴²ᵐAm" for an isomer
    ExactFigure massExcess{};
};

// An energy of a state in keV, the evaluation's own figure where it
// tabulates it, and the working from mass excesses beside it.
struct StateEnergy {
    EnergyKind kind{};
    Missing missing = Missing::None;
    std::string partner;         // the nuclide it leads to, "²³⁴Th"; "" for none
    bool partnerUnbound = false; // NUBASE finds the partner particle-unbound
    ExactFigure figure{};
    // false: not tabulated (an isomer's, or one the tables leave out);
    // formed from tabulated figures with uncertainties in quadrature.
    bool tabulated = true;
    // An isomer's: its ground state's tabulated figure shifted by the
    // excitation energy (up for decays and reactions, down for separations).
    bool shiftedFromGround = false;
    std::vector<WorkingTerm> working; // empty where a mass is missing
    bool subtractsElectrons = false;  // Q(β⁺): less 2mₑc²
    Decimal workingSum{};             // the working's central value
};

// A figure of the compiled tables as exact decimals.
ExactFigure Exact(const TabulatedFigure& figure);

// The nuclide's row in Nuclides() with this Z and A, if it is there.
std::optional<std::size_t> FindNuclideRow(int z, int a);
// The row in NuclideStates() of the ground state of a row of Nuclides().
std::size_t GroundStateRow(std::size_t nuclideRow);

// The mass excess of a state: an isomer's is its ground state's plus the
// excitation energy, uncertainties in quadrature.
ExactFigure StateMassExcess(std::size_t stateRow);

// The energy of a state (a row of NuclideStates()): the evaluation's own
// figure for a ground state; for an isomer the ground state's shifted by the
// excitation energy, uncertainties in quadrature.
StateEnergy EnergyOfState(std::size_t state, EnergyKind kind);

// The working's central value from the mass excesses, exactly.
Decimal WorkingSum(const StateEnergy& energy);

// "²³⁸U"; with an isomer's tag "⁹⁹ᵐTc", "¹⁷⁸ᵐ²Hf".
std::string NuclideSymbolText(int z, int a, std::string_view tag = "");

} // namespace nuklidor
