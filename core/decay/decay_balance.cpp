/*
 * Turns a sample into figures over time. ChainOfSample gathers the sample's distinct states into a
 * decay chain, and InitialAtoms puts the sample's atoms on the chain's members.
 * EvaluateSampleAtTimes solves the chain once for all times with AtomsAtTimes, then derives each
 * member's mass, moles, activity and decays so far, along with totals of energy and power. When
 * uncertainty is asked for, each decay constant and branching is nudged in turn and the chain is
 * solved again. SeriesEnergyMeV and PairsOf read only the chain's constants.
 */
#include "decay_balance.h"

#include "decay_solver.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace nuklidor {

namespace {

constexpr long double kJoulesPerKeV = 1.602176634e-16L;
// A parent lives this many times longer than its daughter: secular.
constexpr long double kSecularRatio = 1e3L;

// Links of these two modes are also summed apart by FiguresOf into the alpha-and-transition energy
// and power.
bool AlphaOrTransition(const ChainLink& link) {
    return link.branch.mode == "A" || link.branch.mode == "IT";
}

// Decays so far of each member: what came in less what is left, the roots'
// from expm1 so that small times keep their digits.
std::vector<long double> DecaysSoFar(const DecayChain& chain,
                                     const std::vector<long double>& initial,
                                     const std::vector<long double>& atoms, long double seconds) {
    const std::size_t n = chain.members.size();
    std::vector<long double> in(initial), decays(n, 0.0L);
    std::vector<bool> fed(n, false);
    // A member that any link leads to counts its decays from what came in; only unfed members use
    // the closed form.
    for (std::size_t i = 0; i < n; ++i)
        for (const ChainLink& link : chain.members[i].links)
            fed[link.to] = true;
    // in[i] is complete when member i is reached only where every link leads to a later member;
    // the loop takes that order as given.
    for (std::size_t i = 0; i < n; ++i) {
        const ChainMember& m = chain.members[i];
        // For a root the count is N0(1 - e^-λt), taken through expm1: with λt = 1e-12, 1 - exp
        // would cancel to a few digits. Fed members are clamped at zero, so a solved count above
        // what came in cannot give negative decays.
        decays[i] = fed[i] ? std::max(0.0L, in[i] - atoms[i])
                           : -initial[i] * std::expm1(-m.decayConstant * seconds);
        // A stable member never decays, so it passes nothing on through its links.
        if (m.decayConstant == 0)
            decays[i] = 0;
        for (const ChainLink& link : m.links)
            in[link.to] += decays[i] * link.branch.share;
    }
    return decays;
}

// Activity and power for a set of atoms.
struct Rates {
    long double becquerels = 0, watts = 0;
};
Rates RatesOf(const DecayChain& chain, const std::vector<long double>& atoms) {
    Rates rates;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const ChainMember& m = chain.members[i];
        const long double activity = atoms[i] * m.decayConstant;
        rates.becquerels += activity;
        for (const ChainLink& link : m.links)
            rates.watts += activity * link.branch.share * link.qKeV * kJoulesPerKeV;
    }
    return rates;
}

