#pragma once

#include <string>
#include <string_view>

namespace nuklidor {

// A JSON string literal of well-formed UTF-8 text: quotes, backslashes and
// control characters escaped; everything else, Chinese included, as it is.
std::string JsonString(std::string_view text);

} // namespace nuklidor
