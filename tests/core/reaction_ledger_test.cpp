// The energy balance of processes against figures worked out by hand from
// mass.mas20's mass excesses (written out beside each row), and the
// kinematics against the textbook's invariant-mass formulas evaluated
// separately to 40 digits.
#include "concise_uncertainty.h"
#include "reaction_kinematics.h"
#include "reaction_ledger.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

std::string Shown(const ReactionLedger& ledger) {
    return ConciseFigure(ledger.q.value, ledger.q.uncertainty) + (ledger.q.estimated ? "#" : "");
}

ReactionLedger LedgerOf(const char* typed) {
    LedgerResult result = LedgerOfText(typed);
    EXPECT_TRUE(result.ledger.has_value())
        << typed << ": problem " << static_cast<int>(result.report.problem) << " "
        << result.report.subject;
    return result.ledger.value_or(ReactionLedger{});
}

TEST(ReactionLedger, QFromTheMassExcessesWorkedByHand) {
    const struct {
        const char* typed;
        const char* massSum; // Σ Δ(in) − Σ Δ(out), exact
        const char* shown;   // with its uncertainty in concise notation
        bool tabulated;
    } rows[] = {
        // 13135.722895 + 14949.81090 − 2424.91587 − 8071.31806; shown: rct2's
        // Q(d,α) of ³H, 17589.2999(5), not the masses' √(0.000015² + 0.00008² +
        // 0.00015² + 0.00044²) = 0.000472
        {"d + t → α + n", "17589.299865", "17589.29990(50)", true},
        // 7288.971064 + 14907.10463 − 2 × 2424.91587; rct2's Q(p,α) of ⁷Li
        // 17346.2440(42)
        {"p + Li-7 → 2 He-4", "17346.243954", "17346.2440(42)", true},
        // 14086.88044 + 8071.31806 − 14949.81090 − 2424.91587; rct2's Q(n,α)
        // of ⁶Li 4783.4717(15)
        {"⁶Li(n,t)⁴He", "4783.47173", "4783.4717(15)", true},
        // 12050.611 + 8071.31806 − 2424.91587 − 14907.10463; rct2's Q(n,α) of
        // ¹⁰B 2789.9082(155)
        {"10B(n,α)7Li", "2789.90856", "2789.908(16)", true},
        // 2863.41683 + 8071.31806 − 3019.89328 − 7288.971064; σ 0.00378, as
        // the tables have no (n,p)
        {"14N(n,p)14C", "625.870546", "625.8705(38)", false},
        // the neutrons net −2: 40918.782 − 2 × 8071.31806 + 79732.492 + 68769.329;
        // √(1.116² + 5.318² + 2.701² + (2 × 0.00044)²) = 6.068
        {"U-235 + n → Ba-141 + Kr-92 + 3n", "173277.96688", "173278.0(61)", false},
        // 14907.10463 + 7288.971064 − 15768.998 − 8071.31806; σ 0.0711
        {"Li-7(p,n)Be-7", "-1644.240366", "−1644.240(71)", false},
        // −17196.864 + 2424.91587 + 20200.856 − 8071.31806; minus rct2's Q(n,α)
        // of ³⁰P, 2642.4099(806)
        {"27Al(α,n)30P", "-2642.41019", "−2642.410(81)", true},
        // Q(α) of rct1: 4269.9(21); from the masses 47307.732 − 40612.958 − 2424.91587
        {"U-238 α", "4269.85813", "4269.9(21)", true},
        // Q(β⁻) of mass.mas20: 156.4765(37); 3019.89328 − 2863.41683
        {"C-14 β⁻", "156.47645", "156.4765(37)", true},
        // −Q(β⁻) of ¹⁸O less 2mₑc²: 1655.928 − 1021.99790; 873.112 + 782.81634 − 1021.99790
        {"F-18 β⁺", "633.93044", "633.93(46)", true},
        // −Q(β⁻) of ⁷Li: 861.893(71); 15768.998 − 14907.10463, no electron term
        {"Be-7 ε", "861.89337", "861.893(71)", true},
        // S(n) of ⁵⁷Fe in rct2, whose correlations leave 0.017 of the masses' 0.38:
        // −60607.163 + 8071.31806 + 60182.017
        {"Fe-56(n,γ)", "7646.17206", "7646.172(17)", true},
        // NUBASE2020's excitation energy 142.6836(11); the ground state's mass cancels
        {"Tc-99m IT", "142.6836", "142.6836(11)", false},
        // two electron masses and nothing else
        {"e⁺ + e⁻ → 2γ", "1021.99790", "1021.99790", false},
        // 8071.31806 − 7288.971064, Q(β⁻) of the free neutron 782.34700(40)
        {"n → p + e⁻ + ν̄", "782.346996", "782.34700(40)", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const ReactionLedger ledger = LedgerOf(row.typed);
        EXPECT_EQ(DecimalText(ledger.fromMasses.value), row.massSum);
        EXPECT_EQ(Shown(ledger), row.shown);
        EXPECT_EQ(ledger.tabulated.has_value(), row.tabulated);
    }
}

TEST(ReactionLedger, ElectronsAreBookedAsTheEvaluationDefinesDecays) {
    // β⁺ loses two electron masses; β⁻ and capture none, the atomic masses
    // carrying every electron.
    EXPECT_EQ(LedgerOf("F-18 β⁺").positronPairs, -1);
    EXPECT_EQ(LedgerOf("F-18 → O-18 + e+ + ν").positronPairs, -1);
    EXPECT_EQ(LedgerOf("C-14 β⁻").positronPairs, 0);
    EXPECT_EQ(LedgerOf("Be-7 + e⁻ → Li-7").positronPairs, 0);
    EXPECT_EQ(LedgerOf("e⁺ + e⁻ → 2γ").positronPairs, 1);
}

TEST(ReactionLedger, EstimatedMassesMarkTheResultAndTypedOnesReplaceTheTables) {
    // Δ(⁷⁷Co) = −21910#(600#), Δ(⁷⁵Ni) = −44240#(200#): −21910 + 44240 − 2 × 8071.31806,
    // σ √(600² + 200²) = 632.5
    const ReactionLedger table = LedgerOf("Co-77 − Ni-75 − 2n");
    EXPECT_EQ(DecimalText(table.fromMasses.value), "6187.36388");
    EXPECT_EQ(Shown(table), "6190(630)#");
    // The user's −21910(234) for ⁷⁷Co: √(234² + 200²) = 307.8
    const ReactionLedger typed = LedgerOf("Co-77 − Ni-75 − 2n; Co-77 = −21910(234)");
    EXPECT_EQ(Shown(typed), "6190(310)#");
    ASSERT_EQ(typed.terms.size(), 3u);
    EXPECT_TRUE(typed.terms[0].typedByUser);
    EXPECT_FALSE(typed.terms[0].massExcess.estimated);
    EXPECT_FALSE(typed.terms[1].typedByUser);
    // A typed mass excess sets aside the evaluation's own Q.
    const ReactionLedger alpha = LedgerOf("U-238 α\nU-238 = 47307.7 ± 1.5");
    EXPECT_FALSE(alpha.tabulated.has_value());
    EXPECT_EQ(DecimalText(alpha.fromMasses.value), "4269.82613");
}

TEST(ReactionLedger, AnIsomericTransitionLeavesTheExcitationEnergysUncertaintyAlone) {
    // ⁹⁹ᵐTc → ⁹⁹Tc + γ: Δ(⁹⁹Tc) −87327.869(908) cancels; what is left is
    // NUBASE2020's 142.6836(11) keV, not √(0.908² × 2 + 0.0011²).
    const ReactionLedger it = LedgerOf("Tc-99m IT");
    EXPECT_TRUE(IsZero(it.fromMasses.uncertainty - TableDecimal("0.0011")))
        << DecimalText(it.fromMasses.uncertainty);
    // The same nuclide on both sides cancels with its uncertainty: ²³⁵U + n
    // → ²³⁶U + γ and ²³⁵U + 2n → ²³⁶U + n + γ have the same Q and σ.
    const ReactionLedger once = LedgerOf("U-235 + n → U-236 + γ");
    const ReactionLedger twice = LedgerOf("U-235 + 2n → U-236 + n + γ");
    EXPECT_EQ(Shown(once), Shown(twice));
}

TEST(ReactionKinematics, ThresholdsAndSharesFromTheInvariantMass) {
    // T = ((Σm_out)² − (Σm_in)²) / 2m_target with nuclear masses
    // A·u + Δ − Z·mₑ, evaluated to 40 digits outside this program.
    const struct {
        const char* typed;
        long double threshold;
        const char* projectile;
    } thresholds[] = {
        {"Li-7(p,n)Be-7", 1880.5636121L, "p"},
        {"p + Li-7 → n + Be-7", 1880.5636121L, "p"},
        // with −Q(n,α) of ³⁰P from rct2, −2642.4099 keV
        {"27Al(α,n)30P", 3034.5359360L, "α"},
        // the photon: T = |Q| + Q²/2m_d with rct2's S(n) of ²H, 2224.56620
        {"2H(γ,n)p", 2225.8854207L, "γ"},
    };
    for (const auto& row : thresholds) {
        SCOPED_TRACE(row.typed);
        const ReactionKinematics k = KinematicsOf(LedgerOf(row.typed));
        ASSERT_TRUE(k.threshold.has_value());
        EXPECT_NEAR(static_cast<double>(*k.threshold), static_cast<double>(row.threshold), 1e-6);
        EXPECT_EQ(k.projectile, row.projectile);
    }
    // Exothermic reactions and decays have no threshold.
    EXPECT_FALSE(KinematicsOf(LedgerOf("d + t → α + n")).threshold.has_value());
    EXPECT_FALSE(KinematicsOf(LedgerOf("U-238 α")).threshold.has_value());

    // ²³⁸U → ²³⁴Th + α at rest: E_α = (M² + m_α² − m_Th²) / 2M, with M from
    // the Q shown: T_α 4198.03–4198.07 keV whether Q is 4269.858 or 4269.9.
    const ReactionLedger alpha = LedgerOf("U-238 α");
    const ReactionKinematics k = KinematicsOf(alpha);
    ASSERT_EQ(k.shares.size(), 2u);
    EXPECT_EQ(k.shares[1].label, "α");
    EXPECT_NEAR(static_cast<double>(k.shares[1].keV), 4198.05, 0.03);
    EXPECT_NEAR(static_cast<double>(k.shares[0].keV), 71.83, 0.002);
    EXPECT_NEAR(static_cast<double>(k.shares[0].keV + k.shares[1].keV),
                static_cast<double>(DecimalValue(alpha.q.value)), 1e-9);
    // Three bodies share no fixed energies.
    EXPECT_TRUE(KinematicsOf(LedgerOf("C-14 β⁻")).shares.empty());

    // D–T: rct2's 17589.2999 keV × 1.602176634e-16 J/keV over
    // (2.014101777844 + 3.01604928132) u of 1.66053906660e-27 kg.
    const ReactionKinematics fusion = KinematicsOf(LedgerOf("d + t → α + n"));
    EXPECT_NEAR(static_cast<double>(fusion.joules), 2.8181165308e-12, 1e-21);
    EXPECT_NEAR(static_cast<double>(fusion.joulesPerKilogram), 3.373873713321e14, 1e4);
    EXPECT_NEAR(static_cast<double>(fusion.joulesPerMole), 1.697109442668e12, 1e2);
}

} // namespace
} // namespace nuklidor
