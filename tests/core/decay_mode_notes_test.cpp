// The note beside each listed decay mode: what the masses say of it, at
// twice the uncertainty, for emissions of particles as for β decays. The
// figures are NUBASE's and AME2020's as read by hand from the files.
#include "decay_mode_notes.h"
#include "decay_modes.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nuklidor {
namespace {

struct NoteCase {
    const char* name;
    int z, a, level;
    const char* mode; // as NUBASE writes it
    bool chinese;
    const char* note; // "" where the masses allow the mode
};

TEST(DecayModeNotes, SayWhatTheMassesAllowForEveryKindOfMode) {
    const NoteCase cases[] = {
        // S(p) = −1241(3) keV: the proton is unbound, the emission open.
        {"Lu-151 p, open", 71, 151, 0, "p", false, ""},
        // S(p) = 952(83) keV: bound by more than 2σ.
        {"Po-186 p, bound", 84, 186, 0, "p", false,
         " (forbidden by the masses: S(p) = 952(83)# keV)"},
        // S(p) = 386(583)# keV: bound, but within 2σ.
        {"Kr-68 p, within 2σ", 36, 68, 0, "p", false,
         " (not excluded by the masses: S(p) = 390(580)# keV)"},
        {"He-5 n, open", 2, 5, 0, "n", false, ""},
        // S(n) = 4961(707)# keV.
        {"Ho-177 n, bound", 67, 177, 0, "n", false,
         " (forbidden by the masses: S(n) = 4960(710)# keV)"},
        {"Be-6 2p, open", 4, 6, 0, "2p", false, ""},
        // S(2p) = 158(200)# keV.
        {"Ar-31 2p, within 2σ", 18, 31, 0, "2p", false,
         " (not excluded by the masses: S(2p) = 160(200)# keV)"},
        {"Li-11 β⁻2n, open", 3, 11, 0, "B-2n", false, ""},
        // Δ(⁵⁴Ca) − Δ(⁵²Sc) − 2Δ(n) = −779.66(4854) keV.
        {"Ca-54 β⁻2n, closed", 20, 54, 0, "B-2n", false,
         " (forbidden by the masses: Q(β⁻2n) = −780(49) keV)"},
        {"Ca-54 β⁻2n, Chinese", 20, 54, 0, "B-2n", true, "（质量不允许：Q(β⁻2n) = −780(49) keV）"},
        // −103.31(6248) keV.
        {"Sc-55 β⁻2n, within 2σ", 21, 55, 0, "B-2n", false,
         " (not excluded by the masses: Q(β⁻2n) = −103(62) keV)"},
        {"Li-9 β⁻n, open", 3, 9, 0, "B-n", false, ""},
        // −70.65(1266) keV.
        {"Mo-108 β⁻n, closed", 42, 108, 0, "B-n", false,
         " (forbidden by the masses: Q(β⁻n) = −71(13) keV)"},
        {"U-238 α, open", 92, 238, 0, "A", false, ""},
        {"Pa-217 β⁻, closed", 91, 217, 0, "B-", false,
         " (forbidden by the masses: Q(β⁻) = −5916(81)# keV)"},
        {"C-10 ε/β⁺, open", 6, 10, 0, "B+", false, ""},
        {"Bi-214m ε/β⁺, closed", 83, 214, 1, "B+", false,
         " (forbidden by the masses: Q(EC) = −479(32) keV)"},
        {"Na-22 e⁺, open", 11, 22, 0, "e+", false, ""},
        {"Be-7 ε, open", 4, 7, 0, "EC", false, ""},
    };
    for (const NoteCase& c : cases) {
        const std::size_t state =
            GroundStateRow(*FindNuclideRow(c.z, c.a)) + static_cast<std::size_t>(c.level);
        const std::vector<DecayMode> modes = ParseDecayModes(NuclideStates()[state].Decays());
        std::optional<std::size_t> entry;
        for (std::size_t i = 0; i < modes.size(); ++i)
            if (modes[i].mode == c.mode)
                entry = i;
        ASSERT_TRUE(entry.has_value()) << c.name << ": NUBASE lists the mode";
        EXPECT_EQ(ModeNote(state, modes, *entry, c.chinese), c.note) << c.name;
    }
}

} // namespace
} // namespace nuklidor
