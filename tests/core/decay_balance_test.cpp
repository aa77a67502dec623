#include "decay_balance.h"
#include "nuclide_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nuklidor {
namespace {

constexpr long double kYear = 31556926.08L;

bool Close(long double got, long double want, long double relative) {
    return std::fabs(got - want) <= relative * std::fabs(want);
}

std::size_t Member(const DecayChain& chain, const char* name) {
    const std::size_t state = LookUpNuclide(name).namedState.value_or(0);
    for (std::size_t i = 0; i < chain.members.size(); ++i)
        if (chain.members[i].state == state)
            return i;
    ADD_FAILURE() << name << " not in the chain";
    return 0;
}

// Reference figures computed apart with mpmath from NUBASE2020's half-lives
// and AME2020's masses.
TEST(DecayBalance, CobaltSourceNowAndAfterFiveYears) {
    const auto sample = ReadSample("Co-60 1 g");
    const DecayChain chain = ChainOfSample(sample);
    const auto initial = InitialAtoms(chain, sample);
    const SampleFigures now = EvaluateSample(chain, initial, 0);
    const SampleFigures later = EvaluateSample(chain, initial, 5 * kYear);
    EXPECT_TRUE(Close(now.becquerels, 41868150051729.502L, 1e-15L));
    EXPECT_TRUE(Close(later.becquerels, 21694638517925.419L, 1e-13L));
    // At t = 0 the sample is as typed.
    EXPECT_TRUE(Close(now.members[Member(chain, "Co-60")].grams, 1, 1e-18L));
    EXPECT_EQ(now.energyJoules, 0);
    // Q(β⁻) of ⁶⁰Co is 2822.8058 keV: each decay so far releases it.
    const long double decays = later.members[Member(chain, "Co-60")].decays;
    EXPECT_TRUE(Close(later.energyMeV, decays * 2.8228058L, 1e-12L));
    EXPECT_TRUE(Close(later.watts, later.becquerels * 2822.8058L * 1.602176634e-16L, 1e-12L));
    // 0.0006 y of 5.2714 y is the activity's relative uncertainty times λt.
    const long double lt = 0.693147180559945309L * 5 / 5.2714L;
    EXPECT_TRUE(Close(later.becquerelsUncertainty / later.becquerels,
                      std::fabs(1 - lt) * 0.0006L / 5.2714L, 1e-3L));
}

// ²²⁶Ra with its daughters: after a few months every short-lived member
// down to ²¹⁰Pb has the activity of ²²⁶Ra, ²²²Rn's among them.
TEST(DecayBalance, RadiumAndRadonInEquilibrium) {
    const auto sample = ReadSample("Ra-226 1 g");
    const DecayChain chain = ChainOfSample(sample);
    const SampleFigures f = EvaluateSample(chain, InitialAtoms(chain, sample), 0.5L * kYear);
    const long double radium = f.members[Member(chain, "Ra-226")].becquerels;
    EXPECT_TRUE(Close(radium, 3.66e10L, 0.01L)); // the curie's origin
    EXPECT_TRUE(Close(f.members[Member(chain, "Rn-222")].becquerels, radium, 1e-3L));
    const auto pairs = PairsOf(chain);
    bool found = false;
    for (const PairFigures& pair : pairs)
        if (pair.parent == Member(chain, "Ra-226") && pair.daughter == Member(chain, "Rn-222")) {
            found = true;
            EXPECT_EQ(pair.kind, Equilibrium::Secular);
            EXPECT_TRUE(Close(pair.seconds99,
                              std::log(100.0L) / (0.693147180559945L / (3.8215L * 86400)), 1e-5L));
        }
    EXPECT_TRUE(found);
}

TEST(DecayBalance, NaturalSeriesTotalEnergy) {
    struct Case {
        const char* start;
        long double megaElectronVolts;
    };
    for (const Case& c : {Case{"U-238", 51.70L}, Case{"U-235", 46.40L}, Case{"Th-232", 42.65L}}) {
        const auto sample = ReadSample(std::string(c.start) + " 1 atoms");
        const DecayChain chain = ChainOfSample(sample);
        EXPECT_TRUE(Close(SeriesEnergyMeV(chain, chain.starts[0]), c.megaElectronVolts, 2e-3L))
            << c.start << " " << static_cast<double>(SeriesEnergyMeV(chain, chain.starts[0]));
    }
}

// ²³⁸U after a day: ²⁰⁶Pb is there in a tiny number (by the cluster decays
// of ²³⁴U through ²⁰⁶Hg; its digits are checked against mpmath with every
// chain), neither 0 nor rounding noise of the gram's 2.5×10²¹ atoms.
TEST(DecayBalance, UraniumSeriesAfterADayKeepsItsSmallestMembers) {
    const auto sample = ReadSample("U-238 1 g");
    const DecayChain chain = ChainOfSample(sample);
    const SampleFigures f = EvaluateSample(chain, InitialAtoms(chain, sample), 86400, false);
    const long double lead = f.members[Member(chain, "Pb-206")].atoms;
    EXPECT_GT(lead, 0);
    EXPECT_LT(lead, 1e-10L);
    long double total = 0;
    for (const MemberFigures& m : f.members) {
        EXPECT_GE(m.atoms, 0);
        total += m.atoms;
    }
    EXPECT_TRUE(Close(total, InitialAtoms(chain, sample)[chain.starts[0]], 1e-16L));
}

} // namespace
} // namespace nuklidor
