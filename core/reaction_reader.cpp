/*
 * Reads a typed nuclear process, with any typed mass excesses, into a Process, or into the first
 * ProcessReport that stops the reading. ReadProcess splits the input into segments. A segment
 * shaped "name = figure" goes through TypedMass; the single other segment goes through ProcessOf.
 * ProcessOf picks one of four readings: an equation with an arrow, the bracketed compact form, a
 * mass difference, or a decay by mode. Every step returns a Read<T>, which holds the value or a
 * report, and each caller hands a report straight up. Names resolve through the nuclide tables to
 * state rows, and MassNumberOf and ChargeOf count A and Z from those rows.
 */
#include "reaction_reader.h"

#include "nuclide_energies.h"
#include "nuclide_lookup.h"
#include "nuclide_table.h"

#include <array>
#include <optional>
#include <variant>

namespace nuklidor {

namespace {

// A step of reading: the value, or why it cannot be read.
template <typename T> using Read = std::variant<T, ProcessReport>;

// The subject is copied into a std::string, so the report stays valid after the typed text it
// points into is gone. left and right carry numbers for the message, such as a rejected count, or
// the Z and A of a missing product.
ProcessReport Problem(ProcessProblem problem, std::string_view subject = {}, int left = 0,
                      int right = 0) {
    return {problem, std::string(subject), left, right};
}

// Space, tab, ideographic space and no-break space. The last two are multi-byte UTF-8 sequences,
// so they are matched as byte strings and not as single chars.
constexpr std::array<std::string_view, 4> kSpaces = {" ", "\t", "\u3000", "\u00a0"};

std::string_view Trimmed(std::string_view text) {
    // Passes repeat until one removes nothing. A single pass strips at most one of each kind from
    // each end, so a mixed run such as tab, ideographic space, space needs several passes.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// Term uses this to tell "2 α", a count and a name, from "235U", which is one name.
bool StartsWithSpace(std::string_view text) {
    for (std::string_view space : kSpaces)
        if (text.starts_with(space))
            return true;
    return false;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits at every occurrence of any of the separators.
std::vector<std::string_view> SplitAt(std::string_view text,
                                      std::initializer_list<std::string_view> separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // At each position the first separator in list order that matches wins. Empty pieces are kept,
    // so ";;" yields three empty pieces, and an empty text yields one. Callers trim the pieces and
    // skip or reject the empty ones.
    for (std::size_t i = 0; i < text.size();) {
        bool split = false;
        for (std::string_view s : separators) {
            if (text.substr(i).starts_with(s)) {
                pieces.push_back(text.substr(start, i - start));
                i += s.size();
                start = i;
                split = true;
                break;
            }
        }
        if (!split)
            ++i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Longer spellings first, so "-->" is not read as "-" and "->".
constexpr std::array<std::string_view, 10> kArrows = {"-->", "->", "=>",     "⟶", "⟹",
                                                      "→",   "⇒",  "\uff1d", "=", "⇾"};

// "=" and the fullwidth equals sign count as arrows too. ReadProcess tests LooksLikeTypedMass
// first, so "Co-77 = −21910" is never read as an equation. "A -> B -> C" gives three pieces, which
// ProcessOf rejects.
std::vector<std::string_view> SplitAtArrows(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        for (std::string_view arrow : kArrows) {
            if (text.substr(i).starts_with(arrow)) {
                length = arrow.size();
                break;
            }
        }
        if (length == 0) {
            ++i;
            continue;
        }
        pieces.push_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A side's terms are split at "+", except the charge of "e+" or "β+"
// written as a term of its own.
std::vector<std::string_view> SplitAtPluses(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // In "Ne-22 + e+ + ν", the '+' after "e" is a charge because its word is "e", with no space
    // before it and a space after it. The next '+' is then a split, which leaves the piece " e+ ".
    // "e +" with a space is a separator.
    for (std::size_t i = 0; i < text.size();) {
        const bool ascii = text[i] == '+';
        const bool wide = text.substr(i).starts_with("\uff0b");
        if (!ascii && !wide) {
            ++i;
            continue;
        }
        const std::string_view before = text.substr(start, i - start);
        const std::string_view after = text.substr(i + 1);
        const std::string_view word = Trimmed(before);
        const bool charge = ascii && (word == "e" || word == "E" || word == "β" || word == "b") &&
                            !before.ends_with(' ') &&
                            (after.empty() || StartsWithSpace(after) || after.starts_with('+'));
        if (charge) {
            ++i;
            continue;
        }
        pieces.push_back(before);
        // The fullwidth plus is three bytes in UTF-8, so its width is taken from the literal.
        i += ascii ? 1 : std::string_view("\uff0b").size();
        start = i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Short display symbols for the neutron and the lightest nuclei. Any other Z and A gets an empty
// string.
std::string LightSymbol(int z, int a) {
    static constexpr struct {
        int z, a;
        const char* symbol;
    } kSymbols[] = {{0, 1, "n"}, {1, 1, "p"}, {1, 2, "d"}, {1, 3, "t"}, {2, 3, "h"}, {2, 4, "α"}};
    for (const auto& light : kSymbols)
        if (light.z == z && light.a == a)
            return light.symbol;
    return {};
}

// A name of a nucleus or light particle, without a count.
std::optional<ProcessTerm> NamedTerm(std::string_view name) {
    // Light particles are tried before nuclide names. A non-nucleus kind returns at once with no
    // state. A light nucleus also needs a row in the table; without one the name is unknown.
    if (const std::optional<LightParticle> light = FindLightParticle(name)) {
        ProcessTerm term;
        term.kind = light->kind;
        if (light->kind != ParticleKind::Nucleus)
            return term;
        const std::optional<std::size_t> row = FindNuclideRow(light->z, light->a);
        if (!row)
            return std::nullopt;
        term.state = GroundStateRow(*row);
        term.lightSymbol = LightSymbol(light->z, light->a);
        return term;
    }
    const NuclideLookup lookup = LookUpNuclide(name);
    if (!lookup.namedState)
        return std::nullopt;
    ProcessTerm term;
    term.state = *lookup.namedState;
    // The neutron is "n" however it was named ("¹₀n", "neutron-1").
    if (Nuclides()[NuclideStates()[term.state].ground].z == 0)
        term.lightSymbol = LightSymbol(0, 1);
    return term;
}

// "3n", "2 α", "235U" (a name, not 235 of uranium), "2He-4".
Read<ProcessTerm> Term(std::string_view text) {
    // A digit run followed directly by letters is tried first as a whole name, as in "235U". Only
    // if that fails are the digits read as a count, so "2He-4" falls back to two of He-4 when the
    // whole text names nothing. If the whole text is digits, the count stays 1 and the digits are
    // looked up as a name.
    text = Trimmed(text);
    if (text.empty())
        return Problem(ProcessProblem::EmptySide);
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    if (digits > 0 && digits < text.size() && !StartsWithSpace(text.substr(digits))) {
        if (std::optional<ProcessTerm> whole = NamedTerm(text))
            return *whole;
    }
    int count = 1;
    std::string_view name = text;
    if (digits > 0 && digits < text.size()) {
        // More than four digits are rejected before summing, so the int count cannot overflow. For
        // example, "12345n" gives BadCount.
        if (digits > 4)
            return Problem(ProcessProblem::BadCount, text.substr(0, digits));
        count = 0;
        for (std::size_t i = 0; i < digits; ++i)
            count = count * 10 + (text[i] - '0');
        // "0n" gives BadCount with 0 passed on for the message.
        if (count < 1 || count > kLargestCount)
            return Problem(ProcessProblem::BadCount, text.substr(0, digits), count);
        name = Trimmed(text.substr(digits));
    }
    std::optional<ProcessTerm> term = NamedTerm(name);
    if (!term)
        return Problem(ProcessProblem::UnknownName, text);
    term->count = count;
    return *term;
}

// "2nα", "np": light particles written one after another without spaces.
std::optional<std::vector<ProcessTerm>> RunOfParticles(std::string_view text) {
    // "2nα" reads as 2 n and then 1 α. Digit reading stops once count exceeds kLargestCount, which
    // bounds the sum; that run is then rejected. Digits with no symbol after them, as in a
    // trailing "2", make the whole run fail.
    static constexpr std::array<std::string_view, 7> kSymbols = {"n", "p", "d", "t", "h", "α", "γ"};
    std::vector<ProcessTerm> terms;
    while (!text.empty()) {
        int count = 0;
        while (!text.empty() && IsDigit(text.front()) && count <= kLargestCount) {
            count = count * 10 + (text.front() - '0');
            text.remove_prefix(1);
        }
        if (count > kLargestCount)
            return std::nullopt;
        std::optional<ProcessTerm> term;
        for (std::string_view symbol : kSymbols) {
            if (text.starts_with(symbol)) {
                term = NamedTerm(symbol);
                text.remove_prefix(symbol.size());
                break;
            }
        }
        if (!term)
            return std::nullopt;
        term->count = count == 0 ? 1 : count;
        terms.push_back(*term);
    }
    return terms;
}

// The particles of one side of the compact form's brackets.
Read<std::vector<ProcessTerm>> ParticleList(std::string_view text) {
    // Inside the brackets, words are split at spaces as well as at pluses. Each word is tried as a
    // Term and then as a run of particles. When both fail, the Term's report is returned, since it
    // names the word.
    std::vector<ProcessTerm> terms;
    for (std::string_view piece : SplitAtPluses(text)) {
        for (std::string_view word : SplitAt(Trimmed(piece), {" ", "\u3000"})) {
            if (Trimmed(word).empty())
                continue;
            Read<ProcessTerm> term = Term(word);
            if (ProcessTerm* read = std::get_if<ProcessTerm>(&term)) {
                terms.push_back(*read);
                continue;
            }
            const std::optional<std::vector<ProcessTerm>> run = RunOfParticles(Trimmed(word));
            if (!run)
                return std::get<ProcessReport>(term);
            terms.insert(terms.end(), run->begin(), run->end());
        }
    }
    if (terms.empty())
        return Problem(ProcessProblem::EmptySide);
    return terms;
}

// Unlike ParticleList, an arrow side is split only at pluses, so each piece must be one term with
// an optional count. An empty piece, as in "A + + B", fails in Term as EmptySide.
Read<std::vector<ProcessTerm>> Side(std::string_view text) {
    if (Trimmed(text).empty())
        return Problem(ProcessProblem::EmptySide);
    std::vector<ProcessTerm> terms;
    for (std::string_view piece : SplitAtPluses(text)) {
        Read<ProcessTerm> term = Term(piece);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
            return *problem;
        terms.push_back(std::get<ProcessTerm>(term));
    }
    return terms;
}

// Impossible pairs are rejected before the table search: negative Z, A below 1, or more protons
// than nucleons. Both the decay daughter and the inferred compact product come here, so each lands
// in a ground state.
std::optional<ProcessTerm> GroundTerm(int z, int a) {
    if (z < 0 || a < 1 || z > a)
        return std::nullopt;
    const std::optional<std::size_t> row = FindNuclideRow(z, a);
    if (!row)
        return std::nullopt;
    ProcessTerm term;
    term.state = GroundStateRow(*row);
    return term;
}

// The state field is left at its default, because only nucleus terms use it.
ProcessTerm Lepton(ParticleKind kind, int count = 1) {
    ProcessTerm term;
    term.kind = kind;
    term.count = count;
    return term;
}

// A decay by its mode: what the parent becomes and what it emits.
struct DecayMode {
    std::string_view key; // as ParticleKey leaves it
    // Change applied to the parent's Z and A. For α, U-238 gives Z 92−2=90 and A 238−4=234.
    int dz, da;
    // The number of each lepton DecayProcess puts on the right side. β- gives one electron and one
    // antineutrino; β+ gives one positron and one neutrino.
    int electrons, positrons, neutrinos, antineutrinos;
    // Light nuclei emitted. β-n has dz +1 and da −1, because its neutron leaves after the β- step.
    int neutrons, protons, alphas;
    bool capture;  // an atomic electron goes in
    bool isomeric; // to the ground state, with a photon
};

// Several spellings share identical rows. Keys are compared with ParticleKey of the typed mode, so
// each key must be written in the form ParticleKey returns. The search stops at the first match.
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

// A linear search; nullptr means no spelling matched, and DecayByMode turns that into UnknownMode.
const DecayMode* FindDecayMode(std::string_view typed) {
    const std::string key = ParticleKey(typed);
    for (const DecayMode& mode : kDecayModes)
        if (mode.key == key)
            return &mode;
    return nullptr;
}

Read<Process> DecayProcess(const ProcessTerm& parent, const DecayMode& mode,
                           std::string_view parentText) {
    // Only a single nucleus can decay. "2U-238 α" and a lepton parent are both reported as
    // UnknownName with the parent's text.
    if (parent.kind != ParticleKind::Nucleus || parent.count != 1)
        return Problem(ProcessProblem::UnknownName, parentText);
    const NuclideState& state = NuclideStates()[parent.state];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    Process process;
    process.form = ProcessForm::Decay;
    process.left.push_back(parent);
    // Capture modes put an atomic electron on the left next to the parent.
    if (mode.capture)
        process.left.push_back(Lepton(ParticleKind::Electron));
    if (mode.isomeric) {
        // An isomeric transition needs an excited state. Its right side is the ground state of the
        // same nuclide plus a photon, and no daughter is computed.
        if (state.IsGround())
            return Problem(ProcessProblem::NotAnIsomer, parentText);
        ProcessTerm ground;
        ground.state = GroundStateRow(state.ground);
        process.right.push_back(ground);
        process.right.push_back(Lepton(ParticleKind::Photon));
        return process;
    }
    const int z = nuclide.z + mode.dz;
    const int a = nuclide.a + mode.da;
    const std::optional<ProcessTerm> daughter = GroundTerm(z, a);
    // NoProduct carries the daughter's Z and A, so the message can name the missing nuclide.
    if (!daughter)
        return Problem(ProcessProblem::NoProduct, {}, z, a);
    process.right.push_back(*daughter);
    const struct {
        int count;
        const char* symbol;
    } emitted[] = {{mode.alphas, "α"}, {mode.neutrons, "n"}, {mode.protons, "p"}};
    // Right side order: daughter, then α, n, p with their counts, then electrons, positrons,
    // antineutrinos and neutrinos. Kinds with a zero count are skipped.
    for (const auto& light : emitted) {
        if (light.count == 0)
            continue;
        ProcessTerm term = *NamedTerm(light.symbol);
        term.count = light.count;
        process.right.push_back(term);
    }
    if (mode.electrons > 0)
        process.right.push_back(Lepton(ParticleKind::Electron, mode.electrons));
    if (mode.positrons > 0)
        process.right.push_back(Lepton(ParticleKind::Positron, mode.positrons));
    if (mode.antineutrinos > 0)
        process.right.push_back(Lepton(ParticleKind::Antineutrino, mode.antineutrinos));
    if (mode.neutrinos > 0)
        process.right.push_back(Lepton(ParticleKind::Neutrino, mode.neutrinos));
    return process;
}

// Leptons and photons add 0 through MassNumberOf.
int SideMassNumber(const std::vector<ProcessTerm>& terms) {
    int sum = 0;
    for (const ProcessTerm& term : terms)
        sum += MassNumberOf(term);
    return sum;
}

// Lepton charges count here as well, so an emitted electron lowers the side's charge.
int SideCharge(const std::vector<ProcessTerm>& terms) {
    int sum = 0;
    for (const ProcessTerm& term : terms)
        sum += ChargeOf(term);
    return sum;
}

// "Li-7(p,n)Be-7"; without the product, the nuclide conservation asks for.
Read<Process> CompactProcess(std::string_view text) {
    // The close bracket is searched for only after the open one. ProcessOf calls this only when
    // '(' is present. A second '(' before the close is rejected.
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos || text.find('(', open + 1) < close)
        return Problem(ProcessProblem::UnknownName, text);
    Read<ProcessTerm> target = Term(text.substr(0, open));
    if (ProcessReport* problem = std::get_if<ProcessReport>(&target))
        return *problem;
    // The ASCII comma and the fullwidth comma both separate incoming from outgoing particles.
    // Anything other than exactly two parts is reported with the bracket text.
    const std::vector<std::string_view> inside =
        SplitAt(text.substr(open + 1, close - open - 1), {",", "，"});
    if (inside.size() != 2)
        return Problem(ProcessProblem::UnknownName, text.substr(open, close - open + 1));
    Process process;
    process.form = ProcessForm::Compact;
    process.hasTarget = true;
    // The left side is the target followed by the incoming particles; the right side holds the
    // outgoing ones, with any product inserted at the front.
    process.left.push_back(std::get<ProcessTerm>(target));
    for (int side = 0; side < 2; ++side) {
        Read<std::vector<ProcessTerm>> list = ParticleList(inside[static_cast<std::size_t>(side)]);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&list))
            return *problem;
        auto& terms = std::get<std::vector<ProcessTerm>>(list);
        std::vector<ProcessTerm>& to = side == 0 ? process.left : process.right;
        to.insert(to.end(), terms.begin(), terms.end());
    }
    const std::string_view product = Trimmed(text.substr(close + 1));
    if (!product.empty()) {
        Read<ProcessTerm> term = Term(product);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
            return *problem;
        process.right.insert(process.right.begin(), std::get<ProcessTerm>(term));
        return process;
    }
    // The product is whatever conservation leaves over. For Li-7(p,n), the left has A 7+1=8 and Z
    // 3+1=4; the right has A 1 and Z 0 for the neutron. That leaves A 7 and Z 4, which is Be-7 in
    // its ground state.
    const int a = SideMassNumber(process.left) - SideMassNumber(process.right);
    const int z = SideCharge(process.left) - SideCharge(process.right);
    // When nothing is left over, the process is returned with no product term and productInferred
    // unset.
    if (a == 0 && z == 0)
        return process;
    const std::optional<ProcessTerm> heavy = GroundTerm(z, a);
    if (!heavy)
        return Problem(ProcessProblem::NoProduct, {}, z, a);
    process.right.insert(process.right.begin(), *heavy);
    process.productInferred = true;
    return process;
}

// "Co-77 − Ni-75 − 2n": minus signs, or hyphens with spaces on both sides.
bool IsMassDifference(std::string_view text) {
    // A plain hyphen inside a name such as "Co-77" is not a sign. Only the Unicode minus, or a
    // hyphen or en dash with spaces on both sides, marks a difference.
    return text.find("−") != std::string_view::npos || text.find(" - ") != std::string_view::npos ||
           text.find(" – ") != std::string_view::npos;
}

Read<Process> MassDifferenceProcess(std::string_view text) {
    Process process;
    process.form = ProcessForm::MassDifference;
    bool subtract = false;
    std::size_t start = 0;
    // Takes the text from start up to end as one term. It goes to the right side after a minus and
    // to the left side otherwise.
    auto take = [&](std::size_t end) -> std::optional<ProcessReport> {
        const std::string_view piece = text.substr(start, end - start);
        if (Trimmed(piece).empty() && start == 0 && subtract)
            return std::nullopt; // a leading sign
        Read<ProcessTerm> term = Term(piece);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
            return *problem;
        (subtract ? process.right : process.left).push_back(std::get<ProcessTerm>(term));
        return std::nullopt;
    };
    // Terms before the first sign, and terms after any '+', go to the left side. Terms after a
    // minus go to the right. "Co-77 − Ni-75 − 2n" therefore gives Co-77 on the left and Ni-75 and
    // 2n on the right.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        bool minus = true;
        if (text.substr(i).starts_with("−"))
            length = std::string_view("−").size();
        else if (text.substr(i).starts_with(" - "))
            length = 3;
        else if (text.substr(i).starts_with(" – "))
            length = std::string_view(" – ").size();
        else if (text[i] == '+')
            length = 1, minus = false;
        if (length == 0) {
            ++i;
            continue;
        }
        // A minus at position 0 has no term before it, so nothing is taken. It only switches
        // subtract on, so the first term goes to the right.
        if (i > 0 || !minus) {
            if (std::optional<ProcessReport> problem = take(i))
                return *problem;
        }
        subtract = minus;
        i += length;
        start = i;
    }
    if (std::optional<ProcessReport> problem = take(text.size()))
        return *problem;
    // A mass difference compares nuclear masses only, so any term whose kind is not Nucleus
    // rejects the whole text.
    for (const auto* side : {&process.left, &process.right})
        for (const ProcessTerm& term : *side)
            if (term.kind != ParticleKind::Nucleus)
                return Problem(ProcessProblem::LeptonInMassDifference);
    return process;
}

// "U-238 α": the last word is the mode.
Read<Process> DecayByMode(std::string_view text) {
    // The split falls at the last space of any of the four kinds, so the mode is always the final
    // word.
    std::size_t split = std::string_view::npos;
    for (std::string_view space : kSpaces) {
        const std::size_t at = text.rfind(space);
        if (at != std::string_view::npos && (split == std::string_view::npos || at > split))
            split = at;
    }
    // With no space there is no mode. Text that names a nuclide is reported as a missing mode; any
    // other text is reported as an unknown name.
    if (split == std::string_view::npos) {
        if (NamedTerm(text))
            return Problem(ProcessProblem::UnknownMode);
        return Problem(ProcessProblem::UnknownName, text);
    }
    const std::string_view parentText = Trimmed(text.substr(0, split));
    const std::string_view modeText = Trimmed(text.substr(split));
    // The mode is looked up before the parent, so that a failed parent with no known mode can
    // still be recognised as a name containing a space.
    const DecayMode* mode = FindDecayMode(modeText);
    Read<ProcessTerm> parent = Term(parentText);
    if (ProcessReport* problem = std::get_if<ProcessReport>(&parent)) {
        // "U 238" or "Fe 56" are names with a space, not a decay.
        if (mode == nullptr && NamedTerm(text))
            return Problem(ProcessProblem::UnknownMode);
        return *problem;
    }
    if (mode == nullptr)
        return Problem(ProcessProblem::UnknownMode, modeText);
    return DecayProcess(std::get<ProcessTerm>(parent), *mode, parentText);
}

// The order of tests matters. An arrow makes an equation even if the text has brackets or minus
// signs. After that, brackets are tested before minus signs, and decay by mode is the fallback.
Read<Process> ProcessOf(std::string_view text) {
    const std::vector<std::string_view> sides = SplitAtArrows(text);
    if (sides.size() > 2)
        return Problem(ProcessProblem::SeveralArrows);
    if (sides.size() == 2) {
        Read<std::vector<ProcessTerm>> left = Side(sides[0]);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&left))
            return *problem;
        Read<std::vector<ProcessTerm>> right = Side(sides[1]);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&right))
            return *problem;
        // The form is left at its default for an equation.
        Process process;
        process.left = std::move(std::get<std::vector<ProcessTerm>>(left));
        process.right = std::move(std::get<std::vector<ProcessTerm>>(right));
        return process;
    }
    if (text.find('(') != std::string_view::npos)
        return CompactProcess(text);
    if (IsMassDifference(text))
        return MassDifferenceProcess(text);
    return DecayByMode(text);
}

// Digits of a typed figure: at most seven before the point (mass excesses
// stay under 10⁶ keV) and six after.
struct TypedDigits {
    // All digits as one integer, with the point ignored: "21910.5" gives 219105 with one decimal.
    // With at most 7+6 digits the value stays below 10^13, well inside int64.
    std::int64_t units = 0;
    int decimals = 0;
};

// Consumes from the caller's view and stops at the first character that is not a digit or the
// single allowed point. It fails when there is no digit or when a digit limit is passed. The text
// consumed before a failure is not restored.
std::optional<TypedDigits> Digits(std::string_view& text, bool allowPoint) {
    TypedDigits digits;
    int whole = 0;
    bool point = false, any = false;
    while (!text.empty()) {
        const char c = text.front();
        if (IsDigit(c)) {
            if ((point && digits.decimals >= 6) || (!point && whole >= 7))
                return std::nullopt;
            digits.units = digits.units * 10 + (c - '0');
            (point ? digits.decimals : whole) += 1;
            any = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    if (!any)
        return std::nullopt;
    return digits;
}

// Removes prefix only when text starts with it, and reports whether it did.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// "−21910(234)", "-21910.5 ± 2.3 keV", "-21910#(300#)".
std::optional<TypedMassExcess> TypedFigure(std::string_view text) {
    // Spaces and tabs are removed everywhere, so "-21910.5 ± 2.3 keV" becomes one run. The unit is
    // recognised only at the very end of that run.
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    std::string_view rest = compact;
    for (std::string_view unit : {"keV", "kev", "KeV", "KEV"})
        if (rest.ends_with(unit))
            rest.remove_suffix(unit.size());
    TypedMassExcess figure;
    bool negative = false;
    // A hyphen, the Unicode minus or the fullwidth hyphen-minus makes the figure negative; a '+'
    // is accepted and ignored.
    if (TakePrefix(rest, "-") || TakePrefix(rest, "−") || TakePrefix(rest, "\uff0d"))
        negative = true;
    else
        TakePrefix(rest, "+");
    const std::optional<TypedDigits> value = Digits(rest, true);
    if (!value)
        return std::nullopt;
    figure.value = {negative ? -value->units : value->units, value->decimals};
    // A '#' directly after the value, inside the bracket, or at the very end marks the figure as
    // estimated.
    figure.estimated = TakePrefix(rest, "#");
    if (TakePrefix(rest, "(")) {
        const std::optional<TypedDigits> last = Digits(rest, false);
        if (!last)
            return std::nullopt;
        figure.estimated |= TakePrefix(rest, "#");
        if (!TakePrefix(rest, ")"))
            return std::nullopt;
        // A bracketed uncertainty counts units of the value's last digit, so it takes the value's
        // decimals. "−21910(234)" gives 234 with 0 decimals, and "-21910.5(23)" gives 23 with 1
        // decimal, that is 2.3.
        figure.uncertainty = {last->units, value->decimals};
    } else if (TakePrefix(rest, "±") || TakePrefix(rest, "+/-") || TakePrefix(rest, "+-")) {
        const std::optional<TypedDigits> spread = Digits(rest, true);
        if (!spread)
            return std::nullopt;
        // After "±" the uncertainty carries its own point and decimals, independent of the value.
        figure.uncertainty = {spread->units, spread->decimals};
    }
    figure.estimated |= TakePrefix(rest, "#");
    if (!rest.empty())
        return std::nullopt;
    return figure;
}

// "Co-77 = −21910(234)": a name, "=", then a figure. Anything else after
// "=" is the right side of an equation.
bool LooksLikeTypedMass(std::string_view segment) {
    // Only the last '=' counts. After it, an optional sign followed by a digit makes a typed mass.
    // "A + B = C + D" continues with a letter, so it stays an equation for ProcessOf.
    const std::size_t equals = segment.rfind('=');
    if (equals == std::string_view::npos)
        return false;
    std::string_view after = Trimmed(segment.substr(equals + 1));
    TakePrefix(after, "-") || TakePrefix(after, "−") || TakePrefix(after, "+") ||
        TakePrefix(after, "\uff0d");
    return !after.empty() && IsDigit(after.front());
}

// Precondition: segment contains '=', as LooksLikeTypedMass has already checked. A bad name is
// reported as Term reports it. A count, a lepton or an unreadable figure gives BadMassExcess with
// the figure's text.
Read<TypedMassExcess> TypedMass(std::string_view segment) {
    const std::size_t equals = segment.rfind('=');
    Read<ProcessTerm> term = Term(segment.substr(0, equals));
    if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
        return *problem;
    const ProcessTerm& named = std::get<ProcessTerm>(term);
    const std::string_view figureText = Trimmed(segment.substr(equals + 1));
    std::optional<TypedMassExcess> figure = TypedFigure(figureText);
    if (named.kind != ParticleKind::Nucleus || named.count != 1 || !figure)
        return Problem(ProcessProblem::BadMassExcess, figureText);
    figure->state = named.state;
    return *figure;
}

// Matches the exact state row, so a mass typed for an isomer does not count as used by its ground
// state.
bool Uses(const Process& process, std::size_t state) {
    for (const auto* side : {&process.left, &process.right})
        for (const ProcessTerm& term : *side)
            if (term.kind == ParticleKind::Nucleus && term.state == state)
                return true;
    return false;
}

} // namespace

// Count times A of the state's ground-state entry. Three of a nucleus with A 4 give 12; leptons
// and photons give 0.
int MassNumberOf(const ProcessTerm& term) {
    if (term.kind != ParticleKind::Nucleus)
        return 0;
    return term.count * Nuclides()[NuclideStates()[term.state].ground].a;
}

// Leptons count by their own charge times count; nuclei count by Z times count.
int ChargeOf(const ProcessTerm& term) {
    if (term.kind != ParticleKind::Nucleus)
        return term.count * LeptonCharge(term.kind);
    return term.count * Nuclides()[NuclideStates()[term.state].ground].z;
}

ReadProcessResult ReadProcess(std::string_view typed) {
    ReadProcessResult result;
    // The length bound is checked before any splitting or lookup.
    if (typed.size() > kLongestProcessText) {
        result.report = Problem(ProcessProblem::TooLong);
        return result;
    }
    std::optional<Process> process;
    std::vector<TypedMassExcess> typedMasses;
    // Segments are split at semicolons, fullwidth semicolons and line breaks. Typed masses may
    // come before or after the process, and blank segments are skipped.
    for (std::string_view segment : SplitAt(typed, {";", "\uff1b", "\n", "\r"})) {
        segment = Trimmed(segment);
        if (segment.empty())
            continue;
        if (LooksLikeTypedMass(segment)) {
            Read<TypedMassExcess> mass = TypedMass(segment);
            if (ProcessReport* problem = std::get_if<ProcessReport>(&mass)) {
                result.report = *problem;
                return result;
            }
            typedMasses.push_back(std::get<TypedMassExcess>(mass));
            continue;
        }
        // Only one process per input; a second process segment ends the reading with
        // SeveralProcesses.
        if (process) {
            result.report = Problem(ProcessProblem::SeveralProcesses);
            return result;
        }
        Read<Process> read = ProcessOf(segment);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&read)) {
            result.report = *problem;
            return result;
        }
        process = std::move(std::get<Process>(read));
    }
    // Typed masses with no process still give Empty.
    if (!process) {
        result.report = Problem(ProcessProblem::Empty);
        return result;
    }
    // Counts are summed, not terms, so "4n" adds 4 toward kMostParticles.
    int particles = 0;
    for (const auto* side : {&process->left, &process->right})
        for (const ProcessTerm& term : *side)
            particles += term.count;
    if (particles > kMostParticles) {
        result.report = Problem(ProcessProblem::TooLong);
        return result;
    }
    // Every typed mass must name a state that appears in the process. The report carries that
    // state's symbol text for the message.
    for (const TypedMassExcess& mass : typedMasses) {
        if (!Uses(*process, mass.state)) {
            result.report =
                Problem(ProcessProblem::MassExcessNotInUse,
                        NuclideSymbolText(Nuclides()[NuclideStates()[mass.state].ground].z,
                                          Nuclides()[NuclideStates()[mass.state].ground].a,
                                          NuclideStates()[mass.state].label));
            return result;
        }
    }
    process->typedMasses = std::move(typedMasses);
    result.process = std::move(*process);
    return result;
}

} // namespace nuklidor
