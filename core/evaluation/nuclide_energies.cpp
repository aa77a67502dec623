/*
 * Turns the compiled mass and NUBASE tables into separation, decay and reaction energies for a
 * state. Each EnergyKind maps, by its enum value, to an EnergyDefinition. The definition gives the
 * partner nucleus as an offset in Z and A, the light particles involved and the tabulated column,
 * if any. EnergyOfState finds the partner with FindNuclideRow and builds a signed working of mass
 * excesses through Term. It then prefers the evaluation's figure from Tabulated, shifting it by
 * the excitation energy for an isomer, and falls back to the working's sum when nothing is
 * tabulated.
 */
#include "nuclide_energies.h"

#include "nuclide_elements.h"
#include "nuclide_isomers.h"
#include "nuclide_table.h"

#include <algorithm>

namespace nuklidor {

namespace {

// A light particle of a balance: n, ¹H, ²H or ⁴He, as atomic masses.
struct Particle {
    // Locates the particle's own row in Nuclides(). EnergyOfState dereferences that lookup
    // directly, so n, ¹H, ²H and ⁴He must be present there.
    int z = 0, a = 0;
    // The magnitude is how many times the mass excess counts in the working: 2 for S(2n).
    int count = 0; // > 0 emitted with the partner; < 0 taken in, a projectile
};

// An energy as a mass balance: the partner is (Z + dz, A + da); decay and
// reaction energies are what goes in less what comes out, separation
// energies the reverse.
struct EnergyDefinition {
    EnergyKind kind;
    const char* symbol;
    // For example, Q(α) of ²³⁸U (Z 92, A 238) with dz -2 and da -4 leads to Z 90, A 234, which is
    // ²³⁴Th.
    int dz, da;
    std::array<Particle, 2> particles;
    // True reverses every sign of the working and the direction of the isomer shift.
    bool separation;
    // A member pointer into a NuclideEnergies row. It is null for Q(EC) and Q(β⁺), which Tabulated
    // takes from the partner's Q(β⁻) instead.
    const TabulatedFigure NuclideEnergies::*tabulated; // nullptr: see below
};

constexpr Particle kNeutron{0, 1, 1}, kProton{1, 1, 1}, kAlpha{2, 4, 1};
// With count 2, S(2n) counts Δ(n) twice and its uncertainty doubled, not added in quadrature.
constexpr Particle Twice(Particle p) {
    return {p.z, p.a, 2};
}
// A negative count marks a particle taken in. IsReaction keys on that sign, and EnergyOfState puts
// the particle on the parent's side of the balance.
constexpr Particle Projectile(int z, int a) {
    return {z, a, -1};
}

// Rows must stay in EnergyKind's order because Definition indexes by the enum value. S(α) and Q(α)
// share the alpha column and differ only in the separation flag.
constexpr std::array<EnergyDefinition, kEnergyKindCount> kDefinitions{{
    {EnergyKind::NeutronSeparation, "S(n)", 0, -1, {kNeutron}, true, &NuclideEnergies::neutron},
    {EnergyKind::ProtonSeparation, "S(p)", -1, -1, {kProton}, true, &NuclideEnergies::proton},
    {EnergyKind::TwoNeutronSeparation,
     "S(2n)",
     0,
     -2,
     {Twice(kNeutron)},
     true,
     &NuclideEnergies::twoNeutron},
    {EnergyKind::TwoProtonSeparation,
     "S(2p)",
     -2,
     -2,
     {Twice(kProton)},
     true,
     &NuclideEnergies::twoProton},
    // S(α) = -Q(α)
    {EnergyKind::AlphaSeparation, "S(α)", -2, -4, {kAlpha}, true, &NuclideEnergies::alpha},
    {EnergyKind::AlphaDecay, "Q(α)", -2, -4, {kAlpha}, false, &NuclideEnergies::alpha},
    {EnergyKind::BetaMinusDecay, "Q(β⁻)", 1, 0, {}, false, &NuclideEnergies::betaMinus},
    // Q(EC) is minus the Q(β⁻) of the partner; Q(β⁺) that less 2mₑc².
    {EnergyKind::ElectronCapture, "Q(EC)", -1, 0, {}, false, nullptr},
    {EnergyKind::BetaPlusDecay, "Q(β⁺)", -1, 0, {}, false, nullptr},
    {EnergyKind::DoubleBetaMinusDecay, "Q(2β⁻)", 2, 0, {}, false, &NuclideEnergies::doubleBeta},
    {EnergyKind::BetaDelayedNeutron,
     "Q(β⁻n)",
     1,
     -1,
     {kNeutron},
     false,
     &NuclideEnergies::betaNeutron},
    {EnergyKind::CaptureDelayedProton,
     "Q(εp)",
     -2,
     -1,
     {kProton},
     false,
     &NuclideEnergies::captureProton},
    {EnergyKind::QuadrupleBetaMinusDecay,
     "Q(4β⁻)",
     4,
     0,
     {},
     false,
     &NuclideEnergies::quadrupleBeta},
    {EnergyKind::DeuteronAlpha,
     "Q(d,α)",
     -1,
     -2,
     {Projectile(1, 2), kAlpha},
     false,
     &NuclideEnergies::deuteronAlpha},
    {EnergyKind::ProtonAlpha,
     "Q(p,α)",
     -1,
     -3,
     {Projectile(1, 1), kAlpha},
     false,
     &NuclideEnergies::protonAlpha},
    {EnergyKind::NeutronAlpha,
     "Q(n,α)",
     -2,
     -3,
     {Projectile(0, 1), kAlpha},
     false,
     &NuclideEnergies::neutronAlpha},
}};

// Indexes by the enumerator's value, so kind must be one of the sixteen enumerators.
const EnergyDefinition& Definition(EnergyKind kind) {
    return kDefinitions[static_cast<std::size_t>(kind)];
}

constexpr std::string_view kSuperscriptDigits[10] = {"⁰", "¹", "²", "³", "⁴",
                                                     "⁵", "⁶", "⁷", "⁸", "⁹"};

// Works digit by digit on the decimal text: 238 gives "²³⁸".
std::string Superscript(int number) {
    std::string text;
    for (char c : std::to_string(number))
        text += kSuperscriptDigits[c - '0'];
    return text;
}

// An isomer's tag raised: "m2" is "ᵐ²"; Unicode has no raised q.
std::string SuperscriptTag(std::string_view tag) {
    std::string text;
    // A letter with no raised form, such as q, is appended unchanged.
    for (char c : tag) {
        if (c >= '0' && c <= '9')
            text += kSuperscriptDigits[c - '0'];
        else if (c == 'm')
            text += "ᵐ";
        else if (c == 'n')
            text += "ⁿ";
        else if (c == 'p')
            text += "ᵖ";
        else if (c == 'r')
            text += "ʳ";
        else if (c == 'x')
            text += "ˣ";
        else
            text += c;
    }
    return text;
}

// Beyond oganesson, IUPAC's systematic symbol: 119 is "Uue", 120 "Ubn".
std::string ElementSymbol(int z) {
    // Z from 0 to 118 comes straight from kElements.
    if (z < static_cast<int>(kElementCount))
        return std::string(kElements[static_cast<std::size_t>(z)].symbol);
    // One root letter per digit, indexed by the digit's value.
    static constexpr char kRoots[] = "nubtqphsoe";
    std::string symbol;
    for (char digit : std::to_string(z))
        symbol += kRoots[digit - '0'];
    // Only the first root is capitalised: 126 gives "ubh", then "Ubh".
    symbol[0] = static_cast<char>(symbol[0] - 'a' + 'A');
    return symbol;
}

// A ground-state term for a row of Nuclides(): the label and mass excess are that nuclide's own.
// EnergyOfState replaces both for an isomer parent.
WorkingTerm Term(int sign, int count, std::size_t row) {
    const NuclideEntry& n = Nuclides()[row];
    return {sign,
            count,
            n.z,
            n.a,
            NuclideSymbolText(n.z, n.a),
            Exact(NuclideEnergyRows()[row].massExcess)};
}

// Takes a Nuclides() row, finds its ground state, and tests for NUBASE's "p-unst" half-life text.
bool ParticleUnbound(std::size_t row) {
    return NuclideStates()[GroundStateRow(row)].HalfLife() == "p-unst";
}

// The evaluation's figure for a ground state, if it tabulates one.
std::optional<ExactFigure> Tabulated(EnergyKind kind, std::size_t row,
                                     std::optional<std::size_t> partnerRow) {
    const EnergyDefinition& d = Definition(kind);
    // Q(EC) and Q(β⁺) exist only through the partner. Suppose the partner's Q(β⁻) reads -500 keV:
    // Q(EC) is then 500, and Q(β⁺) is 500 - 1021.99790 = -521.99790.
    if (d.tabulated == nullptr) {
        if (!partnerRow || !NuclideEnergyRows()[*partnerRow].betaMinus.Present())
            return std::nullopt;
        ExactFigure figure = Exact(NuclideEnergyRows()[*partnerRow].betaMinus);
        figure.value = -figure.value;
        if (kind == EnergyKind::BetaPlusDecay)
            figure.value = figure.value - TableDecimal(kTwoElectronRestEnergy);
        return figure;
    }
    // The row is always the ground state's. EnergyOfState shifts the result for an isomer.
    const TabulatedFigure& table = NuclideEnergyRows()[row].*d.tabulated;
    if (!table.Present())
        return std::nullopt;
    ExactFigure figure = Exact(table);
    if (kind == EnergyKind::AlphaSeparation)
        figure.value = -figure.value;
    return figure;
}

} // namespace

std::string EnergySymbol(EnergyKind kind) {
    return Definition(kind).symbol;
}

bool IsSeparation(EnergyKind kind) {
    return Definition(kind).separation;
}

// True when any particle has a negative count, which only the three projectile rows have.
bool IsReaction(EnergyKind kind) {
    for (const Particle& particle : Definition(kind).particles)
        if (particle.count < 0)
            return true;
    return false;
}

// Both texts become exact decimals, and the systematics flag is carried over as estimated.
ExactFigure Exact(const TabulatedFigure& figure) {
    return {TableDecimal(figure.Value()), TableDecimal(figure.Uncertainty()), figure.estimated};
}

// A ground state returns its Δ unchanged. For an isomer, a Δ uncertainty of 3 with an excitation
// uncertainty of 4 gives 5.
ExactFigure StateMassExcess(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    ExactFigure excess = Exact(NuclideEnergyRows()[state.ground].massExcess);
    if (state.IsGround())
        return excess;
    const ExactFigure excitation = Exact(state.excitation);
    return {excess.value + excitation.value,
            QuadratureSum({excess.uncertainty, excitation.uncertainty}),
            excess.estimated || excitation.estimated};
}

std::string NuclideSymbolText(int z, int a, std::string_view tag) {
    return Superscript(a) + SuperscriptTag(tag) + ElementSymbol(z);
}

// Relies on NuclideStates() being sorted by ground, with each nuclide's ground state first. The
// first state whose ground is not below row is therefore that ground state.
std::size_t GroundStateRow(std::size_t row) {
    const auto states = NuclideStates();
    const auto found = std::lower_bound(
        states.begin(), states.end(), row,
        [](const NuclideState& s, std::size_t wanted) { return s.ground < wanted; });
    return static_cast<std::size_t>(found - states.begin());
}

// Nuclides() must be ordered by (A, Z), the same pair compared here. The lower_bound hit is then
// checked for an exact match, so a gap in the table gives nullopt.
std::optional<std::size_t> FindNuclideRow(int z, int a) {
    const auto table = Nuclides();
    const auto found = std::lower_bound(table.begin(), table.end(), std::pair{a, z},
                                        [](const NuclideEntry& e, std::pair<int, int> wanted) {
                                            return std::pair<int, int>{e.a, e.z} < wanted;
                                        });
    if (found == table.end() || found->a != a || found->z != z)
        return std::nullopt;
    return static_cast<std::size_t>(found - table.begin());
}

// Sums sign × count × Δ over the terms. For Q(α) of ²³⁸U this is Δ(²³⁸U) − Δ(²³⁴Th) − Δ(⁴He); for
// Q(β⁺) a further 1021.99790 keV comes off.
Decimal WorkingSum(const StateEnergy& energy) {
    Decimal sum;
    for (const WorkingTerm& term : energy.working)
        sum = sum + term.massExcess.value * (term.sign * term.count);
    if (energy.subtractsElectrons)
        sum = sum - TableDecimal(kTwoElectronRestEnergy);
    return sum;
}

StateEnergy EnergyOfState(std::size_t stateRow, EnergyKind kind) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    const EnergyDefinition& d = Definition(kind);
    StateEnergy energy;
    energy.kind = kind;
    const int partnerZ = nuclide.z + d.dz, partnerA = nuclide.a + d.da;
    // A reaction may leave no nucleus beside its ejectile: ³He(n,α).
    const bool noResidue = partnerZ == 0 && partnerA == 0 && IsReaction(kind);
    // A nucleus needs A ≥ 1 and 0 ≤ Z ≤ A. S(n) of the free neutron (Z 0, A 1) points to Z 0, A 0,
    // and since it is not a reaction it lands here.
    const bool impossible = !noResidue && (partnerA < 1 || partnerZ < 0 || partnerZ > partnerA);
    const std::optional<std::size_t> partner =
        noResidue || impossible ? std::nullopt : FindNuclideRow(partnerZ, partnerA);
    if (impossible) {
        // The tables still give the trivial ones: S(n) of the neutron is 0.
        const std::optional<ExactFigure> table = Tabulated(kind, state.ground, std::nullopt);
        // Only a ground state keeps such a table figure. An isomer of such a nuclide gets
        // Impossible.
        if (table && state.IsGround())
            energy.figure = *table;
        else
            energy.missing = Missing::Impossible;
        return energy;
    }
    if (!noResidue)
        energy.partner = NuclideSymbolText(partnerZ, partnerA);
    energy.partnerUnbound = partner && ParticleUnbound(*partner);
    // Only Q(β⁺) takes 2mₑc² off the working sum.
    energy.subtractsElectrons = kind == EnergyKind::BetaPlusDecay;

