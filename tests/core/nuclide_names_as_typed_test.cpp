// Names as people type them: NUBASE's letters for isomers, an isomer
// written before an element whose English name its letters begin, points
// and commas inside a mass number, particles, the systematic names of
// elements 113 to 118, textbook notation with a three-digit Z, and what
// Enter says on a text that fits several nuclides.
#include "nuclear_particle_names.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lookup.h"
#include "nuclide_lookup_texts.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace nuklidor {
namespace {

// The first row listed ("" where nothing is) and the state Enter chooses
// ("" for none): the nuclide and, for an isomer, its excitation energy as
// NUBASE2020 gives it, which names the state whatever tag it is written with.
struct TypedName {
    const char* name;
    const char* typed;
    const char* first;
    const char* chosen;
};

constexpr TypedName kTypedNames[] = {
    // NUBASE2020's own letters: 178Hf p (2572.4 keV) is the third isomer.
    {"NUBASE's p", "Hf-178p", "Hf-178", "Hf-178 — 2572.4(3) keV"},
    {"the third isomer counted", "Hf-178m3", "Hf-178", "Hf-178 — 2572.4(3) keV"},
    {"p before the symbol", "178pHf", "Hf-178", "Hf-178 — 2572.4(3) keV"},
    {"superscript p", "\u00b9\u2077\u2078\u1d56Hf", "Hf-178", "Hf-178 — 2572.4(3) keV"},
    {"p in Chinese", "铪-178p", "Hf-178", "Hf-178 — 2572.4(3) keV"},
    {"n still", "Hf-178n", "Hf-178", "Hf-178 — 2446.09(8) keV"},
    {"q", "Nb-90q", "Nb-90", "Nb-90 — 382.01(25) keV"},
    {"r", "Nb-90r", "Nb-90", "Nb-90 — 1880.21(20) keV"},
    {"x", "Y-98x", "Y-98", "Y-98 — 1181.50(18) keV"},
    {"superscript x", "\u2079\u2078\u02e3Y", "Y-98", "Y-98 — 1181.50(18) keV"},
    {"q of tin", "Sn-121q", "Sn-121", "Sn-121 — 2833.9(2) keV"},
    {"r of a resonance", "Si-28r", "Si-28", "Si-28 — 12541.04(5) keV, resonance"},
    {"superscript r", "\u00b2\u2078\u02b3Si", "Si-28", "Si-28 — 12541.04(5) keV, resonance"},
    {"a letter the nuclide lacks", "Fe-56p", "Fe-56", ""},
    {"a letter NUBASE does not use", "Hf-178s", "", ""},
    // A mass number, m and a symbol: erbium's isomer, not "…mercury".
    {"171mEr", "171mEr", "Er-171", "Er-171 — 198.61(9) keV"},
    {"superscript 171mEr", "\u00b9\u2077\u00b9\u1d50Er", "Er-171", "Er-171 — 198.61(9) keV"},
    {"172mEr", "172mEr", "Er-172", "Er-172 — 1500.9(3) keV"},
    {"174mEr", "174mEr", "Er-174", "Er-174 — 1111.5(7) keV"},
    {"lower case 171mer", "171mer", "Er-171", "Er-171 — 198.61(9) keV"},
    {"the start of mercury", "171merc", "Hg-171", ""},
    {"mercury in full", "171mercury", "Hg-171", "Hg-171"},
    {"manganese stays", "56mn", "Mn-56", "Mn-56"},
    {"plutonium stays", "239pu", "Pu-239", "Pu-239"},
    // A point or comma inside a mass number is no nuclide.
    {"point", "Fe-5.6", "", ""},
    {"comma", "Fe-5,6", "", ""},
    {"point after a space", "Fe 5.6", "", ""},
    {"full-width point", "Fe-5\uff0e6", "", ""},
    {"spaced point", "Fe 5 . 6", "", ""},
    {"point before the symbol", "5.6Fe", "", ""},
    {"full stop after the name", "Fe-56.", "Fe-56", "Fe-56"},
    {"comma between names", "U-235,U-238", "", ""},
    // Particles, by name in either language: their atoms.
    {"proton", "proton", "H-1", "H-1"},
    {"质子", "质子", "H-1", "H-1"},
    {"Traditional 質子", "質子", "H-1", "H-1"},
    {"deuteron", "deuteron", "H-2", "H-2"},
    {"氘核", "氘核", "H-2", "H-2"},
    {"triton", "Triton", "H-3", "H-3"},
    {"氚核", "氚核", "H-3", "H-3"},
    {"helion", "helion", "He-3", "He-3"},
    {"氦-3核", "氦-3核", "He-3", "He-3"},
    {"alpha", "alpha", "He-4", "He-4"},
    {"alpha particle", "alpha particle", "He-4", "He-4"},
    {"α", "α", "He-4", "He-4"},
    {"capital alpha", "Α", "He-4", "He-4"},
    {"α粒子", "α粒子", "He-4", "He-4"},
    {"textbook proton", "\u00b9\u2081p", "H-1", "H-1"},
    {"textbook proton without A", "\u2081p", "H-1", "H-1"},
    {"textbook alpha", "\u2074\u2082α", "He-4", "He-4"},
    {"textbook deuteron", "\u00b2\u2081d", "H-2", "H-2"},
    {"textbook helion", "\u00b3\u2082h", "He-3", "He-3"},
    {"textbook proton with the wrong Z", "\u00b9\u2082p", "", ""},
    // Read as hydrogen-2's state p, which NUBASE2020 does not list.
    {"textbook proton with the wrong A", "\u00b2\u2081p", "H-2", ""},
    {"textbook phosphorus is no proton", "\u00b9\u2081P", "H-1", ""},
    {"p alone is phosphorus first", "p", "P-31", ""},
    {"the start of a particle's name", "deutero", "H-2", ""},
    // The systematic names of elements 113 to 118 and their symbols.
    {"ununtrium", "ununtrium-286", "Nh-286", "Nh-286"},
    {"Uut", "Uut-286", "Nh-286", "Nh-286"},
    {"ununquadium", "ununquadium-289", "Fl-289", "Fl-289"},
    {"Uuq", "289Uuq", "Fl-289", "Fl-289"},
    {"ununpentium", "ununpentium-290", "Mc-290", "Mc-290"},
    {"Uup", "Uup-290", "Mc-290", "Mc-290"},
    {"ununhexium", "ununhexium-293", "Lv-293", "Lv-293"},
    {"Uuh", "Uuh 293", "Lv-293", "Lv-293"},
    {"ununseptium", "ununseptium-294", "Ts-294", "Ts-294"},
    {"Uus", "Uus-294", "Ts-294", "Ts-294"},
    {"ununoctium", "ununoctium-294", "Og-294", "Og-294"},
    {"Uuo", "Uuo-294", "Og-294", "Og-294"},
    {"superscript Uuo", "\u00b2\u2079\u2074Uuo", "Og-294", "Og-294"},
    // Textbook notation with a three-digit Z.
    {"Z of 100", "\u00b2\u2075\u2074\u2081\u2080\u2080Fm", "Fm-254", "Fm-254"},
    {"Z of 100 before A", "\u2081\u2080\u2080\u00b2\u2075\u2074Fm", "Fm-254", "Fm-254"},
    {"Z of 118", "\u00b2\u2079\u2074\u2081\u2081\u2088Og", "Og-294", "Og-294"},
    {"Z of 118 with a systematic symbol", "\u00b2\u2079\u2074\u2081\u2081\u2088Uuo", "Og-294",
     "Og-294"},
    {"Z of 101 for fermium", "\u00b2\u2075\u2074\u2081\u2080\u2081Fm", "", ""},
    {"four subscript digits", "\u00b2\u2075\u2074\u2080\u2081\u2080\u2080Fm", "", ""},
};

std::string StateText(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    const std::string nuclide = NuclideEntryText(Nuclides()[state.ground], false);
    return state.IsGround() ? nuclide : nuclide + ExcitationNote(stateRow);
}

TEST(NuclideNamesAsTyped, EachNameListsAndChoosesItsState) {
    for (const TypedName& row : kTypedNames) {
        const NuclideLookup found = LookUpNuclide(row.typed);
        const std::string first =
            found.rows.empty() ? "" : NuclideEntryText(Nuclides()[found.rows.front()], false);
        EXPECT_EQ(first, row.first) << row.name;
        EXPECT_EQ(found.namedState ? StateText(*found.namedState) : "", row.chosen) << row.name;
    }
}

// Every state NUBASE2020 names by a letter after m is found by that letter,
// as NUBASE writes it after the symbol and mass number: "Hf-178p".
TEST(NuclideNamesAsTyped, EveryStateIsFoundByNubasesOwnLetter) {
    const auto states = NuclideStates();
    int lettered = 0;
    int failures = 0;
    for (std::size_t state = 0; state < states.size(); ++state) {
        const char label = states[state].label;
        if (std::string_view("npqrx").find(label) == std::string_view::npos)
            continue;
        ++lettered;
        const std::string typed = NuclideEntryText(Nuclides()[states[state].ground], false) + label;
        if (LookUpNuclide(typed).namedState != state && ++failures <= 10)
            ADD_FAILURE() << typed;
    }
    EXPECT_EQ(failures, 0);
    // NUBASE2020's 258 states lettered p, q, r or x, and 456 lettered n: the
    // table leaves out seven n states NUBASE gives no mass excess.
    EXPECT_EQ(lettered, 714);
}

struct ParticleRow {
    const char* typed;
    const char* english; // the note beside the atom's row, "" for none
    const char* chinese;
};

constexpr ParticleRow kParticleRows[] = {
    {"proton", " — proton", " — 质子"},
    {"质子", " — proton", " — 质子"},
    {"¹₁p", " — proton", " — 质子"},
    {"deuteron", " — deuteron", " — 氘核"},
    {"²₁d", " — deuteron", " — 氘核"},
    {"triton", " — triton", " — 氚核"},
    {"helion", " — helion", " — 氦-3核"},
    {"alpha", " — alpha particle", " — α粒子"},
    {"α", " — alpha particle", " — α粒子"},
    {"⁴₂α", " — alpha particle", " — α粒子"},
    // The atoms' own names name no particle.
    {"deuterium", "", ""},
    {"²₁D", "", ""},
    {"H-1", "", ""},
    {"He-4", "", ""},
    {"⁴₂He", "", ""},
};

TEST(NuclideNamesAsTyped, AParticlesNameIsSaidBesideItsAtom) {
    for (const ParticleRow& row : kParticleRows) {
        const std::optional<std::size_t> particle = LookUpNuclide(row.typed).particle;
        EXPECT_EQ(particle ? ParticleNote(*particle, false) : "", row.english) << row.typed;
        EXPECT_EQ(particle ? ParticleNote(*particle, true) : "", row.chinese) << row.typed;
    }
}

struct SeveralCase {
    const char* typed;
    bool chinese;
    const char* notice;
};

// AME2020 holds 32 isotopes of iron and 20 of fermium ("fe" begins
// "fermium"), 29 of uranium, 13 of nihonium and 3 of oganesson, whose
// half-lives put Og-295 (680 ms) before Og-293 (1# ms) and Og-294 (0.7 ms).
constexpr SeveralCase kSeveralCases[] = {
    {"Fe", true, "此名称可指52个核素（Fe-56, Fe-54, Fe-57, …），请在列表中选择一个"},
    {"Fe", false, "This name fits 52 nuclides (Fe-56, Fe-54, Fe-57, …): choose one in the list"},
    {"uranium", false,
     "This name fits 29 nuclides (U-238, U-235, U-234, …): choose one in the list"},
    {"铀", true, "此名称可指29个核素（U-238, U-235, U-234, …），请在列表中选择一个"},
    {"ununoctium", false,
     "This name fits 3 nuclides (Og-295, Og-293, Og-294): choose one in the list"},
    {"Uut", true, "此名称可指13个核素（Nh-289, Nh-287, Nh-288, …），请在列表中选择一个"},
};

TEST(NuclideNamesAsTyped, AnElementAloneFitsSeveralAndSaysWhich) {
    for (const SeveralCase& row : kSeveralCases) {
        const NuclideLookup found = LookUpNuclide(row.typed);
        EXPECT_FALSE(found.namedState.has_value()) << row.typed;
        EXPECT_EQ(SeveralNuclidesNotice(found.rows, row.chinese), row.notice) << row.typed;
    }
}

} // namespace
} // namespace nuklidor
