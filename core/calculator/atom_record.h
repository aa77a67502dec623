#pragma once

#include <string>

namespace nuklidor {

// The atom record: one name and eighteen values, in declaration order.
// Counts are reals like everything else; nothing is validated or derived.
struct TAtomData {
    std::string Name = "未命名原子";
    double PNum = 0;        // count
    double PerP = 0;        // kg
    double NNum = 0;        // count
    double PerN = 0;        // kg
    double TotalMass = 0;   // kg
    double ElecPerMass = 0; // kg
    double ElecCount = 0;   // count
    double PMass = 0;       // kg
    double NMass = 0;       // kg
    double EMass = 0;       // kg
    double ProtonE = 0;     // J
    double NE = 0;          // J
    double EE = 0;          // J
    double TotalE = 0;      // J, TotalMass * c^2
    double EdE = 0;         // J, ProtonE + NE + EE
    double DeltaE = 0;      // J, EdE - TotalE
    double EJ = 0;          // J
    double EeV = 0;         // eV
};

} // namespace nuklidor
