/*
 * Builds, once, a sorted list of every folded name of every row of Nuclides(), and answers prefix
 * and whole-name queries on it by binary search. All name strings live in one chars_ buffer, and
 * each Name holds offsets and lengths into it, with the name's letters (digits removed) stored
 * beside its full text. The constructor adds every name and then sorts by text and row, the order
 * that lower_bound in Beginning and equal_range in Named rely on. Beginning gathers the matching
 * rows in two RowSets, so a row named several ways is listed once.
 */
#include "nuclide_name_index.h"

#include "nuclide_elements.h"
#include "nuclide_other_names.h"
#include "nuclide_table.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace nuklidor {

namespace {

// Only A to Z change; the bytes of UTF-8 text such as the Chinese names fall outside that range
// and pass through unchanged.
std::string LowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// One bit per table row.
class RowSet {
public:
    // Rounds up to whole 64-bit words, so 65 rows take two.
    explicit RowSet(std::size_t rows) : words_((rows + 63) / 64) {}
    void Insert(std::uint16_t row) { words_[row / 64] |= std::uint64_t{1} << (row % 64); }
    // Appends the rows in order, skipping those in `except`.
    void AppendTo(std::vector<std::uint16_t>& out, const RowSet* except) const {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            // Rows in `except` are masked out; countr_zero yields the lowest set bit and bits &=
            // bits - 1 clears it, so rows come out in ascending order.
            std::uint64_t bits = words_[w] & (except != nullptr ? ~except->words_[w] : ~0ull);
            while (bits != 0) {
                out.push_back(static_cast<std::uint16_t>(w * 64 + std::countr_zero(bits)));
                bits &= bits - 1;
            }
        }
    }

private:
    std::vector<std::uint64_t> words_;
};

} // namespace

const NuclideNameIndex& NuclideNameIndex::Get() {
    static const NuclideNameIndex index;
    return index;
}

std::string_view NuclideNameIndex::Text(const Name& name) const {
    return std::string_view(chars_).substr(name.text, name.textLength);
}

std::string_view NuclideNameIndex::Letters(const Name& name) const {
    return std::string_view(chars_).substr(name.letters, name.lettersLength);
}

void NuclideNameIndex::Add(std::uint16_t row, std::string_view letters, std::string_view text) {
    Name name{};
    name.row = row;
    name.letters = static_cast<std::uint32_t>(chars_.size());
    name.lettersLength = static_cast<std::uint16_t>(letters.size());
    chars_.append(letters);
    name.text = static_cast<std::uint32_t>(chars_.size());
    name.textLength = static_cast<std::uint16_t>(text.size());
    chars_.append(text);
    names_.push_back(name);
}

NuclideNameIndex::NuclideNameIndex() {
    const auto table = Nuclides();
    names_.reserve(table.size() * 12);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const NuclideEntry& entry = table[i];
        const auto row = static_cast<std::uint16_t>(i);
        const std::string a = std::to_string(entry.a);
        const ElementNames& element = kElements[entry.z];
        const std::string symbol = LowerAscii(element.symbol);
        const auto addElementName = [&](std::string_view name) {
            // Both orders share the same letters: "fe56" and "56fe" both store "fe".
            Add(row, name, std::string(name) + a);
            Add(row, name, a + std::string(name));
        };
        addElementName(symbol);
        addElementName(LowerAscii(element.english));
        addElementName(element.chinese);
        for (const ElementOtherName& other : kElementOtherNames)
            if (other.z == entry.z)
                addElementName(other.name);
        // The list's rows as they are written, Chinese first or English first.
        const std::string chinese(element.chinese);
        Add(row, chinese + symbol, chinese + a + symbol + a);
        Add(row, symbol + chinese, symbol + a + chinese + a);
        for (const NuclideOtherName& other : kNuclideOtherNames) {
            if (other.z != entry.z || other.a != entry.a)
                continue;
            // A single nuclide's own name is added bare, with letters equal to text, as well as
            // with the mass number on either side.
            Add(row, other.name, other.name);
            addElementName(other.name);
        }
    }
    std::sort(names_.begin(), names_.end(), [this](const Name& x, const Name& y) {
        return Text(x) < Text(y) || (Text(x) == Text(y) && x.row < y.row);
    });
}

std::vector<std::uint16_t> NuclideNameIndex::Beginning(std::string_view folded) const {
    std::vector<std::uint16_t> result;
    if (folded.empty())
        return result;
    std::string letters;
    // Digits are dropped so the text can be compared with each name's letters: typing "fe" ranks
    // iron's rows ahead of a row matched only through a longer name such as "fermium257".
    for (char c : folded)
        if (c < '0' || c > '9')
            letters.push_back(c);
    const std::size_t rows = Nuclides().size();
    RowSet first(rows);
    RowSet all(rows);
    // Names beginning with the text sort together from the first one not below it, so the loop
    // ends at the first name that does not begin with it.
    auto it = std::lower_bound(names_.begin(), names_.end(), folded,
                               [this](const Name& n, std::string_view t) { return Text(n) < t; });
    for (; it != names_.end() && Text(*it).starts_with(folded); ++it) {
        all.Insert(it->row);
        if (Letters(*it) == letters)
            first.Insert(it->row);
    }
    first.AppendTo(result, nullptr);
    all.AppendTo(result, &first);
    return result;
}

std::optional<std::uint16_t> NuclideNameIndex::Named(std::string_view folded) const {
    // equal_range calls the comparator with the Name on either side, so it branches on which
    // argument is the Name.
    const auto range = std::equal_range(
        names_.begin(), names_.end(), folded, [this](const auto& x, const auto& y) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Name>)
                return Text(x) < std::string_view(y);
            else
                return std::string_view(x) < Text(y);
        });
    if (range.first == range.second)
        return std::nullopt;
    const std::uint16_t row = range.first->row;
    // Several entries for one row still count as one nuclide; a text shared by two rows names
    // none.
    if (std::any_of(range.first, range.second, [row](const Name& n) { return n.row != row; }))
        return std::nullopt;
    return row;
}

} // namespace nuklidor
