/*
 * Reads a NUBASE decay-mode code into a change of charge plus the particles or clusters it emits,
 * forms the mode's energy from atomic mass excesses and judges it against the masses. ModeEnergyOf
 * first looks the code up among the modes the evaluation tabulates. Any other code goes through
 * ReadModeChange, which strips a β prefix from kStarts and hands the rest to ReadEmissions. The
 * energy subtracts each emitted mass and the daughter's from the parent state's, summing
 * uncertainties in quadrature. VerdictOf compares what is released with twice its uncertainty.
 */
#include "decay_mode_energies.h"

#include "decay_modes.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_table.h"

#include <array>

namespace nuklidor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The β steps a mode begins with, longest first.
struct ModeStart {
    std::string_view letters;
    int betaSteps;
    bool positron;
};
// The first prefix that matches wins; betaSteps is the change in Z before any emission, so "2B-"
// raises Z by two and "EC" lowers it by one.
constexpr std::array<ModeStart, 7> kStarts{{
    {"2B-", 2, false},
    {"2B+", -2, false},
    {"2EC", -2, false},
    {"B-", 1, false},
    {"B+", -1, false},
    {"EC", -1, false},
    {"e+", -1, true},
}};

// The light particles NUBASE writes by a letter.
struct Particle {
    char letter;
    int z, a;
};
// Each letter's Z and A; 'A' is the α, with Z 2 and A 4.
constexpr std::array<Particle, 5> kParticles{{
    {'p', 1, 1},
    {'n', 0, 1},
    {'d', 1, 2},
    {'t', 1, 3},
    {'A', 2, 4},
}};

std::optional<int> ElementOf(std::string_view symbol) {
    // Linear search upward from Z 1; entry 0 is never matched.
    for (std::size_t z = 1; z < kElementCount; ++z)
        if (kElements[z].symbol == symbol)
            return static_cast<int>(z);
    return std::nullopt;
}

// Reads "2n", "pA", "14C" after the β steps.
bool ReadEmissions(std::string_view rest, ModeChange& change) {
    // Each pass reads one emission: up to three digits, then either an element symbol, making a
    // cluster of that mass number, or one particle letter counted by the digits. "2n" gives two
    // neutrons, "14C" a carbon cluster with A 14, "pA" a proton then an α.
    while (!rest.empty()) {
        std::size_t digits = 0;
        int number = 0;
        while (digits < rest.size() && IsDigit(rest[digits]) && digits < 3)
            number = number * 10 + (rest[digits++] - '0');
        // Digits with nothing after them name no particle.
        if (digits == rest.size())
            return false;
        // A number then an element's symbol is a cluster: "14C", "24Ne".
        std::size_t letters = digits + 1;
        while (letters < rest.size() && rest[letters] >= 'a' && rest[letters] <= 'z')
            ++letters;
        const std::optional<int> element = digits > 0 && rest[digits] >= 'A' && rest[digits] <= 'Z'
                                               ? ElementOf(rest.substr(digits, letters - digits))
                                               : std::nullopt;
        if (element) {
            change.emitted.push_back({*element, number, 1});
            rest.remove_prefix(letters);
            continue;
        }
        const char letter = rest[digits];
        const Particle* particle = nullptr;
        for (const Particle& known : kParticles)
            if (known.letter == letter)
                particle = &known;
        if (particle == nullptr)
            return false;
        // Without digits the particle counts once.
        change.emitted.push_back({particle->z, particle->a, digits > 0 ? number : 1});
        rest.remove_prefix(digits + 1);
    }
    return true;
}

struct TabulatedMode {
    std::string_view mode;
    EnergyKind kind;
};
// The modes whose energy the evaluation tabulates; NUBASE's B+ is capture
// and β⁺ together, open wherever capture is.
constexpr std::array<TabulatedMode, 14> kTabulated{{
    {"A", EnergyKind::AlphaDecay},
    {"B-", EnergyKind::BetaMinusDecay},
    {"EC", EnergyKind::ElectronCapture},
    {"B+", EnergyKind::ElectronCapture},
    {"EC+B+", EnergyKind::ElectronCapture},
    {"e+", EnergyKind::BetaPlusDecay},
    {"2B-", EnergyKind::DoubleBetaMinusDecay},
    {"B-n", EnergyKind::BetaDelayedNeutron},
    {"B+p", EnergyKind::CaptureDelayedProton},
    {"ECp", EnergyKind::CaptureDelayedProton},
    {"p", EnergyKind::ProtonSeparation},
    {"n", EnergyKind::NeutronSeparation},
    {"2p", EnergyKind::TwoProtonSeparation},
    {"2n", EnergyKind::TwoNeutronSeparation},
}};

