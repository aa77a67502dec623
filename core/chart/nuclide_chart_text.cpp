/*
 * Builds five lines about a nuclide: its names, Z, N and A, its figures, the kind of mass, and its
 * half-life and main decay. The lines are joined with a newline for the tooltip or with "; " for
 * the screen reader. Both public functions go through Joined, so the two texts hold the same facts
 * in the same order.
 */
#include "nuclide_chart_text.h"

#include "nuclide_chart_colours.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_lifetimes.h"
#include "nuclide_sheet.h"
#include "nuclide_text.h"

#include <array>

namespace nuklidor {

namespace {

// The half-life as NUBASE gives it, without its value in seconds, and the
// main decay in words: the text of what the two colourings of lifetimes show.
std::string LifetimeLine(const NuclideEntry& entry, bool chinese) {
    const std::size_t row = NuclideRowOf(entry);
    // A stable nuclide has no half-life or decay to name, so a fixed line is returned before
    // either is looked up.
    if (IsStableNuclide(row))
        return chinese ? "NUBASE2020: 稳定核素" : "NUBASE2020: stable nuclide";
    std::string halfLife = HalfLifeText(GroundStateRow(row), chinese);
    // Where the text has no " = ", find gives npos and substr keeps the whole text.
    halfLife = halfLife.substr(0, halfLife.find(" = "));
    const std::string decay = MainDecayName(NuclideMainDecay(row), chinese);
    return chinese ? "NUBASE2020 半衰期 " + halfLife + "，主要衰变：" + decay
                   : "NUBASE2020 half-life " + halfLife + ", main decay: " + decay;
}

std::array<std::string, 5> DescriptionLines(const NuclideEntry& entry, bool chinese,
                                            bool chineseNameDrawable) {
    // kElements is indexed by Z directly, so entry.z must lie within it.
    const ElementNames& element = kElements[entry.z];
    return {
        NuclideEntryText(entry, chineseNameDrawable, chinese) + " " + std::string(element.english) +
            "-" + std::to_string(entry.a),
        "Z " + std::to_string(entry.z) + ", N " + std::to_string(entry.n) + ", A " +
            std::to_string(entry.a),
        NuclideFiguresText(entry, chinese),
        std::string(entry.estimated
                        ? (chinese ? "估计质量estimated mass (#)" : "estimated mass估计质量 (#)")
                        : (chinese ? "实测质量measured mass" : "measured mass实测质量")),
        LifetimeLine(entry, chinese),
    };
}

std::string Joined(const NuclideEntry& entry, bool chinese, bool chineseNameDrawable,
                   const std::string& separator) {
    std::string text;
    // The separator goes only between lines, never before the first.
    for (const std::string& line : DescriptionLines(entry, chinese, chineseNameDrawable))
        text += (text.empty() ? "" : separator) + line;
    return text;
}

} // namespace

std::string ChartCellDescription(const NuclideEntry& entry, bool chinese,
                                 bool chineseNameDrawable) {
    return Joined(entry, chinese, chineseNameDrawable, "\n");
}

std::string ChartCellAccessibleName(const NuclideEntry& entry, bool chinese,
                                    bool chineseNameDrawable) {
    return Joined(entry, chinese, chineseNameDrawable, "; ");
}

} // namespace nuklidor
