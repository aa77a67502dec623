#include "reaction_kinematics.h"

#include "nuclide_isomers.h"

#include <cmath>

namespace nuklidor {

namespace {

// A term as a body of the kinematics: its rest energy in keV.
struct Body {
    std::string label;
    long double restEnergy = 0;
    int count = 1;
};

long double NuclearRestEnergy(const LedgerTerm& term) {
    return static_cast<long double>(term.a) * kAtomicMassUnitKeV +
           DecimalValue(term.massExcess.value) -
           static_cast<long double>(term.z) * kElectronRestEnergyKeV;
}

long double LeptonRestEnergy(ParticleKind kind) {
    return kind == ParticleKind::Electron || kind == ParticleKind::Positron ? kElectronRestEnergyKeV
                                                                            : 0.0L;
}

// The bodies of one side, in the order typed.
std::vector<Body> Bodies(const ReactionLedger& ledger, int sign) {
    std::vector<Body> bodies;
    const std::vector<ProcessTerm>& side = sign > 0 ? ledger.process.left : ledger.process.right;
    std::size_t nucleus = 0;
    // The ledger's terms follow the left side, then the right.
    if (sign < 0)
        for (const ProcessTerm& term : ledger.process.left)
            nucleus += term.kind == ParticleKind::Nucleus ? 1 : 0;
    for (const ProcessTerm& term : side) {
        if (term.kind == ParticleKind::Nucleus) {
            const LedgerTerm& line = ledger.terms[nucleus++];
            bodies.push_back({line.lightSymbol.empty() ? line.label : line.lightSymbol,
                              NuclearRestEnergy(line), term.count});
        } else {
            bodies.push_back(
                {std::string(LeptonSymbol(term.kind)), LeptonRestEnergy(term.kind), term.count});
        }
    }
    return bodies;
}

int CountOf(const std::vector<Body>& bodies) {
    int count = 0;
    for (const Body& body : bodies)
        count += body.count;
    return count;
}

long double RestEnergyOf(const std::vector<Body>& bodies) {
    long double sum = 0;
    for (const Body& body : bodies)
        sum += body.restEnergy * static_cast<long double>(body.count);
    return sum;
}

// What goes in, as matter: the atoms at their atomic masses, and the free
// leptons. An electron written on the left is one of the atoms' own (the
// captured electron is in the atomic mass already), unless there are more
// of them than the atoms carry: e⁺ + e⁻ has no atom at all.
long double RestEnergyIn(const ReactionLedger& ledger) {
    long double rest = 0;
    long long atomicElectrons = 0;
    for (const LedgerTerm& term : ledger.terms) {
        if (term.sign < 0)
            continue;
        rest += static_cast<long double>(term.count) *
                (static_cast<long double>(term.a) * kAtomicMassUnitKeV +
                 DecimalValue(term.massExcess.value));
        atomicElectrons += static_cast<long long>(term.count) * term.z;
    }
    long long freeElectrons = 0;
    for (const ProcessTerm& term : ledger.process.left) {
        if (term.kind == ParticleKind::Positron)
            rest += static_cast<long double>(term.count) * kElectronRestEnergyKeV;
        else if (term.kind == ParticleKind::Electron)
            freeElectrons += term.count;
    }
    if (freeElectrons > atomicElectrons)
        rest += static_cast<long double>(freeElectrons - atomicElectrons) * kElectronRestEnergyKeV;
    return rest;
}

} // namespace

ReactionKinematics KinematicsOf(const ReactionLedger& ledger) {
    ReactionKinematics k;
    const long double q = DecimalValue(ledger.q.value);
    const long double qSpread = DecimalValue(ledger.q.uncertainty);
    k.joules = q * kJoulesPerKeV;

    k.kilogramsIn = RestEnergyIn(ledger) / kAtomicMassUnitKeV * kAtomicMassUnitKg;
    if (k.kilogramsIn > 0)
        k.joulesPerKilogram = k.joules / k.kilogramsIn;
    k.joulesPerMole = k.joules * kAvogadro;

    const std::vector<Body> in = Bodies(ledger, 1);
    const std::vector<Body> out = Bodies(ledger, -1);
    int nucleiIn = 0;
    bool capture = false;
    for (const ProcessTerm& term : ledger.process.left) {
        nucleiIn += term.kind == ParticleKind::Nucleus ? term.count : 0;
        capture |= term.kind == ParticleKind::Electron;
    }
    k.decay = nucleiIn == 1 && (CountOf(in) == 1 || (capture && CountOf(in) == 2));
    k.capture = k.decay && capture;
    const long double massIn = RestEnergyOf(in);

    if (k.decay) {
        // M → m₁ + m₂ at rest: T₁ = Q (Q + 2m₂) / 2M, written so that no
        // large masses are subtracted.
        // Without the neutrino the lepton number asks for, the real decay
        // has a third body and no fixed shares.
        if (q <= 0 || CountOf(out) != 2 || ledger.leptonNumberLeft != ledger.leptonNumberRight)
            return k;
        const Body& first = out[0];
        const Body& second = out.size() > 1 ? out[1] : out[0];
        const long double m1 = first.restEnergy, m2 = second.restEnergy;
        const long double t1 = q * (q + 2 * m2) / (2 * massIn);
        const long double t2 = q * (q + 2 * m1) / (2 * massIn);
        k.shares.push_back({0, first.label, t1, qSpread * (q + m2 - t1) / massIn});
        k.shares.push_back({1, second.label, t2, qSpread * (q + m1 - t2) / massIn});
        return k;
    }
    // a + A → products, A at rest: at threshold the products move together,
    // s = (Σm_out)², so T = -Q (Σm_in + Σm_out) / 2m_A.
    if (CountOf(in) != 2 || q >= 0)
        return k;
    std::size_t target = 0, projectile = 0;
    if (in.size() == 2) {
        if (ledger.process.hasTarget)
            projectile = 1;
        else if (in[0].restEnergy >= in[1].restEnergy)
            projectile = 1;
        else
            target = 1;
    }
    const long double massTarget = in[target].restEnergy;
    if (massTarget <= 0)
        return k;
    const long double massOut = massIn - q;
    k.threshold = -q * (massIn + massOut) / (2 * massTarget);
    k.thresholdUncertainty = qSpread * (massIn + massOut - q) / (2 * massTarget);
    k.target = in[target].label;
    k.projectile = in[projectile].label;
    return k;
}

} // namespace nuklidor
