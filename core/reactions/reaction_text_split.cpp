/*
 * Trims and splits typed process text into string_views of the input's UTF-8 bytes, so every piece
 * points into the caller's text and must not outlive it. Four kinds of space count everywhere.
 * SplitAt and SplitAtArrows cut at fixed spellings. SplitAtPluses and SplitAtSigns skip signs that
 * are a particle's charge ("e+", "β−") or a name's hyphen, and DanglingSign builds on
 * SplitAtSigns.
 */
#include "reaction_text_split.h"

#include <array>

namespace nuklidor {

namespace {

// These are the ASCII space, the tab, the ideographic space and the no-break space, each as UTF-8
// bytes.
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

// Gives the byte offset of the latest space of any kind, or npos when there is none.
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

// Adjacent separators give empty pieces, and there is always at least one piece: "a;;b" gives "a",
// "", "b", and empty text gives one empty piece.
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

// As with SplitAt, n arrows give n + 1 pieces. "=" and the full-width "＝" count as arrows here.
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

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word a sign at `at` is written on: back to a space, a sign or the
// start, without a leading count ("2β" is "β").
std::string_view WordBefore(std::string_view text, std::size_t at) {
    std::size_t start = at;
    // Only an ASCII space, a plus or a tab ends the word.
    while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '+' && text[start - 1] != '\t')
        --start;
    std::string_view word = text.substr(start, at - start);
    // Leading digits are dropped, so "2β−" still counts as a charge.
    while (!word.empty() && IsAsciiDigit(word.front()))
        word.remove_prefix(1);
    return word;
}

// "e+", "β+" standing as a term: the sign is the positron's charge, not a
// plus between terms.
bool IsPlusCharge(std::string_view text, std::size_t at) {
    const std::string_view word = WordBefore(text, at);
    const std::string_view after = text.substr(at + 1);
    // "e+ + n": the first plus is followed by a space, so it is a charge; the second has no word
    // before it, so it joins.
    return (word == "e" || word == "E" || word == "β" || word == "b") &&
           (after.empty() || StartsWithSpace(after) || after.starts_with('+'));
}

// "β−", "β−β−", "e−", "b−": the sign is the particle's charge.
bool IsChargeSign(std::string_view text, std::size_t at) {
    const std::string_view word = WordBefore(text, at);
    // The suffix test lets "β−β−" keep its second sign, whose word is "β−β".
    return word == "e" || word == "E" || word == "b" || word.ends_with("β");
}

// The length of the joining sign at `at`, 0 for none.
std::size_t SignAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    // The minus sign U+2212 joins unless it is a charge or stands between a letter and a digit.
    if (rest.starts_with("−")) {
        if (IsChargeSign(text, at))
            return 0;
        // "Fe−56": a name's hyphen between its symbol and mass number.
        const std::size_t after = at + std::string_view("−").size();
        if (at > 0 && IsAsciiLetter(text[at - 1]) && after < text.size() &&
            IsAsciiDigit(text[after]))
            return 0;
        return std::string_view("−").size();
    }
    for (std::string_view dash : {"-", "–"}) {
        // A hyphen or dash joins only with spaces round it ("Co-77 - n"),
        // or at the end after a space.
        if (at > 0 && text[at - 1] == ' ' && rest.starts_with(dash)) {
            const std::string_view after = rest.substr(dash.size());
            if (after.empty() || StartsWithSpace(after))
                return dash.size();
        }
    }
    // The full-width plus always joins and is never read as a charge.
    if (rest.starts_with("\uff0b"))
        return std::string_view("\uff0b").size();
    if (rest.starts_with('+'))
        return IsPlusCharge(text, at) ? 0 : 1;
    return 0;
}

} // namespace

// Yields one more piece than the joining pluses it finds; a plus that is a charge stays inside its
// piece.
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
        if (ascii && IsPlusCharge(text, i)) {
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

// Each piece carries the sign before it, empty for the first. "−Fe-54 + Fe-56" gives ("", ""),
// ("−", "Fe-54 ") and ("+", " Fe-56").
std::vector<SignedPiece> SplitAtSigns(std::string_view text) {
    std::vector<SignedPiece> pieces;
    std::string_view sign;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SignAt(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        pieces.push_back({sign, text.substr(start, i - start)});
        sign = text.substr(i, length);
        i += length;
        start = i;
    }
    pieces.push_back({sign, text.substr(start)});
    return pieces;
}

std::string_view DanglingSign(std::string_view text) {
    const std::vector<SignedPiece> pieces = SplitAtSigns(Trimmed(text));
    // Only a last piece that is blank after a sign counts, so "Fe-56 −" gives "−" and text with no
    // sign gives an empty view.
    if (pieces.size() < 2 || !Trimmed(pieces.back().text).empty())
        return {};
    return pieces.back().sign;
}

} // namespace nuklidor
