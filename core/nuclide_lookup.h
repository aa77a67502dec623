#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// The typed text as it is matched: ASCII letters in lower case, blanks and
// hyphens (ASCII, full-width and typographic) left out. UTF-8 in and out.
std::string NormalisedNuclideQuery(std::string_view typed);

// The nuclides, as positions in Nuclides(), whose name begins with the typed
// text, ignoring case, blanks and hyphens. A name is the symbol, the English
// or the Chinese element name with the mass number after or before it:
// "Fe-56", "56fe", "fe" (all of iron), "iron-56", "铁56", and the list's own
// "铁-56 Fe-56". Rows whose element
// matches the typed letters exactly come first; otherwise the file's order
// (by mass number, then Z). Nothing typed matches nothing.
std::vector<std::uint16_t> FindNuclides(std::string_view typed);

} // namespace nuklidor
