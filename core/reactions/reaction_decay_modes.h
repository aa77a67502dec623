#pragma once

#include <string_view>

namespace nuklidor {

// A decay by its mode: what the parent becomes (Z + dz, A + da) and what it
// emits, as the reader writes the decay out in full.
struct DecayMode {
    std::string_view key; // as ParticleKey leaves it
    int dz, da;
    int electrons, positrons, neutrinos, antineutrinos;
    int neutrons, protons, alphas;
    bool capture;  // an atomic electron goes in
    bool isomeric; // to the ground state, with a photon
};

// α, β⁻, β⁺, ε or EC, IT, 2β⁻, 4β⁻, β⁻n, εp, n, 2n, p, 2p, by symbol or
// name in either language ("alpha", "电子俘获"); nullptr for none.
const DecayMode* FindDecayMode(std::string_view typed);

} // namespace nuklidor
