#include "chosen_state.h"

#include "atom_calculator.h"
#include "in_memory_boxes.h"
#include "nuclide_isomers.h"
#include "physics.h"
#include "result_report.h"
#include "state_loading.h"

#include <charconv>

namespace nuklidor {

TAtomData ChosenStateRecord(std::size_t stateRow, bool chinese) {
    InMemoryBoxes boxes;
    AtomCalculator calculator(boxes);
    // A terminal is taken to draw every Chinese name, as a window font
    // with the CJK glyphs does.
    LoadState(calculator, stateRow, StateEntryText(stateRow, true, chinese));
    calculator.CalcEinsteinTotal();
    return calculator.Record();
}

std::string ChosenStateReport(std::size_t stateRow, bool chinese) {
    std::string report = BuildResultText(ChosenStateRecord(stateRow, chinese));
    // The print area's CRLF becomes the terminal's LF.
    std::string lines;
    lines.reserve(report.size());
    for (const char c : report)
        if (c != '\r')
            lines += c;
    return lines;
}

std::string OurDeltaEMeV(const TAtomData& record) {
    const double mev = record.DeltaE / ElectronVolt / 1e6;
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, mev, std::chars_format::fixed, 6).ptr;
    return std::string(buffer, end);
}

} // namespace nuklidor
