#pragma once

#include "decimal_text.h"
#include "nuclide_energies.h"
#include "reaction_reader.h"

#include <optional>
#include <string>
#include <vector>

namespace nuklidor {

// One line of the working: a term's atomic mass excess, as the hand-written
// ledger puts it. Leptons have no line of their own: see positronPairs.
struct LedgerTerm {
    int sign = 1; // +1 goes in (or is added), -1 comes out (or is subtracted)
    int count = 1;
    std::size_t state = 0;
    int z = 0, a = 0;
    std::string label;       // "²H", "⁹⁹ᵐTc"
    std::string lightSymbol; // "d", "α", or ""
    ExactFigure massExcess;  // keV

    bool typedByUser = false;
    std::string atomicMass; // u, decimal text
};

// The evaluation's own figure for the process, where it tabulates it.
struct TabulatedEnergy {
    EnergyKind kind{};
    std::size_t state = 0; // whose energy it is
    bool reversed = false; // the process runs the other way: Q = -figure
    bool shiftedIsomer = false;
    // The process is this many times the tabulated one ("2 ²³⁸U → 2 ²³⁴Th +
    // 2α"): figure and uncertainty both scale, the correlations kept.
    long long multiple = 1;
    ExactFigure figure; // of the process as written
};

// The energy balance of a process, with its working.
struct ReactionLedger {
    Process process;
    std::vector<LedgerTerm> terms;
    // e⁺ going in less e⁺ coming out: Q gains 2mₑc² for each. Atomic masses
    // carry Z electrons; the rest of the electrons cancel by charge.
    int positronPairs = 0;
    bool hasLeptons = false;
    // Electron lepton number on each side (e⁻ and ν count +1, e⁺ and ν̄
    // −1). Q does not depend on it, but a process that does not conserve
    // it lacks a neutrino.
    int leptonNumberLeft = 0, leptonNumberRight = 0;
    // Isomers whose ground state's mass excess cancels from the process
    // (an isomeric transition): only the excitation energy's uncertainty
    // is left.
    std::vector<std::size_t> isomersOverCancelledGround;

    // Q from the mass excesses, exact; for a mass difference the difference
    // of the atomic masses in keV.
    // Uncertainties in quadrature, each nuclide's net count once.
    ExactFigure fromMasses;
    bool anyTypedMass = false;
    std::optional<TabulatedEnergy> tabulated;

    // The figure shown: the table's where it has one, else the masses'.
    ExactFigure q;
};

struct LedgerResult {
    std::optional<ReactionLedger> ledger;
    ProcessReport report;
};

// Checks that A and charge (leptons included) balance, then books the
// masses. Nothing is computed for a process that does not balance.
LedgerResult BuildLedger(const Process& process);

// ReadProcess and BuildLedger at once.
LedgerResult LedgerOfText(std::string_view typed);

} // namespace nuklidor
