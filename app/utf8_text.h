#pragma once

#include <QString>

#include <string>

namespace nuklidor {

// The core keeps text as UTF-8. Qt's own conversion drops a leading byte
// order mark, which would change a name the user typed; this one keeps
// every character.
QString FromUtf8Exactly(const std::string& text);

} // namespace nuklidor
