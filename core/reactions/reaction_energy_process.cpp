/*
 * Builds the text of the process behind a state's energy value and writes it into a nuclide data
 * sheet. ProcessTextOf checks three tables in turn: reactions on the state, captures whose Q is a
 * separation energy, and decays. The first entry whose EnergyKind matches decides the text. A
 * capture's target is looked up as a ground state in the nuclide table, so a missing neighbour
 * gives empty text. SheetWithProcesses builds the sheet first, then fills the process of every row
 * that carries an energy.
 */
#include "reaction_energy_process.h"

#include "nuclide_data.h"
#include "nuclide_table.h"
#include "reaction_state_names.h"

namespace nuklidor {

namespace {

// Returns empty when the table has no such nuclide, which the caller treats as having no process.
std::string GroundName(int z, int a) {
    const std::optional<std::size_t> row = FindNuclideRow(z, a);
    return row ? StateTypedName(GroundStateRow(*row)) : std::string();
}

} // namespace

std::string ProcessTextOf(std::size_t stateRow, EnergyKind kind) {
    // Z and A come from the state's ground nuclide, so an isomer shares its ground state's capture
    // target.
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    const std::string self = StateTypedName(stateRow);
    // A reaction's Q: the nuclide is the target, the product left to
    // conservation.
    static constexpr struct {
        EnergyKind kind;
        const char* brackets;
    } kReactions[] = {{EnergyKind::DeuteronAlpha, "(d,α)"},
                      {EnergyKind::ProtonAlpha, "(p,α)"},
                      {EnergyKind::NeutronAlpha, "(n,α)"}};
    for (const auto& reaction : kReactions)
        if (reaction.kind == kind)
            return self + reaction.brackets;
    // A separation energy is the Q of capturing what it separates.
    struct Capture {
        EnergyKind kind;
        int dz, da;
        const char* particles;
    };
    // Offsets lead from the state to the capture target; for S(n) of Fe-57 (Z 26, A 57) the target
    // is Z 26, A 56, giving "Fe-56(n,γ)Fe-57".
    static constexpr Capture kCaptures[] = {
        {EnergyKind::NeutronSeparation, 0, -1, "n"},
        {EnergyKind::ProtonSeparation, -1, -1, "p"},
        {EnergyKind::TwoNeutronSeparation, 0, -2, "2n"},
        {EnergyKind::TwoProtonSeparation, -2, -2, "2p"},
        {EnergyKind::AlphaSeparation, -2, -4, "α"},
    };
    for (const Capture& capture : kCaptures) {
        if (capture.kind != kind)
            continue;
        const std::string target = GroundName(nuclide.z + capture.dz, nuclide.a + capture.da);
        // Without a known neighbour there is no capture to name.
        if (target.empty())
            return {};
        return target + "(" + capture.particles + ",γ)" + self;
    }
    static constexpr struct {
        EnergyKind kind;
        const char* mode;
    } kModes[] = {
        {EnergyKind::AlphaDecay, "α"},
        {EnergyKind::BetaMinusDecay, "β⁻"},
        {EnergyKind::ElectronCapture, "ε"},
        {EnergyKind::BetaPlusDecay, "β⁺"},
        {EnergyKind::DoubleBetaMinusDecay, "2β⁻"},
        {EnergyKind::BetaDelayedNeutron, "β⁻n"},
        {EnergyKind::CaptureDelayedProton, "εp"},
        {EnergyKind::QuadrupleBetaMinusDecay, "4β⁻"},
    };
    // Decays put a space between the state and the mode, as in "U-238 α".
    for (const auto& mode : kModes)
        if (mode.kind == kind)
            return self + " " + mode.mode;
    // Kinds in none of the tables have no process.
    return {};
}

NuclideSheet SheetWithProcesses(std::size_t stateRow, bool chinese, bool chineseNameDrawable) {
    NuclideSheet sheet = BuildNuclideSheet(stateRow, chinese, chineseNameDrawable);
    // Rows without an energy keep the process BuildNuclideSheet gave them.
    for (SheetSection& section : sheet.sections)
        for (SheetRow& row : section.rows)
            if (row.energy)
                row.process = ProcessTextOf(stateRow, *row.energy);
    return sheet;
}

} // namespace nuklidor
