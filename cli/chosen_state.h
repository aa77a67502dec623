#pragma once

#include "atom_record.h"

#include <cstddef>
#include <string>

namespace nuklidor {

// The record as choosing a state in the name box leaves it: the state's
// mass loaded under the name the box then holds, and the Einstein total
// run at once, with the calculator's own constants.
TAtomData ChosenStateRecord(std::size_t stateRow, bool chinese);

// The main window's sixteen-line report of that record, lines ended by LF.
std::string ChosenStateReport(std::size_t stateRow, bool chinese);

// Our DeltaE in MeV as the status bar writes it beside the evaluation's B:
// six decimals, "492.253999".
std::string OurDeltaEMeV(const TAtomData& record);

} // namespace nuklidor
