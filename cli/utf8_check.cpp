/*
 * Rejects any text holding a NUL byte, then defers to IsUtf8.
 */
#include "utf8_check.h"

#include "typed_text_folding.h"

namespace nuklidor {

bool IsWellFormedUtf8(std::string_view text) {
    return text.find('\0') == std::string_view::npos && IsUtf8(text);
}

} // namespace nuklidor
