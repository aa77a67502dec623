// Matching text as people type and paste it: other scripts and spellings,
// invisible characters, isomers, and the ranking of short symbols.
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_isomers.h"
#include "nuclide_lookup.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include "nuclide_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace nuklidor {
namespace {

// Each row names the nuclide that must come first, or "" where nothing may
// be listed.
struct TypedForm {
    const char* name;
    const char* typed;
    const char* first;
};

// The last rows must list nothing, among them a misspelling, a mass number the table lacks, a
// formula and text holding bytes that are not valid UTF-8.
constexpr TypedForm kTypedForms[] = {
    {"full-width symbol and digits", "Ｆｅ５６", "Fe-56"},
    {"Chinese with full-width digits", "铁５６", "Fe-56"},
    {"full-width hyphen-minus", "铁－５６", "Fe-56"},
    {"full-width uranium", "Ｕ２３５", "U-235"},
    {"deuterium", "deuterium", "H-2"},
    {"tritium", "Tritium", "H-3"},
    {"protium", "protium", "H-1"},
    {"氕", "氕", "H-1"},
    {"氘", "氘", "H-2"},
    {"氚", "氚", "H-3"},
    {"重氢", "重氢", "H-2"},
    {"超重氢", "超重氢", "H-3"},
    {"Traditional 重氫", "重氫", "H-2"},
    {"D with its mass number", "D-2", "H-2"},
    {"T alone", "T", "H-3"},
    {"aluminum", "aluminum-27", "Al-27"},
    {"aluminium", "aluminium 27", "Al-27"},
    {"cesium", "cesium-137", "Cs-137"},
    {"caesium", "caesium-137", "Cs-137"},
    {"sulphur", "sulphur-32", "S-32"},
    {"sulfur", "sulfur-32", "S-32"},
    {"wolfram", "wolfram-184", "W-184"},
    {"tungsten", "tungsten-184", "W-184"},
    {"Traditional iron", "鐵-56", "Fe-56"},
    {"Traditional uranium", "鈾235", "U-235"},
    {"Taiwanese silicon", "矽28", "Si-28"},
    {"Traditional before the number", "238鈾", "U-238"},
    {"trailing line break", "Fe-56\n", "Fe-56"},
    {"Windows line break", "Fe-56\r\n", "Fe-56"},
    {"non-breaking space", "Fe\u00a056", "Fe-56"},
    {"zero-width space", "Fe\u200b56", "Fe-56"},
    {"byte order mark", "\ufeffFe-56", "Fe-56"},
    {"soft hyphen", "Fe\u00ad56", "Fe-56"},
    {"em dash", "Fe\u201456", "Fe-56"},
    {"brackets", "Fe(56)", "Fe-56"},
    {"full-width brackets", "Fe（56）", "Fe-56"},
    {"square brackets before", "[56]Fe", "Fe-56"},
    {"superscript mass number", "\u2075\u2076Fe", "Fe-56"},
    {"leading zero", "Fe-056", "Fe-56"},
    {"leading zeros", "U-0238", "U-238"},
    {"copied row with its mark", "𫓧-290 Fl-290 #", "Fl-290"},
    {"copied English row", "Fe-56 铁-56", "Fe-56"},
    {"isomer after the number", "Tc-99m", "Tc-99"},
    {"isomer before the symbol", "99mTc", "Tc-99"},
    {"second isomer", "Am-242m2", "Am-242"},
    {"isomer in Chinese", "锝-99m", "Tc-99"},
    {"manganese, not an isomer of nitrogen", "56mn", "Mn-56"},
    {"misspelt", "aluminim", ""},
    {"unknown element", "Xx-56", ""},
    {"invalid UTF-8 after a name", "Fe56\xff", ""},
    {"invalid UTF-8 alone", "\xc3", ""},
    {"mass number that does not exist", "Fe-560", ""},
    {"isomer of nothing", "Fe-560m", ""},
    {"underscore", "Fe_56", "Fe-56"},
    {"double quotes", "\"Fe-56\"", "Fe-56"},
    {"single quotes", "'U-235'", "U-235"},
    {"curly quotes", "\u201cFe-56\u201d", "Fe-56"},
    {"Chinese quotes and full stop", "\u201c铁-56\u201d\u3002", "Fe-56"},
    {"corner brackets", "\u300c铁-56\u300d", "Fe-56"},
    {"full stop after", "Fe-56.", "Fe-56"},
    {"comma after", "U-238,", "U-238"},
    {"lutecium", "lutecium-175", "Lu-175"},
    {"lutetium", "lutetium-175", "Lu-175"},
    {"textbook notation", "\u00b9\u00b2\u2086C", "C-12"},
    {"textbook uranium", "\u00b2\u00b3\u2075\u2089\u2082U", "U-235"},
    {"textbook neutron", "\u00b9\u2080n", "n-1"},
    {"textbook, Z before A", "\u2089\u2082\u00b2\u00b3\u2075U", "U-235"},
    {"textbook Z without A", "\u2082\u2086Fe", "Fe-56"},
    {"textbook Z of another element", "\u00b9\u00b2\u2087C", ""},
    {"textbook Z of no element", "\u00b9\u00b2\u2086\u2086C", ""},
    {"two subscripts", "\u2081H\u2082", ""},
    {"a formula", "H\u2082O", ""},
};

// Only the first listed row is compared; other rows may follow it. The ASSERT stops the test at
// the first text that lists nothing, before front() would be read on an empty vector.
TEST(NuclideTypedForms, TypedPastedAndOtherNamesFindTheirNuclide) {
    for (const TypedForm& row : kTypedForms) {
        const std::vector<std::string> found = FoundNames(row.typed);
        if (std::string(row.first).empty()) {
            EXPECT_TRUE(found.empty()) << row.name;
            continue;
        }
        ASSERT_FALSE(found.empty()) << row.name;
        EXPECT_EQ(found.front(), row.first) << row.name;
    }
}

// The tag is read from the text whether or not the nuclide has such a state.
struct IsomerCase {
    const char* typed;
    const char* tag; // "" where the text names no isomer
};

// Fe-56m still yields tag m, though kChosenStates shows Enter choosing no state for it. "56Mn"
// with a capital M yields no tag and reads as manganese.
constexpr IsomerCase kIsomerCases[] = {
    {"Tc-99m", "m"},  {"99mTc", "m"}, {"Am-242m", "m"},      {"Am-242m2", "m2"},
    {"Sb-128n", "n"}, {"Tc-99", ""},  {"56Mn", ""},          {"Mn-56", ""},
    {"Fe-56m", "m"},  {"Fe", ""},     {"Ｔｃ－９９ｍ", "m"},
};

TEST(NuclideTypedForms, AnIsomerIsReadWithItsTag) {
    for (const IsomerCase& row : kIsomerCases)
        EXPECT_EQ(LookUpNuclide(row.typed).isomer, row.tag) << row.typed;
}

// `named` is a row of Nuclides(), so an isomer's text names its ground nuclide. An incomplete text
// such as "iro" or "Fe-5" names nothing.
struct NamedCase {
    const char* typed;
    const char* named; // "" where the text names no single nuclide
};

constexpr NamedCase kNamedCases[] = {
    {"Fe-56", "Fe-56"},
    {"Ｆｅ５６", "Fe-56"},
    {"iron 56", "Fe-56"},
    {"56Fe", "Fe-56"},
    {"铁-56 Fe-56", "Fe-56"},
    {"D", "H-2"},
    {"氘", "H-2"},
    {"tritium", "H-3"},
    {"Tc-99m", "Tc-99"},
    {"Fe-5", ""},
    {"Fe", ""},
    {"iro", ""},
    {"56", ""},
    {"", ""},
    {"Fe-56\xff", ""},
};

struct ChosenState {
    const char* typed;
    const char* chosen; // the state Enter chooses, "" for none
};

// NUBASE2020 lists Tc-99m, Am-242m, the second isomer of Hf-178 (its "n",
// 2446 keV) and no isomer of Fe-56; Tc-99 has one isomer only.
constexpr ChosenState kChosenStates[] = {
    {"Tc-99m", "Tc-99m"},
    {"99mTc", "Tc-99m"},
    {"\u2079\u2079\u1d50Tc", "Tc-99m"},
    {"锝-99m", "Tc-99m"},
    {"Ｔｃ－９９ｍ", "Tc-99m"},
    {"tc99M", "Tc-99m"},
    {"Am-242m", "Am-242m"},
    {"Am-242m1", "Am-242m"},
    {"Hf-178m2", "Hf-178m2"},
    {"178m2Hf", "Hf-178m2"},
    {"Hf-178n", "Hf-178m2"},
    {"铪-178m2", "Hf-178m2"},
    {"\u00b9\u2078\u2070\u1d50\u2087\u2083Ta", "Ta-180m"},
    {"Tc-99", "Tc-99"},
    {"Tc-99m2", ""},
    {"Fe-56m", ""},
    {"Tc-9", ""},
    {"Tc-99m Tc-99m2", ""},
};

// StateEntryText(state, false, false) writes the symbol form alone, so Am-242m and Am-242m1 both
// give Am-242m. A tag the nuclide lacks, such as Tc-99m2, gives no state, and so does a text
// naming two different states.
TEST(NuclideTypedForms, EnterChoosesTheOneStateATextNames) {
    for (const ChosenState& row : kChosenStates) {
        const std::optional<std::size_t> state = LookUpNuclide(row.typed).namedState;
        EXPECT_EQ(state ? StateEntryText(*state, false, false) : "", row.chosen) << row.typed;
    }
}

// Choosing a row writes its text into the name box; that text must find the
// same state again, whichever order the interface writes and whether or not
// the Chinese name can be drawn.
TEST(NuclideTypedForms, EveryStatesOwnRowTextFindsIt) {
    // Each of the 5641 states is tried in the four forms of its row text: with or without the
    // Chinese name, and Chinese first or English first.
    const auto states = NuclideStates();
    ASSERT_EQ(states.size(), 5641u);
    int failures = 0;
    for (std::size_t state = 0; state < states.size(); ++state)
        for (const bool withChinese : {true, false})
            for (const bool chineseFirst : {true, false}) {
                const std::string text = StateEntryText(state, withChinese, chineseFirst);
                const NuclideLookup found = LookUpNuclide(text);
                // A pass needs both the state Enter would choose and the first listed row, which
                // must be that state's ground nuclide row.
                const bool ok = found.namedState == state && !found.rows.empty() &&
                                found.rows.front() == states[state].ground;
                // Only the first ten failing texts are printed, so a change that breaks every row
                // does not flood the log. `failures` still counts them all for the check below.
                if (!ok && ++failures <= 10)
                    ADD_FAILURE() << text;
            }
    EXPECT_EQ(failures, 0);
}

// An empty string stands for no named nuclide; otherwise the named row is printed in symbol form.
TEST(NuclideTypedForms, AWholeNameNamesOneNuclide) {
    for (const NamedCase& row : kNamedCases) {
        const std::optional<std::uint16_t> named = LookUpNuclide(row.typed).named;
        const std::string text = named ? NuclideEntryText(Nuclides()[*named], false) : "";
        EXPECT_EQ(text, row.named) << row.typed;
    }
}

// A character's name and its UTF-8 bytes; a pair of brackets is given as one entry.
struct IgnoredCharacter {
    const char* name;
    const char* utf8;
};

// Each entry must vanish both between symbol and mass number and on both ends of "Fe-56". This
// includes the '#' that a copied estimated row carries.
constexpr IgnoredCharacter kIgnored[] = {
    {"space", " "},
    {"tab", "\t"},
    {"line feed", "\n"},
    {"carriage return", "\r"},
    {"hyphen-minus", "-"},
    {"no-break space", "\u00a0"},
    {"soft hyphen", "\u00ad"},
    {"hyphen", "\u2010"},
    {"non-breaking hyphen", "\u2011"},
    {"figure dash", "\u2012"},
    {"en dash", "\u2013"},
    {"em dash", "\u2014"},
    {"horizontal bar", "\u2015"},
    {"minus sign", "\u2212"},
    {"small hyphen-minus", "\ufe63"},
    {"full-width hyphen-minus", "\uff0d"},
    {"en space", "\u2002"},
    {"thin space", "\u2009"},
    {"zero-width space", "\u200b"},
    {"zero-width non-joiner", "\u200c"},
    {"zero-width joiner", "\u200d"},
    {"word joiner", "\u2060"},
    {"line separator", "\u2028"},
    {"paragraph separator", "\u2029"},
    {"narrow no-break space", "\u202f"},
    {"ideographic space", "\u3000"},
    {"byte order mark", "\ufeff"},
    {"number sign", "#"},
    {"full-width number sign", "\uff03"},
    {"brackets", "()"},
    {"square brackets", "[]"},
    {"braces", "{}"},
    {"full-width brackets", "\uff08\uff09"},
};

// Every character that only separates or hides, inside and around "Fe-56".
TEST(NuclideTypedForms, EveryIgnoredCharacterIsIgnored) {
    // The whole list must be exactly Fe-56: an ignored character must neither stop the match nor
    // add rows. "Fe()56" and "()Fe-56()" must each list Fe-56 alone.
    for (const IgnoredCharacter& row : kIgnored) {
        const std::string inside = std::string("Fe") + row.utf8 + "56";
        const std::string around = std::string(row.utf8) + "Fe-56" + row.utf8;
        EXPECT_EQ(FoundNames(inside), std::vector<std::string>{"Fe-56"}) << row.name << " inside";
        EXPECT_EQ(FoundNames(around), std::vector<std::string>{"Fe-56"}) << row.name << " around";
    }
}

// An ASCII-only case change. Each byte goes to tolower as an unsigned char, so no negative value
// is passed; in the C locale the bytes of UTF-8 sequences are left as they are.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Like Lower, but to upper case.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Whether another element's symbol or English name begins with `symbol`.
bool BeginsAnotherName(std::size_t z) {
    // Compares in lower case and needs the other name to be strictly longer. An equal symbol, such
    // as the neutron's n against nitrogen's N, does not count, while "b" counts through Be.
    const std::string symbol = Lower(kElements[z].symbol);
    for (std::size_t other = 0; other < kElementCount; ++other) {
        if (other == z)
            continue;
        for (std::string_view name : {kElements[other].symbol, kElements[other].english})
            if (name.size() > symbol.size() && Lower(name).starts_with(symbol))
                return true;
    }
    return false;
}

// A symbol that begins another element's name or symbol lists its own
// element first, whatever the case: "b" is boron before beryllium.
TEST(NuclideTypedForms, ASymbolListsItsOwnElementBeforeLongerNames) {
    int checked = 0;
    // Z starts at 1, leaving out the neutron's row of kElements.
    for (std::size_t z = 1; z < kElementCount; ++z) {
        if (!BeginsAnotherName(z))
            continue;
        ++checked;
        const std::string symbol(kElements[z].symbol);
        // Lower case "n" is the neutron's symbol as well as nitrogen's.
        const auto sameSymbol = [&](std::size_t element) {
            return Lower(kElements[element].symbol) == Lower(symbol);
        };
        // `own` counts rows of every element whose symbol matches ignoring case, so for N it
        // counts the neutron's n-1 as well as nitrogen's isotopes.
        std::size_t own = 0;
        for (const NuclideEntry& entry : Nuclides())
            own += sameSymbol(entry.z);
        // The symbol as written, then in lower and in upper case: Fe, fe and FE. A one-letter
        // symbol repeats one of these forms.
        for (const std::string& typed : {symbol, Lower(symbol), Upper(symbol)}) {
            const std::vector<std::uint16_t> found = FindNuclides(typed);
            // More rows than `own` shows that longer names are listed too. The first `own` rows
            // must belong to the symbol's own element or elements, and every later row to another
            // element.
            ASSERT_GT(found.size(), own) << typed;
            for (std::size_t i = 0; i < found.size(); ++i)
                EXPECT_EQ(sameSymbol(Nuclides()[found[i]].z), i < own)
                    << typed << " row " << i << " is Z " << int{Nuclides()[found[i]].z};
        }
    }
    // Only a lower bound: a count of 20 or fewer means symbols that begin longer names were
    // skipped.
    EXPECT_GT(checked, 20); // B, C, N, S, ... all take part
}

} // namespace
} // namespace nuklidor
