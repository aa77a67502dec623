#pragma once

#include "decay_modes.h"
#include "nuclide_data.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuklidor {

// NUBASE2020's own quantities written with the digits the file gives, none
// added or taken: the uncertainty in units of the value's last digit, both
// limits where the file gives two, a power of ten as ×10ⁿ, U+2212 for minus.

// An excitation energy in keV: "2446.09(8)", "6030(1390)", "195(150)#".
std::string ExcitationText(const TabulatedFigure& excitation);

// A unit of time as shown: "μs" for NUBASE's "us".
std::string TimeUnitText(std::string_view unit);

// The half-life in the file's unit, and in seconds where that is another:
// "138.376(2) d = 1.19557(2)×10⁷ s"; a limit standing in the uncertainty's
// column is shown as a limit ("<30 ns = <3.0×10⁻⁸ s", or beside an
// estimate: "2# ms (>260 ns)"); "stable (>2.6 Zy)", "particle-unbound",
// "not known". In seconds the value keeps as many significant digits as
// NUBASE's, one more where its leading digits come out smaller (5.8 m is
// 3.48×10² s), so that no rounding is coarser than the file's; the
// uncertainty counts that last digit.
std::string HalfLifeText(std::size_t stateRow, bool chinese);

// A branching in % as NUBASE gives it, without the relation: "82.7(3)",
// "0.13(+18−8)", "6×10⁻⁴", "1.28(25)×10⁻⁷", "3.310×10⁻⁵#".
std::string BranchingText(const DecayMode& mode);

// What NUBASE's note in brackets says of the states a decay feeds
// ("gs=0,m=100"): the key and the intensity in %, in the file's order.
std::vector<std::pair<std::string, std::string>> FeedingOf(const DecayMode& mode);
// The same in words: "（至基态 0%，至同核异能态 100%）", " (to the ground
// state 0%, to the isomer 100%)"; "" without a note.
std::string FeedingText(const DecayMode& mode, bool chinese);

} // namespace nuklidor
