// Matching typed text against the nuclide names.
#include "nuclide_lookup.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include "nuclide_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuklidor {
namespace {

// Counts the table's rows with this Z, which is the number of the element's isotopes. Each
// comparison adds 1 or 0.
int CountOf(int z) {
    int count = 0;
    for (const NuclideEntry& entry : Nuclides())
        count += entry.z == z;
    return count;
}

struct OneMatch {
    const char* typed;
    const char* first;
    bool only; // the typed text names exactly one nuclide
};

// Case, separators, full-width characters, word order and the Chinese name all reduce to the same
// nuclide. "fe-5" is only the start of a mass number, so it lists several rows with Fe-50 first.
// "h" and "He" name whole elements.
constexpr OneMatch kFirstMatches[] = {
    {"Fe-56", "Fe-56", true},   {"fe56", "Fe-56", true},        {"56Fe", "Fe-56", true},
    {"56 fe", "Fe-56", true},   {"FE - 56", "Fe-56", true},     {"iron-56", "Fe-56", true},
    {"Iron 56", "Fe-56", true}, {"56iron", "Fe-56", true},      {"铁-56", "Fe-56", true},
    {"铁56", "Fe-56", true},    {"铁 56", "Fe-56", true},       {"56铁", "Fe-56", true},
    {"fe－56", "Fe-56", true},  {"og295", "Og-295", true},      {"中子", "n-1", true},
    {"neutron", "n-1", true},   {"fe-5", "Fe-50", false},       {"u-238", "U-238", true},
    {"c12", "C-12", true},      {"铁-56 Fe-56", "Fe-56", true}, {"铁-56 Fe", "Fe-56", true},
    {"h", "H-1", false},        {"He", "He-4", false},
};

TEST(NuclideLookup, FindsTheNamedNuclideFirst) {
    for (const OneMatch& row : kFirstMatches) {
        const std::vector<std::string> found = FoundNames(row.typed);
        ASSERT_FALSE(found.empty()) << row.typed;
        EXPECT_EQ(found.front(), row.first) << row.typed;
        // Only rows marked as naming a single nuclide require exactly one result.
        if (row.only) {
            EXPECT_EQ(found.size(), 1u) << row.typed;
        }
    }
}

// Digits typed so far match every mass number that starts with them, here Fe-50 to Fe-59 in
// ascending order.
TEST(NuclideLookup, TheStartOfAMassNumberListsItsIsotopes) {
    const std::vector<std::string> found = FoundNames("fe-5");
    EXPECT_EQ(found, (std::vector<std::string>{"Fe-50", "Fe-51", "Fe-52", "Fe-53", "Fe-54", "Fe-55",
                                               "Fe-56", "Fe-57", "Fe-58", "Fe-59"}));
}

// "fe" is iron's symbol and the start of "fermium": iron comes first. So
// is "u" uranium's and the start of the systematic names of 113 to 118.
TEST(NuclideLookup, AnElementListsAllItsIsotopesFirst) {
    std::size_t systematic = 0;
    for (int z = 113; z <= 118; ++z)
        systematic += static_cast<std::size_t>(CountOf(z));
    const struct {
        const char* typed;
        int z;
        std::size_t others;
    } rows[] = {{"Fe", 26, static_cast<std::size_t>(CountOf(100))},
                {"iron", 26, 0},
                {"铁", 26, 0},
                {"oganesson", 118, 0},
                {"U", 92, systematic},
                {"uranium", 92, 0}};
    // The element's isotopes must fill the first rows. Then come exactly the given number of
    // others whose names start with the same text: fermium's isotopes after "Fe", and those of
    // elements 113 to 118 after "U". Full names bring no others.
    for (const auto& row : rows) {
        const std::vector<std::uint16_t> found = FindNuclides(row.typed);
        const std::size_t isotopes = static_cast<std::size_t>(CountOf(row.z));
        ASSERT_EQ(found.size(), isotopes + row.others) << row.typed;
        for (std::size_t i = 0; i < isotopes; ++i)
            EXPECT_EQ(Nuclides()[found[i]].z, row.z) << row.typed;
    }
}

struct ElementRanking {
    const char* typed;
    std::vector<std::string> first; // the rows that must lead, in order
};

// NUBASE2020: abundances U-238 99.2742 %, U-235 0.7204 %, U-234 0.0054 %,
// then U-236 23.42 My and U-233 159.2 ky; Fe-56 91.754 %, Fe-54 5.845 %,
// Fe-57 2.119 %, Fe-58 0.282 %, then Fe-60 2.62 My; Pb-208 52.4 %, Pb-206
// 24.1 %, Pb-207 22.1 %, Pb-204 1.4 %, then Pb-205 17.0 My; technetium has
// no stable isotope: Tc-97 4.21 My, Tc-98 4.2 My, Tc-99 211.1 ky.
const ElementRanking kElementRankings[] = {
    {"U", {"U-238", "U-235", "U-234", "U-236", "U-233"}},
    {"uranium", {"U-238", "U-235", "U-234", "U-236", "U-233"}},
    {"铀", {"U-238", "U-235", "U-234"}},
    {"鈾", {"U-238", "U-235", "U-234"}},
    {"Ｕ", {"U-238", "U-235", "U-234"}},
    {"urani", {"U-238", "U-235", "U-234"}},
    {"Fe", {"Fe-56", "Fe-54", "Fe-57", "Fe-58", "Fe-60"}},
    {"iron", {"Fe-56", "Fe-54", "Fe-57", "Fe-58", "Fe-60"}},
    {"铁", {"Fe-56", "Fe-54", "Fe-57", "Fe-58"}},
    {"C", {"C-12", "C-13", "C-14"}},
    {"carbon", {"C-12", "C-13", "C-14"}},
    {"H", {"H-1", "H-2", "H-3"}},
    {"He", {"He-4", "He-3"}},
    {"Pb", {"Pb-208", "Pb-206", "Pb-207", "Pb-204", "Pb-205"}},
    {"Tc", {"Tc-97", "Tc-98", "Tc-99"}},
    {"锝", {"Tc-97", "Tc-98", "Tc-99"}},
};

// Only the leading rows are fixed, and in order: stable isotopes by abundance, then the
// longest-lived. The same order holds for a symbol, an English name or its start ("urani"), a
// Simplified or Traditional character and the full-width "Ｕ".
TEST(NuclideLookup, AnElementAloneListsTheIsotopesPeopleMeanFirst) {
    for (const ElementRanking& row : kElementRankings) {
        const std::vector<std::string> found = FoundNames(row.typed);
        ASSERT_GE(found.size(), row.first.size()) << row.typed;
        EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + row.first.size()),
                  row.first)
            << row.typed;
    }
}

