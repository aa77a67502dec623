#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// The typed text as it is matched: see FoldedTypedText.
std::string NormalisedNuclideQuery(std::string_view typed);

// A folded text that names an isomeric state, split into the name of the
// nuclide and the state's tag: "tc99m" is "tc99" and "m", "99mtc" is "99tc"
// and "m", "am242m2" is "am242" and "m2", "sb128n" is "sb128" and "n".
struct IsomerName {
    std::string nuclide;
    std::string tag;
};
std::optional<IsomerName> SplitIsomerName(std::string_view folded);

// What a typed text names in the table.
struct NuclideLookup {
    // Positions in Nuclides(), best first (see FindNuclides).
    std::vector<std::uint16_t> rows;
    // The isomeric state the text asks for ("m", "m2", "n"), or "". The
    // table holds ground states only, so `rows` then lists the ground state.
    std::string isomer;
    // The one nuclide whose whole name the text is: "Ｆｅ５６", "D", "氘".
    std::optional<std::uint16_t> named;
};
NuclideLookup LookUpNuclide(std::string_view typed);

// The nuclides, as positions in Nuclides(), with a name that begins with
// the typed text after folding (FoldedTypedText). A name is the symbol, the
// English or the Chinese element name (or another spelling or script of
// it) with the mass number after or before it: "Fe-56", "56fe", "fe" (all
// of iron), "iron-56", "鐵56", "aluminum-27", and the list's own rows
// "铁-56 Fe-56" and "Fe-56 铁-56"; or the name of a single nuclide such as
// "deuterium". Rows whose name is the typed letters exactly come first;
// otherwise the file's order (by mass number, then Z). Nothing typed, or
// text that is not UTF-8, matches nothing.
std::vector<std::uint16_t> FindNuclides(std::string_view typed);

} // namespace nuklidor
