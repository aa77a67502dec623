/*
 * Finds the state rows of isomers and gives an isomer's name text, excitation note and atomic
 * mass. A nuclide's excited states are looked for in the rows just after its ground state in
 * NuclideStates(), each pointing back to its row of Nuclides() through `ground`. An isomer's mass
 * is its ground state's mass raised by the excitation energy.
 */
#include "nuclide_isomers.h"

#include "concise_uncertainty.h"
#include "decimal_text.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

namespace nuklidor {

namespace {

// NUBASE's letters for the first, second … isomer of a nuclide.
constexpr std::string_view kIsomerLetters = "mnpqrx";

} // namespace

std::optional<std::size_t> IsomerStateRow(std::size_t nuclideRow, std::string_view tag) {
    if (tag.empty())
        return std::nullopt;
    char letter = tag.front();
    // A tag "m1" to "m6" becomes the letter at that place in kIsomerLetters, so "m2" gives 'n';
    // any other tag must be a single letter such as "m" or "n" and is matched as it is.
    if (letter == 'm' && tag.size() == 2 && tag[1] >= '1' && tag[1] <= '6')
        letter = kIsomerLetters[static_cast<std::size_t>(tag[1] - '1')];
    else if (tag.size() != 1)
        return std::nullopt;
    const auto states = NuclideStates();
    // The scan stops at the first row whose ground is another nuclide, so a nuclide's excited
    // states must follow its ground state without a gap.
    for (std::size_t row = GroundStateRow(nuclideRow) + 1;
         row < states.size() && states[row].ground == nuclideRow; ++row)
        if (states[row].label == letter)
            return row;
    return std::nullopt;
}

std::string StateEntryText(std::size_t stateRow, bool withChineseName, bool chineseFirst) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    std::string text = NuclideEntryText(nuclide, withChineseName, chineseFirst);
    if (state.IsGround())
        return text;
    // Each "-99" that ends a name becomes "-99m".
    const std::string number = "-" + std::to_string(nuclide.a);
    // Only a match at the text's end or before a space is marked, so "Tc-99" becomes "Tc-99m"
    // while "-990" is left alone; the next search starts at at + 1, past the match.
    for (std::size_t at = text.find(number); at != std::string::npos;
         at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        if (end == text.size() || text[end] == ' ')
            text.insert(end, 1, state.label);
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
    // The excitation energy in keV divided by kAtomicMassUnitKeV is its share of the mass in u.
    return ground + DecimalValue(TableDecimal(state.excitation.Value())) / kAtomicMassUnitKeV;
}

} // namespace nuklidor
