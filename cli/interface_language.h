#pragma once

namespace nuklidor {

// Chinese when the locale that decides the language of messages names it:
// LC_ALL, else LC_MESSAGES, else LANG, the first one set and not empty, as
// the C library picks them; English otherwise ("C", "en_GB.UTF-8", none).
// Each may be null.
bool ChineseLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same from this process's environment.
bool ChineseLocaleFromEnvironment();

} // namespace nuklidor
