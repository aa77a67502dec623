#include "nuclide_text.h"

#include "concise_uncertainty.h"
#include "nuclide_elements.h"
#include "physics.h"

#include <charconv>
#include <cmath>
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

// A decimal text as a count of billionths, for uncertainties.
std::int64_t Billionths(std::string_view text) {
    ScaledInteger scaled = Scaled(text);
    for (std::size_t i = scaled.decimals; i < 9; ++i)
        scaled.value *= 10;
    return scaled.value;
}

// A decimal text as a count of millionths: the file gives mass excesses to
// at most six decimals.
std::int64_t Millionths(std::string_view text) {
    ScaledInteger scaled = Scaled(text);
    for (std::size_t i = scaled.decimals; i < 6; ++i)
        scaled.value *= 10;
    return scaled.value;
}

// value / divisor, rounded half away from zero.
std::int64_t RoundedQuotient(std::int64_t value, std::int64_t divisor) {
    const std::int64_t half = divisor / 2;
    return (value >= 0 ? value + half : value - half) / divisor;
}

const NuclideEntry* FindEntry(int z, int a) {
    for (const NuclideEntry& entry : Nuclides())
        if (entry.z == z && entry.a == a)
            return &entry;
    return nullptr;
}

std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(buffer, end);
}

} // namespace

std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName) {
    return NuclideEntryText(entry, withChineseName, true);
}

std::string NuclideEntryText(const NuclideEntry& entry, bool withChineseName, bool chinese) {
    const ElementNames& element = kElements[entry.z];
    const std::string a = std::to_string(entry.a);
    std::string symbolic = std::string(element.symbol) + "-" + a;
    if (!withChineseName)
        return symbolic;
    const std::string named = std::string(element.chinese) + "-" + a;
    return chinese ? named + " " + symbolic : symbolic + " " + named;
}

std::string TotalBindingEnergyMeV(const NuclideEntry& entry) {
    const ScaledInteger perNucleon = Scaled(entry.BindingPerNucleon());
    // keV to MeV moves the point three places; A is a whole number.
    return WithDecimals(perNucleon.value * entry.a, perNucleon.decimals + 3);
}

EvaluatedBinding EvaluatedBindingEnergy(const NuclideEntry& entry) {
    const NuclideEntry* hydrogen = FindEntry(1, 1);
    const NuclideEntry* neutron = FindEntry(0, 1);
    if (entry.a == 1 || hydrogen == nullptr || neutron == nullptr)
        return {"0", "0"};
    const std::int64_t b = entry.z * Millionths(hydrogen->MassExcess()) +
                           entry.n * Millionths(neutron->MassExcess()) -
                           Millionths(entry.MassExcess());
    // As the evaluation combines them: the nuclide's own uncertainty and
    // those of its Z hydrogen atoms and N neutrons, in quadrature. Only
    // where the first is zero (carbon-12) or tiny do the others show.
    const auto squared = [](long double count, std::string_view uncertainty) {
        const long double u = count * static_cast<long double>(Millionths(uncertainty));
        return u * u;
    };
    const long double u = std::sqrt(squared(1, entry.MassExcessUncertainty()) +
                                    squared(entry.z, hydrogen->MassExcessUncertainty()) +
                                    squared(entry.n, neutron->MassExcessUncertainty()));
    // In millionths of a keV, the last digit carried: a ten-thousandth of
    // an eV, far below the two digits shown.
    return {WithDecimals(b, 6), WithDecimals(std::llround(u * 1000), 9)};
}

std::string NuclideFiguresText(const NuclideEntry& entry, bool chinese,
                               std::optional<double> ourDeltaE) {
    const std::string mark = entry.estimated ? "#" : "";
    const EvaluatedBinding binding = EvaluatedBindingEnergy(entry);
    const std::int64_t b = Millionths(binding.keV);
    const std::int64_t u = Billionths(binding.uncertaintyKeV);
    // MeV moves the point three places; per nucleon keeps nine decimals of
    // keV, far below any uncertainty in the file.
    const std::string total =
        entry.a == 1 ? "0" : ConciseDecimal(WithDecimals(b, 9), WithDecimals(u, 12));
    const std::string perNucleon =
        entry.a == 1 ? "0"
                     : ConciseDecimal(WithDecimals(RoundedQuotient(b * 1000, entry.a), 9),
                                      WithDecimals(RoundedQuotient(u, entry.a), 9));
    const ScaledInteger massUncertainty = Scaled(entry.Uncertainty());
    const std::string mass = ConciseDecimal(
        entry.Mass(), WithDecimals(massUncertainty.value, massUncertainty.decimals + 6));

    const auto label = [chinese](const char* zh, const char* en) {
        return chinese ? std::string(zh) + en : std::string(en) + " " + zh;
    };
    std::string text;
    if (ourDeltaE) {
        const double mev = *ourDeltaE / ElectronVolt / 1e6;
        text = label("本程序", "ours") + " DeltaE " + Fixed(mev, 6) + " MeV, " +
               label("每核子", "per nucleon") + " " + Fixed(mev * 1000 / entry.a, 4) + " keV | ";
    }
    text += "AME2020 " + NuclideEntryText(entry, false) + ": " + label("结合能", "B") + " " +
            total + mark + " MeV, " + label("每核子", "B/A") + " " + perNucleon + mark + " keV, " +
            label("原子质量", "mass") + " " + mass + mark + " u";
    if (entry.estimated)
        text += chinese ? " (#估计值 estimated)" : " (# estimated 估计值)";
    return text;
}

std::string IsomerNotIncludedNote(std::string_view tag, bool chinese) {
    const std::string state(tag);
    return chinese ? " — 基态；NUBASE2020未列出同核异能态（" + state + "）"
                   : " — ground state; NUBASE2020 lists no isomeric state (" + state + ")";
}

std::string NuclideDifferenceNote(bool chinese) {
    return chinese ? "差别来自本程序固定的较旧的质子、中子质量（每个质子约重0.78 keV，每个中子约重"
                     "0.74 keV）和以质子加电子代替氢原子（少计Z×13.6 eV的电子结合能）；详见帮助。"
                   : "They differ because the program's fixed proton and neutron masses are older "
                     "values (about 0.78 keV heavier per proton, 0.74 keV per neutron) and it "
                     "counts a proton and an electron in place of the hydrogen atom (Z x 13.6 eV); "
                     "see Help.";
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
