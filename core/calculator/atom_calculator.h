#pragma once

#include "atom_record.h"
#include "box_binding.h"
#include "extended_real.h"
#include "number_text.h"

#include <string>
#include <utility>

namespace nuklidor {

// The atom record and every command on it. Each command reads all boxes,
// computes and shows all boxes again; an error stops it where it happens,
// with whatever was stored before the error kept.
class AtomCalculator {
public:
    explicit AtomCalculator(AtomBoxes& boxes, NumberFormat format = NumberFormat())
        : boxes_(boxes), format_(std::move(format)) {}

    const TAtomData& Record() const { return record_; }

    // The separator every box and report is read and written with from now
    // on; the boxes are not rewritten until the next command shows them.
    void SetNumberFormat(NumberFormat format) { format_ = std::move(format); }
    const NumberFormat& Format() const { return format_; }

    void ResetAtom() { record_ = TAtomData{}; }
    void ShowAllBoxes();

    void CalcProtonMassEnergy();
    void CalcNeutronMassEnergy();
    void CalcElectronMassEnergy();
    // The binding energy: the three particle commands in full, then the
    // parts' sum, the whole atom's rest energy and their difference.
    void CalcEinsteinTotal();
    void ConvertJoulesToElectronVolts();
    void ConvertElectronVoltsToJoules();
    // Loads hydrogen without reading any box; earlier results stay.
    void LoadSample();
    // Loads a neutral atom of z protons and n neutrons as the sample loads
    // hydrogen, with the program's own particle masses, named `name`; its
    // atomic mass (u) is rounded once, in kg.
    void LoadAtom(int z, int n, Extended massInU, std::string name);

    // The sixteen-line report of the record as it now stands.
    std::string ResultText() const;

private:
    void ReadAllBoxes();

    AtomBoxes& boxes_;
    NumberFormat format_;
    TAtomData record_;
};

} // namespace nuklidor
