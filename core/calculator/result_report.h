#pragma once

#include "atom_record.h"
#include "number_text.h"

#include <string>

namespace nuklidor {

// Sixteen lines "label" + value + "\r\n"; the labels carry both languages
// and do not follow the interface language.
std::string BuildResultText(const TAtomData& record, const NumberFormat& format = NumberFormat());

} // namespace nuklidor
