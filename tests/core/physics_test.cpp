#include "calc_error.h"
#include "number_text.h"
#include "physics.h"

#include <gtest/gtest.h>

namespace nuklidor {
namespace {

struct Shown {
    const char* what;
    double value;
    const char* text;
};

TEST(Physics, ConstantsAndConversionsShowTheirFifteenDigits) {
    const Shown cases[] = {
        {"proton rest energy", MassToEnergy(ProtonMass), "1.50327867319983E-10"},
        {"electron rest energy", MassToEnergy(ElectronMass), "8.18711116800682E-14"},
        {"one joule in eV", EJToEeV(1), "6.24150947960772E18"},
        {"one eV in joules", EeVToEJ(1), "1.60217653E-19"},
        {"hydrogen mass", HydrogenMass, "1.6737235385484E-27"},
        {"speed of light", LightSpeed, "299792458"},
        {"proton mass", ProtonMass, "1.6726231E-27"},
        {"zero mass", MassToEnergy(0), "0"},
        {"negative mass", MassToEnergy(-ProtonMass), "-1.50327867319983E-10"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(FormatReal(c.value), c.text) << c.what;
}

struct RestEnergyCase {
    double mass;
    double energy;      // (m * c) * c in extended precision, rounded once
    const char* shown;  // its 15-digit text
    double other;       // what every other evaluation order gives
    const char* others; // and its text
};

// Masses for which m * (c * c) in extended precision, (m * c) * c in
// doubles and m * (c * c) in doubles all give one and the same wrong double,
// with a different fifteenth digit. Found by trying the four orders on
// short decimal masses.
TEST(Physics, RestEnergyIsMultipliedByLightSpeedTwiceInExtendedPrecision) {
    const RestEnergyCase cases[] = {
        {3.2619, 2.9316495175216256e+17, "2.93164951752163E17", 2.931649517521625e+17,
         "2.93164951752162E17"},
        {9.3299e-22, 8.3852959420966362e-05, "8.38529594209664E-5", 8.3852959420966348e-05,
         "8.38529594209663E-5"},
        {6.290038e-17, 5.6532042269513756, "5.65320422695138", 5.6532042269513747,
         "5.65320422695137"},
        {9.92401e-35, 8.9192553813359659e-18, "8.91925538133597E-18", 8.9192553813359644e-18,
         "8.91925538133596E-18"},
    };
    for (const RestEnergyCase& c : cases) {
        EXPECT_EQ(MassToEnergy(c.mass), c.energy) << "mass " << c.mass;
        EXPECT_EQ(FormatReal(MassToEnergy(c.mass)), c.shown) << "mass " << c.mass;
        EXPECT_EQ(FormatReal(c.other), c.others) << "mass " << c.mass;
    }
}

TEST(Physics, ResultsBeyondDoubleRangeOverflowWhenRounded) {
    EXPECT_NO_THROW(MassToEnergy(1.9e291));
    EXPECT_THROW(MassToEnergy(2.1e291), OverflowError);
    EXPECT_THROW(MassToEnergy(-2.1e291), OverflowError);
    EXPECT_NO_THROW(EJToEeV(2.8e289));
    EXPECT_THROW(EJToEeV(2.9e289), OverflowError);
    EXPECT_NO_THROW(EeVToEJ(1.7976931348623157e308));
}

TEST(Physics, ResultsTooSmallForADoubleBecomeDenormalOrZeroSilently) {
    EXPECT_EQ(EeVToEJ(4.9e-324), 0.0);
    EXPECT_GT(EJToEeV(1e-300), 0.0);
    const double denormal = EeVToEJ(1e-300);
    EXPECT_GT(denormal, 0.0);
    EXPECT_LT(denormal, 2.2250738585072014e-308);
}

} // namespace
} // namespace nuklidor
