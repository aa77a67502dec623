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

constexpr OneMatch kFirstMatches[] = {
    {"Fe-56", "Fe-56", true},   {"fe56", "Fe-56", true},        {"56Fe", "Fe-56", true},
    {"56 fe", "Fe-56", true},   {"FE - 56", "Fe-56", true},     {"iron-56", "Fe-56", true},
    {"Iron 56", "Fe-56", true}, {"56iron", "Fe-56", true},      {"铁-56", "Fe-56", true},
    {"铁56", "Fe-56", true},    {"铁 56", "Fe-56", true},       {"56铁", "Fe-56", true},
    {"fe－56", "Fe-56", true},  {"og295", "Og-295", true},      {"中子", "n-1", true},
    {"neutron", "n-1", true},   {"fe-5", "Fe-50", false},       {"u-238", "U-238", true},
    {"c12", "C-12", true},      {"铁-56 Fe-56", "Fe-56", true}, {"铁-56 Fe", "Fe-56", true},
    {"h", "H-1", false},        {"He", "He-3", false},
};

TEST(NuclideLookup, FindsTheNamedNuclideFirst) {
    for (const OneMatch& row : kFirstMatches) {
        const std::vector<std::string> found = FoundNames(row.typed);
        ASSERT_FALSE(found.empty()) << row.typed;
        EXPECT_EQ(found.front(), row.first) << row.typed;
        if (row.only) {
            EXPECT_EQ(found.size(), 1u) << row.typed;
        }
    }
}

TEST(NuclideLookup, TheStartOfAMassNumberListsItsIsotopes) {
    const std::vector<std::string> found = FoundNames("fe-5");
    EXPECT_EQ(found, (std::vector<std::string>{"Fe-50", "Fe-51", "Fe-52", "Fe-53", "Fe-54", "Fe-55",
                                               "Fe-56", "Fe-57", "Fe-58", "Fe-59"}));
}

// "fe" is iron's symbol and the start of "fermium": iron comes first.
TEST(NuclideLookup, AnElementListsAllItsIsotopesFirst) {
    const struct {
        const char* typed;
        int z;
        std::size_t others;
    } rows[] = {{"Fe", 26, static_cast<std::size_t>(CountOf(100))},
                {"iron", 26, 0},
                {"铁", 26, 0},
                {"oganesson", 118, 0},
                {"U", 92, 0}};
    for (const auto& row : rows) {
        const std::vector<std::uint16_t> found = FindNuclides(row.typed);
        const std::size_t isotopes = static_cast<std::size_t>(CountOf(row.z));
        ASSERT_EQ(found.size(), isotopes + row.others) << row.typed;
        for (std::size_t i = 0; i < isotopes; ++i)
            EXPECT_EQ(Nuclides()[found[i]].z, row.z) << row.typed;
    }
}

TEST(NuclideLookup, AMassNumberAloneListsItsIsobars) {
    const std::vector<std::uint16_t> found = FindNuclides("56");
    int isobars = 0;
    for (const NuclideEntry& entry : Nuclides())
        isobars += entry.a == 56;
    EXPECT_EQ(found.size(), static_cast<std::size_t>(isobars));
    for (std::uint16_t i : found)
        EXPECT_EQ(Nuclides()[i].a, 56);
}

TEST(NuclideLookup, NothingOrNonsenseFindsNothing) {
    for (const char* typed :
         {"", " ", " - ", "xyz", "fe-560", "56-57", "铁铁", "%s%n", "\xff\xfe"}) {
        EXPECT_TRUE(FindNuclides(typed).empty()) << typed;
    }
}

TEST(NuclideLookup, ATrailingHyphenIsIgnoredLikeAnyOther) {
    EXPECT_EQ(FoundNames("iron-56-"), std::vector<std::string>{"Fe-56"});
}

TEST(NuclideLookup, NormalisingFoldsCaseAndDropsSeparators) {
    EXPECT_EQ(NormalisedNuclideQuery(" Fe - 56 "), "fe56");
    EXPECT_EQ(NormalisedNuclideQuery("铁\xE3\x80\x80-56"), "铁56");
    EXPECT_EQ(NormalisedNuclideQuery("IRON\t56"), "iron56");
}

} // namespace
} // namespace nuklidor
