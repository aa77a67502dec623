/*
 * Reads a mass excess typed for a nuclide into exact decimals. ReadTypedFigure drops blanks and a
 * keV suffix, takes an optional sign, reads the digits through Digits, and then takes either a
 * parenthesised uncertainty in last-digit units or a "±" spread. It accepts '#' at several places
 * and rejects anything left over. LooksLikeTypedMass only checks whether the text after the last
 * '=' starts like a figure.
 */
#include "reaction_typed_mass.h"

#include "reaction_text_split.h"

#include <cstdint>
#include <string>

namespace nuklidor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits of a typed figure: at most seven before the point (mass excesses
// stay under 10⁶ keV) and six after.
struct TypedDigits {
    std::int64_t units = 0;
    int decimals = 0;
};

// Consumes digits from the front of text and stops at the first character that is neither a digit
// nor an allowed first point. The point is dropped from units and counted in decimals, so
// "21910.5" gives units 219105 with 1 decimal. Too many digits, or none at all, gives nullopt.
std::optional<TypedDigits> Digits(std::string_view& text, bool allowPoint) {
    TypedDigits digits;
    int whole = 0;
    bool point = false, any = false;
    while (!text.empty()) {
        const char c = text.front();
        if (IsDigit(c)) {
            if ((point && digits.decimals >= 6) || (!point && whole >= 7))
                return std::nullopt;
            digits.units = digits.units * 10 + (c - '0');
            (point ? digits.decimals : whole) += 1;
            any = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    if (!any)
        return std::nullopt;
    return digits;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<TypedFigure> ReadTypedFigure(std::string_view text) {
    std::string compact;
    // Only ASCII spaces and tabs are removed, so multibyte signs such as "−" and "±" stay whole.
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    std::string_view rest = compact;
    for (std::string_view unit : {"keV", "kev", "KeV", "KEV"})
        if (rest.ends_with(unit))
            rest.remove_suffix(unit.size());
    TypedFigure figure;
    bool negative = false;
    // A minus may be a hyphen, U+2212 or the full-width hyphen-minus; otherwise one "+" is
    // skipped.
    if (TakePrefix(rest, "-") || TakePrefix(rest, "−") || TakePrefix(rest, "\uff0d"))
        negative = true;
    else
        TakePrefix(rest, "+");
    const std::optional<TypedDigits> value = Digits(rest, true);
    if (!value)
        return std::nullopt;
    figure.value = {negative ? -value->units : value->units, value->decimals};
    // A '#' right after the value, inside the parentheses or at the very end marks an estimate;
    // any one of them is enough.
    figure.estimated = TakePrefix(rest, "#");
    if (TakePrefix(rest, "(")) {
        const std::optional<TypedDigits> last = Digits(rest, false);
        if (!last)
            return std::nullopt;
        figure.estimated |= TakePrefix(rest, "#");
        if (!TakePrefix(rest, ")"))
            return std::nullopt;
        // The parenthesised digits take the value's decimals, so "−21910.5(23)" gives an
        // uncertainty of 2.3.
        figure.uncertainty = {last->units, value->decimals};
    } else if (TakePrefix(rest, "±") || TakePrefix(rest, "+/-") || TakePrefix(rest, "+-")) {
        const std::optional<TypedDigits> spread = Digits(rest, true);
        if (!spread)
            return std::nullopt;
        figure.uncertainty = {spread->units, spread->decimals};
    }
    figure.estimated |= TakePrefix(rest, "#");
    // Anything left over, such as a second figure, makes the whole text unreadable.
    if (!rest.empty())
        return std::nullopt;
    return figure;
}

bool LooksLikeTypedMass(std::string_view segment) {
    // The last '=' is used, so in "a = b = 5" only "5" is checked.
    const std::size_t equals = segment.rfind('=');
    if (equals == std::string_view::npos)
        return false;
    std::string_view after = Trimmed(segment.substr(equals + 1));
    // An optional sign is skipped, but a digit must follow it; ".5" does not count as a figure.
    TakePrefix(after, "-") || TakePrefix(after, "−") || TakePrefix(after, "+") ||
        TakePrefix(after, "\uff0d");
    return !after.empty() && IsDigit(after.front());
}

} // namespace nuklidor
