/*
 * Checks decay chains built from the nuclide table and the atom counts the solver gives along
 * them. The cases cover branch shares after NUBASE's intensity rules, a typed isomer feeding that
 * replaces the file's, Q summed down natural series, and Bateman solutions against closed forms
 * and conservation of atoms. Helpers map a name to its state row, find that row among a chain's
 * members, sum the link shares between two members, and seed one atom at the first start. Each
 * test builds its chain with BuildDecayChain and then reads its links or passes it to AtomsAt.
 */
#include "decay_chain.h"
#include "decay_solver.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nuklidor {
namespace {

// ln 2 to more digits than a long double holds, so λ = ln 2 / T½ keeps full precision.
constexpr long double kLn2 = 0.693147180559945309417L;
// All times are in seconds; the year is 365.2422 days, so 5 y is 157784630.4 s.
constexpr long double kHour = 3600, kDay = 86400, kYear = 365.2422L * 86400;

// EXPECT_NEAR would round to double first.
::testing::AssertionResult Near(long double got, long double want, long double tolerance) {
    // The tolerance is absolute and compared in long double. std::to_string prints six decimals,
    // so a small miss can show two equal-looking numbers.
    if (std::fabs(got - want) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::to_string(got) << " against " << std::to_string(want);
}

// A name that resolves to no state records a non-fatal failure and returns row 0, so the test goes
// on and reports further mismatches.
std::size_t State(const std::string& name) {
    const auto found = LookUpNuclide(name);
    EXPECT_TRUE(found.namedState.has_value()) << name;
    return found.namedState.value_or(0);
}

// The returned index is what ChainLink::to holds. When the state is absent, the test is failed and
// index 0 is returned, so results after that failure mean nothing.
std::size_t MemberOf(const DecayChain& chain, std::size_t state) {
    for (std::size_t i = 0; i < chain.members.size(); ++i)
        if (chain.members[i].state == state)
            return i;
    ADD_FAILURE() << "state row " << state << " not in the chain";
    return 0;
}

// More than one link may reach the same member, so shares are summed rather than the first taken.
// The result is 0 when no link reaches it.
long double ShareTo(const DecayChain& chain, const std::string& from, const std::string& to) {
    const ChainMember& parent = chain.members[MemberOf(chain, State(from))];
    const std::size_t target = MemberOf(chain, State(to));
    long double share = 0;
    for (const ChainLink& link : parent.links)
        if (link.to == target)
            share += link.branch.share;
    return share;
}

// One atom at the first start and none elsewhere, so AtomsAt returns fractions that should total
// 1.
std::vector<long double> OneAtomOf(const DecayChain& chain) {
    std::vector<long double> atoms(chain.members.size(), 0.0L);
    atoms[chain.starts[0]] = 1;
    return atoms;
}

// The shares NUBASE2020's lines give once the rules are applied.
TEST(DecayBranches, RulesOnTheLinesThatNeedThem) {
    struct Case {
        const char *start, *from, *to;
        long double share;
        const char* rule;
    };
    // Ge-60's two expected shares, 1/1.07 and 0.07/1.07, add to 1. N-17's 0.951 and 0.048975 leave
    // 0.000025 for β⁻α. Bi-212's three shares add to exactly 1.
    const Case cases[] = {
        {"Ge-60", "Ge-60", "Zn-59", 1 / 1.07L, "B+=100;B+p~100;B+2p<14: scaled to β⁺"},
        {"Ge-60", "Ge-60", "Cu-58", 0.07L / 1.07L, "β⁺2p at half its bound, scaled"},
        {"Pa-234m", "Pa-234m", "U-234", 1 - 0.0016L, "B-~100;IT=0.16: β⁻ takes the rest"},
        {"Pa-234m", "Pa-234m", "Pa-234", 0.0016L, "IT as written"},
        {"N-17", "N-17", "O-16", 0.951L, "β⁻n as written"},
        {"N-17", "N-17", "O-17", 0.048975L, "β⁻ keeps what β⁻n and β⁻α leave"},
        {"Ra-226", "Ra-226", "Pb-212", 2.6e-11L, "¹⁴C cluster"},
        {"Ra-226", "Ra-226", "Rn-222", 1 - 2.6e-11L, "α with 2β⁻ '?' given nothing"},
        {"Bi-212", "Bi-212", "Po-212", 0.64046L, "β⁻ less β⁻α~0.014"},
        {"Bi-212", "Bi-212", "Pb-208", 0.00014L, "β⁻α"},
        {"Bi-212", "Bi-212", "Tl-208", 0.3594L, "α"},
    };
    for (const Case& c : cases) {
        const DecayChain chain = BuildDecayChain({State(c.start)});
        // Relative 1e-9 plus 1e-15 absolute, so even the 2.6e-11 cluster share is judged at its
        // own scale.
        EXPECT_TRUE(Near(ShareTo(chain, c.from, c.to), c.share, 1e-9L * c.share + 1e-15L))
            << c.from << " → " << c.to << ": " << c.rule;
    }
}

TEST(DecayBranches, TypedFeedingOfAnIsomerReplacesTheFileAndMustBeAShare) {
    const std::size_t mo = State("Mo-99");
    const std::size_t tcm = State("Tc-99m");
    // The fourth field is the share of Mo-99's β⁻ decays fed to Tc-99m; the ground state is
    // expected to get 1 − 0.877 = 0.123.
    const DecayChain chain = BuildDecayChain({mo}, {{mo, "B-", tcm, 0.877L}});
    EXPECT_TRUE(Near(ShareTo(chain, "Mo-99", "Tc-99m"), 0.877L, 1e-15L));
    EXPECT_TRUE(Near(ShareTo(chain, "Mo-99", "Tc-99"), 0.123L, 1e-15L));
    for (long double bad : {1.2L, -0.1L, static_cast<long double>(NAN)})
        EXPECT_THROW(BuildDecayChain({mo}, {{mo, "B-", tcm, bad}}), std::invalid_argument)
            << static_cast<double>(bad);
    // An α entry cannot lead from Mo-99 to Tc-99m, so this feeding is expected to be refused too.
    EXPECT_THROW(BuildDecayChain({mo}, {{mo, "A", tcm, 0.5L}}), std::invalid_argument);
}

// Q along the strongest branches to the stable end equals the difference of
// the first and last mass excesses less the α particles'.
TEST(DecayChains, NaturalSeriesReleaseTheirMassDifference) {
    struct Case {
        const char *start, *end;
        // alphas is the number of α steps from start to end, whose He-4 mass excesses are
        // subtracted below.
        int alphas;
        long double megaElectronVolts;
    };
    const Case cases[] = {
        {"U-238", "Pb-206", 8, 51.7L},
        {"U-235", "Pb-207", 7, 46.4L},
        {"Th-232", "Pb-208", 6, 42.6L},
    };
    const std::size_t helium = State("He-4");
    for (const Case& c : cases) {
        const DecayChain chain = BuildDecayChain({State(c.start)});
        // Walk from the start, taking the largest share at each member (the first one on a tie),
        // until a member with no links, the stable end.
        std::size_t at = chain.starts[0];
        long double q = 0;
        while (!chain.members[at].links.empty()) {
            const ChainLink* strongest = &chain.members[at].links.front();
            for (const ChainLink& link : chain.members[at].links)
                if (link.branch.share > strongest->branch.share)
                    strongest = &link;
            ASSERT_TRUE(strongest->qKnown) << c.start;
            q += strongest->qKeV;
            at = strongest->to;
        }
        EXPECT_EQ(chain.members[at].state, State(c.end));
        // The path's total Q should equal Δ(start) − Δ(end) − n·Δ(He-4); for U-238 with 8 α that
        // is about 51.7 MeV.
        const long double masses = DecimalValue(StateMassExcess(State(c.start)).value) -
                                   DecimalValue(StateMassExcess(State(c.end)).value) -
                                   c.alphas * DecimalValue(StateMassExcess(helium).value);
        EXPECT_TRUE(Near(q, masses, 0.5L)) << c.start;
        EXPECT_TRUE(Near(q / 1000, c.megaElectronVolts, 0.05L)) << c.start;
    }
}

// Equal decay constants, where the textbook Bateman terms divide by zero:
// the limit is (λt)ᵏ/k! e^(−λt).
TEST(DecaySolver, EqualHalfLivesMeetTheAnalyticLimit) {
    const long double lambda = kLn2 / 0.9L;
    // Members 0 to 2 decay with the same λ (T½ = 0.9 s); member 3 is stable.
    const std::vector<long double> constants{lambda, lambda, lambda, 0};
    std::vector<std::vector<long double>> rates(4, std::vector<long double>(4, 0.0L));
    // rates[to][from]: each member feeds the next with the whole of its constant.
    rates[1][0] = rates[2][1] = rates[3][2] = lambda;
    // From 1e-12 s, where x = λt is tiny, to 100 s, where x ≈ 77 and e^(−x) ≈ 3.6e-34.
    for (long double t : {1e-12L, 1e-3L, 0.9L, 10.0L, 100.0L}) {
        const auto atoms = AtomsAt(constants, rates, {1, 0, 0, 0}, t);
        const long double x = lambda * t;
        // Comparing ratios to the closed form keeps the 1e-15 bound relative even where the counts
        // are tiny.
        EXPECT_TRUE(Near(atoms[1] / (x * std::exp(-x)), 1, 1e-15L)) << static_cast<double>(t);
        EXPECT_TRUE(Near(atoms[2] / (x * x / 2 * std::exp(-x)), 1, 1e-15L))
            << static_cast<double>(t);
        EXPECT_TRUE(Near(atoms[0] + atoms[1] + atoms[2] + atoms[3], 1, 1e-17L));
    }
    // At t = 0 the sample is as typed, to the last digit.
    EXPECT_EQ(AtomsAt(constants, rates, {0.1L, 3, 0, 7}, 0),
              (std::vector<long double>{0.1L, 3, 0, 7}));
}

// The daughter's greatest activity where d/dt of λ₂N₂ is zero:
// t = ln(λ₂/λ₁)/(λ₂ − λ₁).
TEST(DecaySolver, DaughtersPeakWhereTheFormulaSays) {
    struct Case {
        const char *parent, *daughter;
        long double parentHalfLife, daughterHalfLife;
    };
    const Case cases[] = {
        {"Bi-210", "Po-210", 5.012L * kDay, 138.376L * kDay},
        {"Mo-99", "Tc-99m", 65.924L * kHour, 6.0067L * kHour},
    };
    for (const Case& c : cases) {
        const std::size_t mo = State("Mo-99");
        // Mo-99 needs the typed 0.877 feeding to reach Tc-99m; Bi-210 uses the file's branches.
        const DecayChain chain = c.parent == std::string("Mo-99")
                                     ? BuildDecayChain({mo}, {{mo, "B-", State("Tc-99m"), 0.877L}})
                                     : BuildDecayChain({State(c.parent)});
        const std::size_t d = MemberOf(chain, State(c.daughter));
        // λ comes from the listed half-lives, not from the chain. For Mo-99/Tc-99m, λ₁ ≈
        // 0.010514/h and λ₂ ≈ 0.115396/h give a peak at 2.3956/0.10488 ≈ 22.8 h.
        const long double l1 = kLn2 / c.parentHalfLife, l2 = kLn2 / c.daughterHalfLife;
        const long double peak = std::log(l2 / l1) / (l2 - l1);
        const auto at = [&](long double t) { return AtomsAt(chain, OneAtomOf(chain), t)[d]; };
        // The daughter's atoms must exceed their values 1% before and 1% after the peak; with λ₂
        // fixed, atoms and activity peak together.
        EXPECT_GT(at(peak), at(peak * 0.99L)) << c.daughter;
        EXPECT_GT(at(peak), at(peak * 1.01L)) << c.daughter;
    }
}

// ⁹⁰Y comes into secular equilibrium with ⁹⁰Sr: equal activities within
// λ₂/(λ₂ − λ₁) after a month.
TEST(DecaySolver, StrontiumAndYttriumReachEquilibrium) {
    const DecayChain chain = BuildDecayChain({State("Sr-90")});
    const auto atoms = AtomsAt(chain, OneAtomOf(chain), 30 * kDay);
    const std::size_t sr = MemberOf(chain, State("Sr-90")), y = MemberOf(chain, State("Y-90"));
    // Activity ratio A_Y/A_Sr = λ₂N₂ / λ₁N₁.
    const long double ratio =
        atoms[y] * chain.members[y].decayConstant / (atoms[sr] * chain.members[sr].decayConstant);
    const long double l1 = chain.members[sr].decayConstant, l2 = chain.members[y].decayConstant;
    // Two members from a pure start give λ₂/(λ₂−λ₁)·(1 − e^(−(λ₂−λ₁)t)). −expm1 computes that
    // bracket without losing digits.
    const long double transient = l2 / (l2 - l1) * -std::expm1(-(l2 - l1) * 30 * kDay);
    EXPECT_TRUE(Near(ratio, transient, 1e-12L));
}

// Every state as the parent, from a picosecond to 10²⁰ years: atoms
// conserved, none negative, no NaN or infinity, and no loop in the data.
TEST(DecayChains, EveryParentConservesAtomsAtEveryTime) {
    int loops = 0;
    for (std::size_t s = 0; s < NuclideStates().size(); ++s) {
        const DecayChain chain = BuildDecayChain({s});
        // Any note on a chain is counted as a loop, and the test requires none over the whole
        // table.
        loops += static_cast<int>(chain.notes.size());
        // These times run from before most decays to long after any unstable member has gone.
        for (long double t : {1e-12L, 5 * kYear, 1e20L * kYear}) {
            const auto atoms = AtomsAt(chain, OneAtomOf(chain), t);
            long double total = 0;
            for (long double a : atoms) {
                // ASSERT stops at the first bad row, so one fault does not flood the log.
                ASSERT_TRUE(std::isfinite(a) && a >= 0) << "state row " << s;
                total += a;
            }
            ASSERT_TRUE(Near(total, 1, 1e-15L))
                << "state row " << s << " t " << static_cast<double>(t);
        }
    }
    EXPECT_EQ(loops, 0);
}

} // namespace
} // namespace nuklidor
