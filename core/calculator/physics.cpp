/*
 * Converts mass to energy and joules to electronvolts and back in extended precision, rounding to
 * double once per result; the hydrogen mass is derived the same way.
 */
#include "physics.h"

#include "extended_real.h"

namespace nuklidor {

const double HydrogenMass = RoundToDouble(Extended{AtomMassUnit} * 1.00794L);

double MassToEnergy(double mass) {
    return RoundToDouble(Extended{mass} * LightSpeed * LightSpeed);
}

double EJToEeV(double joules) {
    return RoundToDouble(Extended{joules} / ElectronVolt);
}

double EeVToEJ(double electronVolts) {
    return RoundToDouble(Extended{electronVolts} * ElectronVolt);
}

} // namespace nuklidor
