#include "typed_text_folding.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <string>

namespace nuklidor {

namespace {

// Longer texts are not names; they fold to nothing rather than cost time.
constexpr std::size_t kLongestFolded = 256;

bool LeftOut(UChar32 c) {
    switch (u_charType(c)) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_DASH_PUNCTUATION:
    // "Fe_56", and a name pasted in quotes or brackets of any script.
    case U_CONNECTOR_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
        return true;
    default:
        break;
    }
    switch (c) {
    case 0x2212: // minus sign, a math symbol rather than a dash
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
    case '#':
    case '"':
    case '\'':
    case '`':
    // The stops of a sentence a name was pasted from.
    case '.':
    case ',':
    case ';':
    case ':':
    case '!':
    case '?':
    case 0x3001: // ideographic comma
    case 0x3002: // ideographic full stop
        return true;
    default:
        return false;
    }
}

// The text as UTF-16 after compatibility folding, or empty when the text is
// not valid UTF-8 or the folding fails.
std::u16string CompatibilityFolded(std::string_view typed) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status))
        return {};
    std::u16string wide(typed.size(), u'\0');
    int32_t wideLength = 0;
    // Strict conversion: an invalid byte is an error, never replaced.
    u_strFromUTF8(wide.data(), static_cast<int32_t>(wide.size()), &wideLength, typed.data(),
                  static_cast<int32_t>(typed.size()), &status);
    if (U_FAILURE(status))
        return {};
    wide.resize(static_cast<std::size_t>(wideLength));
    // NFKC expands a character to at most 18 code units.
    std::u16string folded(wide.size() * 18 + 1, u'\0');
    const int32_t foldedLength = unorm2_normalize(nfkc, wide.data(), wideLength, folded.data(),
                                                  static_cast<int32_t>(folded.size()), &status);
    if (U_FAILURE(status))
        return {};
    folded.resize(static_cast<std::size_t>(foldedLength));
    return folded;
}

void AppendUtf8(std::string& out, UChar32 c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, c, error);
    if (!error)
        out.append(bytes, static_cast<std::size_t>(length));
}

bool IsAsciiDigit(UChar32 c) {
    return c >= '0' && c <= '9';
}

// A point or comma between digits ("Fe-5.6", "Fe 5,6") is part of a number
// that is no mass number, never the stop of a sentence: it stays, so the
// text names nothing rather than Fe-56.
bool InsideANumber(const std::u32string& text, std::size_t at) {
    if (text[at] != '.' && text[at] != ',')
        return false;
    const auto nearestKept = [&](std::size_t from, int step) -> UChar32 {
        for (auto i = static_cast<std::ptrdiff_t>(from) + step;
             i >= 0 && i < static_cast<std::ptrdiff_t>(text.size()); i += step)
            if (!LeftOut(static_cast<UChar32>(text[static_cast<std::size_t>(i)])))
                return static_cast<UChar32>(text[static_cast<std::size_t>(i)]);
        return 0;
    };
    return IsAsciiDigit(nearestKept(at, -1)) && IsAsciiDigit(nearestKept(at, 1));
}

std::u32string CodePoints(const std::u16string& text) {
    std::u32string result;
    result.reserve(text.size());
    for (int32_t i = 0; i < static_cast<int32_t>(text.size());) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
        result.push_back(static_cast<char32_t>(c));
    }
    return result;
}

std::string Folded(std::string_view typed, bool keepCase) {
    if (typed.empty() || typed.size() > kLongestFolded)
        return {};
    const std::u32string folded = CodePoints(CompatibilityFolded(typed));
    std::string result;
    result.reserve(folded.size());
    bool inDigits = false;
    std::size_t digitsStart = 0;
    for (std::size_t at = 0; at < folded.size(); ++at) {
        const auto c = static_cast<UChar32>(folded[at]);
        if (LeftOut(c) && !InsideANumber(folded, at))
            continue;
        const UChar32 letter = keepCase ? c : u_foldCase(c, U_FOLD_CASE_DEFAULT);
        const bool digit = IsAsciiDigit(letter);
        if (digit && !inDigits)
            digitsStart = result.size();
        // Leading zeros of a mass number: "056" is 56. A lone zero stays.
        if (digit && letter != '0' && result.size() > digitsStart &&
            result.find_first_not_of('0', digitsStart) == std::string::npos)
            result.erase(digitsStart);
        inDigits = digit;
        AppendUtf8(result, letter);
    }
    return result;
}

} // namespace

std::string FoldedTypedText(std::string_view typed) {
    return Folded(typed, false);
}

std::string FoldedTypedTextKeepingCase(std::string_view typed) {
    return Folded(typed, true);
}

bool IsUtf8(std::string_view text) {
    // ICU counts in 32 bits; a longer text is not taken for checked.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return static_cast<std::size_t>(length) == text.size();
}

} // namespace nuklidor