// First order: each half-life and branching moved by its uncertainty, the
// chain solved again at every time for each.
void AddUncertainty(const DecayChain& chain, const std::vector<long double>& initial,
                    std::vector<SampleFigures>& all) {
    const std::size_t n = chain.members.size();
    const std::size_t count = all.size();
    std::vector<std::vector<long double>> atomsVar(count, std::vector<long double>(n, 0.0L));
    std::vector<std::vector<long double>> activityVar = atomsVar;
    std::vector<long double> totalVar(count, 0.0L), wattsVar(count, 0.0L);
    std::vector<long double> seconds;
    for (const SampleFigures& f : all)
        seconds.push_back(f.seconds);
    // Compares a nudged solve with the unnudged figures at the same time and scales by 1 / kStep
    // to give derivative times uncertainty. The squares are summed, which treats the inputs as
    // uncorrelated.
    const auto account = [&](const DecayChain& moved, long double scale) {
        const auto atomsAt = AtomsAtTimes(moved, initial, seconds);
        for (std::size_t t = 0; t < count; ++t) {
            const SampleFigures& figures = all[t];
            for (std::size_t i = 0; i < n; ++i) {
                const long double dN = (atomsAt[t][i] - figures.members[i].atoms) * scale;
                const long double dA = (atomsAt[t][i] * moved.members[i].decayConstant -
                                        figures.members[i].becquerels) *
                                       scale;
                atomsVar[t][i] += dN * dN;
                activityVar[t][i] += dA * dA;
            }
            const Rates rates = RatesOf(moved, atomsAt[t]);
            totalVar[t] += std::pow((rates.becquerels - figures.becquerels) * scale, 2.0L);
            wattsVar[t] += std::pow((rates.watts - figures.watts) * scale, 2.0L);
        }
    };
    // A small step, scaled up: the derivative times the uncertainty.
    constexpr long double kStep = 1e-4L;
    // E.g. λ = 1e-3 with uncertainty 2e-5 is solved again with 1e-3 + 2e-9, and each change is
    // multiplied by 1e4.
    for (std::size_t j = 0; j < n; ++j) {
        const ChainMember& m = chain.members[j];
        if (m.decayConstantUncertainty > 0) {
            DecayChain moved = chain;
            moved.members[j].decayConstant += m.decayConstantUncertainty * kStep;
            account(moved, 1 / kStep);
        }
        for (std::size_t k = 0; k < m.links.size(); ++k) {
            // A lone branch has nothing to trade against, so it is not varied.
            if (m.links[k].branch.shareUncertainty <= 0 || m.links.size() < 2)
                continue;
            // More to this branch is less to the others, in proportion.
            DecayChain moved = chain;
            // The nudged share rises by delta and each other share shrinks by delta / rest of
            // itself, so the total stays the same: 0.6 and 0.4 with uncertainty 0.01 become
            // 0.600001 and 0.399999.
            const long double delta = m.links[k].branch.shareUncertainty * kStep;
            const long double rest = 1 - m.links[k].branch.share;
            for (std::size_t other = 0; other < m.links.size(); ++other)
                moved.members[j].links[other].branch.share *=
                    other == k ? 1 + delta / m.links[k].branch.share
                               : (rest > 0 ? 1 - delta / rest : 1);
            account(moved, 1 / kStep);
        }
    }
    for (std::size_t t = 0; t < count; ++t) {
        // Figures at zero or negative times are not given uncertainties.
        if (all[t].seconds <= 0)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            all[t].members[i].atomsUncertainty = std::sqrt(atomsVar[t][i]);
            all[t].members[i].becquerelsUncertainty = std::sqrt(activityVar[t][i]);
        }
        all[t].becquerelsUncertainty = std::sqrt(totalVar[t]);
        all[t].wattsUncertainty = std::sqrt(wattsVar[t]);
    }
}

SampleFigures FiguresOf(const DecayChain& chain, const std::vector<long double>& initial,
                        const std::vector<long double>& atoms, long double seconds) {
    SampleFigures figures;
    figures.seconds = seconds;
    const std::vector<long double> decays = DecaysSoFar(chain, initial, atoms, seconds);
    long double startGrams = 0;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const ChainMember& m = chain.members[i];
        MemberFigures f;
        f.member = i;
        f.atoms = atoms[i];
        // The fission sink member is left out of the grams and of the starting mass that
        // wattsPerKilogram divides by.
        if (m.state != kFissionSink) {
            f.grams = atoms[i] * GramsPerAtom(m.state);
            startGrams += initial[i] * GramsPerAtom(m.state);
        }
        f.moles = atoms[i] / kAtomsPerMole;
        f.becquerels = atoms[i] * m.decayConstant;
        f.curies = f.becquerels / kBecquerelsPerCurie;
        f.decays = decays[i];
        figures.becquerels += f.becquerels;
        // Each link's energy per decay is share x Q: times the decays so far it gives energy
        // released, and times the activity it gives power.
        for (const ChainLink& link : m.links) {
            const long double joules = link.branch.share * link.qKeV * kJoulesPerKeV;
            figures.energyJoules += decays[i] * joules;
            figures.watts += f.becquerels * joules;
            if (AlphaOrTransition(link)) {
                figures.alphaAndTransitionJoules += decays[i] * joules;
                figures.alphaAndTransitionWatts += f.becquerels * joules;
            }
        }
        figures.members.push_back(f);
    }
    for (MemberFigures& f : figures.members)
        f.activityShare = figures.becquerels > 0 ? f.becquerels / figures.becquerels : 0;
    figures.energyMeV = figures.energyJoules / kJoulesPerKeV / 1000;
    // Power is per kilogram of the starting mass, not of what is left, and is zero where nothing
    // with mass was present.
    figures.wattsPerKilogram = startGrams > 0 ? figures.watts / (startGrams / 1000) : 0;
    return figures;
}

} // namespace

