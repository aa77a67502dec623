#pragma once

#include "decay_chain.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace nuklidor {

// The citation every decay figure carries.
std::string DecaySourceText(bool chinese);

// "²³⁸U", "⁹⁹ᵐTc", or the sink: "裂变（碎片不追踪）", "fission (fragments not followed)".
std::string MemberName(const ChainMember& member, bool chinese);

// A figure in concise notation with a power of ten: "2.5297(12)×10²¹";
// without an uncertainty, `digits` significant digits. Minus as U+2212.
std::string DecayFigure(long double value, long double uncertainty = 0, int digits = 6);

// A time as typed back: "1 d = 8.64×10⁴ s".
std::string SecondsText(long double seconds);

// How many branches of the chain each rule shaped, by BranchRule, and how
// many members' half-lives each HalfLifeRule.
std::array<int, kBranchRuleCount> BranchRuleCounts(const DecayChain& chain);

// What the user should know of this chain: where NUBASE2020 does not say
// which state of a daughter a decay feeds, half-lives it does not give,
// fission's sink, the neutrinos' share of β decays' Q, loops broken.
std::vector<std::string> DecayNotes(const DecayChain& chain, bool chinese);

// The mode as a label on an arrow: "β⁻ 99.84 % (T½ 1.159 m)".
std::string LinkLabel(const ChainMember& parent, const ChainLink& link, bool chinese);

} // namespace nuklidor
