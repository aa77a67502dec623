/*
 * Reads NUBASE's half-life and decay texts for a nuclide's ground state into numbers and names.
 * Half-lives are converted to seconds through an exact unit table and reported as a base-10
 * logarithm. When the half-life column is empty, the limit in the uncertainty column is used
 * instead. Decay modes from ParseDecayModes are folded into a few groups, the most intense one is
 * picked, and the group indexes a table of Chinese and English words.
 */
#include "nuclide_lifetimes.h"

#include "decay_modes.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace nuklidor {

namespace {

// NUBASE's units of time in seconds, exactly; its year is 365.2422 days.
struct TimeUnit {
    const char* unit;
    // Kept as text so TableDecimal reads it exactly rather than through a double.
    const char* seconds;
};
// Matched exactly, so "m" (minutes) stays apart from "My". The year is 365.2422 × 86400 =
// 31556926.08 s, and each larger unit multiplies it by 1000.
constexpr std::array<TimeUnit, 21> kTimeUnits{{
    {"ys", "1e-24"},
    {"zs", "1e-21"},
    {"as", "1e-18"},
    {"fs", "1e-15"},
    {"ps", "1e-12"},
    {"ns", "1e-9"},
    {"us", "1e-6"},
    {"ms", "1e-3"},
    {"s", "1"},
    {"m", "60"},
    {"h", "3600"},
    {"d", "86400"},
    {"y", "31556926.08"},
    {"ky", "31556926.08e3"},
    {"My", "31556926.08e6"},
    {"Gy", "31556926.08e9"},
    {"Ty", "31556926.08e12"},
    {"Py", "31556926.08e15"},
    {"Ey", "31556926.08e18"},
    {"Zy", "31556926.08e21"},
    {"Yy", "31556926.08e24"},
}};

// The figure of a text such as "4.468", ">45", "~3", "9#" or "5.44e-5";
// nothing for a text that holds none.
std::optional<double> FigureOf(std::string_view text) {
    // Strips at most one leading relation sign and one trailing '#': "~3" gives 3 and "9#" gives
    // 9.
    if (!text.empty() && (text.front() == '>' || text.front() == '<' || text.front() == '~'))
        text.remove_prefix(1);
    if (text.ends_with('#'))
        text.remove_suffix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse, so "stbl", "p-unst" or an empty text give nothing.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

const NuclideState& GroundOf(std::size_t nuclideRow) {
    return NuclideStates()[GroundStateRow(nuclideRow)];
}

MainDecay GroupOf(std::string_view mode) {
    // Multiple emissions ("2p", "3n") belong with the single one.
    while (!mode.empty() && mode.front() >= '2' && mode.front() <= '9' && mode != "2B-" &&
           mode != "2B+" && mode != "2EC")
        mode.remove_prefix(1);
    // Prefix tests also take compound modes such as "B-n" into the β⁻ group.
    if (mode.starts_with("B-") || mode.starts_with("2B-"))
        return MainDecay::BetaMinus;
    if (mode.starts_with("B+") || mode.starts_with("EC") || mode.starts_with("e+") ||
        mode.starts_with("2B+") || mode.starts_with("2EC"))
        return MainDecay::BetaPlusOrCapture;
    // These are exact matches, so "IT" and any unlisted mode end as Unknown.
    if (mode == "A")
        return MainDecay::Alpha;
    if (mode == "p")
        return MainDecay::Proton;
    if (mode == "n")
        return MainDecay::Neutron;
    if (mode == "SF")
        return MainDecay::Fission;
    return MainDecay::Unknown;
}

// The short Chinese and English forms differ only for stable and unknown.
struct DecayWords {
    const char* chinese;
    const char* english;
    const char* shortChinese;
    const char* shortEnglish;
};
// In the order of MainDecay.
constexpr std::array<DecayWords, 8> kDecayWords{{
    {"β⁻衰变", "β⁻ decay", "β⁻", "β⁻"},
    {"β⁺衰变或电子俘获", "β⁺ decay or electron capture", "β⁺/EC", "β⁺/EC"},
    {"α衰变", "α decay", "α", "α"},
    {"质子发射", "proton emission", "p", "p"},
    {"中子发射", "neutron emission", "n", "n"},
    {"自发裂变", "spontaneous fission", "SF", "SF"},
    {"稳定", "stable", "稳定", "stable"},
    {"未知", "not known", "未知", "unknown"},
}};

} // namespace

// Returns {1, 0} for an unknown unit, so IsTimeUnit is needed to tell one apart, as ReadColumnTime
// does.
Decimal TimeUnitInSeconds(std::string_view unit) {
    for (const TimeUnit& known : kTimeUnits)
        if (unit == known.unit)
            return TableDecimal(known.seconds);
    return {1, 0};
}

bool IsTimeUnit(std::string_view unit) {
    for (const TimeUnit& known : kTimeUnits)
        if (unit == known.unit)
            return true;
    return false;
}

std::optional<ColumnTime> ReadColumnTime(std::string_view text) {
    ColumnTime time;
    if (!text.empty() && (text.front() == '<' || text.front() == '>' || text.front() == '~')) {
        time.relation = text.front();
        text.remove_prefix(1);
    }
    std::size_t end = 0;
    // Only digits and dots form the number. ">1.5 us" gives '>', "1.5" and "us", with the blank
    // skipped below.
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
        ++end;
    time.number = std::string(text.substr(0, end));
    text.remove_prefix(end);
    time.estimated = text.starts_with('#');
    if (time.estimated)
        text.remove_prefix(1);
    while (text.starts_with(' '))
        text.remove_prefix(1);
    time.unit = std::string(text);
    if (!ParseDecimal(time.number) || !IsTimeUnit(time.unit))
        return std::nullopt;
    return time;
}

long double TimeUnitSeconds(std::string_view unit) {
    return DecimalValue(TimeUnitInSeconds(unit));
}

GroundLifetime NuclideLifetime(std::size_t nuclideRow) {
    const NuclideState& ground = GroundOf(nuclideRow);
    if (ground.HalfLife() == "stbl")
        return {Lifetime::Stable, 0};
    std::optional<double> figure = FigureOf(ground.HalfLife());
    std::string unit(ground.HalfLifeUnit());
    if (ground.HalfLife().empty()) {
        // Only a limit, in the uncertainty's column: "<30ns", ">1.5us".
        std::string_view written = ground.HalfLifeUncertainty();
        if (written.ends_with('#'))
            written.remove_suffix(1);
        if (const std::optional<ColumnTime> limit = ReadColumnTime(written)) {
            figure = FigureOf(limit->number);
            unit = limit->unit;
        }
    }
    // !(x > 0) rejects zero, negatives and NaN alike.
    if (!figure || !(*figure > 0))
        return {Lifetime::Unknown, 0};
    // For example, 4.468 Gy is 4.468 × 31556926.08e9 ≈ 1.41e17 s, which gives about 17.15.
    const double seconds = *figure * static_cast<double>(TimeUnitSeconds(unit));
    return {Lifetime::HalfLife, std::log10(seconds)};
}

bool IsStableNuclide(std::size_t nuclideRow) {
    return GroundOf(nuclideRow).HalfLife() == "stbl";
}

// The entry of largest intensity; NUBASE lists the strongest first, so on a
// tie, or where no intensity is given, the first one.
MainDecay NuclideMainDecay(std::size_t nuclideRow) {
    if (IsStableNuclide(nuclideRow))
        return MainDecay::Stable;
    std::optional<MainDecay> best;
    double bestIntensity = -1;
    for (const DecayMode& mode : ParseDecayModes(GroundOf(nuclideRow).Decays())) {
        // IS is an abundance, not a decay.
        if (mode.mode == "IS")
            continue;
        // An intensity marked '?' counts as 0. Starting bestIntensity at -1 lets the first entry
        // win even at 0.
        const double intensity = mode.relation == '?' ? 0 : FigureOf(mode.intensity).value_or(0);
        if (!best || intensity > bestIntensity) {
            // For "IS=99.2742 10;A=100;SF=5.44e-5 7", IS is skipped and A at 100 stays ahead of
            // SF, giving Alpha.
            best = GroupOf(mode.mode);
            bestIntensity = intensity;
        }
    }
    // An empty list, or one with only IS, gives Unknown.
    return best.value_or(MainDecay::Unknown);
}

std::string MainDecayName(MainDecay decay, bool chinese) {
    // Indexes kDecayWords by the enum value, so its rows must follow MainDecay's order.
    const DecayWords& words = kDecayWords[static_cast<std::size_t>(decay)];
    return chinese ? words.chinese : words.english;
}

std::string MainDecayShortName(MainDecay decay, bool chinese) {
    const DecayWords& words = kDecayWords[static_cast<std::size_t>(decay)];
    return chinese ? words.shortChinese : words.shortEnglish;
}

} // namespace nuklidor
