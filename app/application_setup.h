#pragma once

namespace nuklidor {

// Title, version, icon, font and decimal separator, as the program and the
// tests both start.
void SetUpApplication();

// Hands the user's decimal separator to the number text.
void FollowUsersDecimalSeparator();

} // namespace nuklidor
