#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nuklidor {

// Each case NUBASE2020's decay field leaves open, and how a chain takes it.
enum class BranchRule {
    AsWritten,        // '=' with its uncertainty
    InsideParentMode, // β⁻n inside β⁻, β⁺p inside β⁺: the plain branch keeps the rest
    Approximate,      // '~': taken at its figure, no uncertainty known
    UpperBound,       // '<': half the bound, half the bound its uncertainty
    LowerBound,       // '>': the bound
    NotMeasured,      // '?': the share the others leave to 100 %, split evenly
    Estimated,        // '#': from systematics, taken at its figure
    OverHundred,      // the shares sum over 100 %: the approximate one takes the rest
    UnderHundred,     // the shares sum under 100 %: scaled up to 100 %
    Sink,             // fission or a joined cluster mode: fragments not followed
    UserTyped,        // the user's share, replacing NUBASE's
};
inline constexpr std::size_t kBranchRuleCount = 11;

// Where a branch leads: a state of NuclideStates(), or the sink of fission.
inline constexpr std::size_t kFissionSink = static_cast<std::size_t>(-1);

// One branch of a state's decay: its share of the decays (a fraction, not
// %), with a standard uncertainty, and the rules that shaped it.
struct DecayBranch {
    std::string mode; // as NUBASE writes it: "B-", "A", "SF", "IT"
    std::size_t daughter = kFissionSink;
    long double share = 0;
    long double shareUncertainty = 0;
    std::vector<BranchRule> rules;
};

// The branches of one state by NUBASE2020, the rules applied. A state that
// does not decay (stable, or a half-life the file does not give) has none.
std::vector<DecayBranch> BranchesOfState(std::size_t stateRow);

// The rule in words, for the window, the help and the command line.
std::string BranchRuleText(BranchRule rule, bool chinese);

} // namespace nuklidor