DecayChain ChainOfSample(const std::vector<SampleEntry>& sample,
                         const std::vector<UserBranching>& typed) {
    std::vector<std::size_t> starts;
    // Each state is kept once, in order of first appearance.
    for (const SampleEntry& entry : sample)
        if (std::find(starts.begin(), starts.end(), entry.state) == starts.end())
            starts.push_back(entry.state);
    return BuildDecayChain(starts, typed);
}

std::vector<long double> InitialAtoms(const DecayChain& chain,
                                      const std::vector<SampleEntry>& sample) {
    std::vector<long double> atoms(chain.members.size(), 0.0L);
    // Entries of the same state add up: two entries of 1e20 atoms give the member 2e20.
    for (const SampleEntry& entry : sample)
        for (std::size_t i = 0; i < chain.members.size(); ++i)
            if (chain.members[i].state == entry.state)
                atoms[i] += entry.atoms;
    return atoms;
}

std::vector<SampleFigures> EvaluateSampleAtTimes(const DecayChain& chain,
                                                 const std::vector<long double>& initial,
                                                 const std::vector<long double>& seconds,
                                                 bool withUncertainty) {
    const auto atoms = AtomsAtTimes(chain, initial, seconds);
    std::vector<SampleFigures> all;
    for (std::size_t t = 0; t < seconds.size(); ++t)
        all.push_back(FiguresOf(chain, initial, atoms[t], seconds[t]));
    if (withUncertainty)
        AddUncertainty(chain, initial, all);
    return all;
}

SampleFigures EvaluateSample(const DecayChain& chain, const std::vector<long double>& initial,
                             long double seconds, bool withUncertainty) {
    return EvaluateSampleAtTimes(chain, initial, {seconds}, withUncertainty).front();
}

long double SeriesEnergyMeV(const DecayChain& chain, std::size_t start) {
    // visits counts the atoms passing through each member per starting atom, carried forward along
    // links. E.g. A to B (share 1, 5000 keV), then B splitting 0.6 at 100 keV and 0.4 at 200 keV,
    // gives 5000 + 60 + 80 = 5140 keV, or 5.14 MeV.
    std::vector<long double> visits(chain.members.size(), 0.0L);
    visits[start] = 1;
    long double keV = 0;
    for (std::size_t i = 0; i < chain.members.size(); ++i) {
        const ChainMember& m = chain.members[i];
        if (m.decayConstant == 0)
            continue;
        for (const ChainLink& link : m.links) {
            visits[link.to] += visits[i] * link.branch.share;
            keV += visits[i] * link.branch.share * link.qKeV;
        }
    }
    return keV / 1000;
}

std::vector<PairFigures> PairsOf(const DecayChain& chain) {
    std::vector<PairFigures> pairs;
    for (std::size_t p = 0; p < chain.members.size(); ++p) {
        const long double l1 = chain.members[p].decayConstant;
        for (const ChainLink& link : chain.members[p].links) {
            const long double l2 = chain.members[link.to].decayConstant;
            // A stable parent or daughter, or the fission sink as daughter, has no activity curve
            // to compare.
            if (l1 <= 0 || l2 <= 0 || chain.members[link.to].state == kFissionSink)
                continue;
            PairFigures pair{p, link.to};
            // This is the time of the daughter's greatest activity from a pure parent, with the
            // limit 1/l1 when the constants are equal. l1 = 1e-3 and l2 = 1e-2 give ln 10 / 9e-3 ≈
            // 256 s.
            pair.peakSeconds = l1 == l2 ? 1 / l1 : std::log(l2 / l1) / (l2 - l1);
            // Only a faster daughter reaches equilibrium; otherwise kind, ratio and seconds99 keep
            // their defaults.
            if (l2 > l1) {
                pair.kind = l2 > kSecularRatio * l1 ? Equilibrium::Secular : Equilibrium::Transient;
                // The settled daughter-to-parent activity ratio is 1e-2 / 9e-3 ≈ 1.11 in the
                // example. It is transient there, because 1e-2 is only ten times 1e-3.
                pair.ratio = link.branch.share * l2 / (l2 - l1);
                // This is the time for e^-(l2-l1)t to fall to 1%, when the ratio reaches 99% of
                // its final value: ln 100 / 9e-3 ≈ 512 s.
                pair.seconds99 = std::log(100.0L) / (l2 - l1);
            }
            pairs.push_back(pair);
        }
    }
    return pairs;
}

} // namespace nuklidor
