#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// The nuclei that processes name as particles. The name box offers the
// atom of each, as the reaction window weighs it: the evaluation's masses
// are atomic, so "proton" is ¹H's atom and "α" ⁴He's.
struct NuclearParticle {
    std::uint8_t z;
    std::uint16_t a;
    // How a row of the list names it, in each language.
    std::string_view english;
    std::string_view chinese;
};

inline constexpr std::array kNuclearParticles = {
    NuclearParticle{1, 1, "proton", "质子"},          NuclearParticle{1, 2, "deuteron", "氘核"},
    NuclearParticle{1, 3, "triton", "氚核"},          NuclearParticle{2, 3, "helion", "氦-3核"},
    NuclearParticle{2, 4, "alpha particle", "α粒子"},
};

// Other names people type for them, as the reaction window reads them: the
// symbol α, the Traditional characters and the longer Chinese names.
struct ParticleOtherName {
    std::string_view name;
    std::size_t particle; // in kNuclearParticles
};

inline constexpr std::array kParticleOtherNames = {
    ParticleOtherName{"質子", 0}, ParticleOtherName{"氦核", 3},       ParticleOtherName{"alpha", 4},
    ParticleOtherName{"α", 4},    ParticleOtherName{"阿尔法粒子", 4},
};

// Every name of every particle, folded as typed text is: the rows' names in
// both languages and the other names.
struct FoldedParticleName {
    std::string name;
    std::size_t particle;
};
const std::vector<FoldedParticleName>& FoldedParticleNames();

// The particle whose whole name a folded text is ("proton", "氘核",
// "alphaparticle").
std::optional<std::size_t> ParticleOfName(std::string_view folded);

// The particle textbook notation names by its symbol, which only Z makes a
// particle's: "¹₁p" and "₁p" are the proton where "p" is the start of many
// names, "⁴₂α" the alpha particle. `letters` and `massNumber` are the text
// without the subscript, case kept; a mass number of 0 stands for none.
std::optional<std::size_t> ParticleOfSymbol(std::string_view letters, int massNumber, int z);

// After the particle's atom in the list: " — 质子", " — proton".
std::string ParticleNote(std::size_t particle, bool chinese);

} // namespace nuklidor
