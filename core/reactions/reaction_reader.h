#pragma once

#include "decimal_text.h"
#include "reaction_particles.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// How the process was written; the ledger reads the same whatever the form,
// but only some forms name a target or are a mass difference.
enum class ProcessForm : std::uint8_t {
    Equation,       // "d + t → α + n"
    Compact,        // "⁶Li(n,t)⁴He", "Fe-56(n,γ)"
    Decay,          // "U-238 α"
    MassDifference, // "Co-77 − Ni-75 − 2n"
};

// One term: a count of a nucleus (a row of NuclideStates()) or a lepton.
struct ProcessTerm {
    int count = 1;
    ParticleKind kind = ParticleKind::Nucleus;
    std::size_t state = 0;   // of a nucleus
    std::string lightSymbol; // "α", "p" when the nucleus was written so
};

// A mass excess the user typed for one state, standing in for the
// evaluation's in this process only.
struct TypedMassExcess {
    std::size_t state = 0;
    Decimal value;
    Decimal uncertainty;
    bool estimated = false;
};

struct Process {
    ProcessForm form = ProcessForm::Equation;
    // What goes in and what comes out; a mass difference keeps its added
    // terms on the left and its subtracted ones on the right.
    std::vector<ProcessTerm> left, right;
    // The compact form's target, the first term on the left.
    bool hasTarget = false;
    // The compact form's product left out and worked out from conservation.
    bool productInferred = false;
    std::vector<TypedMassExcess> typedMasses;
};

// What stops a text from being read or a process from being balanced.
enum class ProcessProblem : std::uint8_t {
    None,
    Empty,
    TooLong,              // left: the longest text read, right: this one's bytes
    TooManyParticles,     // left: the most particles read, right: this one's
    UnknownName,          // subject: the name as typed
    UnknownMode,          // subject: the mode as typed
    SeveralArrows,        // "a → b → c"
    EmptySide,            // nothing on one side of the arrow
    BadCount,             // left: the count read
    NotAnIsomer,          // IT of a ground state; subject: the name
    NoExcitation,         // an isomer without a known excitation energy
    SeveralProcesses,     // two processes in one text
    BadMassExcess,        // subject: the text after "="
    MassExcessNotInUse,   // subject: the name
    NoProduct,            // left: Z, right: A of the product worked out
    MassNumberUnbalanced, // left, right: A on each side
    ChargeUnbalanced,     // left, right: charge on each side
    LeptonInMassDifference,
    DanglingSign,             // "Fe-56 −"; subject: the sign
    MassExcessWithoutProcess, // "Co-77 = −21910(234)" alone
    FissionWithoutFragments,  // "U-235(n,f)"
};

struct ProcessReport {
    ProcessProblem problem = ProcessProblem::None;
    std::string subject;
    int left = 0, right = 0;
    // What an unknown name or mode was likely meant as ("α" for "a").
    std::string suggestion;
};

struct ReadProcessResult {
    Process process;
    ProcessReport report; // problem None: the process was read
};

// Longer texts are refused whole: no process is written that long.
inline constexpr std::size_t kLongestProcessText = 2000;
// Counts as large as any process needs ("3n", "2 α").
inline constexpr int kLargestCount = 999;
// All counts together, which keeps every sum of the ledger far inside 64
// bits: each mass excess typed or tabulated is under 10⁷ keV.
inline constexpr int kMostParticles = 9999;

// Reads a typed process: an equation with "→", "->", "=", "⟶" or "⇒" and
// "+", the compact "⁶Li(n,t)⁴He" (the product may be left out), a decay by
// its mode ("U-238 α", "Be-7 ε", "Tc-99m IT"), or a mass difference
// ("Co-77 − Ni-75 − 2n"). Nuclides are named as the name box takes them,
// isomers included. After ";" or a new line, "Co-77 = −21910(234)" sets a
// mass excess in keV for this process. Conservation is not checked here.
ReadProcessResult ReadProcess(std::string_view typed);

// A term's A and charge as the conservation check counts them.
int MassNumberOf(const ProcessTerm& term);
int ChargeOf(const ProcessTerm& term);

} // namespace nuklidor
