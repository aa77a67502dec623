// Separation and decay energies against the evaluation's tables, written out
// here from the files and rounded by hand, and the working from the mass
// excesses against every tabulated figure.
#include "concise_uncertainty.h"
#include "decimal_text.h"
#include "nuclide_energies.h"
#include "nuclide_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nuklidor {
namespace {

// Maps a nuclide's row in the mass table to the row of its ground state in the state list. Every
// (z, a) passed here must be a nuclide the table holds, since the found row is used without a
// check.
std::size_t StateOf(int z, int a) {
    return GroundStateRow(*FindNuclideRow(z, a));
}

// Appends "#" only when the figure is flagged as estimated, so an expected string such as
// "3390(940)#" matches only a figure taken from systematics, and a measured figure never carries
// the mark.
std::string Shown(const StateEnergy& e) {
    return ConciseFigure(e.figure.value, e.figure.uncertainty) + (e.figure.estimated ? "#" : "");
}

// Each row names a state, an energy kind and the text the figure must print as. Negative figures
// are expected with the typographic minus "−", not a hyphen. The two "trivially" rows expect
// "0.0", so a zero result must still come back present and tabulated.
TEST(NuclideEnergies, TheEvaluationsFiguresAcrossTheChart) {
    using enum EnergyKind;
    const struct {
        const char* name;
        int z, a;
        EnergyKind kind;
        const char* expected;
    } rows[] = {
        {"H-2 S(n)", 1, 2, NeutronSeparation, "2224.56620(40)"},
        {"He-4 S(n)", 2, 4, NeutronSeparation, "20577.62110(50)"},
        {"He-4 S(p)", 2, 4, ProtonSeparation, "19813.86610(20)"},
        {"C-12 S(n)", 6, 12, NeutronSeparation, "18720.715(60)"},
        {"C-12 Q(α)", 6, 12, AlphaDecay, "−7366.588(35)"},
        {"C-12 S(α)", 6, 12, AlphaSeparation, "7366.588(35)"},
        {"Fe-56 S(n)", 26, 56, NeutronSeparation, "11197.06(23)"},
        {"Fe-56 Q(β⁻)", 26, 56, BetaMinusDecay, "−4566.65(41)"},
        {"Co-60 Q(β⁻)", 27, 60, BetaMinusDecay, "2822.81(21)"},
        {"Co-60 S(2n)", 27, 60, TwoNeutronSeparation, "17945.8(11)"},
        {"Cs-137 Q(β⁻)", 55, 137, BetaMinusDecay, "1175.63(17)"},
        {"Cs-137 S(n)", 55, 137, NeutronSeparation, "8278.2(19)"},
        {"Pb-208 Q(α)", 82, 208, AlphaDecay, "516.7(12)"},
        {"Pb-208 S(n)", 82, 208, NeutronSeparation, "7367.869(52)"},
        {"Po-210 Q(α)", 84, 210, AlphaDecay, "5407.531(71)"},
        {"Po-210 S(p)", 84, 210, ProtonSeparation, "4983.44(77)"},
        {"Po-210 S(2p)", 84, 210, TwoProtonSeparation, "8782.48(13)"},
        {"Po-210 Q(EC), from Bi-210's Q(β⁻)", 84, 210, ElectronCapture, "−1161.15(77)"},
        {"Po-210 Q(β⁺)", 84, 210, BetaPlusDecay, "−2183.15(77)"},
        {"U-238 Q(α)", 92, 238, AlphaDecay, "4269.9(21)"},
        {"U-238 Q(β⁻)", 92, 238, BetaMinusDecay, "−146.9(12)"},
        {"U-238 Q(2β⁻)", 92, 238, DoubleBetaMinusDecay, "1144.6(12)"},
        {"U-238 Q(EC), from Pa-238's Q(β⁻)", 92, 238, ElectronCapture, "−3586(16)"},
        {"U-238 Q(β⁺)", 92, 238, BetaPlusDecay, "−4608(16)"},
        {"U-238 Q(β⁻n)", 92, 238, BetaDelayedNeutron, "−5635.2(12)"},
        {"Og-294 Q(α), measured", 118, 294, AlphaDecay, "11867(31)"},
        {"Og-294 S(2p), from systematics", 118, 294, TwoProtonSeparation, "3390(940)#"},
        {"Og-294 S(n), from systematics", 118, 294, NeutronSeparation, "7550(900)#"},
        {"Li-6 Q(n,α), tritium breeding", 3, 6, NeutronAlpha, "4783.4717(15)"},
        {"B-10 Q(n,α)", 5, 10, NeutronAlpha, "2789.908(16)"},
        {"Li-7 Q(p,α)", 3, 7, ProtonAlpha, "17346.2440(42)"},
        {"Li-6 Q(d,α)", 3, 6, DeuteronAlpha, "22372.7716(15)"},
        {"He-3 Q(n,α): no residual nucleus", 2, 3, NeutronAlpha, "20577.62110(50)"},
        {"H-2 Q(d,α): d + d to α", 1, 2, DeuteronAlpha, "23846.52990(20)"},
        {"Ca-48 Q(4β⁻)", 20, 48, QuadrupleBetaMinusDecay, "−1403.6(73)"},
        {"Li-7 Q(εp)", 3, 7, CaptureDelayedProton, "−34260(250)"},
        {"Li-3 Q(εp), from systematics", 3, 3, CaptureDelayedProton, "8200(2000)#"},
        {"Li-4 S(n) to particle-unbound Li-3, from systematics", 3, 4, NeutronSeparation,
         "11400(2000)#"},
        {"the neutron's S(n), trivially", 0, 1, NeutronSeparation, "0.0"},
        {"He-4 Q(α), trivially", 2, 4, AlphaDecay, "0.0"},
    };
    // Every row must be present, marked as tabulated (taken from the evaluation rather than worked
    // out here) and print exactly as written. A missing figure stops the row before its text is
    // compared.
    for (const auto& row : rows) {
        const StateEnergy e = EnergyOfState(StateOf(row.z, row.a), row.kind);
        ASSERT_EQ(e.missing, Missing::None) << row.name;
        EXPECT_TRUE(e.tabulated) << row.name;
        EXPECT_EQ(Shown(e), row.expected) << row.name;
    }
}

// A starts_with check against an empty partner always passes. So the Impossible rows check only
// the reason. The NoPartner rows also require the partner's label to begin with the superscript
// mass number.
TEST(NuclideEnergies, NoneWhereThePartnerIsMissingOrCannotBe) {
    using enum EnergyKind;
    const struct {
        const char* name;
        int z, a;
        EnergyKind kind;
        Missing why;
        const char* partner;
    } rows[] = {
        {"the neutron has no Q(EC)", 0, 1, ElectronCapture, Missing::Impossible, ""},
        {"H-1 has no Q(β⁻)", 1, 1, BetaMinusDecay, Missing::Impossible, ""},
        {"H-1 has no Q(α)", 1, 1, AlphaDecay, Missing::Impossible, ""},
        {"Og-294 has no Q(β⁻): no element 119", 118, 294, BetaMinusDecay, Missing::NoPartner,
         "²⁹⁴"},
        {"Og-295 has no Q(2β⁻)", 118, 295, DoubleBetaMinusDecay, Missing::NoPartner, "²⁹⁵"},
    };
    for (const auto& row : rows) {
        const StateEnergy e = EnergyOfState(StateOf(row.z, row.a), row.kind);
        EXPECT_EQ(e.missing, row.why) << row.name;
        EXPECT_TRUE(e.partner.starts_with(row.partner)) << row.name << ": " << e.partner;
    }
}

// Walks every ground state and every energy kind except Q(β⁺). It compares the tabulated figure
// with the sum worked from the mass excesses, within what rounding allows.
TEST(NuclideEnergies, EveryTabulatedFigureAgreesWithItsWorkingToRounding) {
    std::size_t checked = 0;
    for (std::size_t row = 0; row < Nuclides().size(); ++row) {
        for (std::size_t k = 0; k < kEnergyKindCount; ++k) {
            // Q(β⁺) is Q(EC) less 2mₑc², whose digits hide the table's
            // precision; Q(EC) stands for both.
            const auto kind = static_cast<EnergyKind>(k);
            if (kind == EnergyKind::BetaPlusDecay)
                continue;
            const StateEnergy e = EnergyOfState(GroundStateRow(row), kind);
            if (e.missing != Missing::None)
                continue;
            // Figures with no working have nothing to compare against, so they are skipped.
            if (e.missing != Missing::None || e.working.empty())
                continue;
            // The tolerance is half a unit in the figure's last decimal, plus half a unit in each
            // mass excess's last decimal per time it is counted, plus 1e-9 slack. For example, a
            // figure with 3 decimals and two single-count terms of 3 decimals allow 0.0005 +
            // 0.0005 + 0.0005 = 0.0015.
            long double tolerance = 0.5L * std::pow(10.0L, -e.figure.value.decimals) + 1e-9L;
            for (const WorkingTerm& term : e.working)
                tolerance += term.count * 0.5L * std::pow(10.0L, -term.massExcess.value.decimals);
            const long double difference =
                std::fabs(DecimalValue(e.figure.value) - DecimalValue(e.workingSum));
            ASSERT_LE(difference, tolerance)
                << EnergySymbol(kind) << " of Z = " << int{Nuclides()[row].z}
                << ", A = " << Nuclides()[row].a << ": table " << DecimalText(e.figure.value)
                << ", working " << DecimalText(e.workingSum);
            // Only tabulated figures add to the count, though worked-only ones are compared too.
            checked += e.tabulated;
        }
    }
    // Most nuclides have most energies tabulated.
    EXPECT_GT(checked, 30000u);
}

TEST(NuclideEnergies, AnIsomerIsItsGroundStateShiftedByItsExcitation) {
    // Am-242m lies 48.60(5) keV above the ground state: Q(α) of the ground
    // state is 5588.5003(2537) keV in rct1, so 5637.1003 keV, the
    // uncertainties in quadrature sqrt(0.2537² + 0.05²) = 0.2586 keV; S(n)
    // is lower by as much.
    const std::size_t ground = StateOf(95, 242);
    // ground + 1 is the first isomer's row, since isomers follow their ground state in the state
    // list. Its Q(α) is not in the evaluation's table and is shifted from the ground state's
    // instead.
    const StateEnergy alpha = EnergyOfState(ground + 1, EnergyKind::AlphaDecay);
    EXPECT_FALSE(alpha.tabulated);
    EXPECT_EQ(Shown(alpha), "5637.10(26)");
    EXPECT_EQ(alpha.working.front().label, "²⁴²ᵐAm");
    const StateEnergy groundNeutron = EnergyOfState(ground, EnergyKind::NeutronSeparation);
    const StateEnergy isomerNeutron = EnergyOfState(ground + 1, EnergyKind::NeutronSeparation);
    // The difference keeps four decimals, "48.6000", so the shift is applied exactly at the
    // table's precision.
    EXPECT_EQ(DecimalText(groundNeutron.figure.value - isomerNeutron.figure.value), "48.6000");
    EXPECT_TRUE(isomerNeutron.shiftedFromGround);
}

} // namespace
} // namespace nuklidor
