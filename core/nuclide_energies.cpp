/*
 * Computes the separation energies and decay Q values of a nuclear state from mass excesses,
 * preferring the evaluation's tabulated figures. Each EnergyKind has a definition giving the
 * partner's offset in Z and A and the light particles emitted with it. EnergyOfState finds the
 * partner row, builds a working of signed mass-excess terms and sums it, then reports the
 * tabulated figure (shifted by an isomer's excitation) or, when there is none, the working sum
 * with uncertainties added in quadrature. Helpers build superscript symbols such as "⁵⁶Fe" and
 * write derived figures into the tables' fixed-size text fields.
 */
#include "nuclide_energies.h"

#include "nuclide_elements.h"
#include "nuclide_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nuklidor {

namespace {

// An energy as a mass balance: the partner is (Z + dz, A + da) with the
// light particles emitted; decay energies are the parent's mass excess less
// the products', separation energies the products' less the parent's.
struct EnergyDefinition {
    EnergyKind kind;
    const char* symbol;
    // The partner's offset from the parent: neutron separation gives (Z, A - 1), alpha decay (Z -
    // 2, A - 4).
    int dz, da;
    int neutrons, protons, alphas; // emitted with the partner: n, ¹H, ⁴He
    bool separation;
    // Selects the tabulated column; Tabulated derives the two null entries from the partner's
    // Q(β⁻).
    const TabulatedFigure NuclideEnergies::*tabulated; // nullptr: see below
};

// Definition indexes this array by the enum's value, so entries must stay in EnergyKind's order;
// the kind field is not checked against its index.
constexpr std::array<EnergyDefinition, kEnergyKindCount> kDefinitions{{
    {EnergyKind::NeutronSeparation, "S(n)", 0, -1, 1, 0, 0, true, &NuclideEnergies::neutron},
    {EnergyKind::ProtonSeparation, "S(p)", -1, -1, 0, 1, 0, true, &NuclideEnergies::proton},
    {EnergyKind::TwoNeutronSeparation, "S(2n)", 0, -2, 2, 0, 0, true, &NuclideEnergies::twoNeutron},
    {EnergyKind::TwoProtonSeparation, "S(2p)", -2, -2, 0, 2, 0, true, &NuclideEnergies::twoProton},
    // S(α) = -Q(α)
    {EnergyKind::AlphaSeparation, "S(α)", -2, -4, 0, 0, 1, true, &NuclideEnergies::alpha},
    {EnergyKind::AlphaDecay, "Q(α)", -2, -4, 0, 0, 1, false, &NuclideEnergies::alpha},
    {EnergyKind::BetaMinusDecay, "Q(β⁻)", 1, 0, 0, 0, 0, false, &NuclideEnergies::betaMinus},
    // Q(EC) is minus the Q(β⁻) of the partner; Q(β⁺) that less 2mₑc².
    {EnergyKind::ElectronCapture, "Q(EC)", -1, 0, 0, 0, 0, false, nullptr},
    {EnergyKind::BetaPlusDecay, "Q(β⁺)", -1, 0, 0, 0, 0, false, nullptr},
    {EnergyKind::DoubleBetaMinusDecay, "Q(2β⁻)", 2, 0, 0, 0, 0, false,
     &NuclideEnergies::doubleBeta},
    {EnergyKind::BetaDelayedNeutron, "Q(β⁻n)", 1, -1, 1, 0, 0, false,
     &NuclideEnergies::betaNeutron},
}};

const EnergyDefinition& Definition(EnergyKind kind) {
    return kDefinitions[static_cast<std::size_t>(kind)];
}

constexpr std::string_view kSuperscriptDigits[10] = {"⁰", "¹", "²", "³", "⁴",
                                                     "⁵", "⁶", "⁷", "⁸", "⁹"};

// Only for non-negative numbers, since each character of the decimal text indexes the digit table:
// 56 gives "⁵⁶".
std::string Superscript(int number) {
    std::string text;
    for (char c : std::to_string(number))
        text += kSuperscriptDigits[c - '0'];
    return text;
}

// Isomer labels that have a superscript form get it; any other letter is returned unchanged.
std::string SuperscriptLetter(char letter) {
    switch (letter) {
    case 'm':
        return "ᵐ";
    case 'n':
        return "ⁿ";
    case 'p':
        return "ᵖ";
    case 'q':
        return "q";
    case 'r':
        return "ʳ";
    case 'x':
        return "ˣ";
    default:
        return std::string(1, letter);
    }
}

// Beyond oganesson, IUPAC's systematic symbol: 119 is "Uue", 120 "Ubn".
std::string ElementSymbol(int z) {
    if (z < static_cast<int>(kElementCount))
        return std::string(kElements[static_cast<std::size_t>(z)].symbol);
    // Each decimal digit becomes its root's initial and the first letter is capitalised: 121 gives
    // "ubu" and then "Ubu".
    static constexpr char kRoots[] = "nubtqphsoe";
    std::string symbol;
    for (char digit : std::to_string(z))
        symbol += kRoots[digit - '0'];
    symbol[0] = static_cast<char>(symbol[0] - 'a' + 'A');
    return symbol;
}

// Strips a leading minus or adds one; a value that parses to zero units is returned as it is, so
// zero never gets a sign.
std::string Negated(std::string_view value) {
    if (value.starts_with('-'))
        return std::string(value.substr(1));
    if (ParseDecimal(value).units == 0)
        return std::string(value);
    return "-" + std::string(value);
}

// A figure's text formed here; the figures of the tables leave room for a
// sign and a digit more, and a longer text would be a fault of this file.
template <std::size_t Size> void SetText(char (&to)[Size], const std::string& text) {
    // At Size or more characters there would be no room for the terminating NUL, so this throws
    // rather than truncating.
    if (text.size() >= Size)
        throw std::logic_error("figure text too long: " + text);
    text.copy(to, text.size());
    to[text.size()] = '\0';
}

// An uncertainty formed in quadrature, as text fine enough for concise
// notation.
std::string Quadrature(std::string_view a, std::string_view b) {
    const long double x = DecimalValue(ParseDecimal(a));
    const long double y = DecimalValue(ParseDecimal(b));
    // Uncertainties of 3 and 4 give sqrt(9 + 16) = 5, written with six decimals by FixedText.
    return FixedText(std::sqrt(x * x + y * y), 6);
}

WorkingTerm Term(int sign, int count, std::size_t row) {
    const NuclideEntry& n = Nuclides()[row];
    return {
        sign, count, n.z, n.a, NuclideSymbolText(n.z, n.a), NuclideEnergyRows()[row].massExcess};
}

bool ParticleUnbound(std::size_t row) {
    // A ground state whose half-life text is "p-unst" is particle-unbound, and EnergyOfState
    // reports no energy against it.
    return NuclideStates()[GroundStateRow(row)].HalfLife() == "p-unst";
}

// The evaluation's figure for a ground state, if it tabulates one.
std::optional<TabulatedFigure> Tabulated(EnergyKind kind, std::size_t row, std::size_t partnerRow) {
    const EnergyDefinition& d = Definition(kind);
    TabulatedFigure figure{};
    if (d.tabulated != nullptr) {
        // S(α) and Q(α) share the alpha column; the S(α) case is negated below.
        figure = NuclideEnergyRows()[row].*d.tabulated;
    } else {
        // Q(EC) is the negated Q(β⁻) of the partner at Z - 1; for Q(β⁺) two electron rest energies
        // are then subtracted.
        figure = NuclideEnergyRows()[partnerRow].betaMinus;
        if (!figure.Present())
            return std::nullopt;
        std::string value = Negated(figure.Value());
        if (kind == EnergyKind::BetaPlusDecay)
            value = DecimalText(ParseDecimal(value) - ParseDecimal(kTwoElectronRestEnergy));
        SetText(figure.value, value);
    }
    if (!figure.Present())
        return std::nullopt;
    if (kind == EnergyKind::AlphaSeparation) {
        const std::string value = Negated(figure.Value());
        SetText(figure.value, value);
    }
    return figure;
}

} // namespace

