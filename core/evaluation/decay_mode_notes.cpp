/*
 * Writes a state's decay modes as display text in Chinese or English and appends a note to each
 * entry drawn from the mass evaluation. DecayModesText parses the state's NUBASE field and, for
 * each entry, writes symbol, relation, intensity and feeding before calling ModeNote. ModeNote
 * tries these in turn: a code outside the legend, a B+ listed after its own EC, the mass verdict
 * on the mode, and for B+ or EC+B+ whether β⁺ alone is closed. The first that has something to say
 * wins.
 */
#include "decay_mode_notes.h"

#include "concise_uncertainty.h"
#include "decay_mode_energies.h"
#include "nubase_texts.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"

#include <optional>

namespace nuklidor {

namespace {

// Picks one of the two literals; every note is built from such pairs.
std::string Say(const char* chinese, const char* english, bool inChinese) {
    return inChinese ? chinese : english;
}

// A tabulated figure keeps the table's digits; a formed one is rounded to two.
std::string EnergyText(const ModeEnergy& energy) {
    return energy.symbol + " = " +
           (energy.asTabulated ? TabulatedFigureText(energy.figure, "keV")
                               : FigureText(energy.figure, "keV"));
}

std::string VerdictNote(const ModeEnergy& energy, bool chinese) {
    switch (VerdictOf(energy)) {
    case MassVerdict::Forbidden:
        return Say("（质量不允许：", " (forbidden by the masses: ", chinese) + EnergyText(energy) +
               Say("）", ")", chinese);
    case MassVerdict::NotExcluded:
        return Say("（质量在2σ内未排除：", " (not excluded by the masses: ", chinese) +
               EnergyText(energy) + Say("）", ")", chinese);
    case MassVerdict::Allowed:
        break;
    }
    // An allowed mode needs no note.
    return {};
}

std::optional<std::size_t> EntryOf(const std::vector<DecayMode>& modes, std::string_view mode) {
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i].mode == mode)
            return i;
    return std::nullopt;
}

// NUBASE's B+ counts capture and β⁺ together; written after a capture of
// its own and without e⁺ (¹⁶⁴Ho: "EC=61 1;B+=39 1") it cannot mean capture,
// and where the masses forbid β⁺ but allow β⁻ it is evidently β⁻.
std::string CaptureListedTwiceNote(std::size_t stateRow, const std::vector<DecayMode>& modes,
                                   std::size_t entry, bool chinese) {
    const std::optional<std::size_t> capture = EntryOf(modes, "EC");
    // Only a B+ entry standing after an EC entry, in a list with no e+, gets this note.
    if (modes[entry].mode != "B+" || !capture || *capture > entry || EntryOf(modes, "e+"))
        return {};
    std::string note = Say("（按NUBASE原文列出；但电子俘获已另列",
                           " (as NUBASE writes it, though "
                           "capture is listed apart",
                           chinese);
    const std::optional<ModeEnergy> positron = ModeEnergyOf(stateRow, "e+");
    const std::optional<ModeEnergy> betaMinus = ModeEnergyOf(stateRow, "B-");
    // The β⁻ hint is added only where both energies exist and the masses forbid β⁺ beyond 2σ yet
    // allow β⁻.
    if (positron && betaMinus && VerdictOf(*positron) == MassVerdict::Forbidden &&
        VerdictOf(*betaMinus) == MassVerdict::Allowed)
        note += Say("；", "; ", chinese) + EnergyText(*positron) +
                Say(" 不允许β⁺，", " forbids β⁺ and ", chinese) + EnergyText(*betaMinus) +
                Say(" 允许β⁻：很可能应为β⁻", " allows β⁻: evidently β⁻", chinese);
    return note + Say("）", ")", chinese);
}

} // namespace

std::string ModeNote(std::size_t stateRow, const std::vector<DecayMode>& modes, std::size_t entry,
                     bool chinese) {
    const std::string& mode = modes[entry].mode;
    if (!IsNubaseMode(mode))
        return Say("（不在NUBASE的图例中，按原文列出）",
                   " (not in NUBASE's legend; shown as written)", chinese);
    const std::string twice = CaptureListedTwiceNote(stateRow, modes, entry, chinese);
    if (!twice.empty())
        return twice;
    const std::optional<ModeEnergy> energy = ModeEnergyOf(stateRow, mode);
    if (!energy)
        return {};
    const std::string note = VerdictNote(*energy, chinese);
    // A verdict note stands as it is; for any other mode an empty note means nothing to add.
    if (!note.empty() || (mode != "B+" && mode != "EC+B+"))
        return note;
    // Capture is open: β⁺ alone may still be closed.
    const std::optional<ModeEnergy> positron = ModeEnergyOf(stateRow, "e+");
    // Reached only where B+ or EC+B+ is allowed by the masses.
    if (positron && VerdictOf(*positron) == MassVerdict::Forbidden)
        return Say("（β⁺不可能：", " (no β⁺: ", chinese) + EnergyText(*positron) +
               Say("；仅电子俘获）", "; by ε only)", chinese);
    return {};
}

std::string DecayModesText(std::size_t stateRow, bool chinese) {
    // A malformed field throws DecayFieldError from the parser; nothing here catches it.
    const std::vector<DecayMode> modes = ParseDecayModes(NuclideStates()[stateRow].Decays());
    std::string text;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const DecayMode& mode = modes[i];
        // The isotopic abundance is not a decay and is left out, though its index still counts for
        // ModeNote.
        if (mode.mode == "IS")
            continue;
        if (!text.empty())
            text += "; ";
        text += DecayModeSymbol(mode.mode);
        if (mode.relation == '?') {
            text += " ?";
        } else {
            // A relation of '=' falls through to a plain blank.
            const char* relation = mode.relation == '~'   ? " ≈"
                                   : mode.relation == '<' ? " <"
                                   : mode.relation == '>' ? " >"
                                                          : " ";
            text += relation + BranchingText(mode) + "%" + FeedingText(mode, chinese);
        }
        text += ModeNote(stateRow, modes, i, chinese);
    }
    return text;
}

} // namespace nuklidor
