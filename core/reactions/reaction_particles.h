#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuklidor {

// What a term of a process is: a nucleus (the atom of a state of
// NuclideStates(), since the evaluation's masses are atomic) or one of the
// leptons and the photon, which the table of masses does not hold.
enum class ParticleKind : std::uint8_t {
    Nucleus,
    Electron,
    Positron,
    Photon,
    Neutrino,
    Antineutrino,
};

// The electric charge a lepton or photon carries, in units of e.
int LeptonCharge(ParticleKind kind);
// "e⁻", "e⁺", "γ", "ν", "ν̄"; "" for a nucleus.
std::string_view LeptonSymbol(ParticleKind kind);

// A light particle as people write it: n, p, d, t, h, α, e⁻, e⁺, γ, ν, ν̄,
// by symbol or name in either language ("neutron", "中子", "氘核"). The
// nuclei among them stand for their atoms' masses (p is ¹H, α is ⁴He).
struct LightParticle {
    ParticleKind kind;
    int z, a; // of a nucleus; 0 for the others
};
// The text must be the whole name; case and the spelling of the charge
// ("e+", "e⁺", "β+") do not matter.
std::optional<LightParticle> FindLightParticle(std::string_view typed);

// The typed text of a particle or decay mode with its charge signs, minus
// signs and case made uniform and spaces left out: "β⁺" and "B+" are "β+".
std::string ParticleKey(std::string_view typed);

} // namespace nuklidor
