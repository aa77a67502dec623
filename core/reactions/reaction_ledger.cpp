/*
 * Turns a parsed process into its energy balance Q, with the working shown line by line.
 * BuildLedger first checks mass number and charge, except for a mass difference. It then books
 * each nucleus term's mass excess with its sign and count, adds 2mₑc² per net positron going in
 * and, for a mass difference, u per net mass number. Uncertainties are merged per independent
 * source, so a nuclide on both sides cancels, and the rest are added in quadrature. The process is
 * also reduced to a Balance of net state counts and matched against the evaluation's tabulated
 * energies; a match's figure becomes q in place of the masses' sum.
 */
#include "reaction_ledger.h"

#include "nuclide_data.h"
#include "nuclide_isomers.h"
#include "nuclide_table.h"
#include "reaction_state_names.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace nuklidor {

namespace {

// The atomic mass unit in keV as an exact decimal, for mass differences
// whose mass numbers do not cancel.
constexpr std::string_view kAtomicMassUnitText = "931494.10242";

// A report carrying only the problem and its two numbers; the subject and the suggestion stay
// empty.
ProcessReport Problem(ProcessProblem problem, int left = 0, int right = 0) {
    return {problem, {}, left, right, {}};
}

// The state's mass excess as the ledger takes it: typed by the user, the
// ground state's, or the ground state's plus the excitation energy.
struct StateMass {
    ExactFigure figure;
    bool typed = false;
};

// Linear scan of the typed masses; if a state is typed twice, the first entry is the one used.
const TypedMassExcess* TypedFor(const Process& process, std::size_t state) {
    for (const TypedMassExcess& typed : process.typedMasses)
        if (typed.state == state)
            return &typed;
    return nullptr;
}

// A typed figure wins even where the table lacks the state's masses. Otherwise the ground state's
// mass excess must be present and, for an isomer, its excitation energy too; nullopt makes
// BuildLedger stop with a NoExcitation report naming the state.
std::optional<StateMass> MassOf(const Process& process, std::size_t stateRow) {
    if (const TypedMassExcess* typed = TypedFor(process, stateRow))
        return StateMass{{typed->value, typed->uncertainty, typed->estimated}, true};
    const NuclideState& state = NuclideStates()[stateRow];
    if (!NuclideEnergyRows()[state.ground].massExcess.Present() ||
        (!state.IsGround() && !state.excitation.Present()))
        return std::nullopt;
    return StateMass{StateMassExcess(stateRow), false};
}

// One independent uncertainty and how many times it counts net: the same
// nuclide on both sides cancels, and so does its uncertainty.
struct Source {
    int type; // 0 a ground state's mass excess, 1 an excitation energy, 2 typed
    std::size_t id;
    // Signed sum of the counts of every term that touched this source; 0 means it cancelled.
    long long net;
    Decimal uncertainty;
    bool estimated;
};

// Merges by type and id, so counts from both sides add. For ⁹⁹ᵐTc → ⁹⁹Tc the ground mass source
// gets +1 from the isomer and −1 from the ground state, netting 0, while the isomer's excitation
// source keeps +1.
void AddSource(std::vector<Source>& sources, Source source) {
    for (Source& s : sources) {
        if (s.type == source.type && s.id == source.id) {
            s.net += source.net;
            return;
        }
    }
    sources.push_back(source);
}

// An isomer shares its ground state's mass-excess source, keyed by the ground row, and adds its
// own excitation source, keyed by its state row. A typed mass is one source of its own and cancels
// with nothing taken from the table.
void AddSources(std::vector<Source>& sources, const Process& process, std::size_t stateRow,
                long long net) {
    if (const TypedMassExcess* typed = TypedFor(process, stateRow)) {
        AddSource(sources, {2, stateRow, net, typed->uncertainty, typed->estimated});
        return;
    }
    const NuclideState& state = NuclideStates()[stateRow];
    const TabulatedFigure& ground = NuclideEnergyRows()[state.ground].massExcess;
    const ExactFigure groundMass = Exact(ground);
    AddSource(sources, {0, state.ground, net, groundMass.uncertainty, groundMass.estimated});
    if (!state.IsGround()) {
        const ExactFigure excitation = Exact(state.excitation);
        AddSource(sources, {1, stateRow, net, excitation.uncertainty, excitation.estimated});
    }
}

// The process as net counts of states, goes-in positive, and e⁺ likewise:
// two processes with the same balance have the same Q.
struct Balance {
    std::vector<std::pair<std::size_t, long long>> states;
    long long positrons = 0;

