/*
 * Maps each spelling of a decay mode (symbol, ASCII form or Chinese name) to the change it makes
 * to Z and A and the particles it emits. FindDecayMode normalizes the typed text with ParticleKey
 * and scans the static table for that key. It returns a pointer into the table, so the pointer
 * stays valid for the whole run. Synonyms are separate rows with identical numbers.
 */
#include "reaction_decay_modes.h"

#include "reaction_particles.h"

#include <array>

namespace nuklidor {

namespace {

// Fields follow DecayMode's order; for "β-n", Z rises by 1 and A falls by 1, with one electron,
// one antineutrino and one neutron. A key ParticleKey would never produce can never match.
constexpr std::array kDecayModes = {
    DecayMode{"α", -2, -4, 0, 0, 0, 0, 0, 0, 1, false, false},
    DecayMode{"alpha", -2, -4, 0, 0, 0, 0, 0, 0, 1, false, false},
    DecayMode{"α衰变", -2, -4, 0, 0, 0, 0, 0, 0, 1, false, false},
    DecayMode{"β-", 1, 0, 1, 0, 0, 1, 0, 0, 0, false, false},
    DecayMode{"b-", 1, 0, 1, 0, 0, 1, 0, 0, 0, false, false},
    DecayMode{"beta-", 1, 0, 1, 0, 0, 1, 0, 0, 0, false, false},
    DecayMode{"β-衰变", 1, 0, 1, 0, 0, 1, 0, 0, 0, false, false},
    DecayMode{"β+", -1, 0, 0, 1, 1, 0, 0, 0, 0, false, false},
    DecayMode{"b+", -1, 0, 0, 1, 1, 0, 0, 0, 0, false, false},
    DecayMode{"beta+", -1, 0, 0, 1, 1, 0, 0, 0, 0, false, false},
    DecayMode{"β+衰变", -1, 0, 0, 1, 1, 0, 0, 0, 0, false, false},
    DecayMode{"ε", -1, 0, 0, 0, 1, 0, 0, 0, 0, true, false},
    DecayMode{"ec", -1, 0, 0, 0, 1, 0, 0, 0, 0, true, false},
    DecayMode{"电子俘获", -1, 0, 0, 0, 1, 0, 0, 0, 0, true, false},
    DecayMode{"電子俘獲", -1, 0, 0, 0, 1, 0, 0, 0, 0, true, false},
    DecayMode{"it", 0, 0, 0, 0, 0, 0, 0, 0, 0, false, true},
    DecayMode{"同质异能跃迁", 0, 0, 0, 0, 0, 0, 0, 0, 0, false, true},
    DecayMode{"2β-", 2, 0, 2, 0, 0, 2, 0, 0, 0, false, false},
    DecayMode{"ββ", 2, 0, 2, 0, 0, 2, 0, 0, 0, false, false},
    DecayMode{"β-β-", 2, 0, 2, 0, 0, 2, 0, 0, 0, false, false},
    DecayMode{"2b-", 2, 0, 2, 0, 0, 2, 0, 0, 0, false, false},
    DecayMode{"β-n", 1, -1, 1, 0, 0, 1, 1, 0, 0, false, false},
    DecayMode{"b-n", 1, -1, 1, 0, 0, 1, 1, 0, 0, false, false},
    DecayMode{"n", 0, -1, 0, 0, 0, 0, 1, 0, 0, false, false},
    DecayMode{"2n", 0, -2, 0, 0, 0, 0, 2, 0, 0, false, false},
    DecayMode{"p", -1, -1, 0, 0, 0, 0, 0, 1, 0, false, false},
    DecayMode{"2p", -2, -2, 0, 0, 0, 0, 0, 2, 0, false, false},
    DecayMode{"εp", -2, -1, 0, 0, 1, 0, 0, 1, 0, true, false},
    DecayMode{"ecp", -2, -1, 0, 0, 1, 0, 0, 1, 0, true, false},
    DecayMode{"4β-", 4, 0, 4, 0, 0, 4, 0, 0, 0, false, false},
};

} // namespace

const DecayMode* FindDecayMode(std::string_view typed) {
    // Typed spellings are normalized the way the keys are stored, so variants of one mode reach
    // the same row.
    const std::string key = ParticleKey(typed);
    // The first equal key wins; synonym rows carry the same numbers, so order among them does not
    // matter.
    for (const DecayMode& mode : kDecayModes)
        if (mode.key == key)
            return &mode;
    // Nothing matched, so the mode is unknown to the caller.
    return nullptr;
}

} // namespace nuklidor