// A missing energy gives nothing; the table's own digits are kept only for a tabulated figure that
// is not shifted from the ground state.
std::optional<ModeEnergy> TabulatedEnergy(std::size_t stateRow, EnergyKind kind) {
    const StateEnergy energy = EnergyOfState(stateRow, kind);
    if (energy.missing != Missing::None)
        return std::nullopt;
    return ModeEnergy{EnergySymbol(kind), energy.figure, IsSeparation(kind),
                      energy.tabulated && !energy.shiftedFromGround};
}

} // namespace

std::optional<ModeChange> ReadModeChange(std::string_view mode) {
    ModeChange change;
    for (const ModeStart& start : kStarts)
        if (mode.starts_with(start.letters)) {
            change.betaSteps = start.betaSteps;
            change.positron = start.positron;
            mode.remove_prefix(start.letters.size());
            break;
        }
    // An empty code with no β step names nothing, while a β prefix alone, "B-", is a change with
    // no emissions.
    if (change.betaSteps == 0 && mode.empty())
        return std::nullopt;
    // "IT" fails here: 'I' is neither after digits nor a particle letter.
    if (!ReadEmissions(mode, change))
        return std::nullopt;
    return change;
}

bool IsNubaseMode(std::string_view mode) {
    // These lead to no single nucleus, and "EC+B+" would fail ReadModeChange at its '+', so they
    // are accepted by name.
    if (mode == "IS" || mode == "IT" || mode == "SF" || mode == "B-SF" || mode == "B+SF" ||
        mode == "EC+B+")
        return true;
    if (ReadModeChange(mode))
        return true;
    // Two clusters joined, "24Ne+26Ne": each is one.
    const std::size_t plus = mode.find('+');
    // Joined clusters must begin with a digit, and each half must read on its own.
    return plus != std::string_view::npos && IsDigit(mode.front()) &&
           ReadModeChange(mode.substr(0, plus)) && ReadModeChange(mode.substr(plus + 1));
}

std::optional<ModeEnergy> ModeEnergyOf(std::size_t stateRow, std::string_view mode) {
    // Exact match only: "B-" takes the tabulated Q(β⁻), while "B-2n" is formed from the masses.
    for (const TabulatedMode& tabulated : kTabulated)
        if (mode == tabulated.mode)
            return TabulatedEnergy(stateRow, tabulated.kind);
    const std::optional<ModeChange> change = ReadModeChange(mode);
    if (!change)
        return std::nullopt;
    const NuclideEntry& parent = Nuclides()[NuclideStates()[stateRow].ground];
    // The state's own excess, so an isomer's excitation enters on the parent side.
    const ExactFigure parentExcess = StateMassExcess(stateRow);
    Decimal q = parentExcess.value;
    std::vector<Decimal> spreads{parentExcess.uncertainty};
    bool estimated = parentExcess.estimated;
    // Tracks the daughter: β steps change Z first, then each emission removes its Z and A times
    // its count; "B-2n" from (Z, A) ends at (Z+1, A−2), so Q = Δ(parent) − 2Δ(n) − Δ(Z+1, A−2).
    int z = parent.z + change->betaSteps, a = parent.a;
    const auto take = [&](int takenZ, int takenA, int count) {
        const std::optional<std::size_t> row = FindNuclideRow(takenZ, takenA);
        if (!row)
            return false;
        const ExactFigure excess = Exact(NuclideEnergyRows()[*row].massExcess);
        q = q - excess.value * count;
        // The same particle's mass counts as many times as it is sent out.
        spreads.push_back(excess.uncertainty * count);
        estimated = estimated || excess.estimated;
        return true;
    };
    for (const ModeChange::Emitted& emitted : change->emitted) {
        z -= emitted.z * emitted.count;
        a -= emitted.a * emitted.count;
        if (!take(emitted.z, emitted.a, emitted.count))
            return std::nullopt;
    }
    // A daughter with negative Z, with no nucleons or absent from the table gives nothing.
    if (z < 0 || a < 1 || !take(z, a, 1))
        return std::nullopt;
    if (change->positron)
        q = q - TableDecimal(kTwoElectronRestEnergy);
    return ModeEnergy{
        "Q(" + DecayModeSymbol(mode) + ")", {q, QuadratureSum(spreads), estimated}, false, false};
}

MassVerdict VerdictOf(const ModeEnergy& energy) {
    // A separation energy is −Q, so its sign is turned before judging.
    const Decimal released = energy.separation ? -energy.figure.value : energy.figure.value;
    if (!IsNegative(released))
        return MassVerdict::Allowed;
    const Decimal twoSigma = energy.figure.uncertainty * 2;
    // Q = −779.66(49): −779.66 + 0.98 stays negative, forbidden; Q = −0.5(4): −0.5 + 0.8 is
    // positive, not excluded.
    return IsNegative(released + twoSigma) ? MassVerdict::Forbidden : MassVerdict::NotExcluded;
}

} // namespace nuklidor
