#pragma once

#include "decimal_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nuklidor {

// A time unit of NUBASE ("ms", "d", "Gy") in seconds, a year being
// 365.2422 days as NUBASE counts it; 1 for a unit it does not use.
long double TimeUnitSeconds(std::string_view unit);
// The same exactly: every place that converts a NUBASE time takes it here.
Decimal TimeUnitInSeconds(std::string_view unit);
// One of NUBASE's units, "ys" … "Yy".
bool IsTimeUnit(std::string_view unit);

// A time NUBASE writes with its unit in one column, as a limit in the
// half-life's uncertainty column: "<30ns", ">1.5us", "~40 ns", ">100# ns".
struct ColumnTime {
    char relation = '\0'; // '<', '>', '~' or none
    std::string number;
    bool estimated = false;
    std::string unit;
};
std::optional<ColumnTime> ReadColumnTime(std::string_view text);

// How long the ground state of a row of Nuclides() lives, as the chart
// colours it: stable, a half-life (a bound such as ">45 y", also one in
// the uncertainty's column alone, "<30ns", or an estimate "9# ms" taken at
// its figure), or not known (no figure, or only
// "particle-unbound").
enum class Lifetime { Stable, HalfLife, Unknown };
struct GroundLifetime {
    Lifetime kind = Lifetime::Unknown;
    double log10Seconds = 0; // of the half-life, with Lifetime::HalfLife
};
GroundLifetime NuclideLifetime(std::size_t nuclideRow);

// NUBASE gives the ground state no half-life but "stbl".
bool IsStableNuclide(std::size_t nuclideRow);

// The strongest decay of a ground state, in the groups the chart colours:
// β⁻ (with β⁻n, 2β⁻ …), β⁺ or electron capture (with EC p, 2β⁺ …), α,
// proton and neutron emission, spontaneous fission; a stable nuclide; and
// the rest (no decay known, or only a rare one such as cluster emission).
enum class MainDecay {
    BetaMinus,
    BetaPlusOrCapture,
    Alpha,
    Proton,
    Neutron,
    Fission,
    Stable,
    Unknown
};
MainDecay NuclideMainDecay(std::size_t nuclideRow);

// The group in words: "α衰变", "β⁺ decay or electron capture".
std::string MainDecayName(MainDecay decay, bool chinese);
// The group as the legend labels it: "β⁺/EC", "SF", "稳定", "unknown".
std::string MainDecayShortName(MainDecay decay, bool chinese);

} // namespace nuklidor
