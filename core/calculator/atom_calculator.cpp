#include "atom_calculator.h"

#include "extended_real.h"
#include "physics.h"
#include "result_report.h"

#include <utility>

namespace nuklidor {

void AtomCalculator::ReadAllBoxes() {
    nuklidor::ReadAllBoxes(boxes_, record_, format_);
}

void AtomCalculator::ShowAllBoxes() {
    nuklidor::ShowAllBoxes(record_, boxes_, format_);
}

// The product is stored first; the rest energy comes from the stored value.
void AtomCalculator::CalcProtonMassEnergy() {
    ReadAllBoxes();
    CheckedStore(record_.PMass, Extended{record_.PNum} * record_.PerP);
    record_.ProtonE = MassToEnergy(record_.PMass);
    ShowAllBoxes();
}

void AtomCalculator::CalcNeutronMassEnergy() {
    ReadAllBoxes();
    CheckedStore(record_.NMass, Extended{record_.NNum} * record_.PerN);
    record_.NE = MassToEnergy(record_.NMass);
    ShowAllBoxes();
}

void AtomCalculator::CalcElectronMassEnergy() {
    ReadAllBoxes();
    CheckedStore(record_.EMass, Extended{record_.ElecCount} * record_.ElecPerMass);
    record_.EE = MassToEnergy(record_.EMass);
    ShowAllBoxes();
}

void AtomCalculator::CalcEinsteinTotal() {
    CalcProtonMassEnergy();
    // Each later command reads the boxes again, so ProtonE and NE enter the
    // sum as parsed back from their 15-digit text; EE is the value just
    // computed. No read happens after the electron command.
    CalcNeutronMassEnergy();
    CalcElectronMassEnergy();
    CheckedStore(record_.EdE, Extended{record_.ProtonE} + record_.NE + record_.EE);
    record_.TotalE = MassToEnergy(record_.TotalMass);
    // Both terms as stored, each already rounded to double.
    CheckedStore(record_.DeltaE, Extended{record_.EdE} - record_.TotalE);
    ShowAllBoxes();
}

void AtomCalculator::ConvertJoulesToElectronVolts() {
    ReadAllBoxes();
    record_.EeV = EJToEeV(record_.EJ);
    ShowAllBoxes();
}

void AtomCalculator::ConvertElectronVoltsToJoules() {
    ReadAllBoxes();
    record_.EJ = EeVToEJ(record_.EeV);
    ShowAllBoxes();
}

void AtomCalculator::LoadSample() {
    record_.Name = "氢原子";
    record_.PNum = 1;
    record_.PerP = ProtonMass;
    record_.NNum = 0;
    record_.PerN = NeutronMass;
    record_.ElecCount = 1;
    record_.ElecPerMass = ElectronMass;
    record_.TotalMass = HydrogenMass;
    ShowAllBoxes();
}

// The mass is rounded once, when stored, as the hydrogen mass is formed.
void AtomCalculator::LoadAtom(int z, int n, Extended massInU, std::string name) {
    const double totalMass = RoundToDouble(Extended{AtomMassUnit} * massInU);
    record_.Name = std::move(name);
    record_.PNum = z;
    record_.PerP = ProtonMass;
    record_.NNum = n;
    record_.PerN = NeutronMass;
    record_.ElecCount = z;
    record_.ElecPerMass = ElectronMass;
    record_.TotalMass = totalMass;
    ShowAllBoxes();
}

std::string AtomCalculator::ResultText() const {
    return BuildResultText(record_, format_);
}

} // namespace nuklidor
