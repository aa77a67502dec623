#include "nuclide_text.h"

#include "nuclide_elements.h"

#include <cstdint>
#include <string_view>

namespace nuklidor {

namespace {

// A decimal text as an integer count of its last digit: "-12.34" is -1234
// with two decimals. The table's figures have at most 13 digits.
struct ScaledInteger {
    std::int64_t value = 0;
    std::size_t decimals = 0;
};

ScaledInteger Scaled(std::string_view text) {
    ScaledInteger result;
    const bool negative = text.starts_with('-');
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            result.value = result.value * 10 + (c - '0');
            result.decimals += afterPoint ? 1 : 0;
        }
    }
    if (negative)
        result.value = -result.value;
    return result;
}

// The integer with a decimal point placed `decimals` digits from the right.
std::string WithDecimals(std::int64_t value, std::size_t decimals) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return negative ? "-" + digits : digits;
}

} // namespace

std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName) {
    const ElementNames& element = kElements[entry.z];
    const std::string a = std::to_string(entry.a);
    std::string symbolic = std::string(element.symbol) + "-" + a;
    if (!withChineseName)
        return symbolic;
    return std::string(element.chinese) + "-" + a + " " + symbolic;
}

std::string TotalBindingEnergyMeV(const NuclideEntry& entry) {
    const ScaledInteger perNucleon = Scaled(entry.BindingPerNucleon());
    // keV to MeV moves the point three places; A is a whole number.
    return WithDecimals(perNucleon.value * entry.a, perNucleon.decimals + 3);
}

std::string NuclideFiguresText(const NuclideEntry& entry) {
    const std::string mark = entry.estimated ? "#" : "";
    // The uncertainty is written to the mass's last digit, so its digits
    // without the point and leading zeros are the figure in brackets.
    const std::string bracketed = std::to_string(Scaled(entry.Uncertainty()).value);
    std::string text = "AME2020 " + std::string(kElements[entry.z].symbol) + "-" +
                       std::to_string(entry.a) + ": 每核子结合能B/A " +
                       std::string(entry.BindingPerNucleon()) + mark + " keV, 结合能B " +
                       TotalBindingEnergyMeV(entry) + mark + " MeV, 原子质量mass " +
                       std::string(entry.Mass()) + "(" + bracketed + ")" + mark + " u";
    if (entry.estimated)
        text += " (#估计值estimated)";
    return text;
}

Extended NuclideMassInU(const NuclideEntry& entry) {
    // Digits and power of ten are both exact in extended precision (at most
    // 13 digits, 10^11), so one division rounds the decimal correctly.
    const ScaledInteger mass = Scaled(entry.Mass());
    Extended power = 1;
    for (std::size_t i = 0; i < mass.decimals; ++i)
        power *= 10;
    return static_cast<Extended>(mass.value) / power;
}

} // namespace nuklidor
