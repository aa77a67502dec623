#include "reaction_suggestions.h"

#include "reaction_particles.h"

#include <array>
#include <utility>

namespace nuklidor {

namespace {

struct Meant {
    std::string_view typed; // as ParticleKey leaves it
    std::string_view meant;
};

// Latin letters standing in for the Greek symbols they resemble.
constexpr std::array kParticleLetters = {Meant{"a", "α"}, Meant{"g", "γ"}, Meant{"v", "ν"}};
constexpr std::array kModeLetters = {Meant{"a", "α"}, Meant{"e", "ε"}, Meant{"γ", "IT"}};

// The names spelled out, which a slip of one letter still points to.
constexpr std::array kParticleWords = {
    Meant{"alpha", "α"},     Meant{"gamma", "γ"},    Meant{"photon", "γ"},
    Meant{"neutron", "n"},   Meant{"proton", "p"},   Meant{"deuteron", "d"},
    Meant{"triton", "t"},    Meant{"helion", "h"},   Meant{"electron", "e⁻"},
    Meant{"positron", "e⁺"}, Meant{"neutrino", "ν"}, Meant{"antineutrino", "ν̄"},
};
// An isomer's γ is its isomeric transition.
constexpr std::array kModeWords = {Meant{"alpha", "α"}, Meant{"beta-", "β⁻"}, Meant{"beta+", "β⁺"},
                                   Meant{"gamma", "IT"}};

// One letter added, dropped, changed or two swapped, in ASCII words.
bool OneSlipApart(std::string_view a, std::string_view b) {
    if (a == b)
        return false;
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() < b.size())
        return a.substr(i) == b.substr(i + 1);
    if (a.substr(i + 1) == b.substr(i + 1))
        return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.substr(i + 2) == b.substr(i + 2);
}

template <std::size_t Letters, std::size_t Words>
std::string Suggested(std::string_view typed, const std::array<Meant, Letters>& letters,
                      const std::array<Meant, Words>& words) {
    const std::string key = ParticleKey(typed);
    for (const Meant& letter : letters)
        if (letter.typed == key)
            return std::string(letter.meant);
    // Short words are too many slips from too many names.
    if (key.size() < 4)
        return {};
    for (const Meant& word : words)
        if (key == word.typed || OneSlipApart(key, word.typed))
            return std::string(word.meant);
    return {};
}

} // namespace

std::string SuggestedParticle(std::string_view typed) {
    return Suggested(typed, kParticleLetters, kParticleWords);
}

std::string SuggestedMode(std::string_view typed) {
    return Suggested(typed, kModeLetters, kModeWords);
}

} // namespace nuklidor
