#include "nuclide_lookup.h"

#include "nuclear_particle_names.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_name_index.h"
#include "nuclide_other_names.h"
#include "nuclide_table.h"
#include "typed_text_folding.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace nuklidor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The tags of isomeric states as the evaluations write them after the mass
// number: m, m1, m2 ... for the first, second ... excited state, and
// NUBASE's own letters, n for the second where m is the first, then p, q,
// r and x (its levels and resonances too).
std::size_t IsomerTagLength(std::string_view text) {
    if (text.empty())
        return 0;
    if (std::string_view("npqrx").find(text.front()) != std::string_view::npos)
        return 1;
    if (text.front() != 'm')
        return 0;
    return text.size() > 1 && IsDigit(text[1]) ? 2 : 1;
}

// Typed text with the proton number of textbook notation taken out: the
// subscript digits of "¹²₆C" or "₉₂²³⁵U" (one run of at most three).
struct Subscripted {
    std::string rest;
    std::optional<int> z;
};

std::optional<Subscripted> SplitSubscript(std::string_view typed) {
    Subscripted result;
    bool runEnded = false;
    int digits = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(typed.data());
    const auto length = static_cast<std::int32_t>(typed.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // Text that is not UTF-8 names nothing.
        if (c < 0)
            return std::nullopt;
        if (c < 0x2080 || c > 0x2089) {
            runEnded = result.z.has_value();
            result.rest.append(
                typed.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        if (runEnded || ++digits > 3)
            return std::nullopt;
        result.z = result.z.value_or(0) * 10 + static_cast<int>(c - 0x2080);
    }
    return result;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// The element whose symbol the text's letters are, case and all: only
// there does case tell two elements apart ("n" and "N").
std::optional<int> ElementOfSymbol(std::string_view typed) {
    std::string letters = FoldedTypedTextKeepingCase(typed);
    std::erase_if(letters, IsDigit);
    for (std::size_t z = 0; z < kElementCount; ++z)
        if (kElements[z].symbol == letters)
            return static_cast<int>(z);
    return std::nullopt;
}

// The elements a folded text names without a mass number: "fe", "iron",
// "鐵"; the neutron and nitrogen for "n".
std::vector<int> ElementsNamed(std::string_view folded) {
    std::vector<int> found;
    for (std::size_t z = 0; z < kElementCount; ++z) {
        const ElementNames& names = kElements[z];
        if (Lower(names.symbol) == folded || Lower(names.english) == folded ||
            names.chinese == folded)
            found.push_back(static_cast<int>(z));
    }
    for (const ElementOtherName& other : kElementOtherNames)
        if (other.name == folded && std::find(found.begin(), found.end(), other.z) == found.end())
            found.push_back(other.z);
    return found;
}

// An element named alone names a nuclide when it has only one, as the
// neutron has: "neutron", "中子", "n".
std::optional<std::uint16_t> OnlyIsotope(const std::vector<std::uint16_t>& rows,
                                         std::string_view folded, std::optional<int> symbolZ) {
    std::optional<int> z = symbolZ;
    if (!z) {
        const std::vector<int> elements = ElementsNamed(folded);
        if (elements.size() != 1)
            return std::nullopt;
        z = elements.front();
    }
    std::optional<std::uint16_t> only;
    for (const NuclideEntry& entry : Nuclides())
        if (entry.z == *z) {
            if (only)
                return std::nullopt;
            only = static_cast<std::uint16_t>(&entry - Nuclides().data());
        }
    if (only && std::find(rows.begin(), rows.end(), *only) == rows.end())
        return std::nullopt;
    return only;
}

// Only a text that names nothing as it stands is read as an isomer, so
// "56mn" stays manganese-56; or one that is no whole name while its isomer
// reading is: a mass number, m and a symbol ("171mer") is erbium-171's
// isomer before it is the start of "171mercury".
bool ReadAsIsomer(const NuclideNameIndex& index, std::string_view folded, bool namesSomething,
                  std::string_view isomerNuclide) {
    return !namesSomething || (!index.Named(folded) && index.Named(isomerNuclide));
}

// The particle a text names: by its name ("proton", "α"), or by its symbol
// in textbook notation ("¹₁p"), whose Z must be the particle's.
std::optional<std::size_t> ParticleNamed(const Subscripted& split, std::string_view folded) {
    std::optional<std::size_t> particle = ParticleOfName(folded);
    if (!particle && split.z) {
        std::string symbol;
        int massNumber = 0;
        for (const char c : FoldedTypedTextKeepingCase(split.rest)) {
            if (IsDigit(c))
                massNumber = std::min(massNumber * 10 + (c - '0'), 10000);
            else
                symbol.push_back(c);
        }
        particle = ParticleOfSymbol(symbol, massNumber, *split.z);
    }
    if (particle && split.z && kNuclearParticles[*particle].z != *split.z)
        return std::nullopt;
    return particle;
}

// A particle's atom leads the list and is the one state the text names.
void NameParticle(NuclideLookup& result, std::size_t particle) {
    const NuclearParticle& named = kNuclearParticles[particle];
    const std::optional<std::size_t> row = FindNuclideRow(named.z, named.a);
    if (!row)
        return;
    const auto nuclide = static_cast<std::uint16_t>(*row);
    std::erase(result.rows, nuclide);
    result.rows.insert(result.rows.begin(), nuclide);
    result.named = nuclide;
    result.namedState = GroundStateRow(nuclide);
    result.particle = particle;
}

} // namespace

std::string NormalisedNuclideQuery(std::string_view typed) {
    return FoldedTypedText(typed);
}

std::optional<IsomerName> SplitIsomerName(std::string_view folded) {
    IsomerName result;
    for (std::size_t at = 0; at < folded.size();) {
        if (!IsDigit(folded[at])) {
            result.nuclide.push_back(folded[at++]);
            continue;
        }
        std::size_t end = at;
        while (end < folded.size() && IsDigit(folded[end]))
            ++end;
        result.nuclide.append(folded.substr(at, end - at));
        const std::size_t length = IsomerTagLength(folded.substr(end));
        const std::string_view tag = folded.substr(end, length);
        if (length != 0 && !result.tag.empty() && result.tag != tag)
            return std::nullopt;
        if (length != 0)
            result.tag = tag;
        at = end + length;
    }
    if (result.tag.empty())
        return std::nullopt;
    return result;
}

NuclideLookup LookUpNuclide(std::string_view typed) {
    NuclideLookup result;
    const std::optional<Subscripted> split = SplitSubscript(typed);
    if (!split)
        return result;
    const std::string folded = FoldedTypedText(split->rest);
    const NuclideNameIndex& index = NuclideNameIndex::Get();
    std::string nuclide = folded;
    result.rows = index.Beginning(folded);
    if (std::optional<IsomerName> isomer = SplitIsomerName(folded);
        isomer && ReadAsIsomer(index, folded, !result.rows.empty(), isomer->nuclide)) {
        result.rows = index.Beginning(isomer->nuclide);
        result.isomer = std::move(isomer->tag);
        nuclide = std::move(isomer->nuclide);
    }
    const auto table = Nuclides();
    if (split->z)
        std::erase_if(result.rows, [&](std::uint16_t row) { return table[row].z != *split->z; });
    if (result.isomer.empty()) {
        if (const std::optional<std::size_t> particle = ParticleNamed(*split, nuclide)) {
            NameParticle(result, *particle);
            return result;
        }
    }
    if (result.rows.empty()) {
        result.isomer.clear();
        return result;
    }

    const std::optional<int> symbolZ =
        result.isomer.empty() ? ElementOfSymbol(split->rest) : std::nullopt;
    if (symbolZ)
        std::stable_partition(result.rows.begin(), result.rows.end(),
                              [&](std::uint16_t row) { return table[row].z == *symbolZ; });

    result.named = index.Named(nuclide);
    if (!result.named && std::none_of(nuclide.begin(), nuclide.end(), IsDigit))
        result.named = OnlyIsotope(result.rows, nuclide, symbolZ);
    // "N-1" is no neutron, and "₇¹⁴C" no carbon.
    if (result.named && ((symbolZ && table[*result.named].z != *symbolZ) ||
                         (split->z && table[*result.named].z != *split->z)))
        result.named.reset();
    if (result.named)
        result.namedState = result.isomer.empty() ? std::optional(GroundStateRow(*result.named))
                                                  : IsomerStateRow(*result.named, result.isomer);
    return result;
}

std::vector<std::uint16_t> FindNuclides(std::string_view typed) {
    return LookUpNuclide(typed).rows;
}

} // namespace nuklidor
