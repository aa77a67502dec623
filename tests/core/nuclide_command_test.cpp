// Choosing a nuclide loads the neutral atom, as the sample loads hydrogen.
#include "atom_calculator.h"
#include "in_memory_boxes.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "number_text.h"
#include "physics.h"
#include "state_loading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale.h>

namespace nuklidor {
namespace {

const NuclideEntry& Nuclide(int z, int a) {
    for (const NuclideEntry& entry : Nuclides())
        if (entry.z == z && entry.a == a)
            return entry;
    throw std::logic_error("no such nuclide");
}

class NuclideCommand : public ::testing::Test {
protected:
    NuclideCommand() { calculator.ShowAllBoxes(); }
    std::string Shown(BoxId box) const { return boxes.Text(box); }

    InMemoryBoxes boxes;
    AtomCalculator calculator{boxes};
};

TEST_F(NuclideCommand, IronFiftySixFillsTheAtomBoxes) {
    LoadNuclide(calculator, Nuclide(26, 56), "铁-56 Fe-56");
    // TotalMass: 55.934935537 u x 1.66053886e-27 kg, worked out in decimal.
    const std::pair<BoxId, const char*> expected[] = {
        {BoxId::Name, "铁-56 Fe-56"},
        {BoxId::PNum, "26"},
        {BoxId::PerP, "1.6726231E-27"},
        {BoxId::NNum, "30"},
        {BoxId::PerN, "1.6749286E-27"},
        {BoxId::TotalMass, "9.28821340907835E-26"},
        {BoxId::ElecCount, "26"},
        {BoxId::ElecPerMass, "9.1093897E-31"},
        {BoxId::PMass, "0"},
        {BoxId::ProtonE, "0"},
        {BoxId::DE, "0"},
    };
    for (const auto& [box, text] : expected)
        EXPECT_EQ(Shown(box), text) << BindingOf(box).boxName;
}

// The product formed in extended precision from the C library's reading of
// the mass text, rounded once: the same figure for every nuclide.
TEST_F(NuclideCommand, TotalMassIsTheExtendedProductRoundedOnce) {
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    ASSERT_NE(c, nullptr);
    for (const NuclideEntry& entry : Nuclides()) {
        LoadNuclide(calculator, entry, NuclideEntryText(entry));
        const std::string text(entry.Mass());
        const long double u = strtold_l(text.c_str(), nullptr, c);
        const double expected = static_cast<double>(static_cast<long double>(AtomMassUnit) * u);
        ASSERT_EQ(calculator.Record().TotalMass, expected) << NuclideEntryText(entry);
        ASSERT_EQ(calculator.Record().PNum + calculator.Record().NNum, entry.a);
    }
    freelocale(c);
}

// DeltaE with the program's own particle masses: (26 m_p + 30 m_n + 26 m_e
// - 55.934935537 u) c^2 = 7.887555639454714E-11 J worked out in decimal,
// 492.30 MeV beside the evaluation's 492.26 MeV.
TEST_F(NuclideCommand, BindingEnergyOfIronFiftySix) {
    LoadNuclide(calculator, Nuclide(26, 56), "铁-56 Fe-56");
    calculator.CalcEinsteinTotal();
    EXPECT_NEAR(calculator.Record().DeltaE, 7.887555639454714e-11, 1e-22);
    EXPECT_EQ(Shown(BoxId::DE).substr(0, 11), "7.887555639");
}

TEST_F(NuclideCommand, SampleAfterANuclideRestoresHydrogen) {
    LoadNuclide(calculator, Nuclide(92, 238), "铀-238 U-238");
    calculator.LoadSample();
    EXPECT_EQ(Shown(BoxId::Name), "氢原子");
    EXPECT_EQ(Shown(BoxId::PNum), "1");
    EXPECT_EQ(Shown(BoxId::NNum), "0");
    EXPECT_EQ(Shown(BoxId::ElecCount), "1");
    EXPECT_EQ(Shown(BoxId::TotalMass), "1.6737235385484E-27");
}

TEST_F(NuclideCommand, CarbonTwelveWeighsTwelveAtomicMassUnits) {
    LoadNuclide(calculator, Nuclide(6, 12), "碳-12 C-12");
    EXPECT_EQ(calculator.Record().TotalMass, static_cast<double>(12.0L * AtomMassUnit));
    EXPECT_EQ(Shown(BoxId::TotalMass), "1.992646632E-26");
}

} // namespace
} // namespace nuklidor
