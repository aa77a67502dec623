#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace nuklidor {

namespace {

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
// sixteenth digit of 5 or more rounding up. Two roundings on purpose: a
// sixteenth digit just short of 5 that the 18-digit step rounds up to 5
// rounds the fifteenth up too (0.8154851443714215 shows as ...422).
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

// Collects a formatted number on the stack, so that the one string made at
// the end is the only allocation (none for short numbers).
class TextBuilder {
public:
    void operator+=(char c) { buffer_[size_++] = c; }
    void operator+=(std::string_view text) { Append(text.data(), static_cast<int>(text.size())); }
    void Append(const char* text, int count) {
        count = std::min(count, kCapacity - size_); // a separator is a few bytes at most
        std::copy_n(text, count, buffer_.data() + size_);
        size_ += count;
    }
    void Repeat(char c, int count) {
        std::fill_n(buffer_.data() + size_, count, c);
        size_ += count;
    }
    void Integer(int value) {
        size_ = static_cast<int>(
            std::to_chars(buffer_.data() + size_, buffer_.data() + kCapacity, value).ptr -
            buffer_.data());
    }
    std::string ToString() const {
        return std::string(buffer_.data(), static_cast<std::size_t>(size_));
    }

private:
    static constexpr int kCapacity = 64;
    std::array<char, kCapacity> buffer_;
    int size_ = 0;
};

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

NumberFormat::NumberFormat(std::string decimalSeparator) {
    if (!decimalSeparator.empty() && decimalSeparator.size() <= 8)
        separator_ = std::move(decimalSeparator);
}

std::string FormatReal(double value) {
    return FormatReal(value, NumberFormat());
}

Extended ParseReal(const std::string& text) {
    return ParseReal(text, NumberFormat());
}

std::string FormatReal(double value, const NumberFormat& format) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const DecimalDigits d = ToDecimalDigits(std::fabs(value));
    const std::string& separator = format.DecimalSeparator();
    TextBuilder text;
    if (value < 0)
        text += '-';

    const int x = d.exponent;
    if (x >= -3 && x <= kMaxDigits) {
        if (x <= 0) {
            text += '0';
            text += separator;
            text.Repeat('0', -x);
            text.Append(d.digits.data(), d.count);
        } else {
            const int whole = std::min(x, d.count);
            text.Append(d.digits.data(), whole);
            text.Repeat('0', x - whole);
            if (d.count > x) {
                text += separator;
                text.Append(d.digits.data() + x, d.count - x);
            }
        }
        return text.ToString();
    }

    text += d.digits[0];
    if (d.count > 1) {
        text += separator;
        text.Append(d.digits.data() + 1, d.count - 1);
    }
    text += 'E';
    text.Integer(x - 1);
    return text.ToString();
}

Extended ParseReal(const std::string& text, const NumberFormat& format) {
    const std::string_view view = text;
    const std::string_view separator = format.DecimalSeparator();
    const std::size_t size = view.size();

    // Up to 19 significant digits are gathered into an integer on the way,
    // for the exact fast path below.
    std::uint64_t significand = 0;
    int significantDigits = 0;
    int fractionDigits = 0;
    const auto takeDigits = [&](std::size_t i, bool inFraction) {
        for (; i < size && IsDigit(view[i]); ++i) {
            if (significand != 0 || view[i] != '0') {
                significand = significand * 10 + static_cast<unsigned>(view[i] - '0');
                ++significantDigits;
            }
            fractionDigits += inFraction;
            if (significantDigits > 19)
                significand = ~std::uint64_t{0}; // too long: only the slow path is exact
        }
        return i;
    };

    std::size_t i = 0;
    while (i < size && view[i] == ' ')
        ++i;
    const std::size_t signAt = i;
    const bool hasSign = i < size && (view[i] == '+' || view[i] == '-');
    if (hasSign)
        ++i;
    const std::size_t integerStart = i;
    const std::size_t integerEnd = i = takeDigits(i, false);
    std::size_t fractionStart = i;
    std::size_t fractionEnd = i;
    const bool hasSeparator = view.substr(i, separator.size()) == separator;
    if (hasSeparator) {
        fractionStart = i + separator.size();
        fractionEnd = i = takeDigits(fractionStart, true);
    }
    if (integerEnd == integerStart && !hasSeparator)
        RaiseConversionError(view);

    bool negativeExponent = false;
    int exponent = 0;
    if (i < size && (view[i] == 'E' || view[i] == 'e')) {
        ++i;
        if (i < size && (view[i] == '+' || view[i] == '-'))
            negativeExponent = view[i++] == '-';
        // Digits are taken only while the exponent so far is below 500.
        while (i < size && IsDigit(view[i]) && exponent < 500)
            exponent = exponent * 10 + (view[i++] - '0');
    }
    while (i < size && view[i] == ' ')
        ++i;
    if (i != size)
        RaiseConversionError(view);

    const bool negative = hasSign && view[signAt] == '-';
    if (significand == 0)
        return negative ? -0.0L : 0.0L;

    // Exact fast path: a significand and a power of ten that are both exact
    // in extended precision give a correctly rounded result in one operation.
    static constexpr std::array<Extended, 28> kExactPowersOfTen = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    const int scale = (negativeExponent ? -exponent : exponent) - fractionDigits;
    if (significantDigits <= 19 && scale >= -27 && scale <= 27) {
        const Extended magnitude = scale >= 0 ? Extended(significand) * kExactPowersOfTen[scale]
                                              : Extended(significand) / kExactPowersOfTen[-scale];
        return negative ? -magnitude : magnitude;
    }

    // Otherwise the C library's conversion, also correctly rounded to
    // extended precision. A text in its own notation is handed over as it
    // is; any other separator is first rewritten into that notation.
    Extended value;
    if (separator == ".") {
        value = strtold_l(text.c_str(), nullptr, CLocale());
    } else {
        std::string normalised;
        normalised.reserve(size + 8);
        if (negative)
            normalised += '-';
        normalised.append(view.substr(integerStart, integerEnd - integerStart));
        normalised += '.';
        normalised.append(view.substr(fractionStart, fractionEnd - fractionStart));
        normalised += negativeExponent ? "0e-" : "0e";
        normalised += std::to_string(exponent);
        value = strtold_l(normalised.c_str(), nullptr, CLocale());
    }
    if (std::isinf(value))
        RaiseConversionError(view); // beyond even the extended range
    return value;
}

} // namespace nuklidor
