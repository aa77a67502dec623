#pragma once

namespace nuklidor {

// The calculator's fixed constants, digit for digit: every displayed result and
// the sample atom depend on these exact values, not on newer recommended ones.
inline constexpr double LightSpeed = 299792458;        // m/s
inline constexpr double ProtonMass = 1.6726231e-27;    // kg
inline constexpr double NeutronMass = 1.6749286e-27;   // kg
inline constexpr double ElectronMass = 9.1093897e-31;  // kg
inline constexpr double AtomMassUnit = 1.66053886e-27; // kg
inline constexpr double ElectronVolt = 1.60217653e-19; // J

// 1.00794 u, formed once at static initialisation and stored as a double.
extern const double HydrogenMass;

// Rest energy E = (m * c) * c, multiplied in that order.
double MassToEnergy(double mass);
double EJToEeV(double joules);
double EeVToEJ(double electronVolts);

} // namespace nuklidor
