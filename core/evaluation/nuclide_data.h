#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace nuklidor {

// A figure of an evaluation with its uncertainty, as the file writes them
// (keV unless said otherwise), the '#' of a value from systematics taken out
// into a flag. An empty value is one the evaluation cannot give ('*').
struct TabulatedFigure {
    char value[16];       // e.g. "5407.5307", "-13717"
    char uncertainty[13]; // e.g. "0.0713"
    bool estimated;

    bool Present() const { return value[0] != '\0'; }
    std::string_view Value() const { return value; }
    std::string_view Uncertainty() const { return uncertainty; }
};

// The evaluation's energies of one nuclide, row for row beside Nuclides():
// the mass excess and beta-decay energy of the mass file, and the
// separation and decay energies of its two reaction tables.
struct NuclideEnergies {
    TabulatedFigure massExcess;    // Δ
    TabulatedFigure betaMinus;     // Q(β⁻)
    TabulatedFigure twoNeutron;    // S(2n)
    TabulatedFigure twoProton;     // S(2p)
    TabulatedFigure alpha;         // Q(α)
    TabulatedFigure doubleBeta;    // Q(2β⁻)
    TabulatedFigure betaNeutron;   // Q(β⁻n)
    TabulatedFigure neutron;       // S(n)
    TabulatedFigure proton;        // S(p)
    TabulatedFigure captureProton; // Q(εp)
    TabulatedFigure quadrupleBeta; // Q(4β⁻)
    TabulatedFigure deuteronAlpha; // Q(d,α): the nuclide as target
    TabulatedFigure protonAlpha;   // Q(p,α)
    TabulatedFigure neutronAlpha;  // Q(n,α)
};

// One state of NUBASE2020: a ground state or an isomer, with its own
// half-life, spin and decays. Texts are the file's, without the blanks.
struct NuclideState {
    std::uint16_t ground;       // the nuclide's row in Nuclides()
    std::uint8_t level;         // 0 the ground state; 1… isomers, in the file's order
    char label;                 // '\0' for the ground state; 'm', 'n', 'p' …
    TabulatedFigure excitation; // keV above the ground state; empty for it
    char halfLife[10];          // "138.376", ">45", "9#", "stbl", "p-unst" or ""
    char halfLifeUnit[3];       // "d", "ms", "Gy" …
    char halfLifeUncertainty[8];
    char spinParity[15]; // "0+", "(1/2+)", "5/2-#"
    char decays[80];     // "IS=99.2742 10;A=100;SF=5.44e-5 7"
    char origin[3];      // how the excitation energy was found: "MD", "AD", "IT" …
    bool orderUncertain; // '*': which of ground state and isomer lies lower is uncertain
    bool orderReversed;  // '&': the order is reversed from the nuclear-structure files'

    bool IsGround() const { return level == 0; }
    std::string_view HalfLife() const { return halfLife; }
    std::string_view HalfLifeUnit() const { return halfLifeUnit; }
    std::string_view HalfLifeUncertainty() const { return halfLifeUncertainty; }
    std::string_view SpinParity() const { return spinParity; }
    std::string_view Decays() const { return decays; }
    std::string_view Origin() const { return origin; }
};

// Both constant tables are compiled into the program and touched only when
// first used.
std::span<const NuclideEnergies> NuclideEnergyRows();
// Ground states and isomers in the file's order: by A, then Z, then level.
std::span<const NuclideState> NuclideStates();

} // namespace nuklidor
