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

TEST(Physics, ConstantsAndConversionsShowTheProductsDigits) {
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

TEST(Physics, RestEnergyIsMultipliedByLightSpeedTwiceInExtendedPrecision) {
    // (m * c) * c with one rounding at the end, not m * (c * c) in doubles.
    const double mass = 1.6737235385484e-27;
    const long double expected = static_cast<long double>(mass) * LightSpeed * LightSpeed;
    EXPECT_EQ(MassToEnergy(mass), static_cast<double>(expected));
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
