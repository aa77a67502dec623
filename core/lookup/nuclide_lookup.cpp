#include "nuclide_lookup.h"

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
// number: m, m1, m2 ... for the first, second ... excited state, n for the
// second where m is the first.
std::size_t IsomerTagLength(std::string_view text) {
    if (text.starts_with('n'))
        return 1;
    if (!text.starts_with('m'))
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
    // Only a text that names nothing as it stands is read as an isomer, so
    // "56mn" stays manganese-56.
    if (result.rows.empty()) {
        if (std::optional<IsomerName> isomer = SplitIsomerName(folded)) {
            result.rows = index.Beginning(isomer->nuclide);
            result.isomer = std::move(isomer->tag);
            nuclide = std::move(isomer->nuclide);
        }
    }
    const auto table = Nuclides();
    if (split->z)
        std::erase_if(result.rows, [&](std::uint16_t row) { return table[row].z != *split->z; });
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
