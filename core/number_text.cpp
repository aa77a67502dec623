#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace nuklidor {

namespace {

std::string& SeparatorSetting() {
    static std::string separator = ".";
    return separator;
}

constexpr int kMaxDigits = 15;
constexpr int kExactDigits = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void RaiseConversionError(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw ConversionError(message);
}

// Digits d1...dn (no trailing zeros) and X with |value| = 0.d1...dn x 10^X.
struct DecimalDigits {
    std::array<char, kMaxDigits> digits;
    int count;
    int exponent;
};

// First the exact value to 18 significant digits, then those to 15 with a
// sixteenth digit of 5 or more rounding up: the same two steps as the
// 18-digit integer the original number formatting works from.
DecimalDigits ToDecimalDigits(double magnitude) {
    // d.ddddddddddddddddde+XXXX
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kExactDigits - 1);
    std::array<char, kExactDigits> exact;
    exact[0] = buffer[0];
    for (int i = 1; i < kExactDigits; ++i)
        exact[i] = buffer[i + 1];
    const char* exponentText = buffer + kExactDigits + 2; // past "e"
    int decimalExponent = 0;
    std::from_chars(exponentText[0] == '+' ? exponentText + 1 : exponentText, result.ptr,
                    decimalExponent);

    DecimalDigits out{};
    out.exponent = decimalExponent + 1;
    for (int i = 0; i < kMaxDigits; ++i)
        out.digits[i] = exact[i];
    if (exact[kMaxDigits] >= '5') {
        int i = kMaxDigits - 1;
        while (i >= 0 && out.digits[i] == '9')
            out.digits[i--] = '0';
        if (i >= 0) {
            ++out.digits[i];
        } else {
            out.digits[0] = '1'; // 999...9 carried into a new leading digit
            ++out.exponent;
        }
    }
    out.count = kMaxDigits;
    while (out.count > 1 && out.digits[out.count - 1] == '0')
        --out.count;
    return out;
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

void SetDecimalSeparator(std::string separator) {
    SeparatorSetting() = separator.empty() ? std::string(".") : std::move(separator);
}

const std::string& DecimalSeparator() {
    return SeparatorSetting();
}

std::string FormatReal(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const DecimalDigits d = ToDecimalDigits(std::fabs(value));
    const std::string& separator = DecimalSeparator();
    std::string text;
    text.reserve(24 + separator.size());
    if (value < 0)
        text += '-';

    const int x = d.exponent;
    if (x >= -3 && x <= kMaxDigits) {
        if (x <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-x), '0');
            text.append(d.digits.data(), static_cast<std::size_t>(d.count));
        } else {
            const int whole = std::min(x, d.count);
            text.append(d.digits.data(), static_cast<std::size_t>(whole));
            text.append(static_cast<std::size_t>(x - whole), '0');
            if (d.count > x) {
                text += separator;
                text.append(d.digits.data() + x, static_cast<std::size_t>(d.count - x));
            }
        }
        return text;
    }

    text += d.digits[0];
    if (d.count > 1) {
        text += separator;
        text.append(d.digits.data() + 1, static_cast<std::size_t>(d.count - 1));
    }
    text += 'E';
    char exponent[8];
    const auto end = std::to_chars(exponent, exponent + sizeof exponent, x - 1).ptr;
    text.append(exponent, end);
    return text;
}

Extended ParseReal(std::string_view text) {
    const std::string_view separator = DecimalSeparator();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;

    // The digits are handed to the C library's correctly rounded extended
    // conversion in its own "C" notation, whatever the separator. The buffer
    // is reused so that parsing a box costs no allocation.
    thread_local std::string normalised;
    normalised.clear();
    if (normalised.capacity() > 4096)
        normalised.shrink_to_fit();
    if (i < size && (text[i] == '+' || text[i] == '-'))
        normalised += text[i++];

    const std::size_t integerStart = i;
    while (i < size && IsDigit(text[i]))
        ++i;
    normalised.append(text.substr(integerStart, i - integerStart));
    bool tookMantissa = i > integerStart;
    if (text.substr(i, separator.size()) == separator) {
        i += separator.size();
        tookMantissa = true;
        const std::size_t fractionStart = i;
        while (i < size && IsDigit(text[i]))
            ++i;
        normalised += '.';
        normalised.append(text.substr(fractionStart, i - fractionStart));
    }
    if (!tookMantissa)
        RaiseConversionError(text);
    if (normalised.back() == '.')
        normalised += '0'; // "1." and a lone separator are numbers to this grammar

    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // Digits are taken only while the exponent so far is below 500.
        int exponent = 0;
        while (i < size && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        normalised += negative ? "e-" : "e";
        char digits[8];
        normalised.append(digits, std::to_chars(digits, digits + sizeof digits, exponent).ptr);
    }

    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        RaiseConversionError(text);

    const Extended value = strtold_l(normalised.c_str(), nullptr, CLocale());
    if (std::isinf(value))
        RaiseConversionError(text); // beyond even the extended range
    return value;
}

} // namespace nuklidor
