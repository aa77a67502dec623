// Fuzzes the box-text conversions against a plain reading of the grammar.
//
// Input layout: byte 0 picks the decimal separator (bit 1 set: ".", clear:
// ","; so a seed file starting with '.' or ',' reads naturally), the rest is
// the box text. Bytes 1..8, when present, are also taken as a double's bit
// pattern for the formatting checks.

#include "calc_error.h"
#include "extended_real.h"
#include "number_text.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using nuklidor::Extended;

const std::string_view kMessageTail = "' is not a valid floating point value";

// The part of ParseReal's rejection message that follows the quoted text; CheckParse builds the
// expected message as a quote, the raw text, then this tail, with no final period.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Works on the unsigned byte value so that bytes from 0x80 up compare as large numbers
        // rather than as negative chars.
        const auto byte = static_cast<unsigned char>(c);
        // Printable ASCII passes through unchanged; control bytes, DEL, bytes from 0x80 up and the
        // backslash itself become \xHH, so "a\b" prints as a\x5cb and an escape can't be mistaken
        // for a literal backslash.
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        }
    }
    return out;
}

// Every check ends here on a mismatch; aborting rather than returning is what makes the fuzzer
// keep the input as a crash, and the escaping keeps NULs and control bytes of the input visible in
// the report.
[[noreturn]] void Fail(const char* what, std::string_view text, std::string_view separator,
                       const std::string& detail = {}) {
    std::fprintf(stderr, "\n*** %s\n    separator: \"%s\"\n    text: \"%s\" (%zu bytes)\n", what,
                 Escaped(separator).c_str(), Escaped(text).c_str(), text.size());
    if (!detail.empty())
        std::fprintf(stderr, "    %s\n", detail.c_str());
    std::abort();
}

