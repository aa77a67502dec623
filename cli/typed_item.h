#pragma once

#include "reaction_texts.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace nuklidor {

// A typed text that names exactly one state, as Enter in the name box
// chooses it.
struct NamedState {
    std::size_t stateRow;
};

// A process the reaction window balances, with everything it shows.
struct BalancedProcess {
    ReactionSheet sheet;
};

// Why the text is neither: said in the interface language, naming it.
struct ItemProblem {
    std::string message;
};

using TypedItem = std::variant<NamedState, BalancedProcess, ItemProblem>;

// A name first; a text that is no name is read as a process.
TypedItem ReadTypedItem(std::string_view typed, bool chinese);

// A name only, for the report.
TypedItem ReadTypedName(std::string_view typed, bool chinese);

} // namespace nuklidor
