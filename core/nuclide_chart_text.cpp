#include "nuclide_chart_text.h"

#include "nuclide_elements.h"
#include "nuclide_text.h"

#include <array>

namespace nuklidor {

namespace {

std::array<std::string, 4> DescriptionLines(const NuclideEntry& entry) {
    const ElementNames& element = kElements[entry.z];
    return {
        NuclideEntryText(entry) + " " + std::string(element.english) + "-" +
            std::to_string(entry.a),
        "Z " + std::to_string(entry.z) + ", N " + std::to_string(entry.n) + ", A " +
            std::to_string(entry.a),
        NuclideFiguresText(entry),
        entry.estimated ? "估计质量estimated mass (#)" : "实测质量measured mass",
    };
}

std::string Joined(const NuclideEntry& entry, const std::string& separator) {
    std::string text;
    for (const std::string& line : DescriptionLines(entry))
        text += (text.empty() ? "" : separator) + line;
    return text;
}

} // namespace

std::string ChartCellDescription(const NuclideEntry& entry) {
    return Joined(entry, "\n");
}

std::string ChartCellAccessibleName(const NuclideEntry& entry) {
    return Joined(entry, "; ");
}

} // namespace nuklidor
