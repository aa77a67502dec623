#include "nuclide_lookup.h"

#include "nuclide_name_index.h"
#include "typed_text_folding.h"

#include <algorithm>
#include <array>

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

} // namespace

std::string NormalisedNuclideQuery(std::string_view typed) {
    return FoldedTypedText(typed);
}

std::optional<IsomerName> SplitIsomerName(std::string_view folded) {
    // The tag follows the mass number: at the end ("tc99m") or between the
    // mass number and a name ("99mtc").
    const std::size_t digits = folded.find_first_of("0123456789");
    if (digits == std::string_view::npos)
        return std::nullopt;
    std::size_t end = digits;
    while (end < folded.size() && IsDigit(folded[end]))
        ++end;
    const std::size_t tag = IsomerTagLength(folded.substr(end));
    if (tag == 0)
        return std::nullopt;
    const std::string_view before = folded.substr(0, digits);
    const std::string_view after = folded.substr(end + tag);
    // One name, on one side of the number only.
    if (before.empty() == after.empty())
        return std::nullopt;
    return IsomerName{std::string(before) + std::string(folded.substr(digits, end - digits)) +
                          std::string(after),
                      std::string(folded.substr(end, tag))};
}

NuclideLookup LookUpNuclide(std::string_view typed) {
    const std::string folded = FoldedTypedText(typed);
    const NuclideNameIndex& index = NuclideNameIndex::Get();
    NuclideLookup result;
    result.rows = index.Beginning(folded);
    if (!result.rows.empty()) {
        result.named = index.Named(folded);
        return result;
    }
    // Only a text that names nothing as it stands is read as an isomer, so
    // "56mn" stays manganese-56.
    if (std::optional<IsomerName> isomer = SplitIsomerName(folded)) {
        result.rows = index.Beginning(isomer->nuclide);
        if (!result.rows.empty()) {
            result.isomer = std::move(isomer->tag);
            result.named = index.Named(isomer->nuclide);
        }
    }
    return result;
}

std::vector<std::uint16_t> FindNuclides(std::string_view typed) {
    return LookUpNuclide(typed).rows;
}

} // namespace nuklidor
