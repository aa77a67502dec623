/*
 * Chooses Chinese from the locale variables: only the first of LC_ALL, LC_MESSAGES and LANG that
 * is set and non-empty counts, so LC_ALL=C with LANG=zh_CN gives English.
 */
#include "interface_language.h"

#include <cstdlib>
#include <string_view>

namespace nuklidor {

bool ChineseLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang})
        if (value != nullptr && *value != '\0')
            return std::string_view(value).starts_with("zh");
    return false;
}

bool ChineseLocaleFromEnvironment() {
    return ChineseLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace nuklidor
