#include "nuclear_particle_names.h"

#include "typed_text_folding.h"

namespace nuklidor {

namespace {

struct ParticleSymbol {
    std::string_view symbol;
    std::size_t particle;
};

// Lower case only: a capital letter is an element's symbol ("P"), or the
// hydrogen isotopes' own (D, T), which name the same atoms anyway.
constexpr std::array kParticleSymbols = {
    ParticleSymbol{"p", 0}, ParticleSymbol{"d", 1}, ParticleSymbol{"t", 2},
    ParticleSymbol{"h", 3}, ParticleSymbol{"α", 4},
};

std::vector<FoldedParticleName> FoldAll() {
    std::vector<FoldedParticleName> names;
    for (std::size_t i = 0; i < kNuclearParticles.size(); ++i) {
        names.push_back({FoldedTypedText(kNuclearParticles[i].english), i});
        names.push_back({FoldedTypedText(kNuclearParticles[i].chinese), i});
    }
    for (const ParticleOtherName& other : kParticleOtherNames)
        names.push_back({FoldedTypedText(other.name), other.particle});
    return names;
}

} // namespace

const std::vector<FoldedParticleName>& FoldedParticleNames() {
    // Never destroyed: the name index is built on a worker thread that may
    // still be reading these when a short-lived process exits.
    static const auto* const names = new std::vector<FoldedParticleName>(FoldAll());
    return *names;
}

std::optional<std::size_t> ParticleOfName(std::string_view folded) {
    for (const FoldedParticleName& name : FoldedParticleNames())
        if (name.name == folded)
            return name.particle;
    return std::nullopt;
}

std::optional<std::size_t> ParticleOfSymbol(std::string_view letters, int massNumber, int z) {
    for (const ParticleSymbol& symbol : kParticleSymbols) {
        const NuclearParticle& particle = kNuclearParticles[symbol.particle];
        if (symbol.symbol == letters && particle.z == z &&
            (massNumber == 0 || particle.a == massNumber))
            return symbol.particle;
    }
    return std::nullopt;
}

std::string ParticleNote(std::size_t particle, bool chinese) {
    const NuclearParticle& names = kNuclearParticles[particle];
    return " — " + std::string(chinese ? names.chinese : names.english);
}

} // namespace nuklidor