// Hexadecimal float text is exact, so two values that print differently differ in their bits; 64
// bytes hold any %La or %a output.
std::string Hex(Extended value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

std::string Hex(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

// Only the 80 value bits: the rest of a long double's storage is padding.
bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Made once on the first call and kept for the whole run, so strtold_l reads '.' as the decimal
// point whatever locale the process has.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// The grammar read step by step; on a match, the same number in C notation
// ("-0<int>.<frac>0e-<exp>"), else nothing.
std::optional<std::string> ToCNotation(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    // at(k) yields '\0' past the end, so lookahead never reads beyond the text; i is the read
    // position and more() tells whether unread characters remain.
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    const auto more = [&] { return i < text.size(); };

    // Only the space character counts as a blank; a tab or other whitespace stays unread and makes
    // the final more() check reject the text.
    while (more() && at(i) == ' ')
        ++i;

    std::string c;
    // A '+' is dropped and a '-' copied, since the C text only needs the minus.
    if (more() && (at(i) == '+' || at(i) == '-')) {
        if (at(i) == '-')
            c += '-';
        ++i;
    }

    // The leading '0', the '.' and the trailing '0' keep the C text well formed when either part
    // is empty: with separator ",", "5" becomes "05.0", ",5" becomes "0.50", and "-5," becomes
    // "-05.0".
    c += '0';
    // Set by any integer digit or by the separator itself, so a lone separator is taken (C text
    // "0.0") while a text with no mantissa, such as "E5", is rejected.
    bool mantissaTaken = false;
    while (more() && IsDigit(at(i))) {
        c += at(i++);
        mantissaTaken = true;
    }
    c += '.';
    // i never exceeds text.size(), so this compare is always in range; at the end of the text it
    // compares an empty piece and fails.
    if (text.compare(i, separator.size(), separator) == 0) {
        i += separator.size();
        mantissaTaken = true;
        while (more() && IsDigit(at(i)))
            c += at(i++);
    }
    c += '0';
    if (!mantissaTaken)
        return std::nullopt;

    // The exponent's sign is optional, and an 'E' with no digits after it adds "e0", so "1E" reads
    // as 1.
    if (more() && (at(i) == 'E' || at(i) == 'e')) {
        ++i;
        bool negative = false;
        if (more() && (at(i) == '+' || at(i) == '-'))
            negative = at(i++) == '-';
        int exponent = 0;
        // Digits are taken only while the value is below 500; the rest stay unread and fail the
        // end check. "1E-4999" reads 4, 49, 499, then 4999 and matches; "1E5000" stops at 500 with
        // a '0' left over and is rejected.
        while (more() && IsDigit(at(i)) && exponent < 500)
            exponent = exponent * 10 + (at(i++) - '0');
        c += negative ? "e-" : "e";
        c += std::to_string(exponent);
    }

    // Trailing spaces are skipped; any other character left over means no match.
    while (more() && at(i) == ' ')
        ++i;
    if (more())
        return std::nullopt;
    return c;
}

// The reference: grammar match and a finite value from the C library.
std::optional<Extended> ReferenceParse(std::string_view text, std::string_view separator) {
    // Only grammar matches reach strtold_l; if it stops short of the end, the C text built by
    // ToCNotation itself is at fault, so the fuzzer aborts rather than count it against ParseReal.
    const std::optional<std::string> c = ToCNotation(text, separator);
    if (!c)
        return std::nullopt;
    char* end = nullptr;
    const Extended value = strtold_l(c->c_str(), &end, CLocale());
    if (end != c->c_str() + c->size())
        Fail("reference C text not fully read", text, separator, "C text: " + *c);
    // A result beyond the extended range comes back as infinity and counts as invalid, while
    // underflow to zero or a denormal still counts as a value.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

// ParseReal's answer: a value or the rejection message.
struct Outcome {
    std::optional<Extended> value;
    std::string message;
};

// A ConversionError becomes the rejection message; any other exception aborts, and Fail never
// returns, so no path leaves the function without a value.
Outcome RunParse(const std::string& text, std::string_view separator) {
    try {
        return {nuklidor::ParseReal(text, nuklidor::NumberFormat(std::string(separator))), {}};
    } catch (const nuklidor::ConversionError& error) {
        return {std::nullopt, error.Message()};
    } catch (const std::exception& error) {
        Fail("ParseReal threw something other than ConversionError", text, separator, error.what());
    }
}

void CheckFormatted(double value, std::string_view separator);

// The checks run in this order: accept or reject alike, the exact message on rejection, the
// bit-exact value on acceptance, then rounding to double, whose result is handed to CheckFormatted
// so every accepted text also exercises FormatReal.
void CheckParse(const std::string& text, std::string_view separator) {
    const std::optional<Extended> expected = ReferenceParse(text, separator);
    const Outcome actual = RunParse(text, separator);

    if (expected && !actual.value)
        Fail("ParseReal rejects a valid text", text, separator,
             "reference value " + Hex(*expected) + ", message: " + Escaped(actual.message));
    if (!expected && actual.value)
        Fail("ParseReal accepts an invalid text", text, separator, "value " + Hex(*actual.value));

    if (!expected) {
        std::string message = "'";
        message += text;
        message += kMessageTail;
        if (actual.message != message)
            Fail("wrong rejection message", text, separator, "got: " + Escaped(actual.message));
        return;
    }
    // All 80 value bits must agree, so even the sign of zero counts: "-0" has to give negative
    // zero.
    if (!SameBits(*expected, *actual.value))
        Fail("ParseReal value differs from the reference", text, separator,
             "got " + Hex(*actual.value) + ", reference " + Hex(*expected));

    double stored;
    try {
        stored = nuklidor::RoundToDouble(*actual.value);
    } catch (const nuklidor::OverflowError&) {
        if (!std::isinf(static_cast<double>(*actual.value)))
            Fail("RoundToDouble overflows on a value that fits", text, separator,
                 Hex(*actual.value));
        return;
    } catch (const std::exception& error) {
        Fail("RoundToDouble threw on a parsed value", text, separator, error.what());
    }
    CheckFormatted(stored, separator);
}

// Significant digits of a finite number's text: the mantissa's digits from
// the first non-zero one on.
int SignificantDigits(std::string_view mantissa) {
    // Leading zeros, including those after the separator, are not counted, and the separator is no
    // digit: "0,00120" counts 3.
    int count = 0;
    for (const char c : mantissa)
        if (IsDigit(c) && (count > 0 || c != '0'))
            ++count;
    return count;
}

bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// NaN, infinities and zero have fixed spellings; any other value is checked for shape, digit
// count, fixed or scientific choice, closeness on reading back, and a text that survives being
// stored and formatted again.
void CheckFormatted(double value, std::string_view separator) {
    const nuklidor::NumberFormat format{std::string(separator)};
    const std::string text = nuklidor::FormatReal(value, format);
    const auto fail = [&](const char* what, const std::string& extra = {}) {
        Fail(what, text, separator, "formatted from " + Hex(value) + extra);
    };

    if (std::isnan(value)) {
        if (text != "NAN")
            fail("NaN not formatted as NAN");
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-INF" : "INF"))
            fail("infinity not formatted as INF/-INF");
        return;
    }
    // Negative zero compares equal to 0, so it too must print as "0" with no minus.
    if (value == 0) {
        if (text != "0")
            fail("zero not formatted as 0");
        return;
    }

    // Shape: [-]mantissa[E[-]exponent]; the mantissa is digits with an
    // optional separator and fraction, no trailing zeros after it.
    std::string_view rest = text;
    if (std::signbit(value)) {
        if (rest.empty() || rest.front() != '-')
            fail("negative value without '-'");
        rest.remove_prefix(1);
    }
    const std::size_t e = rest.find('E');
    const bool scientific = e != std::string_view::npos;
    const std::string_view mantissa = rest.substr(0, e);
    // With no separator in the mantissa, whole is the entire mantissa and fraction stays empty.
    const std::size_t sep = mantissa.find(separator);
    const std::string_view whole = mantissa.substr(0, sep);
    const std::string_view fraction = sep == std::string_view::npos
                                          ? std::string_view{}
                                          : mantissa.substr(sep + separator.size());
    if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction))
        fail("malformed mantissa");
    if (sep != std::string_view::npos && (fraction.empty() || fraction.back() == '0'))
        fail("empty fraction or trailing zero after the separator");
    if (whole.size() > 1 && whole.front() == '0')
        fail("leading zero in the whole part");
    // The exponent is digits after an optional '-', never a '+' and never a leading zero, and the
    // mantissa then has a single non-zero whole digit, as in "1,5E-7".
    if (scientific) {
        std::string_view exponent = rest.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '-')
            exponent.remove_prefix(1);
        if (exponent.empty() || !AllDigits(exponent) || exponent.front() == '0')
            fail("malformed exponent");
        if (whole.size() != 1 || whole == "0")
            fail("scientific mantissa is not d.ddd");
    }
    const int digits = SignificantDigits(mantissa);
    if (digits < 1 || digits > 15)
        fail("significant digit count outside 1..15", ", counted " + std::to_string(digits));

    // The text must read back, close to the value, in the notation its size calls for.
    const Outcome reread = RunParse(text, separator);
    if (!reread.value)
        fail("formatted text does not parse", ", message: " + Escaped(reread.message));
    const Extended back = *reread.value;
    const Extended magnitude = std::fabs(back);
    if (std::signbit(back) != std::signbit(value))
        fail("formatted text reads back with the wrong sign");
    // Scientific notation exactly when the magnitude read back is below 1e-4 or at least 1e15:
    // 5e-5 must be scientific, 0.5 and 123 fixed.
    if (scientific != (magnitude < 1e-4L || magnitude >= 1e15L))
        fail("fixed/scientific choice does not match the magnitude");
    // Half a unit in the 15th digit, plus half a unit in the 18th from the
    // intermediate rounding, relative to a leading digit of 1.
    if (std::fabs(back - Extended(value)) > 5.01e-15L * std::fabs(Extended(value)))
        fail("formatted text too far from the value", ", reads back as " + Hex(back));

    double stored;
    try {
        // Storing the read-back value may overflow only for the text of ±DBL_MAX, compared against
        // FormatReal's own output for it.
        stored = nuklidor::RoundToDouble(back);
    } catch (const nuklidor::OverflowError&) {
        // The largest doubles round to a 15-digit text just past the double
        // range; that one text cannot be stored again.
        if (text != nuklidor::FormatReal(std::copysign(DBL_MAX, value), format))
            fail("formatted text overflows when stored");
        return;
    }
    // The round trip must be a fixed point: the stored double formats to the very same text.
    const std::string again = nuklidor::FormatReal(stored, format);
    if (again != text)
        fail("format, parse, store, format changes the text", ", second text: " + again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no separator byte and is skipped.
    if (size == 0)
        return 0;
    const std::string separator = (data[0] & 2) != 0 ? "." : ",";
    // Every later check builds its own NumberFormat from this separator, so the format must hand
    // it back unchanged.
    if (nuklidor::NumberFormat(separator).DecimalSeparator() != separator)
        Fail("separator not kept", {}, separator);

    // Built with an explicit length, so NUL bytes in the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckParse(text, separator);

    if (size >= 9) {
        double value;
        // memcpy takes any 8-byte pattern as a double, so NaN payloads, infinities, denormals and
        // both zeros reach CheckFormatted.
        std::memcpy(&value, data + 1, sizeof value);
        CheckFormatted(value, separator);
    }
    return 0;
}
