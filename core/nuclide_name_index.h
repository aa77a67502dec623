#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// Every name of every nuclide in the table, folded as typed text is and
// sorted, so the nuclides a typed prefix names are found by binary search
// instead of by reading the whole table. The names: the symbol, the English
// and the Chinese element name (and their other spellings and scripts) with
// the mass number after or before them, the list's own rows in both orders
// ("铁56fe56", "fe56铁56"), and the names of single nuclides ("deuterium").
class NuclideNameIndex {
public:
    // The program's index, built at the first lookup rather than at start
    // and constant afterwards. Building another is only worth it to measure.
    static const NuclideNameIndex& Get();
    NuclideNameIndex();

    // Rows of Nuclides() with a name that begins with the folded text: those
    // whose name, digits aside, is the text's letters come first, each group
    // in the table's order.
    std::vector<std::uint16_t> Beginning(std::string_view folded) const;

    // The one nuclide whose whole name the folded text is, if exactly one.
    std::optional<std::uint16_t> Named(std::string_view folded) const;

    std::size_t NameCount() const { return names_.size(); }

private:
    void Add(std::uint16_t row, std::string_view letters, std::string_view text);

    struct Name {
        std::uint32_t text;    // offset of the folded name in chars_
        std::uint32_t letters; // offset of its letters without digits
        std::uint16_t textLength;
        std::uint16_t lettersLength;
        std::uint16_t row;
    };
    std::string_view Text(const Name& name) const;
    std::string_view Letters(const Name& name) const;

    std::string chars_;
    std::vector<Name> names_;
};

} // namespace nuklidor
