#pragma once

#include "decay_chain.h"
#include "decay_input.h"

#include <cstddef>
#include <vector>

namespace nuklidor {

// The figures of one member at one time. Uncertainties are first-order,
// from the half-lives and branchings of NUBASE2020.
struct MemberFigures {
    std::size_t member = 0;
    long double atoms = 0, atomsUncertainty = 0;
    long double grams = 0, moles = 0;
    long double becquerels = 0, becquerelsUncertainty = 0;
    long double curies = 0;
    long double activityShare = 0; // of the sample's total activity
    long double decays = 0;        // decays of this member so far
};

// The sample at one time. Energies from the decays' Q values by the masses
// (AME2020): a β decay's Q includes what its neutrinos carry away, so the
// heat deposited is less; α decays and isomeric transitions are given
// apart, all of their energy staying in matter.
struct SampleFigures {
    long double seconds = 0;
    std::vector<MemberFigures> members;
    long double becquerels = 0, becquerelsUncertainty = 0;
    long double energyJoules = 0, energyMeV = 0;
    long double alphaAndTransitionJoules = 0;
    long double watts = 0, wattsUncertainty = 0;
    long double alphaAndTransitionWatts = 0;
    long double wattsPerKilogram = 0; // of the sample's mass at t = 0
};

// The chain of a typed sample, every entry a start.
DecayChain ChainOfSample(const std::vector<SampleEntry>& sample,
                         const std::vector<UserBranching>& typed = {});
std::vector<long double> InitialAtoms(const DecayChain& chain,
                                      const std::vector<SampleEntry>& sample);

SampleFigures EvaluateSample(const DecayChain& chain, const std::vector<long double>& initial,
                             long double seconds, bool withUncertainty = true);
// The same at many times, the chain's exponential built once.
std::vector<SampleFigures> EvaluateSampleAtTimes(const DecayChain& chain,
                                                 const std::vector<long double>& initial,
                                                 const std::vector<long double>& seconds,
                                                 bool withUncertainty = true);

// The energy one atom of a member releases with all it becomes, MeV: Q of
// each decay weighted by how often it happens on the way to the ends.
long double SeriesEnergyMeV(const DecayChain& chain, std::size_t start);

// A parent and a daughter it feeds: their equilibrium.
enum class Equilibrium { Secular, Transient, None };
struct PairFigures {
    std::size_t parent = 0, daughter = 0;
    Equilibrium kind = Equilibrium::None;
    long double peakSeconds = 0; // the daughter's greatest activity from the parent alone
    long double ratio = 0;       // daughter's activity over the parent's, in equilibrium
    long double seconds99 = 0;   // to reach 99 % of that ratio
};
std::vector<PairFigures> PairsOf(const DecayChain& chain);

} // namespace nuklidor
