#include "reaction_text_split.h"

#include <array>

namespace nuklidor {

namespace {

constexpr std::array<std::string_view, 4> kSpaces = {" ", "\t", "\u3000", "\u00a0"};

} // namespace

std::string_view Trimmed(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

std::size_t LastSpace(std::string_view text) {
    std::size_t last = std::string_view::npos;
    for (std::string_view space : kSpaces) {
        const std::size_t at = text.rfind(space);
        if (at != std::string_view::npos && (last == std::string_view::npos || at > last))
            last = at;
    }
    return last;
}

bool StartsWithSpace(std::string_view text) {
    for (std::string_view space : kSpaces)
        if (text.starts_with(space))
            return true;
    return false;
}

std::vector<std::string_view> SplitAt(std::string_view text,
                                      std::initializer_list<std::string_view> separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        bool split = false;
        for (std::string_view s : separators) {
            if (text.substr(i).starts_with(s)) {
                pieces.push_back(text.substr(start, i - start));
                i += s.size();
                start = i;
                split = true;
                break;
            }
        }
        if (!split)
            ++i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Longer spellings first, so "-->" is not read as "-" and "->".
constexpr std::array<std::string_view, 10> kArrows = {"-->", "->", "=>",     "⟶", "⟹",
                                                      "→",   "⇒",  "\uff1d", "=", "⇾"};

std::vector<std::string_view> SplitAtArrows(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        for (std::string_view arrow : kArrows) {
            if (text.substr(i).starts_with(arrow)) {
                length = arrow.size();
                break;
            }
        }
        if (length == 0) {
            ++i;
            continue;
        }
        pieces.push_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> SplitAtPluses(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool ascii = text[i] == '+';
        const bool wide = text.substr(i).starts_with("\uff0b");
        if (!ascii && !wide) {
            ++i;
            continue;
        }
        const std::string_view before = text.substr(start, i - start);
        const std::string_view after = text.substr(i + 1);
        const std::string_view word = Trimmed(before);
        const bool charge = ascii && (word == "e" || word == "E" || word == "β" || word == "b") &&
                            !before.ends_with(' ') &&
                            (after.empty() || StartsWithSpace(after) || after.starts_with('+'));
        if (charge) {
            ++i;
            continue;
        }
        pieces.push_back(before);
        i += ascii ? 1 : std::string_view("\uff0b").size();
        start = i;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace nuklidor
