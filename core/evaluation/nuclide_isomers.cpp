#include "nuclide_isomers.h"

#include "concise_uncertainty.h"
#include "decimal_text.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

namespace nuklidor {

std::optional<std::size_t> IsomerStateRow(std::size_t nuclideRow, std::string_view tag) {
    if (tag.empty())
        return std::nullopt;
    // "m" or "m1" .. "m6" count the isomers; any other single letter is
    // NUBASE's own.
    std::uint8_t level = 0;
    char letter = '\0';
    if (tag == "m")
        level = 1;
    else if (tag.size() == 2 && tag[0] == 'm' && tag[1] >= '1' && tag[1] <= '9')
        level = static_cast<std::uint8_t>(tag[1] - '0');
    else if (tag.size() == 1)
        letter = tag[0];
    else
        return std::nullopt;
    const auto states = NuclideStates();
    const std::size_t ground = GroundStateRow(nuclideRow);
    for (std::size_t row = ground + 1; row < states.size() && states[row].ground == nuclideRow;
         ++row)
        if (row - ground == level || states[row].label == letter)
            return row;
    return std::nullopt;
}

std::string IsomerTag(std::size_t stateRow) {
    // Counted among the nuclide's states NUBASE lists: its own numbers skip
    // the levels it leaves out (Sc-42's second isomer is its state 5).
    const std::size_t rank = stateRow - GroundStateRow(NuclideStates()[stateRow].ground);
    if (rank == 0)
        return {};
    return rank == 1 ? "m" : "m" + std::to_string(rank);
}

std::string StateEntryText(std::size_t stateRow, bool withChineseName, bool chineseFirst) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    std::string text = NuclideEntryText(nuclide, withChineseName, chineseFirst);
    const std::string tag = IsomerTag(stateRow);
    if (tag.empty())
        return text;
    // Each "-99" that ends a name becomes "-99m".
    const std::string number = "-" + std::to_string(nuclide.a);
    for (std::size_t at = text.find(number); at != std::string::npos;
         at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        if (end == text.size() || text[end] == ' ')
            text.insert(end, tag);
    }
    return text;
}

std::string ExcitationNote(std::size_t stateRow) {
    const TabulatedFigure& excitation = NuclideStates()[stateRow].excitation;
    return " — " + ConciseDecimal(excitation.Value(), excitation.Uncertainty()) +
           (excitation.estimated ? "#" : "") + " keV";
}

Extended StateMassInU(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    const Extended ground = NuclideMassInU(Nuclides()[state.ground]);
    if (state.IsGround())
        return ground;
    return ground + DecimalValue(TableDecimal(state.excitation.Value())) / kAtomicMassUnitKeV;
}

} // namespace nuklidor