    // Merges repeated states, so each row appears once.
    void Add(std::size_t state, long long count) {
        for (auto& [s, net] : states) {
            if (s == state) {
                net += count;
                return;
            }
        }
        states.emplace_back(state, count);
    }
    // Dropping zero nets and sorting by state row puts two balances of the same states in the same
    // order, which MultipleOf needs to compare them entry by entry.
    void Settle() {
        std::erase_if(states, [](const auto& entry) { return entry.second == 0; });
        std::sort(states.begin(), states.end());
    }
    // Net mass number of the nucleus entries; positrons carry none. It is 0 for any process that
    // passed the conservation check.
    long long MassNumber() const {
        long long sum = 0;
        for (const auto& [state, net] : states)
            sum += net * Nuclides()[NuclideStates()[state].ground].a;
        return sum;
    }
};

// How many times `unit` this balance is (negative: run the other way), if
// it is a whole multiple of it.
std::optional<long long> MultipleOf(const Balance& balance, const Balance& unit) {
    // The first entries fix the factor, then every other entry and the positron count must agree
    // with it. E.g. {²³⁸U: 2, ²³⁴Th: −2, ⁴He: −2} over the unit {²³⁸U: 1, ²³⁴Th: −1, ⁴He: −1}
    // gives 2; the decay written backwards gives −1. Settle removed zero entries, so the unit's
    // first count is never 0.
    if (balance.states.size() != unit.states.size() || unit.states.empty())
        return std::nullopt;
    const long long first = unit.states.front().second;
    if (balance.states.front().second % first != 0)
        return std::nullopt;
    const long long multiple = balance.states.front().second / first;
    for (std::size_t i = 0; i < unit.states.size(); ++i)
        if (balance.states[i].first != unit.states[i].first ||
            balance.states[i].second != multiple * unit.states[i].second)
            return std::nullopt;
    if (balance.positrons != multiple * unit.positrons)
        return std::nullopt;
    return multiple;
}

// Left terms count positive, right terms negative. Only nuclei and positrons enter; electrons,
// photons and neutrinos leave no trace, so a capture balances the same with or without its
// neutrino written.
Balance BalanceOf(const Process& process) {
    Balance balance;
    for (int side = 0; side < 2; ++side) {
        const long long sign = side == 0 ? 1 : -1;
        for (const ProcessTerm& term : side == 0 ? process.left : process.right) {
            if (term.kind == ParticleKind::Nucleus)
                balance.Add(term.state, sign * term.count);
            else if (term.kind == ParticleKind::Positron)
                balance.positrons += sign * term.count;
        }
    }
    balance.Settle();
    return balance;
}

// The balance of a tabulated energy's working: its terms with a plus sign
// go in. Its sum is the energy, so a decay's Q and a separation's S.
Balance BalanceOf(std::size_t state, const StateEnergy& energy) {
    // The first working term is the state itself, kept at its own row so an isomer's energy
    // matches only processes of that isomer; the others are found by Z and A and taken at their
    // ground states, each counting sign times count.
    Balance balance;
    for (std::size_t i = 0; i < energy.working.size(); ++i) {
        const WorkingTerm& term = energy.working[i];
        const std::size_t row = i == 0 ? state : GroundStateRow(*FindNuclideRow(term.z, term.a));
        balance.Add(row, static_cast<long long>(term.sign) * term.count);
    }
    // A working that subtracts electrons stands for one positron coming out, as in a β⁺ decay
    // written with e⁺ on the right.
    balance.positrons = energy.subtractsElectrons ? -1 : 0;
    balance.Settle();
    return balance;
}

// The evaluation's figure for this very process, if any state in it has
// one: a decay as written, a separation or decay run the other way, a
// whole multiple of one, or a mass difference whose mass numbers cancel
// (its atomic masses differ by the mass excesses alone).
std::optional<TabulatedEnergy> TabulatedFor(const Process& process) {
    // The table's figure would ignore a typed mass, so any typed mass rules it out.
    if (!process.typedMasses.empty())
        return std::nullopt;
    const Balance balance = BalanceOf(process);
    // With unequal mass numbers the difference also holds a multiple of u, which no tabulated
    // energy includes.
    if (balance.MassNumber() != 0)
        return std::nullopt;
    std::optional<TabulatedEnergy> found;
    for (const auto& [state, net] : balance.states) {
        for (std::size_t k = 0; k < kEnergyKindCount; ++k) {
            const auto kind = static_cast<EnergyKind>(k);
            const StateEnergy energy = EnergyOfState(state, kind);
            if (energy.missing != Missing::None || energy.working.empty())
                continue;
            const NuclideState& s = NuclideStates()[state];
            // Formed from the masses like ours: nothing the table adds.
            if (!energy.tabulated && s.IsGround())
                continue;
            // Every kind of energy of every state in the process is tried; the unit must list the
            // same states with proportional counts.
            const std::optional<long long> multiple = MultipleOf(balance, BalanceOf(state, energy));
            if (!multiple)
                continue;
            TabulatedEnergy tabulated{
                kind, state, *multiple < 0, energy.shiftedFromGround, *multiple, energy.figure};
            // The value scales by the signed multiple, so a reversed match gives −figure; the
            // uncertainty scales linearly by its magnitude, the copies being one correlated
            // figure.
            tabulated.figure.value = tabulated.figure.value * static_cast<std::int64_t>(*multiple);
            tabulated.figure.uncertainty =
                tabulated.figure.uncertainty * static_cast<std::int64_t>(std::llabs(*multiple));
            // A match in the written direction returns at once; a reversed one is kept only if no
            // direct match turns up, and the first reversed one found stays.
            if (*multiple > 0)
                return tabulated;
            if (!found)
                found = tabulated;
        }
    }
    return found;
}

// The table's own atomic mass; an isomer's or a typed one is A + Δ/u,
// cut to the table's nine decimals.
std::string AtomicMassText(std::size_t stateRow, const StateMass& mass) {
    // Δ is in keV, so Δ over the unit's keV is the mass excess in u. For A = 77 and Δ = −21910
    // keV: 77 − 0.0235214 ≈ 76.976479, shown to nine decimals.
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    if (state.IsGround() && !mass.typed)
        return std::string(nuclide.Mass());
    const Decimal atomic =
        Decimal{nuclide.a, 0} + Quotient(mass.figure.value, TableDecimal(kAtomicMassUnitText));
    return DecimalText(RoundedToPlace(atomic, -9), 9);
}

// Electron lepton number; the photon and nuclei count 0.
int LeptonNumber(ParticleKind kind) {
    switch (kind) {
    case ParticleKind::Electron:
    case ParticleKind::Neutrino:
        return 1;
    case ParticleKind::Positron:
    case ParticleKind::Antineutrino:
        return -1;
    default:
        return 0;
    }
}

// An excitation source that still counts while its ground state's mass-excess source netted zero.
// AddSource keeps one source per ground, so each isomer is listed at most once; typed masses, of
// type 2, never appear here.
std::vector<std::size_t> IsomersOverCancelledGround(const std::vector<Source>& sources) {
    std::vector<std::size_t> isomers;
    for (const Source& excitation : sources) {
        if (excitation.type != 1 || excitation.net == 0)
            continue;
        const std::size_t ground = NuclideStates()[excitation.id].ground;
        for (const Source& mass : sources)
            if (mass.type == 0 && mass.id == ground && mass.net == 0)
                isomers.push_back(excitation.id);
    }
    return isomers;
}

// Sums mass number and charge over each side, leptons included. Mass number is checked before
// charge, and the report's two numbers are the left and right sums.
std::optional<ProcessReport> ConservationProblem(const Process& process) {
    int leftA = 0, rightA = 0, leftCharge = 0, rightCharge = 0;
    for (const ProcessTerm& term : process.left) {
        leftA += MassNumberOf(term);
        leftCharge += ChargeOf(term);
    }
    for (const ProcessTerm& term : process.right) {
        rightA += MassNumberOf(term);
        rightCharge += ChargeOf(term);
    }
    if (leftA != rightA)
        return Problem(ProcessProblem::MassNumberUnbalanced, leftA, rightA);
    if (leftCharge != rightCharge)
        return Problem(ProcessProblem::ChargeUnbalanced, leftCharge, rightCharge);
    return std::nullopt;
}

} // namespace

