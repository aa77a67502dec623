// The generated energy and state tables against the mass table beside them.
#include "nuclide_data.h"
#include "nuclide_table.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace nuklidor {
namespace {

TEST(NuclideDataTables, OneEnergyRowAndOneGroundStatePerNuclide) {
    EXPECT_EQ(NuclideEnergyRows().size(), Nuclides().size());
    std::size_t grounds = 0, isomers = 0;
    for (const NuclideState& state : NuclideStates()) {
        if (state.IsGround()) {
            ASSERT_EQ(state.ground, grounds) << "ground state " << grounds << " out of order";
            ++grounds;
        } else {
            ASSERT_EQ(state.ground + 1, grounds) << "an isomer apart from its ground state";
            ASSERT_TRUE(state.excitation.Present());
            ++isomers;
        }
    }
    EXPECT_EQ(grounds, 3558u);
    // 1,841 isomers of the first and second kind and 258 further states
    // (levels 3 to 6), less the 16 the file lists as shown not to exist.
    EXPECT_EQ(isomers, 1841u + 258u - 16u);
}

} // namespace
} // namespace nuklidor
