#include "nuclide_lookup.h"

#include "nuclide_elements.h"
#include "nuclide_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <iterator>

namespace nuklidor {

namespace {

// UTF-8 of the characters that only separate: full-width hyphen-minus,
// hyphen, non-breaking hyphen, en dash, minus sign, ideographic space.
constexpr std::array<std::string_view, 6> kIgnoredSequences = {
    "\xEF\xBC\x8D", "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x93", "\xE2\x88\x92", "\xE3\x80\x80",
};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when `query` is a prefix of the parts joined, compared with ASCII
// letters folded to lower case; nothing is allocated.
bool IsPrefixOf(std::string_view query, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        const std::size_t n = std::min(query.size(), part.size());
        for (std::size_t i = 0; i < n; ++i)
            if (query[i] != LowerAscii(part[i]))
                return false;
        query.remove_prefix(n);
        if (query.empty())
            return true;
    }
    return false;
}

bool EqualsFolded(std::string_view query, std::string_view name) {
    return query.size() == name.size() && IsPrefixOf(query, {name});
}

} // namespace

std::string NormalisedNuclideQuery(std::string_view typed) {
    std::string result;
    result.reserve(typed.size());
    while (!typed.empty()) {
        if (typed.front() == ' ' || typed.front() == '\t' || typed.front() == '-') {
            typed.remove_prefix(1);
            continue;
        }
        const auto ignored = std::find_if(kIgnoredSequences.begin(), kIgnoredSequences.end(),
                                          [&](std::string_view s) { return typed.starts_with(s); });
        if (ignored != kIgnoredSequences.end()) {
            typed.remove_prefix(ignored->size());
            continue;
        }
        result.push_back(LowerAscii(typed.front()));
        typed.remove_prefix(1);
    }
    return result;
}

std::vector<std::uint16_t> FindNuclides(std::string_view typed) {
    const std::string query = NormalisedNuclideQuery(typed);
    std::vector<std::uint16_t> found;
    if (query.empty())
        return found;
    // The typed text without its digits, for ranking exact element matches.
    std::string letters;
    std::copy_if(query.begin(), query.end(), std::back_inserter(letters),
                 [](char c) { return c < '0' || c > '9'; });

    const std::span<const NuclideEntry> table = Nuclides();
    std::vector<std::uint16_t> others;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const NuclideEntry& entry = table[i];
        const ElementNames& element = kElements[entry.z];
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, entry.a).ptr;
        const std::string_view a(digits, static_cast<std::size_t>(end - digits));
        // The entry's own text, "铁-56 Fe-56", matches too.
        bool matches = IsPrefixOf(query, {element.chinese, a, element.symbol, a});
        for (std::string_view name : {element.symbol, element.english, element.chinese})
            matches = matches || IsPrefixOf(query, {name, a}) || IsPrefixOf(query, {a, name});
        if (!matches)
            continue;
        const bool exactElement = EqualsFolded(letters, element.symbol) ||
                                  EqualsFolded(letters, element.english) ||
                                  letters == element.chinese;
        (exactElement ? found : others).push_back(static_cast<std::uint16_t>(i));
    }
    found.insert(found.end(), others.begin(), others.end());
    return found;
}

} // namespace nuklidor
