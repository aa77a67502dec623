// Reading the reaction tables' lines and the mass file's energy columns.
#include "energy_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// Polonium-210 of rct1.mas20: S(2n), S(2p), Q(α), Q(2β⁻), Q(εp), Q(β⁻n).
const std::string kPolonium =
    " 210 Po  84   14626.4887    1.2791   8782.4828    0.1298   5407.5307    0.0713  "
    "-6348.2957    4.6592  -5627.4572    1.3411 -11140.6047    4.7701";
// Lithium-3 of rct1.mas20: values that cannot be given, and estimates.
const std::string kLithium =
    "   3 Li   3       *                 -6800#     2000#          *                     *  "
    "                8242#     2000#          *";
// Iron-56 of mass.mas20.
const std::string kIron = "   4   30   26   56 Fe       -60607.163       0.268      8790.3563     "
                          "0.0048  B-  -4566.6455     0.4104   55 934935.537       0.287";

// The polonium row's six energies are checked by index in the file's column order, each against
// the file's own digits as strings, so the parser is expected to keep a figure's text, such as
// "-11140.6047", as written.
TEST(ReactionLine, ReadsEveryEnergyWithItsUncertainty) {
    const ReactionLine po = ParseReactionLine(kPolonium);
    EXPECT_EQ(po.a, 210);
    EXPECT_EQ(po.z, 84);
    EXPECT_EQ(po.symbol, "Po");
    const char* values[] = {"14626.4887", "8782.4828",  "5407.5307",
                            "-6348.2957", "-5627.4572", "-11140.6047"};
    const char* uncertainties[] = {"1.2791", "0.1298", "0.0713", "4.6592", "1.3411", "4.7701"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(po.energies[i].Value(), values[i]) << i;
        EXPECT_EQ(po.energies[i].Uncertainty(), uncertainties[i]) << i;
        EXPECT_FALSE(po.energies[i].estimated) << i;
    }

    // An asterisk column reads as absent, and a value and uncertainty both ending in # give
    // "-6800" and "2000" without the sign and with the estimated flag set.
    const ReactionLine li = ParseReactionLine(kLithium);
    EXPECT_EQ(li.symbol, "Li");
    EXPECT_FALSE(li.energies[0].Present());
    EXPECT_EQ(li.energies[1].Value(), "-6800");
    EXPECT_EQ(li.energies[1].Uncertainty(), "2000");
    EXPECT_TRUE(li.energies[1].estimated);
    EXPECT_FALSE(li.energies[2].Present());
    EXPECT_TRUE(li.energies[4].estimated);
    EXPECT_FALSE(li.energies[5].Present());
}

// Only the mass excess and the β⁻ energy of the mass-file line are checked, each with its
// uncertainty column.
TEST(ReactionLine, ReadsTheMassFileEnergies) {
    const MassLineEnergies iron = ParseMassLineEnergies(kIron);
    EXPECT_EQ(iron.massExcess.Value(), "-60607.163");
    EXPECT_EQ(iron.massExcess.Uncertainty(), "0.268");
    EXPECT_EQ(iron.betaMinus.Value(), "-4566.6455");
    EXPECT_EQ(iron.betaMinus.Uncertainty(), "0.4104");
}

// Each damaged copy of the polonium row must throw DataLineError with the named column inside its
// message, so rewording those messages breaks this test.
TEST(ReactionLine, RefusesDamagedLines) {
    const struct {
        const char* name;
        std::string line;
        const char* column;
    } rows[] = {
        {"letter in an energy", std::string(kPolonium).replace(60, 1, "x"), "third energy"},
        {"energy without uncertainty", std::string(kPolonium).replace(68, 10, std::string(10, ' ')),
         "third energy uncertainty"},
        {"estimated value, measured uncertainty", std::string(kPolonium).replace(63, 1, "#"),
         "third energy uncertainty"},
        {"text past the sixth energy", kPolonium + "  1.0", "line"},
        {"no element", std::string(kPolonium).replace(5, 2, "  "), "element"},
        {"letter in A", std::string(kPolonium).replace(2, 1, "x"), "A column"},
    };
    for (const auto& row : rows) {
        // A line that parses records a failure; an exception of any other type is not caught here
        // and fails the test as well.
        try {
            ParseReactionLine(row.line);
            ADD_FAILURE() << row.name << ": accepted";
        } catch (const DataLineError& error) {
            EXPECT_NE(std::string(error.what()).find(row.column), std::string::npos)
                << row.name << ": " << error.what();
        }
    }
}

} // namespace
} // namespace nuklidor
