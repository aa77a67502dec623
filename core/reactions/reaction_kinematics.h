#pragma once

#include "reaction_ledger.h"

#include <optional>
#include <string>
#include <vector>

namespace nuklidor {

// Constants of the kinematics and of the energy per amount: the electron's
// rest energy as the evaluation takes it, and the SI's exact electronvolt
// and Avogadro constant with CODATA 2018's atomic mass unit in kg.
inline constexpr long double kElectronRestEnergyKeV = 510.99895L;
inline constexpr long double kJoulesPerKeV = 1.602176634e-16L;
inline constexpr long double kAtomicMassUnitKg = 1.66053906660e-27L;
inline constexpr long double kAvogadro = 6.02214076e23L;

// A product's share of a two-body decay's energy.
struct KineticShare {
    std::size_t term = 0; // which of the ledger's right-hand terms, or the lepton
    std::string label;    // "⁴He", "²³⁴Th", "γ"
    long double keV = 0;
    long double uncertainty = 0; // from Q's
};

// What follows from Q with relativistic kinematics. Nuclear masses enter
// (the atomic mass less Z electrons, their binding not separated), so a
// projectile and the products move as bare nuclei.
struct ReactionKinematics {
    // A decay: one nucleus goes in, with an electron for a capture.
    bool decay = false;
    bool capture = false;
    // An endothermic reaction of two: the projectile's kinetic energy at
    // threshold on the target at rest.
    std::optional<long double> threshold;
    long double thresholdUncertainty = 0;
    std::string projectile, target;
    // A two-body decay that can happen: each product's kinetic energy.
    std::vector<KineticShare> shares;
    // Energy per process, and per kilogram and per mole of what goes in
    // (atomic masses: the fuel is atoms). Nothing with mass may go in (γ →
    // e⁺ + e⁻): kilogramsIn is 0 and there is no energy per kilogram.
    long double joules = 0;
    long double kilogramsIn = 0;
    long double joulesPerKilogram = 0;
    long double joulesPerMole = 0;
};

ReactionKinematics KinematicsOf(const ReactionLedger& ledger);

} // namespace nuklidor