    // The working: what goes in is counted plus, what comes out minus, for
    // decays and reactions; separations take the reverse.
    const int inSign = d.separation ? -1 : 1;
    // A partner missing from the evaluation leaves the working empty and workingSum at its
    // default.
    if (partner || noResidue) {
        WorkingTerm parent = Term(inSign, 1, state.ground);
        // An isomer enters with its own tag and shifted mass excess, so the working already holds
        // the excitation.
        if (!state.IsGround()) {
            parent.label = StateSymbolText(stateRow);
            parent.massExcess = StateMassExcess(stateRow);
        }
        energy.working.push_back(parent);
        // Terms run parent, projectiles, partner, then emitted particles. For ³He(n,α), which has
        // no partner, this gives +Δ(³He) + Δ(n) − Δ(⁴He).
        for (const Particle& particle : d.particles)
            if (particle.count < 0)
                energy.working.push_back(
                    Term(inSign, -particle.count, *FindNuclideRow(particle.z, particle.a)));
        if (partner)
            energy.working.push_back(Term(-inSign, 1, *partner));
        for (const Particle& particle : d.particles)
            if (particle.count > 0)
                energy.working.push_back(
                    Term(-inSign, particle.count, *FindNuclideRow(particle.z, particle.a)));
        energy.workingSum = WorkingSum(energy);
    }

