#pragma once

#include <string_view>

namespace nuklidor {

// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates,
// nothing past U+10FFFF. A NUL byte counts as ill-formed too: no name or
// process holds one, and a line with one is binary data.
bool IsWellFormedUtf8(std::string_view text);

} // namespace nuklidor
