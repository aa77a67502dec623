/*
 * Builds the four lines that describe a nuclide's chart cell, namely its name, its Z, N and A
 * counts, its figures, and whether its mass is measured or estimated, and joins them with line
 * breaks for display or with "; " for an accessible name.
 */
#include "nuclide_chart_text.h"

#include "nuclide_elements.h"
#include "nuclide_text.h"

#include <array>

namespace nuklidor {

namespace {

std::array<std::string, 4> DescriptionLines(const NuclideEntry& entry, bool chinese) {
    const ElementNames& element = kElements[entry.z];
    return {
        NuclideEntryText(entry, true, chinese) + " " + std::string(element.english) + "-" +
            std::to_string(entry.a),
        "Z " + std::to_string(entry.z) + ", N " + std::to_string(entry.n) + ", A " +
            std::to_string(entry.a),
        NuclideFiguresText(entry, chinese),
        std::string(entry.estimated
                        ? (chinese ? "估计质量estimated mass (#)" : "estimated mass估计质量 (#)")
                        : (chinese ? "实测质量measured mass" : "measured mass实测质量")),
    };
}

std::string Joined(const NuclideEntry& entry, bool chinese, const std::string& separator) {
    std::string text;
    for (const std::string& line : DescriptionLines(entry, chinese))
        text += (text.empty() ? "" : separator) + line;
    return text;
}

} // namespace

std::string ChartCellDescription(const NuclideEntry& entry, bool chinese) {
    return Joined(entry, chinese, "\n");
}

std::string ChartCellAccessibleName(const NuclideEntry& entry, bool chinese) {
    return Joined(entry, chinese, "; ");
}

} // namespace nuklidor
