/*
 * Reads one typed process into a Process of left and right terms, or a ProcessReport giving the
 * first reason it cannot be read. ReadProcess splits the text at semicolons and line breaks.
 * Mass-excess segments go to TypedMass, and the single other segment goes to ProcessOf. ProcessOf
 * picks the form in a fixed order: arrows, a bracket, a minus sign, and otherwise a decay by mode.
 * Each step returns a Read variant, and the first report stops everything above it. Term is the
 * shared reader of one count and name, and it looks names up through NamedTerm in the nuclide
 * tables. Once the whole text is read, the total particle count is capped and each typed mass must
 * name a state the process uses.
 */
#include "reaction_reader.h"

#include "nuclide_energies.h"
#include "nuclide_lookup.h"
#include "nuclide_table.h"
#include "reaction_decay_modes.h"
#include "reaction_state_names.h"
#include "reaction_suggestions.h"
#include "reaction_text_split.h"
#include "reaction_typed_mass.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

namespace nuklidor {

namespace {

// A step of reading: the value, or why it cannot be read.
template <typename T> using Read = std::variant<T, ProcessReport>;

// The meaning of left and right depends on the problem, as the enum in the header lists; the
// suggestion is left empty for callers to fill.
ProcessReport Problem(ProcessProblem problem, std::string_view subject = {}, int left = 0,
                      int right = 0) {
    return {problem, std::string(subject), left, right, {}};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives the symbol a light nucleus is written with, so (2, 4) gives "α". Any other Z and A gives
// an empty string.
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
    // A light particle that is not a nucleus carries no state. A nuclear one is mapped to the
    // ground-state row of its Z and A, and the whole name fails if the table has no such row.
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
    // Otherwise the name goes through the name box's lookup, and only a lookup that settles on one
    // state is taken.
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
    text = Trimmed(text);
    if (text.empty())
        return Problem(ProcessProblem::EmptySide);
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    // Digits followed directly by a letter are first tried as part of the name, so "235U" is a
    // nuclide. Only when the whole text names nothing is the number read as a count, so "2He-4"
    // becomes 2 of He-4.
    if (digits > 0 && digits < text.size() && !StartsWithSpace(text.substr(digits))) {
        if (std::optional<ProcessTerm> whole = NamedTerm(text))
            return *whole;
    }
    // Text that has no leading digits, or is nothing but digits, keeps a count of 1 and is looked
    // up whole as a name.
    int count = 1;
    std::string_view name = text;
    if (digits > 0 && digits < text.size()) {
        // Refusing more than four digits before summing keeps the int from overflowing. The range
        // check below then refuses, for example, "1000n" (left 1000) and "0n" (left 0).
        if (digits > 4)
            return Problem(ProcessProblem::BadCount, text.substr(0, digits));
        count = 0;
        for (std::size_t i = 0; i < digits; ++i)
            count = count * 10 + (text[i] - '0');
        if (count < 1 || count > kLargestCount)
            return Problem(ProcessProblem::BadCount, text.substr(0, digits), count);
        // The name is trimmed after the count, so "2 α" reads as a count of 2 and the name "α".
        name = Trimmed(text.substr(digits));
    }
    std::optional<ProcessTerm> term = NamedTerm(name);
    if (!term) {
        // The subject is the whole term as typed, count included, while the suggestion is worked
        // out from the name alone.
        ProcessReport problem = Problem(ProcessProblem::UnknownName, text);
        problem.suggestion = SuggestedParticle(name);
        return problem;
    }
    term->count = count;
    return *term;
}

// "2nα", "np": light particles written one after another without spaces.
std::optional<std::vector<ProcessTerm>> RunOfParticles(std::string_view text) {
    // Symbols are matched greedily from the left, in the order of this array; "α" and "γ" are
    // several UTF-8 bytes each.
    static constexpr std::array<std::string_view, 7> kSymbols = {"n", "p", "d", "t", "h", "α", "γ"};
    std::vector<ProcessTerm> terms;
    while (!text.empty()) {
        int count = 0;
        // Digits stop accumulating once the count passes 999, so "12345n" stops after "1234" with
        // count 1234 and is refused without overflow.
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
        // Any text that is not one of the symbols makes the whole run fail, and the caller falls
        // back to the Term's report.
        if (!term)
            return std::nullopt;
        // A count of zero, as when no digits precede the symbol, is taken as 1; "2nα" gives 2 n
        // and 1 α.
        term->count = count == 0 ? 1 : count;
        terms.push_back(*term);
    }
    return terms;
}

// The particles of one side of the compact form's brackets.
Read<std::vector<ProcessTerm>> ParticleList(std::string_view text) {
    // Pluses and then spaces split the list. Each word is tried first as a Term ("2n") and then as
    // a run ("nα"); when both fail, the report is the Term's, so the message concerns the word as
    // a name.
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
    // Only blank words, as in "(n,)", leave the side empty.
    if (terms.empty())
        return Problem(ProcessProblem::EmptySide);
    return terms;
}

// An equation side is split only at pluses, and each piece must be a single term; runs and
// space-separated words are not taken here. An empty piece, as in "a + + b", reaches Term and
// gives EmptySide.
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

// "(n,f)": a fission, whose fragments are many and not one product.
bool IsFission(std::string_view particles) {
    // The key is compared with three spellings of fission after ParticleKey has normalised it.
    const std::string key = ParticleKey(Trimmed(particles));
    return key == "f" || key == "fission" || key == "裂变";
}

std::optional<ProcessTerm> GroundTerm(int z, int a) {
    // A negative Z, an A under 1, or more protons than nucleons cannot be a nucleus and is refused
    // before the table lookup.
    if (z < 0 || a < 1 || z > a)
        return std::nullopt;
    const std::optional<std::size_t> row = FindNuclideRow(z, a);
    if (!row)
        return std::nullopt;
    ProcessTerm term;
    term.state = GroundStateRow(*row);
    return term;
}

ProcessTerm Lepton(ParticleKind kind, int count = 1) {
    ProcessTerm term;
    term.kind = kind;
    term.count = count;
    return term;
}

Read<Process> DecayProcess(const ProcessTerm& parent, const DecayMode& mode,
                           std::string_view parentText) {
    // The parent must be one nucleus, so "2U-238 α" is refused as an unknown name with the
    // parent's text.
    if (parent.kind != ParticleKind::Nucleus || parent.count != 1)
        return Problem(ProcessProblem::UnknownName, parentText);
    const NuclideState& state = NuclideStates()[parent.state];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    Process process;
    process.form = ProcessForm::Decay;
    process.left.push_back(parent);
    // A capture mode puts the captured electron on the left, beside the parent.
    if (mode.capture)
        process.left.push_back(Lepton(ParticleKind::Electron));
    // An isomeric transition leads to the parent's own ground state plus a photon, so a parent
    // already in its ground state is refused.
    if (mode.isomeric) {
        if (state.IsGround())
            return Problem(ProcessProblem::NotAnIsomer, parentText);
        ProcessTerm ground;
        ground.state = GroundStateRow(state.ground);
        process.right.push_back(ground);
        process.right.push_back(Lepton(ParticleKind::Photon));
        return process;
    }
    // The daughter is always the ground state of the shifted Z and A. For a mode with dz −2 and da
    // −4, U-238 (92, 238) gives 90, 234.
    const int z = nuclide.z + mode.dz;
    const int a = nuclide.a + mode.da;
    const std::optional<ProcessTerm> daughter = GroundTerm(z, a);
    if (!daughter)
        return Problem(ProcessProblem::NoProduct, {}, z, a);
    process.right.push_back(*daughter);
    const struct {
        int count;
        const char* symbol;
    } emitted[] = {{mode.alphas, "α"}, {mode.neutrons, "n"}, {mode.protons, "p"}};
    for (const auto& light : emitted) {
        if (light.count == 0)
            continue;
        ProcessTerm term = *NamedTerm(light.symbol);
        // The mode's count replaces the count of 1 that NamedTerm gives.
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

// Each term's count is multiplied in by MassNumberOf, and ChargeOf does the same in the sum below.
int SideMassNumber(const std::vector<ProcessTerm>& terms) {
    int sum = 0;
    for (const ProcessTerm& term : terms)
        sum += MassNumberOf(term);
    return sum;
}

int SideCharge(const std::vector<ProcessTerm>& terms) {
    int sum = 0;
    for (const ProcessTerm& term : terms)
        sum += ChargeOf(term);
    return sum;
}

// "Li-7(p,n)Be-7"; without the product, the nuclide conservation asks for.
Read<Process> CompactProcess(std::string_view text) {
    // The first '(' and the first ')' after it frame the particles. A missing ')' or a second '('
    // before it is refused with the whole text.
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos || text.find('(', open + 1) < close)
        return Problem(ProcessProblem::UnknownName, text);
    // The target is whatever comes before the bracket, read as one term.
    Read<ProcessTerm> target = Term(text.substr(0, open));
    if (ProcessReport* problem = std::get_if<ProcessReport>(&target))
        return *problem;
    // The bracket must hold exactly two parts, incoming and outgoing, split at an ASCII or
    // full-width comma.
    const std::vector<std::string_view> inside =
        SplitAt(text.substr(open + 1, close - open - 1), {",", "，"});
    if (inside.size() != 2)
        return Problem(ProcessProblem::UnknownName, text.substr(open, close - open + 1));
    // Fission is caught on the outgoing part before that part is read as particles.
    if (IsFission(inside[1]))
        return Problem(ProcessProblem::FissionWithoutFragments);
    Process process;
    process.form = ProcessForm::Compact;
    process.hasTarget = true;
    process.left.push_back(std::get<ProcessTerm>(target));
    // Side 0 joins the target on the left, and side 1 fills the right.
    for (int side = 0; side < 2; ++side) {
        Read<std::vector<ProcessTerm>> list = ParticleList(inside[static_cast<std::size_t>(side)]);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&list))
            return *problem;
        auto& terms = std::get<std::vector<ProcessTerm>>(list);
        std::vector<ProcessTerm>& to = side == 0 ? process.left : process.right;
        to.insert(to.end(), terms.begin(), terms.end());
    }
    const std::string_view product = Trimmed(text.substr(close + 1));
    // A written product goes first on the right, and conservation is not used for it.
    if (!product.empty()) {
        Read<ProcessTerm> term = Term(product);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
            return *problem;
        process.right.insert(process.right.begin(), std::get<ProcessTerm>(term));
        return process;
    }
    // Otherwise the product is what is left over. For "Li-7(p,n)" the left has A 8 and Z 4 and the
    // right has A 1 and Z 0, so the product is A 7, Z 4: Be-7.
    const int a = SideMassNumber(process.left) - SideMassNumber(process.right);
    const int z = SideCharge(process.left) - SideCharge(process.right);
    // Nothing left over, as in "C-12(n,n)", adds no product and leaves productInferred false.
    if (a == 0 && z == 0)
        return process;
    // A negative or impossible remainder fails in GroundTerm and gives NoProduct with Z and A.
    const std::optional<ProcessTerm> heavy = GroundTerm(z, a);
    if (!heavy)
        return Problem(ProcessProblem::NoProduct, {}, z, a);
    process.right.insert(process.right.begin(), *heavy);
    process.productInferred = true;
    return process;
}

// "Co-77 − Ni-75 − 2n": minus signs, or hyphens with spaces on both sides.
bool IsMassDifference(const std::vector<SignedPiece>& pieces) {
    // Any minus sign makes the text a mass difference; pluses alone do not.
    for (const SignedPiece& piece : pieces)
        if (piece.Minus())
            return true;
    return false;
}

Read<Process> MassDifferenceProcess(const std::vector<SignedPiece>& pieces) {
    Process process;
    process.form = ProcessForm::MassDifference;
    // Pieces with a minus go to the right and all others to the left; the first piece has no sign,
    // so it is added.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A leading sign: "−Fe-54 + Fe-56".
        if (i == 0 && Trimmed(pieces[i].text).empty())
            continue;
        Read<ProcessTerm> term = Term(pieces[i].text);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
            return *problem;
        (pieces[i].Minus() ? process.right : process.left).push_back(std::get<ProcessTerm>(term));
    }
    // Non-nuclear terms are refused only after every piece has been read, so a bad name is
    // reported first.
    for (const auto* side : {&process.left, &process.right})
        for (const ProcessTerm& term : *side)
            if (term.kind != ParticleKind::Nucleus)
                return Problem(ProcessProblem::LeptonInMassDifference);
    return process;
}