std::string EnergySymbol(EnergyKind kind) {
    return Definition(kind).symbol;
}

std::string NuclideSymbolText(int z, int a, char isomerLabel) {
    std::string text = Superscript(a);
    if (isomerLabel != '\0')
        text += SuperscriptLetter(isomerLabel);
    return text + ElementSymbol(z);
}

std::size_t GroundStateRow(std::size_t row) {
    const auto states = NuclideStates();
    // lower_bound needs states ordered by their ground row; the result is the first state of that
    // nuclide, or states.size() when there is none.
    const auto found = std::lower_bound(
        states.begin(), states.end(), row,
        [](const NuclideState& s, std::size_t wanted) { return s.ground < wanted; });
    return static_cast<std::size_t>(found - states.begin());
}

std::optional<std::size_t> FindNuclideRow(int z, int a) {
    const auto table = Nuclides();
    // The table must be sorted by (A, Z) for this search; a missing pair gives nullopt.
    const auto found = std::lower_bound(table.begin(), table.end(), std::pair{a, z},
                                        [](const NuclideEntry& e, std::pair<int, int> wanted) {
                                            return std::pair<int, int>{e.a, e.z} < wanted;
                                        });
    if (found == table.end() || found->a != a || found->z != z)
        return std::nullopt;
    return static_cast<std::size_t>(found - table.begin());
}

