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
    // The program's index, constant once built. Get() waits for a build
    // that StartBuilding() began, or builds it there and then; the window
    // starts it once it is shown, so the first keystroke finds it ready.
    // Building another is only worth it to measure.
    static const NuclideNameIndex& Get();
    static void StartBuilding();
    NuclideNameIndex();

    // Rows of Nuclides() with a name that begins with the folded text: those
    // whose name, digits aside, is the text's letters come first. With a
    // mass number typed each group keeps the table's order; without one the
    // isotopes people mean come first (ByNature), and the other elements'
    // follow element by element.
    std::vector<std::uint16_t> Beginning(std::string_view folded) const;

    // Whether row x comes before row y when an element is named alone: the
    // naturally occurring isotopes by abundance, most abundant first, then
    // the others by half-life, longest first (stable ones before any), then
    // those whose half-life is not known, in the table's order.
    bool ByNature(std::uint16_t x, std::uint16_t y) const { return rank_[x] < rank_[y]; }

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
    // Each row's place in the order of ByNature.
    std::vector<std::uint16_t> rank_;
};

} // namespace nuklidor