// "U-238 α": the last word is the mode.
Read<Process> DecayByMode(std::string_view text) {
    // The last space of any kind separates the parent from the mode.
    const std::size_t split = LastSpace(text);
    if (split == std::string_view::npos) {
        // With no space at all, a text that names something lacks only its mode and is reported
        // without a subject; any other text is an unknown name.
        if (NamedTerm(text))
            return Problem(ProcessProblem::UnknownMode);
        return Problem(ProcessProblem::UnknownName, text);
    }
    const std::string_view parentText = Trimmed(text.substr(0, split));
    const std::string_view modeText = Trimmed(text.substr(split));
    // The mode is looked up before the parent but is tested only after the parent has been read,
    // so a bad parent is reported first.
    const DecayMode* mode = FindDecayMode(modeText);
    Read<ProcessTerm> parent = Term(parentText);
    if (ProcessReport* problem = std::get_if<ProcessReport>(&parent)) {
        // "U 238" or "Fe 56" are names with a space, not a decay.
        if (mode == nullptr && NamedTerm(text))
            return Problem(ProcessProblem::UnknownMode);
        return *problem;
    }
    // The suggestion is worked out from the mode text alone.
    if (mode == nullptr) {
        ProcessReport problem = Problem(ProcessProblem::UnknownMode, modeText);
        problem.suggestion = SuggestedMode(modeText);
        return problem;
    }
    return DecayProcess(std::get<ProcessTerm>(parent), *mode, parentText);
}

