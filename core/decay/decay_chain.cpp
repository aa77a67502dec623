/*
 * Builds the decay chain from the starting states. Every reachable state is gathered with its
 * NUBASE branches and typed branchings, then ordered so atoms flow only forward. Each becomes a
 * member with a decay constant and links that carry Q values. ApplyTyped rewrites a state's
 * branches before its daughters are queued. SetEnergy fills each link's Q once member indices are
 * known.
 */
#include "decay_chain.h"

#include "concise_uncertainty.h"
#include "decay_mode_energies.h"
#include "decimal_text.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lifetimes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace nuklidor {

namespace {

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

struct HalfLifeFigure {
    HalfLifeRule rule = HalfLifeRule::Unknown;
    long double seconds = 0;
    long double uncertainty = 0;
};

HalfLifeFigure ReadHalfLife(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    std::string_view text = state.HalfLife();
    if (text == "stbl")
        return {HalfLifeRule::Stable, 0, 0};
    HalfLifeRule rule = HalfLifeRule::Measured;
    // A leading '<', '>' or '~' marks a bound taken at its figure. A trailing '#' marks an
    // estimate unless the figure is already a bound.
    if (!text.empty() && (text.front() == '<' || text.front() == '>' || text.front() == '~')) {
        rule = HalfLifeRule::Bound;
        text.remove_prefix(1);
    }
    if (text.ends_with('#')) {
        rule = rule == HalfLifeRule::Bound ? rule : HalfLifeRule::Estimated;
        text.remove_suffix(1);
    }
    const std::optional<Decimal> value = ParseDecimal(text);
    // A figure that does not parse, is not positive, or has no time unit leaves the state Unknown,
    // with λ 0.
    if (!value || !IsTimeUnit(state.HalfLifeUnit()) || DecimalValue(*value) <= 0)
        return {HalfLifeRule::Unknown, 0, 0};
    const long double unit = TimeUnitSeconds(state.HalfLifeUnit());
    // A bound in the uncertainty's column ("<30ns" written there) is no spread.
    const std::optional<Decimal> spread = PrintedUncertainty(text, state.HalfLifeUncertainty());
    if (!spread && !state.HalfLifeUncertainty().empty() && rule == HalfLifeRule::Measured)
        rule = HalfLifeRule::Bound;
    return {rule, DecimalValue(*value) * unit, spread ? DecimalValue(*spread) * unit : 0};
}

ChainMember MemberOf(std::size_t stateRow) {
    ChainMember member;
    member.state = stateRow;
    const HalfLifeFigure half = ReadHalfLife(stateRow);
    member.halfLife = half.rule;
    if (half.seconds > 0) {
        // To first order, σλ/λ = σT/T. T = 10 s ± 0.1 s gives λ ≈ 0.0693/s ± 0.000693/s.
        member.decayConstant = kLn2 / half.seconds;
        member.decayConstantUncertainty = member.decayConstant * half.uncertainty / half.seconds;
    }
    return member;
}

long double ExcitationKeV(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    if (state.IsGround() || !state.excitation.Present())
        return 0;
    return DecimalValue(Exact(state.excitation).value);
}

void SetEnergy(std::size_t parent, ChainLink& link) {
    if (link.branch.daughter == kFissionSink)
        return;
    // An isomeric transition releases the drop in excitation: from a 140 keV isomer to ground, Q
    // is 140 keV.
    if (link.branch.mode == "IT") {
        link.qKeV = ExcitationKeV(parent) - ExcitationKeV(link.branch.daughter);
        link.qKnown = true;
        return;
    }
    const std::optional<ModeEnergy> energy = ModeEnergyOf(parent, link.branch.mode);
    // A mode with no energy by the masses leaves qKnown false, so its decays add no energy.
    if (!energy)
        return;
    const long double value = DecimalValue(energy->figure.value);
    // A figure marked as a separation enters with its sign turned. Feeding an excited daughter
    // lowers Q by that state's excitation.
    link.qKeV = (energy->separation ? -value : value) - ExcitationKeV(link.branch.daughter);
    link.qUncertainty = DecimalValue(energy->figure.uncertainty);
    link.qKnown = true;
}

void ApplyTyped(std::size_t state, std::vector<DecayBranch>& branches,
                const std::vector<UserBranching>& typed) {
    for (const UserBranching& user : typed) {
        if (user.parent != state)
            continue;
        if (!(user.share >= 0 && user.share <= 1))
            throw std::invalid_argument("a branching must lie between 0 and 100 %");
        long double modeTotal = 0;
        for (const DecayBranch& b : branches)
            if (b.mode == user.mode)
                modeTotal += b.share;
        if (modeTotal <= 0)
            throw std::invalid_argument("the parent has no such decay mode");
        // The 1e-12 tolerance lets a share typed as the mode's whole total pass despite rounding.
        if (user.share > modeTotal * (1 + 1e-12L))
            throw std::invalid_argument("the branching is more than its mode's share");
        std::vector<BranchRule> rules{BranchRule::UserTyped};
        // The mode's other branches share what the user's leaves.
        const long double rest = modeTotal - user.share;
        long double others = 0;
        for (const DecayBranch& b : branches)
            if (b.mode == user.mode && b.daughter != user.daughter)
                others += b.share;
        std::erase_if(branches, [&](const DecayBranch& b) {
            return b.mode == user.mode && b.daughter == user.daughter;
        });
        // Suppose the mode's branches are 0.88 to an isomer and 0.12 to ground. Typing 0.877 for
        // the isomer leaves a rest of 0.123, so the ground branch becomes 0.12 × 0.123 / 0.12 =
        // 0.123.
        for (DecayBranch& b : branches)
            if (b.mode == user.mode) {
                b.share = others > 0 ? b.share * rest / others : 0;
                b.rules.push_back(BranchRule::UserTyped);
            }
        if (others <= 0 && rest > 0) {
            // The mode led to one state only: the rest goes to the other of ground and isomer.
            for (const DecayBranch& b : BranchesOfState(state))
                if (b.mode == user.mode && b.daughter != user.daughter)
                    branches.push_back({b.mode, b.daughter, rest, 0, {BranchRule::UserTyped}});
        }
        branches.push_back({user.mode, user.daughter, user.share, 0, rules});
    }
    // Branches typed or scaled to zero are dropped, so no link carries nothing.
    std::erase_if(branches, [](const DecayBranch& b) { return b.share <= 0; });
}

} // namespace

