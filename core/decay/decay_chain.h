#pragma once

#include "decay_branches.h"

#include <cstddef>
#include <string>
#include <vector>

namespace nuklidor {

// How a member's half-life was read from NUBASE2020.
enum class HalfLifeRule {
    Measured,  // a figure with its uncertainty
    Estimated, // '#': from systematics, taken at its figure
    Bound,     // "<30 ns", ">45 y": taken at the bound
    Stable,    // "stbl": an end of the chain
    Unknown,   // no figure ("", "p-unst"): taken as not decaying, an end
};

// A branch inside a chain: to a later member (the members are in the order
// atoms flow), with the energy the decay releases.
struct ChainLink {
    DecayBranch branch;
    std::size_t to = 0;   // member index, always after the parent
    long double qKeV = 0; // Q of the decay, by the masses
    long double qUncertainty = 0;
    bool qKnown = false; // fission and modes without masses release no counted Q
};

struct ChainMember {
    std::size_t state = kFissionSink; // row in NuclideStates(), or the fission sink
    long double decayConstant = 0;    // 1/s; 0 for an end
    long double decayConstantUncertainty = 0;
    HalfLifeRule halfLife = HalfLifeRule::Stable;
    std::vector<ChainLink> links;
};

// A branching the user types, replacing NUBASE's for that mode: the share
// of the parent's decays (a fraction) that its mode feeds to `daughter`;
// the branch of the same mode to its other state keeps the rest.
struct UserBranching {
    std::size_t parent = 0;
    std::string mode;
    std::size_t daughter = 0;
    long double share = 0;
};

// Every descendant of the starting states, in an order where each member
// comes after all that feed it. A branch that would close a loop is
// dropped and said in `notes`.
struct DecayChain {
    std::vector<ChainMember> members;
    std::vector<std::size_t> starts; // member index of each starting state
    std::vector<std::string> notes;  // English; messages for the user
};

// Raises std::invalid_argument for a user's branching outside 0 … 100 %
// or for a mode the parent does not have.
DecayChain BuildDecayChain(const std::vector<std::size_t>& startStates,
                           const std::vector<UserBranching>& typed = {});

// The member's half-life rule read from its state.
HalfLifeRule HalfLifeRuleOf(std::size_t stateRow);
// ln 2 over the half-life, 1/s; 0 where the state does not decay.
long double DecayConstantOf(std::size_t stateRow);

} // namespace nuklidor