Read<Process> ProcessOf(std::string_view text) {
    const std::vector<std::string_view> sides = SplitAtArrows(text);
    // Two arrows give three pieces, as in "a → b → c".
    if (sides.size() > 2)
        return Problem(ProcessProblem::SeveralArrows);
    if (sides.size() == 2) {
        Read<std::vector<ProcessTerm>> left = Side(sides[0]);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&left))
            return *problem;
        Read<std::vector<ProcessTerm>> right = Side(sides[1]);
        if (ProcessReport* problem = std::get_if<ProcessReport>(&right))
            return *problem;
        // The form keeps its default, Equation.
        Process process;
        process.left = std::move(std::get<std::vector<ProcessTerm>>(left));
        process.right = std::move(std::get<std::vector<ProcessTerm>>(right));
        return process;
    }
    // A trailing sign such as "Fe-56 −" is refused before any form is tried.
    if (const std::string_view sign = DanglingSign(text); !sign.empty())
        return Problem(ProcessProblem::DanglingSign, sign);
    // Any '(' makes the text the compact form, ahead of the sign and decay tests.
    if (text.find('(') != std::string_view::npos)
        return CompactProcess(text);
    const std::vector<SignedPiece> pieces = SplitAtSigns(text);
    if (IsMassDifference(pieces))
        return MassDifferenceProcess(pieces);
    return DecayByMode(text);
}