HalfLifeRule HalfLifeRuleOf(std::size_t stateRow) {
    return ReadHalfLife(stateRow).rule;
}

long double DecayConstantOf(std::size_t stateRow) {
    return MemberOf(stateRow).decayConstant;
}

DecayChain BuildDecayChain(const std::vector<std::size_t>& startStates,
                           const std::vector<UserBranching>& typed) {
    DecayChain chain;
    // Gather every state reachable, with its branches.
    std::map<std::size_t, std::vector<DecayBranch>> branchesOf;
    std::vector<std::size_t> pending(startStates.begin(), startStates.end());
    bool fission = false;
    while (!pending.empty()) {
        const std::size_t state = pending.back();
        pending.pop_back();
        // The map keyed by state doubles as the visited set, so a state reached by several paths
        // is read once.
        if (branchesOf.contains(state))
            continue;
        std::vector<DecayBranch> branches;
        // A state with λ 0 gets no NUBASE branches. A branching typed for it still reaches
        // ApplyTyped, which throws for want of a mode total.
        if (MemberOf(state).decayConstant > 0)
            branches = BranchesOfState(state);
        ApplyTyped(state, branches, typed);
        for (const DecayBranch& b : branches) {
            if (b.daughter == kFissionSink)
                fission = true;
            else
                pending.push_back(b.daughter);
        }
        branchesOf.emplace(state, std::move(branches));
    }

    // Order them so atoms flow forward: depth-first, a branch back to a
    // state still open would close a loop and is dropped.
    std::vector<std::size_t> order;
    std::map<std::size_t, int> mark; // 1 open, 2 done
    // Post-order depth-first search appends a state after all its daughters, so the reversed list
    // puts every parent first. A daughter still marked open is on the current path.
    const auto visit = [&](auto&& self, std::size_t state) -> void {
        mark[state] = 1;
        auto& branches = branchesOf[state];
        for (auto it = branches.begin(); it != branches.end();) {
            if (it->daughter != kFissionSink && mark[it->daughter] == 1) {
                chain.notes.push_back("a loop in the data was broken at the " + it->mode +
                                      " branch of state row " + std::to_string(state));
                it = branches.erase(it);
                continue;
            }
            if (it->daughter != kFissionSink && mark[it->daughter] == 0)
                self(self, it->daughter);
            ++it;
        }
        mark[state] = 2;
        order.push_back(state);
    };
    for (std::size_t start : startStates)
        if (mark[start] == 0)
            visit(visit, start);
    std::reverse(order.begin(), order.end());

    std::map<std::size_t, std::size_t> indexOf;
    for (std::size_t state : order) {
        indexOf[state] = chain.members.size();
        chain.members.push_back(MemberOf(state));
        // A state left with no branches, given none or stripped of zeros and loops, becomes an end
        // with λ 0, so its atoms are not drained to nowhere.
        if (branchesOf[state].empty())
            chain.members.back().decayConstant = 0;
    }
    // The sink takes the index after the last ordered member. It is added only when a branch leads
    // to fission or to a missing daughter, and it is stable so its atoms gather there.
    const std::size_t sink = chain.members.size();
    if (fission) {
        ChainMember end;
        end.halfLife = HalfLifeRule::Stable;
        chain.members.push_back(end);
    }
    for (std::size_t state : order) {
        ChainMember& member = chain.members[indexOf[state]];
        for (const DecayBranch& b : branchesOf[state]) {
            ChainLink link{b, b.daughter == kFissionSink ? sink : indexOf[b.daughter]};
            SetEnergy(state, link);
            member.links.push_back(std::move(link));
        }
    }
    for (std::size_t start : startStates)
        chain.starts.push_back(indexOf[start]);
    return chain;
}

} // namespace nuklidor
