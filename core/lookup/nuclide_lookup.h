#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// The typed text as it is matched: see FoldedTypedText.
std::string NormalisedNuclideQuery(std::string_view typed);

// A folded text that names an isomeric state, split into the name of the
// nuclide and the state's tag, which follows each mass number in it:
// "tc99m" is "tc99" and "m", "99mtc" is "99tc" and "m", "am242m2" is
// "am242" and "m2", "sb128n" is "sb128" and "n", "hf178p" is "hf178" and
// "p" (NUBASE's letters n, p, q, r, x), and a list row
// "锝99mtc99m" is "锝99tc99" and "m". Every tag in the text must be the same.
struct IsomerName {
    std::string nuclide;
    std::string tag;
};
std::optional<IsomerName> SplitIsomerName(std::string_view folded);

// What a typed text names in the table.
struct NuclideLookup {
    // Positions in Nuclides(), best first (see FindNuclides).
    std::vector<std::uint16_t> rows;
    // The isomeric state the text asks for ("m", "m2", "n", "p"), or "". The
    // list offers that state of each nuclide in `rows` that has it.
    std::string isomer;
    // The one nuclide whose whole name the text is: "Ｆｅ５６", "D", "氘",
    // "neutron"; the ground state's row when an isomer is asked for.
    std::optional<std::uint16_t> named;
    // The one state of NuclideStates() the text names: the named nuclide's
    // ground state, or the isomer asked for when NUBASE2020 lists it.
    std::optional<std::size_t> namedState;
    // The particle of kNuclearParticles the text names ("proton", "α",
    // "¹₁p"); its atom is the named nuclide, and the list says which
    // particle beside it.
    std::optional<std::size_t> particle;
};
NuclideLookup LookUpNuclide(std::string_view typed);

// The nuclides, as positions in Nuclides(), with a name that begins with
// the typed text after folding (FoldedTypedText). A name is the symbol, the
// English or the Chinese element name (or another spelling or script of
// it) with the mass number after or before it: "Fe-56", "56fe", "fe" (all
// of iron), "iron-56", "鐵56", "aluminum-27", and the list's own rows
// "铁-56 Fe-56" and "Fe-56 铁-56"; or the name of a single nuclide such as
// "deuterium", or of a particle whose atom it is ("proton", "α"). Textbook
// notation gives Z as a subscript ("²³⁵₉₂U", "¹₀n", "¹₁p"), which must be
// the element's. A point or comma inside a mass number ("Fe-5.6") names
// nothing.
//
// The order: a text whose letters are an element's symbol exactly, case
// and all, lists that element first ("n" the neutron, "N" nitrogen). Then
// the rows whose name is the typed letters exactly. Without a mass number
// these are the element's isotopes as people mean them, the naturally
// occurring ones by abundance, then the others by half-life, longest first
// (NuclideNameIndex::ByNature), and the names that merely begin with the
// text follow element by element; with one, both groups keep the file's
// order (by mass number, then Z). Nothing typed, or text that is not
// UTF-8, matches nothing.
std::vector<std::uint16_t> FindNuclides(std::string_view typed);

} // namespace nuklidor
