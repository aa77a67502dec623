#include "nuclide_chart_cell_text.h"

#include "decay_modes.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_lifetimes.h"
#include "nuclide_sheet.h"
#include "nuclide_text.h"

#include <string_view>

namespace nuklidor {

namespace {

// A figure as the tooltip and the status bar give it ("B/A 8790.3563(48)
// keV", "mass 295.21618(70)# u"), taken from their own text, so a cell can
// never disagree with them by a digit. Its '#' comes with it.
std::string FigureOfTooltip(const NuclideEntry& entry, std::string_view label,
                            std::string_view unit) {
    // The Chinese labels end in the English ones ("每核子B/A 8790…").
    const std::string figures = NuclideFiguresText(entry, true);
    const std::size_t start = figures.find(label);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + label.size();
    const std::size_t end = figures.find(unit, from);
    return end == std::string::npos ? std::string() : figures.substr(from, end - from);
}

std::string HalfLifeFigure(std::size_t row, bool chinese) {
    std::string text = HalfLifeText(GroundStateRow(row), chinese);
    text = text.substr(0, text.find(" = "));
    return text == "—" ? std::string() : text;
}

} // namespace

std::string ConciseKeVInMeV(const std::string& keV) {
    if (keV == "0")
        return keV; // the neutron and hydrogen-1, bound by nothing
    const std::size_t bracket = keV.find('(');
    std::string value = keV.substr(0, bracket);
    const std::string rest = bracket == std::string::npos ? std::string() : keV.substr(bracket);
    // Figures write their minus as U+2212; a plain '-' is read too.
    const bool negative = value.starts_with('-') || value.starts_with("−");
    if (negative)
        value.erase(0, value.starts_with('-') ? 1 : std::string_view("−").size());
    std::size_t point = value.find('.');
    if (point == std::string::npos) {
        // A whole number "12350(140)": its last digit keeps the bracket's
        // place only with every digit written, so the point goes in.
        point = value.size();
    }
    std::string whole = value.substr(0, point);
    const std::string fraction = point < value.size() ? value.substr(point + 1) : std::string();
    while (whole.size() < 4)
        whole.insert(whole.begin(), '0');
    std::string moved =
        whole.substr(0, whole.size() - 3) + "." + whole.substr(whole.size() - 3) + fraction;
    return (negative ? "−" : "") + moved + rest;
}

std::string NaturalAbundanceText(const NuclideEntry& entry) {
    const std::size_t row = NuclideRowOf(entry);
    if (!IsStableNuclide(row))
        return {};
    const NuclideState& state = NuclideStates()[GroundStateRow(row)];
    try {
        for (const DecayMode& mode : ParseDecayModes(state.Decays()))
            if (mode.mode == "IS")
                return (mode.uncertainty.empty() ||
                                mode.uncertainty.find_first_of("+-") != std::string::npos
                            ? mode.intensity
                            : mode.intensity + "(" + mode.uncertainty + ")") +
                       " %";
    } catch (const DecayFieldError&) {
        // The build checked every field; a cell without its abundance is
        // the most a damaged one could cost.
    }
    return {};
}

std::vector<std::string> ChartCellFigures(const NuclideEntry& entry, ChartColouring colouring,
                                          bool chinese) {
    const std::size_t row = NuclideRowOf(entry);
    const bool stable = IsStableNuclide(row);
    const std::string abundance = NaturalAbundanceText(entry);
    std::vector<std::string> lines;
    const auto add = [&lines](std::string line) {
        if (!line.empty())
            lines.push_back(std::move(line));
    };
    switch (colouring) {
    case ChartColouring::BindingPerNucleon: {
        const std::string keV = FigureOfTooltip(entry, "B/A ", " keV");
        add(keV.empty() ? keV : ConciseKeVInMeV(keV));
        add(abundance);
        break;
    }
    case ChartColouring::MeasuredOrEstimated:
        add(FigureOfTooltip(entry, "mass ", " u"));
        add(abundance);
        break;
    case ChartColouring::HalfLife:
        add(stable
                ? (abundance.empty() ? MainDecayShortName(MainDecay::Stable, chinese) : abundance)
                : HalfLifeFigure(row, chinese));
        break;
    case ChartColouring::MainDecay: {
        const MainDecay decay = NuclideMainDecay(row);
        if (stable)
            add(abundance.empty() ? MainDecayShortName(decay, chinese) : abundance);
        else if (decay != MainDecay::Unknown)
            add(MainDecayShortName(decay, chinese));
        break;
    }
    }
    return lines;
}

} // namespace nuklidor