Read<TypedMassExcess> TypedMass(std::string_view segment) {
    // The last '=' separates the name before it from the figure after it.
    const std::size_t equals = segment.rfind('=');
    Read<ProcessTerm> term = Term(segment.substr(0, equals));
    if (ProcessReport* problem = std::get_if<ProcessReport>(&term))
        return *problem;
    const ProcessTerm& named = std::get<ProcessTerm>(term);
    const std::string_view figureText = Trimmed(segment.substr(equals + 1));
    const std::optional<TypedFigure> figure = ReadTypedFigure(figureText);
    // The mass must belong to one nucleus and have a readable figure; otherwise the report quotes
    // the figure text.
    if (named.kind != ParticleKind::Nucleus || named.count != 1 || !figure)
        return Problem(ProcessProblem::BadMassExcess, figureText);
    return TypedMassExcess{named.state, figure->value, figure->uncertainty, figure->estimated};
}

// An exact state row must match, so a mass typed for Tc-99m does not count for Tc-99.
bool Uses(const Process& process, std::size_t state) {
    for (const auto* side : {&process.left, &process.right})
        for (const ProcessTerm& term : *side)
            if (term.kind == ParticleKind::Nucleus && term.state == state)
                return true;
    return false;
}

} // namespace

int MassNumberOf(const ProcessTerm& term) {
    if (term.kind != ParticleKind::Nucleus)
        return 0;
    // An isomer has the A of its ground nuclide, and a lepton counts 0.
    return term.count * Nuclides()[NuclideStates()[term.state].ground].a;
}

int ChargeOf(const ProcessTerm& term) {
    if (term.kind != ParticleKind::Nucleus)
        return term.count * LeptonCharge(term.kind);
    // A nucleus counts its Z, the charge of the bare nucleus; a lepton counts its own charge times
    // the count.
    return term.count * Nuclides()[NuclideStates()[term.state].ground].z;
}

ReadProcessResult ReadProcess(std::string_view typed) {
    ReadProcessResult result;
    // The length is checked in bytes before any splitting. Right is capped at 2³⁰ so the size fits
    // an int.
    if (typed.size() > kLongestProcessText) {
        result.report = Problem(ProcessProblem::TooLong, {}, static_cast<int>(kLongestProcessText),
                                static_cast<int>(std::min<std::size_t>(typed.size(), 1 << 30)));
        return result;
    }
    std::optional<Process> process;
    std::vector<TypedMassExcess> typedMasses;
    // The separators are an ASCII or full-width semicolon, a newline or a carriage return. Typed
    // masses may stand before or after the process.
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
        // A second segment that is not a typed mass is refused, even when the first one was valid.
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
    if (!process) {
        // An empty text and a text holding only typed masses get different reports.
        result.report = Problem(typedMasses.empty() ? ProcessProblem::Empty
                                                    : ProcessProblem::MassExcessWithoutProcess);
        return result;
    }
    // Counts on both sides are summed, so "3n" adds 3.
    int particles = 0;
    for (const auto* side : {&process->left, &process->right})
        for (const ProcessTerm& term : *side)
            particles += term.count;
    if (particles > kMostParticles) {
        result.report = Problem(ProcessProblem::TooManyParticles, {}, kMostParticles, particles);
        return result;
    }
    for (const TypedMassExcess& mass : typedMasses) {
        // Each typed mass must name a state the process uses, and the report names it by its
        // symbol text.
        if (!Uses(*process, mass.state)) {
            result.report =
                Problem(ProcessProblem::MassExcessNotInUse, StateSymbolText(mass.state));
            return result;
        }
    }
    process->typedMasses = std::move(typedMasses);
    result.process = std::move(*process);
    return result;
}

} // namespace nuklidor
