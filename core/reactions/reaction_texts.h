#pragma once

#include "reaction_kinematics.h"
#include "reaction_ledger.h"
#include "reaction_problem_texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// One figure of the reaction window: the name its label and value go by
// (for tests and assistive tools), the label and the value.
struct ReactionRow {
    std::string name; // "ReactionQ"
    std::string label;
    std::string value;
};

// Every row a sheet can hold, in the order shown; a sheet leaves out those
// that do not apply (no threshold for an exothermic reaction).
inline constexpr std::string_view kReactionRowNames[] = {
    "ReactionProcess",    "ReactionQ",           "ReactionBalance",      "ReactionUncertainty",
    "ReactionFromMasses", "ReactionThreshold",   "ReactionKineticFirst", "ReactionKineticSecond",
    "ReactionJoules",     "ReactionPerKilogram", "ReactionPerMole",      "ReactionMasses",
};

// Everything the window shows of a typed process, in one language: the
// figures, the working as the lines a student writes by hand, and the
// evaluations cited. A text that cannot be balanced gives only its message.
struct ReactionSheet {
    bool chinese = true;
    bool balanced = false;
    std::string message; // why nothing is computed, when not balanced
    std::vector<ReactionRow> rows;
    std::vector<std::string> working;
    std::string citation;
};

ReactionSheet BuildReactionSheet(std::string_view typed, bool chinese);

// The sheet as a block of lines for the print area and the clipboard: the
// figures ("label: value"), the working, the evaluations on the last line.
std::string ReactionSheetBlock(const ReactionSheet& sheet);

// "²H + ³H → ⁴He + n", the process as read.
std::string ProcessSymbolText(const Process& process);

} // namespace nuklidor
