#pragma once

#include "reaction_reader.h"

#include <string>

namespace nuklidor {

// Why a process cannot be read or balanced, in one language, and what to
// write instead where there is a better way: "A: 236 on the left, 235 on
// the right".
std::string ProblemText(const ProcessReport& report, bool chinese);

// What the window says while nothing is typed.
std::string ReactionHint(bool chinese);

} // namespace nuklidor
