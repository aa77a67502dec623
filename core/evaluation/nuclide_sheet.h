#pragma once

#include "nubase_texts.h"
#include "nuclide_energies.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nuklidor {

// One figure of the nuclide data window: the name its label and value go
// by (for tests and assistive tools), the label, the value, and the working
// where it has one.
struct SheetRow {
    std::string name; // "DataQAlpha"
    std::string label;
    std::string value;
    std::string working;
    // A shown energy's kind; the reaction room writes its process, as the
    // reaction window reads it, for the line to open.
    std::optional<EnergyKind> energy = {};
    std::string process = {};
};

struct SheetSection {
    std::string name; // "DataDecayEnergies"
    std::string title;
    std::vector<SheetRow> rows;
};

// Everything the window shows of a state of NuclideStates(), in one
// interface language.
struct NuclideSheet {
    bool chinese = true;
    std::string heading; // "铀-238 U-238"
    std::vector<SheetSection> sections;
    std::string legend;   // what '#', '*', '&' and the brackets mean
    std::string citation; // the evaluations the figures come from
};

// Where the window's font cannot draw the element's Chinese name, the
// names leave it out.
NuclideSheet BuildNuclideSheet(std::size_t stateRow, bool chinese, bool chineseNameDrawable = true);

// The window's heading: the names in the interface language's order,
// "uranium-238"-style names left out: "铀-238 U-238", "U-238 铀-238".
std::string SheetHeading(std::size_t stateRow, bool chinese, bool chineseNameDrawable = true);

// The sheet as a block of lines for the print area: a heading, a line a
// figure ("label: value"), the evaluations cited on the last line.
std::string NuclideSheetBlock(const NuclideSheet& sheet);

// "锝-99m Tc-99m" (Chinese name and symbol, each with A and the isomer's
// letter), as the name box lists states.
std::string NuclideStateName(std::size_t stateRow);

// What the window says while no nuclide is chosen.
std::string NoNuclideText(bool chinese);

} // namespace nuklidor
