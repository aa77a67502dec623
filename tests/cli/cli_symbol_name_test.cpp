// The command's own reading of names in the table's form against the name
// box's lookup: wherever it finds a state, the lookup finds that one.
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_lookup.h"
#include "nuclide_sheet.h"
#include "state_table.h"
#include "typed_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace nuklidor {
namespace {

TEST(StateOfSymbolName, FindsEveryStateByItsTableNameAsTheNameBoxDoes) {
    const auto& headers = TableHeaders();
    // The distance from `begin` gives the column's index. If "symbol" were absent, it would equal
    // the header count.
    const auto symbol = static_cast<std::size_t>(
        std::find(headers.begin(), headers.end(), "symbol") - headers.begin());
    // Every state's English symbol name must be read back to its own row, both by
    // `StateOfSymbolName` and by the name box's lookup.
    for (std::size_t row = 0; row < NuclideStates().size(); ++row) {
        const std::string name = TableRow(row, false)[symbol].text;
        EXPECT_EQ(StateOfSymbolName(name), row) << name;
        EXPECT_EQ(LookUpNuclide(name).namedState, row) << name;
    }
}

// Builds every element symbol with mass numbers 0 to 999 and each tag, and checks that each
// accepted name gives the same state as the lookup. The count must equal the number of states, so
// within this search no state is accepted under a second spelling.
TEST(StateOfSymbolName, WhateverItFindsTheLookupFindsToo) {
    std::size_t found = 0;
    for (const ElementNames& element : kElements)
        for (int a = 0; a <= 999; ++a)
            for (const char* tag : {"", "m", "m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8",
                                    "m9", "n", "p", "q", "r", "x"}) {
                const std::string name =
                    std::string(element.symbol) + "-" + std::to_string(a) + tag;
                const auto state = StateOfSymbolName(name);
                if (!state)
                    continue;
                ++found;
                EXPECT_EQ(LookUpNuclide(name).namedState, state) << name;
            }
    EXPECT_EQ(found, NuclideStates().size());
}

// Other case, order, padding, leading zeros, Chinese names, uppercase tags and malformed dashes
// are all refused here. They are left for the lookup to read.
TEST(StateOfSymbolName, LeavesEveryOtherFormToTheLookup) {
    for (const char* typed :
         {"fe-56",   "FE-56",   "56Fe",   "Fe56",    "Fe-056", "Fe 56", "Fe-56 ",  " Fe-56",
          "Fe-56m1", "Fe-56n",  "Tc-99M", "iron-56", "铁-56",  "D-2",   "Fe-",     "-56",
          "Fe--56",  "Fe-5600", "Fe-56m", "N-1",     "Xx-1",   "",      "Tc-99m10"})
        EXPECT_FALSE(StateOfSymbolName(typed)) << typed;
}

} // namespace
} // namespace nuklidor
