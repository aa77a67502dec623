// For every separation and decay energy the data window shows, the
// reaction window's Q of the same process agrees with it.
#include "concise_uncertainty.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "reaction_energy_process.h"
#include "reaction_ledger.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

TEST(ReactionEnergies, EveryTabulatedEnergyAgreesWithTheDataWindow) {
    int compared = 0;
    const auto states = NuclideStates();
    for (std::size_t state = 0; state < states.size(); ++state) {
        if (!states[state].IsGround())
            continue;
        for (std::size_t k = 0; k < kEnergyKindCount; ++k) {
            const auto kind = static_cast<EnergyKind>(k);
            const StateEnergy energy = EnergyOfState(state, kind);
            if (energy.missing != Missing::None || !energy.tabulated || energy.working.empty())
                continue;
            const std::string text = ProcessTextOf(state, kind);
            SCOPED_TRACE(text + " " + EnergySymbol(kind));
            const LedgerResult result = LedgerOfText(text);
            ASSERT_TRUE(result.ledger.has_value()) << static_cast<int>(result.report.problem);
            const ReactionLedger& ledger = *result.ledger;
            if (!ledger.tabulated) {
                // A process that gives back what goes in, ⁴He(d,α)²H, nets to
                // nothing: Q is 0 exactly, as the table has it.
                EXPECT_TRUE(IsZero(ledger.q.value) && IsZero(ledger.q.uncertainty));
                EXPECT_TRUE(IsZero(energy.figure.value));
                continue;
            }
            // A separation energy is the Q of the capture that undoes it.
            EXPECT_EQ(DecimalText(ledger.q.value), DecimalText(energy.figure.value));
            EXPECT_EQ(ConciseFigure(ledger.q.value, ledger.q.uncertainty),
                      ConciseFigure(energy.figure.value, energy.figure.uncertainty));
            EXPECT_EQ(ledger.q.estimated, energy.figure.estimated);
            ++compared;
        }
    }
    // Every nuclide has some; the evaluation tabulates tens of thousands.
    EXPECT_GT(compared, 20000);
}

TEST(ReactionEnergies, ProcessTextsOfTheDataWindowsLines) {
    const auto state = [](int z, int a) { return GroundStateRow(*FindNuclideRow(z, a)); };
    EXPECT_EQ(ProcessTextOf(state(26, 57), EnergyKind::NeutronSeparation), "Fe-56(n,γ)Fe-57");
    EXPECT_EQ(ProcessTextOf(state(92, 238), EnergyKind::AlphaDecay), "U-238 α");
    EXPECT_EQ(ProcessTextOf(state(92, 238), EnergyKind::AlphaSeparation), "Th-234(α,γ)U-238");
    EXPECT_EQ(ProcessTextOf(state(9, 18), EnergyKind::BetaPlusDecay), "F-18 β⁺");
    EXPECT_EQ(ProcessTextOf(state(1, 2), EnergyKind::ProtonSeparation), "n(p,γ)H-2");
    EXPECT_EQ(ProcessTextOf(state(5, 10), EnergyKind::NeutronAlpha), "B-10(n,α)");
    EXPECT_EQ(ProcessTextOf(state(43, 99) + 1, EnergyKind::AlphaDecay), "Tc-99m α");
    // NUBASE's "178Hfn" is written as people write it, and read back.
    EXPECT_EQ(ProcessTextOf(state(72, 178) + 2, EnergyKind::AlphaDecay), "Hf-178m2 α");
}

} // namespace
} // namespace nuklidor
