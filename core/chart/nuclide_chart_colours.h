#pragma once

#include "nuclide_lifetimes.h"
#include "nuclide_table.h"

#include <cstdint>
#include <string>

namespace nuklidor {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What the chart's colours tell.
enum class ChartColouring { BindingPerNucleon, MeasuredOrEstimated, HalfLife, MainDecay };

// Viridis: its lightness rises evenly from dark violet to yellow, so equal
// steps of value look like equal steps and the order survives red-green
// colour blindness and grey-scale printing. `t` is clamped to [0, 1].
Rgb Viridis(double t);

// The binding energy per nucleon is shown from 6.0 to 8.8 MeV, where all
// but the lightest nuclides lie; below it the lowest colour.
inline constexpr double kBindingScaleLowKeV = 6000.0;
inline constexpr double kBindingScaleHighKeV = 8800.0;

// B/A in keV, as the evaluation's text gives it; 0 for text that is no
// number.
double BindingPerNucleonKeV(const NuclideEntry& entry);
// Where a B/A falls on the scale: 0 at the low end, 1 at the high end.
double BindingScalePosition(double keV);

// Measured and estimated masses in blue and orange (Okabe and Ito's
// palette): told apart by lightness as well as hue, so also without red
// and green.
inline constexpr Rgb kMeasuredColour{0, 114, 178};
inline constexpr Rgb kEstimatedColour{230, 159, 0};

// Half-lives on a logarithmic scale from 1 ns to 10¹⁷ s (some 3 Gy), the
// ends taking all beyond them. Viridis is run backwards: the longer lived,
// the darker, so the stable nuclides in black continue the scale.
inline constexpr double kHalfLifeScaleLowLog10 = -9.0;
inline constexpr double kHalfLifeScaleHighLog10 = 17.0;
// Where a half-life falls on the scale: 0 at the short end, 1 at the long.
double HalfLifeScalePosition(double log10Seconds);
inline constexpr Rgb kStableColour{0, 0, 0};
inline constexpr Rgb kUnknownColour{204, 204, 204};

// The groups of decay in Okabe and Ito's palette, which colour-blind
// readers tell apart; stable in black, no known decay in light grey.
Rgb MainDecayColour(MainDecay decay);

// The colour of a nuclide's cell under a colouring.
Rgb CellColour(const NuclideEntry& entry, ChartColouring colouring);

} // namespace nuklidor
