#pragma once

#include "number_text.h"

namespace nuklidor {

// Title, version, icon and font, as the program and the tests both start.
void SetUpApplication();

// The number format of the user's locale (its decimal separator), read
// afresh on each call.
NumberFormat UsersNumberFormat();

} // namespace nuklidor
