/*
 * Recognizes the names people type for light particles, and gives leptons' charges and symbols.
 * ParticleKey normalizes text: charge signs and some Greek letters take one spelling, ASCII
 * capitals become lower case, and spaces and tabs are dropped. FindLightParticle looks that key up
 * in a fixed name table, keeping a lone character in its typed case so element symbols are not
 * read as particles. If nothing matches, the text is folded by FoldedTypedText and looked up once
 * more.
 */
#include "reaction_particles.h"

#include "typed_text_folding.h"

#include <array>

namespace nuklidor {

namespace {

struct ParticleName {
    std::string_view key; // as ParticleKey leaves it
    LightParticle particle;
};

// Fields are kind, then Z, then A: the neutron is Z 0, A 1; the alpha is Z 2, A 4.
constexpr LightParticle kNeutron{ParticleKind::Nucleus, 0, 1};
constexpr LightParticle kProton{ParticleKind::Nucleus, 1, 1};
constexpr LightParticle kDeuteron{ParticleKind::Nucleus, 1, 2};
constexpr LightParticle kTriton{ParticleKind::Nucleus, 1, 3};
constexpr LightParticle kHelion{ParticleKind::Nucleus, 2, 3};
constexpr LightParticle kAlpha{ParticleKind::Nucleus, 2, 4};
constexpr LightParticle kElectron{ParticleKind::Electron, 0, 0};
constexpr LightParticle kPositron{ParticleKind::Positron, 0, 0};
constexpr LightParticle kPhoton{ParticleKind::Photon, 0, 0};
constexpr LightParticle kNeutrino{ParticleKind::Neutrino, 0, 0};
constexpr LightParticle kAntineutrino{ParticleKind::Antineutrino, 0, 0};

// Both scripts of Chinese where they differ; "e" alone is the electron, as
// in "Be-7 + e → Li-7". A single letter counts in the case written.
constexpr std::array kParticleNames = {
    ParticleName{"n", kNeutron},
    ParticleName{"neutron", kNeutron},
    ParticleName{"中子", kNeutron},
    ParticleName{"p", kProton},
    ParticleName{"proton", kProton},
    ParticleName{"质子", kProton},
    ParticleName{"質子", kProton},
    ParticleName{"d", kDeuteron},
    ParticleName{"D", kDeuteron},
    ParticleName{"deuteron", kDeuteron},
    ParticleName{"氘核", kDeuteron},
    ParticleName{"t", kTriton},
    ParticleName{"T", kTriton},
    ParticleName{"triton", kTriton},
    ParticleName{"氚核", kTriton},
    ParticleName{"h", kHelion},
    ParticleName{"helion", kHelion},
    ParticleName{"氦核", kHelion},
    ParticleName{"氦3核", kHelion},
    ParticleName{"α", kAlpha},
    ParticleName{"alpha", kAlpha},
    ParticleName{"α粒子", kAlpha},
    ParticleName{"阿尔法粒子", kAlpha},
    ParticleName{"e", kElectron},
    ParticleName{"e-", kElectron},
    ParticleName{"β-", kElectron},
    ParticleName{"electron", kElectron},
    ParticleName{"电子", kElectron},
    ParticleName{"電子", kElectron},
    ParticleName{"负电子", kElectron},
    ParticleName{"負電子", kElectron},
    ParticleName{"e+", kPositron},
    ParticleName{"β+", kPositron},
    ParticleName{"positron", kPositron},
    ParticleName{"正电子", kPositron},
    ParticleName{"正電子", kPositron},
    ParticleName{"γ", kPhoton},
    ParticleName{"gamma", kPhoton},
    ParticleName{"photon", kPhoton},
    ParticleName{"光子", kPhoton},
    ParticleName{"γ射线", kPhoton},
    ParticleName{"ν", kNeutrino},
    ParticleName{"νe", kNeutrino},
    ParticleName{"nu", kNeutrino},
    ParticleName{"neutrino", kNeutrino},
    ParticleName{"中微子", kNeutrino},
    ParticleName{"ν̄", kAntineutrino},
    ParticleName{"ν̄e", kAntineutrino},
    ParticleName{"ν̅", kAntineutrino},
    ParticleName{"nubar", kAntineutrino},
    ParticleName{"antineutrino", kAntineutrino},
    ParticleName{"anti-neutrino", kAntineutrino},
    ParticleName{"anti-ν", kAntineutrino},
    ParticleName{"反中微子", kAntineutrino},
};

// Spellings of the signs and of Greek letters that the keys write one way.
struct Spelling {
    std::string_view from, to;
};
// Tried in this order at each position, and the first match wins. ^ and _ vanish, so “e^+” keys as
// “e+”. Greek capitals map to lower case here because the ASCII lowering in ParticleKey leaves
// multibyte letters alone.
constexpr std::array kSpellings = {
    Spelling{"⁺", "+"}, Spelling{"⁻", "-"},  Spelling{"−", "-"},  Spelling{"–", "-"},
    Spelling{"‐", "-"}, Spelling{"＋", "+"}, Spelling{"－", "-"}, Spelling{"^", ""},
    Spelling{"_", ""},  Spelling{"Α", "α"},  Spelling{"Β", "β"},  Spelling{"Γ", "γ"},
    Spelling{"ɑ", "α"}, Spelling{"Ν", "ν"},  Spelling{"Ε", "ε"},  Spelling{"ϵ", "ε"},
};

} // namespace

// The photon, the neutrinos and nuclei all give 0; a nucleus's charge does not come from here.
int LeptonCharge(ParticleKind kind) {
    switch (kind) {
    case ParticleKind::Electron:
        return -1;
    case ParticleKind::Positron:
        return 1;
    default:
        return 0;
    }
}

// A nucleus breaks out of the switch to the empty symbol, as does any value the switch does not
// list.
std::string_view LeptonSymbol(ParticleKind kind) {
    switch (kind) {
    case ParticleKind::Electron:
        return "e⁻";
    case ParticleKind::Positron:
        return "e⁺";
    case ParticleKind::Photon:
        return "γ";
    case ParticleKind::Neutrino:
        return "ν";
    case ParticleKind::Antineutrino:
        return "ν̄";
    case ParticleKind::Nucleus:
        break;
    }
    return "";
}

// At each position the spelling rules are tried first; otherwise one byte is copied, so other
// UTF-8 characters pass through unchanged, byte by byte. E.g. “E ⁺” becomes “e+”, and “β⁺” becomes
// “β+”.
std::string ParticleKey(std::string_view typed) {
    std::string key;
    key.reserve(typed.size());
    while (!typed.empty()) {
        bool spelled = false;
        for (const Spelling& s : kSpellings) {
            if (typed.starts_with(s.from)) {
                key += s.to;
                typed.remove_prefix(s.from.size());
                spelled = true;
                break;
            }
        }
        if (spelled)
            continue;
        const char c = typed.front();
        typed.remove_prefix(1);
        if (c == ' ' || c == '\t')
            continue;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

std::optional<LightParticle> FindLightParticle(std::string_view typed) {
    std::string key = ParticleKey(typed);
    // A capital letter alone is an element's symbol ("N", "P", "H"), not a
    // particle; D and T are the hydrogen isotopes' own symbols.
    const std::size_t first = typed.find_first_not_of(" \t");
    // After ParticleKey, “N” would key as “n”, the neutron; restoring the typed character keeps
    // “N”, which matches no entry, while “D” and “T” have entries of their own.
    if (key.size() == 1 && first != std::string_view::npos)
        key = std::string(1, typed[first]);
    for (const ParticleName& name : kParticleNames)
        if (name.key == key)
            return name.particle;
    // Full-width and other compatibility forms ("ｎ", "ｐ") as the name box
    // folds them; the folding drops dashes, so signs were matched above.
    const std::string folded = ParticleKey(FoldedTypedText(typed));
    // There is nothing new to look up if folding changed nothing, and a lone capital must not
    // reach a particle through folding either.
    if (folded == key || (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'))
        return std::nullopt;
    // Second pass over the same table, with the folded key.
    for (const ParticleName& name : kParticleNames)
        if (name.key == folded)
            return name.particle;
    return std::nullopt;
}

} // namespace nuklidor