    // A tabulated figure wins over the working whenever both exist.
    const std::optional<ExactFigure> table = Tabulated(kind, state.ground, partner);
    if (table) {
        energy.figure = *table;
    } else if (!energy.working.empty()) {
        // Not in the tables: from the masses, uncertainties in quadrature.
        std::vector<Decimal> uncertainties;
        for (const WorkingTerm& term : energy.working) {
            // Scaled by count, since both copies are the same mass: S(2n) takes 2σ(n).
            uncertainties.push_back(term.massExcess.uncertainty * term.count);
            energy.figure.estimated |= term.massExcess.estimated;
        }
        energy.figure.value = energy.workingSum;
        energy.figure.uncertainty = QuadratureSum(uncertainties);
        energy.tabulated = false;
        // Returning here skips the excitation shift below, because an isomer parent's mass excess
        // in the working already includes it.
        return energy;
    } else {
        // No table figure and no working, as for Q(EC) when the partner is absent.
        energy.missing = Missing::NoPartner;
        return energy;
    }
    if (!state.IsGround()) {
        // The isomer lies higher by its excitation energy: decays and
        // reactions release that much more, separations take that much less.
        const ExactFigure excitation = Exact(state.excitation);
        // Say Q(α) is tabulated at 4000 keV and the isomer lies at 100 keV: Q(α) becomes 4100.
        // S(n) from a tabulated 4000 would become 3900.
        energy.figure.value =
            energy.figure.value + (d.separation ? -excitation.value : excitation.value);
        energy.figure.uncertainty =
            QuadratureSum({energy.figure.uncertainty, excitation.uncertainty});
        energy.figure.estimated |= excitation.estimated;
        energy.tabulated = false;
        energy.shiftedFromGround = true;
    }
    return energy;
}

} // namespace nuklidor
