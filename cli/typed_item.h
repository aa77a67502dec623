#pragma once

#include "reaction_texts.h"

#include <cstddef>
#include <optional>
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

// The state a name in the form the table writes names ("Fe-56", "Tc-99m",
// "Hf-178m2", "Si-28r", "n-1": the symbol, case and all, the mass number
// and the state's tag) names, found without the name index; nothing for any other
// form. For these names the name box's lookup finds the same state, but
// needs its index, which takes longer to build than the whole answer.
std::optional<std::size_t> StateOfSymbolName(std::string_view typed);

// A name first; a text that is no name is read as a process.
TypedItem ReadTypedItem(std::string_view typed, bool chinese);

// A name only, for the report.
TypedItem ReadTypedName(std::string_view typed, bool chinese);

} // namespace nuklidor
