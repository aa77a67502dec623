#pragma once

#include <string>

namespace nuklidor {

// The error display closes a message with a period unless its last byte
// already sorts at or before "." (a period, an apostrophe, a blank, a
// closing parenthesis ...). The last byte of a Chinese character in UTF-8
// sorts after it, so such a message gets one too.
inline std::string WithClosingPeriod(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace nuklidor