// With a mass number typed the rows keep the table's order.
TEST(NuclideLookup, AMassNumberKeepsTheTablesOrder) {
    // Once digits are typed, the matches come in ascending mass number, not by abundance.
    EXPECT_EQ(FoundNames("U-23"),
              (std::vector<std::string>{"U-230", "U-231", "U-232", "U-233", "U-234", "U-235",
                                        "U-236", "U-237", "U-238", "U-239"}));
    EXPECT_EQ(FoundNames("c1"), (std::vector<std::string>{"C-10", "C-11", "C-12", "C-13", "C-14",
                                                          "C-15", "C-16", "C-17", "C-18", "C-19"}));
}

struct CaseCase {
    const char* typed;
    const char* first;
    const char* chosen; // what Enter chooses, "" for nothing
};

// Lower case n is the neutron's symbol, capital N nitrogen's: case decides
// which comes first and what Enter takes, whatever the script of the letter.
const CaseCase kCaseCases[] = {
    {"n", "n-1", "n-1"},       {"N", "N-14", ""},        {"ｎ", "n-1", "n-1"},
    {"Ｎ", "N-14", ""},        {"n-1", "n-1", "n-1"},    {"N-1", "N-10", ""},
    {"neutron", "n-1", "n-1"}, {"中子", "n-1", "n-1"},   {"N-14", "N-14", "N-14"},
    {"14N", "N-14", "N-14"},   {"nitrogen", "N-14", ""},
};

// found.named is the row Enter would take. It is set only when the text names one nuclide, such as
// "N-14" or the neutron's names. "N-1" lists nitrogen's N-1x isotopes and chooses nothing.
// namedState must be present exactly when named is.
TEST(NuclideLookup, CaseTellsTheNeutronFromNitrogen) {
    for (const CaseCase& row : kCaseCases) {
        const NuclideLookup found = LookUpNuclide(row.typed);
        ASSERT_FALSE(found.rows.empty()) << row.typed;
        EXPECT_EQ(NuclideEntryText(Nuclides()[found.rows.front()], false), row.first) << row.typed;
        const std::string chosen =
            found.named ? NuclideEntryText(Nuclides()[*found.named], false) : "";
        EXPECT_EQ(chosen, row.chosen) << row.typed;
        EXPECT_EQ(found.namedState.has_value(), found.named.has_value()) << row.typed;
    }
}

TEST(NuclideLookup, AMassNumberAloneListsItsIsobars) {
    // A bare mass number lists every row with that A and nothing else.
    const std::vector<std::uint16_t> found = FindNuclides("56");
    int isobars = 0;
    for (const NuclideEntry& entry : Nuclides())
        isobars += entry.a == 56;
    EXPECT_EQ(found.size(), static_cast<std::size_t>(isobars));
    for (std::uint16_t i : found)
        EXPECT_EQ(Nuclides()[i].a, 56);
}

TEST(NuclideLookup, NothingOrNonsenseFindsNothing) {
    // Empty text, separators alone, unknown words, a mass number no isotope has, a repeated name,
    // format directives and invalid UTF-8 bytes must all find nothing rather than fail.
    for (const char* typed :
         {"", " ", " - ", "xyz", "fe-560", "56-57", "铁铁", "%s%n", "\xff\xfe"}) {
        EXPECT_TRUE(FindNuclides(typed).empty()) << typed;
    }
}

TEST(NuclideLookup, ATrailingHyphenIsIgnoredLikeAnyOther) {
    // The hyphen after the mass number is dropped like the one before it, leaving only Fe-56.
    EXPECT_EQ(FoundNames("iron-56-"), std::vector<std::string>{"Fe-56"});
}

TEST(NuclideLookup, NormalisingFoldsCaseAndDropsSeparators) {
    // Normalising lower-cases letters and drops spaces, hyphens, tabs and the multibyte separator
    // after "铁". Only letters and digits remain.
    EXPECT_EQ(NormalisedNuclideQuery(" Fe - 56 "), "fe56");
    EXPECT_EQ(NormalisedNuclideQuery("铁\xE3\x80\x80-56"), "铁56");
    EXPECT_EQ(NormalisedNuclideQuery("IRON\t56"), "iron56");
}

} // namespace
} // namespace nuklidor