Decimal WorkingSum(const StateEnergy& energy) {
    Decimal sum;
    for (const WorkingTerm& term : energy.working)
        sum = sum + ParseDecimal(term.massExcess.Value()) * (term.sign * term.count);
    if (energy.subtractsElectrons)
        sum = sum - ParseDecimal(kTwoElectronRestEnergy);
    return sum;
}

StateEnergy EnergyOfState(std::size_t stateRow, EnergyKind kind) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    const EnergyDefinition& d = Definition(kind);
    StateEnergy energy;
    energy.kind = kind;
    const int partnerZ = nuclide.z + d.dz, partnerA = nuclide.a + d.da;
    // Proton separation from ¹H gives a partner at Z 0, A 0, so there is no partner text and the
    // result is NoPartner.
    energy.partner = partnerA > 0 && partnerZ >= 0 ? NuclideSymbolText(partnerZ, partnerA) : "";
    const std::optional<std::size_t> partner =
        partnerA > 0 && partnerZ >= 0 ? FindNuclideRow(partnerZ, partnerA) : std::nullopt;
    if (!partner) {
        energy.missing = Missing::NoPartner;
        return energy;
    }
    if (ParticleUnbound(*partner)) {
        energy.missing = Missing::PartnerUnbound;
        return energy;
    }

    // The working: the state's own mass excess (an isomer's is its ground
    // state's plus the excitation energy), the partner's and the particles'.
    const int parentSign = d.separation ? -1 : 1;
    // Separations negate the parent because they are the products' mass excesses less the
    // parent's.
    WorkingTerm parent = Term(parentSign, 1, state.ground);
    // An isomer's term carries its label, its mass excess raised by the excitation energy, the two
    // uncertainties in quadrature and the excitation's estimated flag.
    if (!state.IsGround()) {
        parent.label = NuclideSymbolText(nuclide.z, nuclide.a, state.label);
        const Decimal shifted =
            ParseDecimal(parent.massExcess.Value()) + ParseDecimal(state.excitation.Value());
        const std::string value = DecimalText(shifted);
        const std::string uncertainty =
            Quadrature(parent.massExcess.Uncertainty(), state.excitation.Uncertainty());
        SetText(parent.massExcess.value, value);
        SetText(parent.massExcess.uncertainty, uncertainty);
        parent.massExcess.estimated |= state.excitation.estimated;
    }
    energy.working.push_back(parent);
    energy.working.push_back(Term(-parentSign, 1, *partner));
    const struct {
        int count, z, a;
    } particles[] = {{d.neutrons, 0, 1}, {d.protons, 1, 1}, {d.alphas, 2, 4}};
    for (const auto& particle : particles)
        if (particle.count > 0)
            energy.working.push_back(
                Term(-parentSign, particle.count, *FindNuclideRow(particle.z, particle.a)));
    // Set before WorkingSum, which reads it to subtract two electron rest energies for β⁺.
    energy.subtractsElectrons = kind == EnergyKind::BetaPlusDecay;
    energy.workingSum = WorkingSum(energy);

    const std::optional<TabulatedFigure> table = Tabulated(kind, state.ground, *partner);
    if (!table) {
        // Not in the tables: from the masses, uncertainties in quadrature.
        long double squares = 0;
        for (const WorkingTerm& term : energy.working) {
            // A particle counted twice contributes twice its uncertainty, because the same mass
            // enters twice: two neutrons with 0.5 keV each add 1.0 keV, squared, to the sum.
            const long double u =
                DecimalValue(ParseDecimal(term.massExcess.Uncertainty())) * term.count;
            squares += u * u;
            energy.estimated |= term.massExcess.estimated;
        }
        energy.value = DecimalText(energy.workingSum);
        energy.uncertainty = FixedText(std::sqrt(squares), 6);
        energy.tabulated = false;
        return energy;
    }
    energy.value = table->Value();
    energy.uncertainty = table->Uncertainty();
    energy.estimated = table->estimated;
    // The tabulated ground-state figure is shifted by the excitation, and the result is marked as
    // no longer the table's own figure.
    if (!state.IsGround()) {
        // The isomer lies higher by its excitation energy: decays release
        // that much more, separations take that much less.
        const Decimal excitation = ParseDecimal(state.excitation.Value());
        energy.value =
            DecimalText(ParseDecimal(energy.value) + (d.separation ? -excitation : excitation));
        energy.uncertainty = Quadrature(energy.uncertainty, state.excitation.Uncertainty());
        energy.estimated |= state.excitation.estimated;
        energy.tabulated = false;
    }
    return energy;
}

} // namespace nuklidor
