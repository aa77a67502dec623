/*
 * Turns a nuclide into a cell colour for each chart colouring. B/A and half-life are scaled to [0,
 * 1] and looked up on a linearly interpolated Viridis ramp. Mass quality and main decay pick fixed
 * palette colours. Each figure is reached through the entry's row in the nuclide tables.
 */
#include "nuclide_chart_colours.h"

#include "binding_energy.h"
#include "nuclide_energies.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace nuklidor {

namespace {

// Viridis at eleven evenly spaced points, as matplotlib publishes it;
// between them the channels are interpolated linearly.
constexpr std::array<Rgb, 11> kViridisStops{{
    {0x44, 0x01, 0x54},
    {0x48, 0x24, 0x75},
    {0x41, 0x44, 0x87},
    {0x35, 0x5f, 0x8d},
    {0x2a, 0x78, 0x8e},
    {0x21, 0x91, 0x8c},
    {0x22, 0xa8, 0x84},
    {0x44, 0xbf, 0x70},
    {0x7a, 0xd1, 0x51},
    {0xbd, 0xdf, 0x26},
    {0xfd, 0xe7, 0x25},
}};

std::uint8_t Between(std::uint8_t from, std::uint8_t to, double fraction) {
    // The difference is taken in int, so a falling channel works, and lround gives the nearest
    // level; e.g. 0x44 to 0x48 at 0.5 gives 70.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * fraction));
}

} // namespace

Rgb Viridis(double t) {
    // Written as !(t > 0) so that NaN also takes the first stop.
    if (!(t > 0))
        return kViridisStops.front();
    if (t >= 1)
        return kViridisStops.back();
    // E.g. t = 0.55 scales to 5.5, giving index 5 and fraction 0.5, halfway between the sixth and
    // seventh stops. Since t is below 1 here, index + 1 stays within the eleven stops.
    const double scaled = t * (kViridisStops.size() - 1);
    const auto index = static_cast<std::size_t>(scaled);
    const double fraction = scaled - static_cast<double>(index);
    const Rgb& from = kViridisStops[index];
    const Rgb& to = kViridisStops[index + 1];
    return {Between(from.red, to.red, fraction), Between(from.green, to.green, fraction),
            Between(from.blue, to.blue, fraction)};
}

double BindingPerNucleonKeV(const NuclideEntry& entry) {
    // The binding energy every window shows, from the mass excesses.
    const ExactFigure perNucleon =
        PerNucleon(StateBindingEnergy(GroundStateRow(NuclideRowOf(entry))), entry.a);
    // The exact figure becomes a double only at this last step.
    return static_cast<double>(DecimalValue(perNucleon.value));
}

double BindingScalePosition(double keV) {
    // Linear in keV and clamped; e.g. 7400 keV gives (7400 - 6000) / 2800 = 0.5, and anything
    // below 6000 keV gives 0.
    return std::clamp((keV - kBindingScaleLowKeV) / (kBindingScaleHighKeV - kBindingScaleLowKeV),
                      0.0, 1.0);
}

double HalfLifeScalePosition(double log10Seconds) {
    return std::clamp((log10Seconds - kHalfLifeScaleLowLog10) /
                          (kHalfLifeScaleHighLog10 - kHalfLifeScaleLowLog10),
                      0.0, 1.0);
}

Rgb MainDecayColour(MainDecay decay) {
    switch (decay) {
    case MainDecay::BetaMinus:
        return {0, 114, 178}; // blue
    case MainDecay::BetaPlusOrCapture:
        return {213, 94, 0}; // vermilion
    case MainDecay::Alpha:
        return {240, 228, 66}; // yellow
    case MainDecay::Proton:
        return {230, 159, 0}; // orange
    case MainDecay::Neutron:
        return {86, 180, 233}; // sky blue
    case MainDecay::Fission:
        return {0, 158, 115}; // bluish green
    case MainDecay::Stable:
        return kStableColour;
    case MainDecay::Unknown:
        return kUnknownColour;
    }
    // Reached only for a value outside the listed enumerators.
    return kUnknownColour;
}

Rgb CellColour(const NuclideEntry& entry, ChartColouring colouring) {
    switch (colouring) {
    case ChartColouring::BindingPerNucleon:
        return Viridis(BindingScalePosition(BindingPerNucleonKeV(entry)));
    case ChartColouring::MeasuredOrEstimated:
        return entry.estimated ? kEstimatedColour : kMeasuredColour;
    case ChartColouring::HalfLife: {
        const GroundLifetime lifetime = NuclideLifetime(NuclideRowOf(entry));
        if (lifetime.kind == Lifetime::Stable)
            return kStableColour;
        if (lifetime.kind == Lifetime::Unknown)
            return kUnknownColour;
        // Reversed so a long half-life is dark: 1 s, log10 0, sits at 9/26 on the scale and takes
        // Viridis at about 0.65.
        return Viridis(1.0 - HalfLifeScalePosition(lifetime.log10Seconds));
    }
    case ChartColouring::MainDecay:
        return MainDecayColour(NuclideMainDecay(NuclideRowOf(entry)));
    }
    // A colouring outside the enumerators gives the default Rgb, black.
    return {};
}

} // namespace nuklidor
