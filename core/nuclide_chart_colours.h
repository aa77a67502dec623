#pragma once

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
enum class ChartColouring { BindingPerNucleon, MeasuredOrEstimated };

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

// The colour of a nuclide's cell under a colouring.
Rgb CellColour(const NuclideEntry& entry, ChartColouring colouring);

} // namespace nuklidor
