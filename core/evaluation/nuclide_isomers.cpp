#include "nuclide_isomers.h"

#include "concise_uncertainty.h"
#include "decimal_text.h"
#include "nubase_texts.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include <span>

namespace nuklidor {

namespace {

// NUBASE's letters for a nuclide's isomers, in turn.
constexpr std::string_view kIsomerLetters = "mnpqrx";

// The nuclide's states above the ground state, in the file's order.
std::span<const NuclideState> ExcitedStates(std::size_t nuclideRow) {
    const auto states = NuclideStates();
    const std::size_t ground = GroundStateRow(nuclideRow);
    std::size_t end = ground + 1;
    while (end < states.size() && states[end].ground == nuclideRow)
        ++end;
    return states.subspan(ground + 1, end - ground - 1);
}

// How many isomers come before the state among its nuclide's, and whether
// it is one: its letter continues the run m, n, p …
struct IsomerCount {
    std::size_t before = 0;
    bool isomer = false;
};
IsomerCount CountIsomers(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    IsomerCount count;
    for (const NuclideState& other : ExcitedStates(state.ground)) {
        const bool continues =
            count.before < kIsomerLetters.size() && other.label == kIsomerLetters[count.before];
        if (&other == &state) {
            count.isomer = continues || other.label != 'r';
            return count;
        }
        count.before += continues || other.label != 'r' ? 1 : 0;
    }
    return count;
}

} // namespace

StateKind KindOfState(std::size_t stateRow) {
    if (NuclideStates()[stateRow].IsGround())
        return StateKind::Ground;
    return CountIsomers(stateRow).isomer ? StateKind::Isomer : StateKind::Resonance;
}

std::optional<std::size_t> IsomerStateRow(std::size_t nuclideRow, std::string_view tag) {
    if (tag.empty())
        return std::nullopt;
    // "m" or "m1" .. "m6" count the isomers; any other single letter is
    // NUBASE's own.
    std::size_t wanted = 0;
    char letter = '\0';
    if (tag == "m")
        wanted = 1;
    else if (tag.size() == 2 && tag[0] == 'm' && tag[1] >= '1' && tag[1] <= '9')
        wanted = static_cast<std::size_t>(tag[1] - '0');
    else if (tag.size() == 1)
        letter = tag[0];
    else
        return std::nullopt;
    const std::size_t first = GroundStateRow(nuclideRow) + 1;
    const auto excited = ExcitedStates(nuclideRow);
    std::size_t isomers = 0;
    for (std::size_t i = 0; i < excited.size(); ++i) {
        const bool isomer = KindOfState(first + i) == StateKind::Isomer;
        isomers += isomer ? 1 : 0;
        if ((isomer && isomers == wanted) || excited[i].label == letter)
            return first + i;
    }
    return std::nullopt;
}

std::string IsomerTag(std::size_t stateRow) {
    // Counted among the nuclide's isomers NUBASE lists: its own numbers skip
    // the levels it leaves out and its resonances (Sc-42's second state
    // above the ground is a resonance, its state 5).
    if (NuclideStates()[stateRow].IsGround())
        return {};
    const IsomerCount count = CountIsomers(stateRow);
    if (!count.isomer)
        return std::string(1, NuclideStates()[stateRow].label);
    return count.before == 0 ? "m" : "m" + std::to_string(count.before + 1);
}

std::string StateSymbolText(std::size_t stateRow) {
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    return NuclideSymbolText(nuclide.z, nuclide.a, IsomerTag(stateRow));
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

std::string ExcitationNote(std::size_t stateRow, bool chinese) {
    const std::string note = " — " + ExcitationText(NuclideStates()[stateRow].excitation) + " keV";
    if (KindOfState(stateRow) != StateKind::Resonance)
        return note;
    return note + (chinese ? "，共振态" : ", resonance");
}

Extended StateMassInU(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    const Extended ground = NuclideMassInU(Nuclides()[state.ground]);
    if (state.IsGround())
        return ground;
    return ground + DecimalValue(TableDecimal(state.excitation.Value())) / kAtomicMassUnitKeV;
}

} // namespace nuklidor
