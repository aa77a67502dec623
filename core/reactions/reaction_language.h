#pragma once

#include <string>
#include <string_view>

namespace nuklidor {

// A text of the reaction room in the interface's language.
inline std::string Say(bool chinese, std::string_view zh, std::string_view en) {
    return std::string(chinese ? zh : en);
}

} // namespace nuklidor