LedgerResult BuildLedger(const Process& process) {
    LedgerResult result;
    // A mass difference skips the check: its net A is handled by the u term below.
    if (process.form != ProcessForm::MassDifference) {
        if (std::optional<ProcessReport> problem = ConservationProblem(process)) {
            result.report = *problem;
            return result;
        }
    }
    ReactionLedger ledger;
    ledger.process = process;
    std::vector<Source> sources;
    Decimal sum;
    long long massNumbers = 0;
    for (int side = 0; side < 2; ++side) {
        const int sign = side == 0 ? 1 : -1;
        for (const ProcessTerm& term : side == 0 ? process.left : process.right) {
            // Leptons get no line and no mass: they add to the lepton numbers and, for e⁺, to the
            // net positron count going in.
            if (term.kind != ParticleKind::Nucleus) {
                ledger.hasLeptons = true;
                (side == 0 ? ledger.leptonNumberLeft : ledger.leptonNumberRight) +=
                    term.count * LeptonNumber(term.kind);
                if (term.kind == ParticleKind::Positron)
                    ledger.positronPairs += sign * term.count;
                continue;
            }
            const std::optional<StateMass> mass = MassOf(process, term.state);
            const NuclideState& state = NuclideStates()[term.state];
            const NuclideEntry& nuclide = Nuclides()[state.ground];
            if (!mass) {
                result.report = {
                    ProcessProblem::NoExcitation, StateSymbolText(term.state), 0, 0, {}};
                return result;
            }
            LedgerTerm line;
            line.sign = sign;
            line.count = term.count;
            line.state = term.state;
            line.z = nuclide.z;
            line.a = nuclide.a;
            line.label = StateSymbolText(term.state);
            line.lightSymbol = term.lightSymbol;
            line.massExcess = mass->figure;
            line.typedByUser = mass->typed;
            line.atomicMass = AtomicMassText(term.state, *mass);
            ledger.anyTypedMass |= mass->typed;
            ledger.terms.push_back(line);
            // Sum in keV of sign × count × mass excess; positrons and mass numbers are added after
            // the loop.
            sum = sum + mass->figure.value * (sign * term.count);
            massNumbers += static_cast<long long>(sign) * term.count * nuclide.a;
            // Sources are merged per nuclide, so the uncertainty cancels exactly where the mass
            // excess does.
            AddSources(sources, process, term.state, static_cast<long long>(sign) * term.count);
        }
    }
    // For the β⁺ decay ²²Na → ²²Ne + e⁺ + ν, positronPairs is −1, so Q = Δ(²²Na) − Δ(²²Ne) −
    // 2mₑc².
    if (ledger.positronPairs != 0)
        sum = sum + TableDecimal(kTwoElectronRestEnergy) * ledger.positronPairs;
    // Atomic masses are A·u + Δ, and the A·u parts cancel only when net A is 0. For “Fe-56 −
    // Fe-54”, net A is 2, and 2 × 931494.10242 = 1862988.20484 keV is added.
    if (process.form == ProcessForm::MassDifference && massNumbers != 0)
        sum = sum + TableDecimal(kAtomicMassUnitText) * massNumbers;

    std::vector<Decimal> spreads;
    ledger.fromMasses.value = sum;
    for (const Source& source : sources) {
        // A source counted n times is one figure repeated, so its uncertainty scales by |n| before
        // the independent sources go in quadrature; a cancelled source adds neither spread nor its
        // estimated flag.
        if (source.net == 0)
            continue;
        spreads.push_back(source.uncertainty * (source.net < 0 ? -source.net : source.net));
        ledger.fromMasses.estimated |= source.estimated;
    }
    ledger.fromMasses.uncertainty = QuadratureSum(spreads);
    ledger.isomersOverCancelledGround = IsomersOverCancelledGround(sources);
    ledger.tabulated = TabulatedFor(process);
    // q takes the table's figure, already scaled and signed, wherever TabulatedFor matched;
    // fromMasses is kept alongside for the working.
    ledger.q = ledger.tabulated ? ledger.tabulated->figure : ledger.fromMasses;
    result.ledger = std::move(ledger);
    return result;
}

// A reading problem is returned as is, with no ledger.
LedgerResult LedgerOfText(std::string_view typed) {
    ReadProcessResult read = ReadProcess(typed);
    if (read.report.problem != ProcessProblem::None) {
        LedgerResult result;
        result.report = read.report;
        return result;
    }
    return BuildLedger(read.process);
}

} // namespace nuklidor
