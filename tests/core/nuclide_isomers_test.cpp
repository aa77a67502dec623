// Isomers named as people type them, their names in the list and their
// masses.
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nuklidor {
namespace {

// The tags "m" and "m1" both name the first isomer. "m2" finds the state labelled 'n' and "m3" the
// one labelled 'p'. NUBASE's own letter "n" is accepted too. A tag beyond a nuclide's isomers, or
// an empty tag, finds nothing.
TEST(NuclideIsomers, TheTagNamesTheStateInNubasesLetters) {
    const struct {
        const char* name;
        int z, a;
        const char* tag;
        char label; // '\0': none
    } rows[] = {
        {"Tc-99m", 43, 99, "m", 'm'},           {"Am-242m", 95, 242, "m", 'm'},
        {"Am-242m1", 95, 242, "m1", 'm'},       {"Hf-178m2", 72, 178, "m2", 'n'},
        {"Hf-178n", 72, 178, "n", 'n'},         {"Ta-180m", 73, 180, "m", 'm'},
        {"Hf-178m3", 72, 178, "m3", 'p'},       {"Fe-56m: none", 26, 56, "m", '\0'},
        {"U-238m2: none", 92, 238, "m2", '\0'}, {"empty tag", 43, 99, "", '\0'},
    };
    for (const auto& row : rows) {
        const std::size_t nuclide = *FindNuclideRow(row.z, row.a);
        const auto state = IsomerStateRow(nuclide, row.tag);
        if (row.label == '\0') {
            EXPECT_FALSE(state) << row.name;
            continue;
        }
        ASSERT_TRUE(state) << row.name;
        EXPECT_EQ(NuclideStates()[*state].label, row.label) << row.name;
        // The state's ground field must hold the nuclide's row, so the found isomer belongs to the
        // nuclide asked about.
        EXPECT_EQ(NuclideStates()[*state].ground, nuclide) << row.name;
    }
}

TEST(NuclideIsomers, NamesAndMassOfAnIsomer) {
    const std::size_t technetium = *FindNuclideRow(43, 99);
    const std::size_t isomer = *IsomerStateRow(technetium, "m");
    // With the first flag set both names are given, and the second flag puts the Chinese one
    // first. With the first flag clear only the symbol form is given.
    EXPECT_EQ(StateEntryText(isomer, true, true), "锝-99m Tc-99m");
    EXPECT_EQ(StateEntryText(isomer, true, false), "Tc-99m 锝-99m");
    EXPECT_EQ(StateEntryText(isomer, false, true), "Tc-99m");
    EXPECT_EQ(ExcitationNote(isomer), " — 142.6836(11) keV");
    // 98.906249681 u + 142.6836 / 931494.10242 u, worked out to 20 digits.
    EXPECT_NEAR(static_cast<double>(StateMassInU(isomer)), 98.906402858137278, 1e-14);
    // Compared exactly, so the ground state's mass must come straight from the table with no
    // arithmetic on it.
    EXPECT_EQ(StateMassInU(GroundStateRow(technetium)), 98.906249681L);
}

// The second and later isomers are written m2, m3 …, never in NUBASE's
// letters n, p … (Hf-178 has three isomers, Pb-204 three, Tc-99 one).
TEST(NuclideIsomers, TheTagOfEachIsomerCountsIt) {
    const struct {
        int z;
        int a;
        int level;
        const char* tag;
        const char* chineseFirst;
    } rows[] = {
        {43, 99, 0, "", "锝-99 Tc-99"},          {43, 99, 1, "m", "锝-99m Tc-99m"},
        {72, 178, 2, "m2", "铪-178m2 Hf-178m2"}, {72, 178, 3, "m3", "铪-178m3 Hf-178m3"},
        {82, 204, 3, "m3", "铅-204m3 Pb-204m3"},
    };
    for (const auto& row : rows) {
        // A state's row is its ground row plus its level. This holds only because each nuclide's
        // isomers lie directly after its ground state.
        const std::size_t state =
            GroundStateRow(*FindNuclideRow(row.z, row.a)) + static_cast<std::size_t>(row.level);
        EXPECT_EQ(IsomerTag(state), row.tag) << row.chineseFirst;
        EXPECT_EQ(StateEntryText(state, true, true), row.chineseFirst);
        // Level 0 has the empty tag, which finds no state. value_or(0) then makes it compare equal
        // to the expected 0.
        EXPECT_EQ(IsomerStateRow(*FindNuclideRow(row.z, row.a), row.tag).value_or(0),
                  row.level == 0 ? 0 : state)
            << row.chineseFirst;
    }
}

} // namespace
} // namespace nuklidor
