/*
 * Builds the nuclide data window's sheet for one row of NuclideStates(). It assembles an identity
 * section, a mass section and three energy sections (separation, decay, reaction), each row
 * holding a label, a value and, where it has one, its working. Every text exists in Chinese and
 * English, and the chinese flag picks one of them through Say. The energy rows come from three
 * constant tables: each entry is passed to EnergyOfState, and the result goes through the value,
 * missing-text and working formatters. NuclideSheetBlock later flattens a built sheet into plain
 * lines for the print area.
 */
#include "nuclide_sheet.h"

#include "binding_energy.h"
#include "concise_uncertainty.h"
#include "decay_mode_notes.h"
#include "decay_modes.h"
#include "decimal_text.h"
#include "nubase_legend.h"
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lifetimes.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "state_figures.h"

#include <array>
#include <optional>
#include <span>

namespace nuklidor {

namespace {

// A Chinese and an English form of one text; Say picks one of the two.
struct Words {
    const char* chinese;
    const char* english;
};

// The chosen pointer is read as a C string, so both members must point at text.
std::string Say(const Words& words, bool chinese) {
    return chinese ? words.chinese : words.english;
}

// Indexed by language, Chinese at 0 and English at 1, as BuildNuclideSheet picks with chinese ? 0
// : 1.
const char* kCitation[2] = {"评价数据：AME2020（Chinese Physics C 45, 030002 与 030003, 2021）；"
                            "NUBASE2020（Chinese Physics C 45, 030001, 2021）",
                            "Evaluations: AME2020 (Chinese Physics C 45, 030002 and 030003, 2021); "
                            "NUBASE2020 (Chinese Physics C 45, 030001, 2021)"};

// The prefix of one working term. The first term gets only a leading "−" when negative, and later
// terms get " − " or " + " as joiners. A count above 1 adds "N×", so a second term with sign −1
// and count 2 gives " − 2×".
std::string SignedTerm(const WorkingTerm& term, bool first) {
    std::string text = first ? (term.sign < 0 ? "−" : "") : (term.sign < 0 ? " − " : " + ");
    if (term.count > 1)
        text += std::to_string(term.count) + "×";
    return text;
}

// Writes the energy as one equation in two forms: symbolic Δ(label) terms, then the same terms as
// concise mass-excess figures with '#' for estimates, then the sum. Both strings grow in the same
// loop, so each symbolic term lines up with its number. An energy with no working terms gives an
// empty string.
std::string WorkingText(const StateEnergy& energy) {
    if (energy.working.empty())
        return {};
    std::string names = EnergySymbol(energy.kind) + " = ";
    std::string figures;
    for (std::size_t i = 0; i < energy.working.size(); ++i) {
        const WorkingTerm& term = energy.working[i];
        names += SignedTerm(term, i == 0) + "Δ(" + term.label + ")";
        figures += SignedTerm(term, i == 0) + "(" +
                   ConciseFigure(term.massExcess.value, term.massExcess.uncertainty) +
                   (term.massExcess.estimated ? "#" : "") + ")";
    }
    // The two-electron term is appended to both halves, so the symbolic and numeric forms keep the
    // same number of terms.
    if (energy.subtractsElectrons) {
        names += " − 2mₑc²";
        figures += " − " + std::string(kTwoElectronRestEnergy);
    }
    // The sum goes through WithMinusSign so its minus matches the "−" glyph the terms use.
    return names + " = " + figures + " = " + WithMinusSign(DecimalText(energy.workingSum)) + " keV";
}

// Explains a dash. A missing partner is named; otherwise the wording follows the kind: separation,
// then reaction, and anything else is worded as a decay.
std::string MissingText(const StateEnergy& energy, bool chinese) {
    if (energy.missing == Missing::NoPartner)
        return chinese ? "—（评价中没有" + energy.partner + "）"
                       : "— (" + energy.partner + " is not in the evaluation)";
    if (IsSeparation(energy.kind))
        return Say({"—（不存在这种分离）", "— (no such separation)"}, chinese);
    if (IsReaction(energy.kind))
        return Say({"—（不存在这种反应）", "— (no such reaction)"}, chinese);
    return Say({"—（不存在这种衰变）", "— (no such decay)"}, chinese);
}

// A ground state's mass and mass excess are the file's own; an isomer's
// are summed with its excitation energy.
std::string FigureOfState(std::size_t stateRow, const ExactFigure& figure, const char* unit) {
    return NuclideStates()[stateRow].IsGround() ? TabulatedFigureText(figure, unit)
                                                : FigureText(figure, unit);
}

// Formats a present energy and appends bracketed notes on how it was derived. The
// shifted-from-ground note and the from-mass-excesses note exclude each other (else if), while the
// particle-unbound note can join either. Notes are separated by "；" or "; " inside one pair of
// brackets, e.g. "(from the mass excesses, in quadrature; X is particle-unbound)".
std::string EnergyValueText(const StateEnergy& energy, bool chinese) {
    if (energy.missing != Missing::None)
        return MissingText(energy, chinese);
    std::vector<std::string> notes;
    // An isomer's separation energy is the ground state's less the excitation energy, and its
    // other energies are the ground's plus it; the note's wording follows IsSeparation.
    if (energy.shiftedFromGround)
        notes.push_back(IsSeparation(energy.kind)
                            ? Say({"基态值减激发能，不确定度按平方和合成",
                                   "ground state's less the excitation energy, in quadrature"},
                                  chinese)
                            : Say({"基态值加激发能，不确定度按平方和合成",
                                   "ground state's plus the excitation energy, in quadrature"},
                                  chinese));
    else if (!energy.tabulated)
        notes.push_back(
            Say({"由质量过剩得出，不确定度按平方和合成", "from the mass excesses, in quadrature"},
                chinese));
    if (energy.partnerUnbound)
        notes.push_back(chinese ? energy.partner + "粒子不稳定"
                                : energy.partner + " is particle-unbound");
    // Only a tabulated value that was not shifted keeps the file's own text; a shifted value has
    // been computed, so it goes through FigureText like any derived one.
    std::string text = energy.tabulated && !energy.shiftedFromGround
                           ? TabulatedFigureText(energy.figure, "keV")
                           : FigureText(energy.figure, "keV");
    for (std::size_t i = 0; i < notes.size(); ++i)
        text += (i == 0 ? Say({"（", " ("}, chinese) : Say({"；", "; "}, chinese)) + notes[i];
    if (!notes.empty())
        text += Say({"）", ")"}, chinese);
    return text;
}

// One energy row: the kind EnergyOfState computes, the row's name, and the decay mode that
// DecaysBy matches to order decay rows.
struct EnergyRow {
    EnergyKind kind;
    const char* name;
    const char* decayMode; // the mode of NUBASE's field it belongs to
};
// Separations and reactions carry no mode, and their sections keep this table order.
constexpr EnergyRow kSeparationRows[] = {
    {EnergyKind::NeutronSeparation, "DataSn", nullptr},
    {EnergyKind::ProtonSeparation, "DataSp", nullptr},
    {EnergyKind::TwoNeutronSeparation, "DataS2n", nullptr},
    {EnergyKind::TwoProtonSeparation, "DataS2p", nullptr},
    {EnergyKind::AlphaSeparation, "DataSAlpha", nullptr},
};
// This order is kept within each of the two groups EnergySection forms: modes the state decays by,
// then the rest.
constexpr EnergyRow kDecayRows[] = {
    {EnergyKind::AlphaDecay, "DataQAlpha", "A"},
    {EnergyKind::BetaMinusDecay, "DataQBetaMinus", "B-"},
    {EnergyKind::ElectronCapture, "DataQEC", "EC"},
    {EnergyKind::BetaPlusDecay, "DataQBetaPlus", "B+"},
    {EnergyKind::DoubleBetaMinusDecay, "DataQDoubleBetaMinus", "2B-"},
    {EnergyKind::BetaDelayedNeutron, "DataQBetaMinusN", "B-n"},
    {EnergyKind::CaptureDelayedProton, "DataQECp", "B+p"},
    {EnergyKind::QuadrupleBetaMinusDecay, "DataQQuadrupleBetaMinus", "4B-"},
};
constexpr EnergyRow kReactionRows[] = {
    {EnergyKind::DeuteronAlpha, "DataQDAlpha", nullptr},
    {EnergyKind::ProtonAlpha, "DataQPAlpha", nullptr},
    {EnergyKind::NeutronAlpha, "DataQNAlpha", nullptr},
};

// Working text and energy kind are filled only when the energy is present. A missing energy's row
// has just its dash text and no kind, so nothing downstream can open a process for it.
SheetRow EnergySheetRow(std::size_t stateRow, const EnergyRow& row, bool chinese) {
    const StateEnergy energy = EnergyOfState(stateRow, row.kind);
    const bool shown = energy.missing == Missing::None;
    return {row.name, EnergySymbol(row.kind), EnergyValueText(energy, chinese),
            shown ? WorkingText(energy) : "", shown ? std::optional(row.kind) : std::nullopt};
}

// A null mode (every separation and reaction row) never matches. "EC" and "B+" match each other in
// both directions. A file mode of "ECp" or "B+p" matches only the "B+p" row.
bool DecaysBy(const std::vector<DecayMode>& modes, const char* mode) {
    if (mode == nullptr)
        return false;
    for (const DecayMode& m : modes) {
        // EC and β⁺ are one branch in the file as often as two ("B+" often
        // stands for both); so are εp and (ε/β⁺)p.
        const bool capture = (m.mode == "EC" || m.mode == "B+") &&
                             (std::string_view(mode) == "EC" || std::string_view(mode) == "B+");
        const bool delayedProton =
            (m.mode == "ECp" || m.mode == "B+p") && std::string_view(mode) == "B+p";
        if (m.mode == mode || capture || delayedProton)
            return true;
    }
    return false;
}

// The nuclide's names, the interface language's first; the Chinese name
// left out where the window's font cannot draw it.
std::string NamesText(std::size_t stateRow, bool chinese, bool chineseNameDrawable,
                      std::string_view separator, bool withEnglishName) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    // Indexed by Z, which is 0 for the free neutron.
    const ElementNames& element = kElements[nuclide.z];
    // The isomer's tag is part of A here, so every name form carries it.
    const std::string a = std::to_string(nuclide.a) + IsomerTag(stateRow);
    const std::string chineseName = std::string(element.chinese) + "-" + a;
    const std::string englishName = std::string(element.english) + "-" + a;
    const std::string symbol = std::string(element.symbol) + "-" + a;
    // Chinese: 铀-238 · uranium-238 · U-238; English: uranium-238 · U-238 · 铀-238.
    std::vector<std::string> names;
    if (chinese && chineseNameDrawable)
        names.push_back(chineseName);
    if (withEnglishName)
        names.push_back(englishName);
    // In Chinese the Chinese name is already first, so only the symbol follows. In English with a
    // drawable font the symbol comes, then the Chinese name. With an undrawable font in either
    // language the Chinese name is never added.
    if (chinese || !chineseNameDrawable)
        names.push_back(symbol);
    else
        names.insert(names.end(), {symbol, chineseName});
    // Joins the names with the separator, placing none before the first.
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : std::string(separator)) + name;
    return text;
}

// Natural abundance is kept among the decay modes as mode "IS"; the first such entry is shown as a
// percentage, and a dash appears when there is none.
std::string AbundanceText(const std::vector<DecayMode>& modes) {
    for (const DecayMode& mode : modes)
        if (mode.mode == "IS")
            return BranchingText(mode) + " %";
    return "—";
}

// One note for the origin and one for each mark the state carries (*, r, &, #), joined by
// JoinedNotes.
std::string ExcitationDescription(std::size_t stateRow, bool chinese) {
    const NuclideState& state = NuclideStates()[stateRow];
    std::vector<std::string> parts;
    if (!state.Origin().empty())
        parts.push_back(ExcitationOriginText(state.Origin(), chinese));
    if (state.orderUncertain)
        parts.push_back(
            Say({"*：基态与该同核异能态孰低尚不确定",
                 "*: which of the ground state and this isomer lies lower is uncertain"},
                chinese));
    if (KindOfState(stateRow) == StateKind::Resonance)
        parts.push_back(
            Say({"NUBASE的r：共振态，不是同核异能态", "NUBASE's r: a resonance, not an isomer"},
                chinese));
    if (state.orderReversed)
        parts.push_back(
            Say({"&：能级次序与核结构数据（ENSDF）相反",
                 "&: the order is reversed from that of the nuclear-structure files (ENSDF)"},
                chinese));
    if (state.excitation.estimated)
        parts.push_back(Say({"#：由系统学估计", "#: estimated from systematics"}, chinese));
    return JoinedNotes(parts, chinese);
}

// The decay modes are parsed once and serve both the abundance row and the decay-mode legend.
SheetSection IdentitySection(std::size_t stateRow, bool chinese, bool chineseNameDrawable) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    SheetSection section{"DataIdentity", Say({"核素", "Nuclide"}, chinese), {}};
    section.rows.push_back({"DataName", Say({"名称", "Name"}, chinese),
                            NamesText(stateRow, chinese, chineseNameDrawable, " · ", true), ""});
    section.rows.push_back({"DataNumbers", "Z, N, A",
                            std::to_string(nuclide.z) + ", " + std::to_string(nuclide.n) + ", " +
                                std::to_string(nuclide.a),
                            ""});
    // Only isomers get an excitation row. The figure carries " *" and/or " &" and a resonance tag,
    // and ExcitationDescription explains them.
    if (!state.IsGround()) {
        std::string excitation = ExcitationText(state.excitation) + " keV";
        if (state.orderUncertain || state.orderReversed)
            excitation +=
                std::string(state.orderUncertain ? " *" : "") + (state.orderReversed ? " &" : "");
        if (KindOfState(stateRow) == StateKind::Resonance)
            excitation += Say({"（共振态）", " (resonance)"}, chinese);
        section.rows.push_back({"DataExcitation", Say({"激发能", "Excitation energy"}, chinese),
                                excitation, ExcitationDescription(stateRow, chinese)});
    }
    // An empty spin and parity shows as a dash.
    section.rows.push_back({"DataSpinParity", Say({"自旋宇称", "Spin and parity"}, chinese),
                            state.SpinParity().empty() ? "—" : std::string(state.SpinParity()),
                            SpinParityDescription(state.SpinParity(), chinese)});
    section.rows.push_back({"DataHalfLife", Say({"半衰期", "Half-life"}, chinese),
                            HalfLifeText(stateRow, chinese), ""});
    const std::vector<DecayMode> modes = ParseDecayModes(state.Decays());
    section.rows.push_back({"DataAbundance", Say({"天然丰度", "Natural abundance"}, chinese),
                            AbundanceText(modes), ""});
    const std::string decays = DecayModesText(stateRow, chinese);
    section.rows.push_back({"DataDecays", Say({"衰变方式", "Decay modes"}, chinese),
                            decays.empty() ? "—" : decays, DecayModesLegend(modes, chinese)});
    return section;
}

SheetSection MassSection(std::size_t stateRow, bool chinese) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    SheetSection section{"DataMassSection", Say({"质量", "Mass"}, chinese), {}};
    const ExactFigure kg = StateMassKg(stateRow);
    section.rows.push_back({"DataMass", Say({"原子质量", "Atomic mass"}, chinese),
                            FigureOfState(stateRow, StateAtomicMass(stateRow), "u"), ""});
    section.rows.push_back(
        {"DataMassKg", Say({"原子质量（千克）", "Atomic mass (kg)"}, chinese),
         ScientificFigure(kg.value, kg.uncertainty, 2, 0, kg.estimated ? "#" : "") + " kg",
         Say({"原子质量 × 1.66053906660(50)×10⁻²⁷ kg（CODATA 2018，评价所用的原子质量单位）。"
              "主窗口的TotalMass沿用本计算器固定的1.66053886E-27 kg，因此自第7位有效数字起不同。",
              "Atomic mass × 1.66053906660(50)×10⁻²⁷ kg (CODATA 2018, the unit the evaluation "
              "uses). The main window's TotalMass keeps the calculator's fixed 1.66053886E-27 kg "
              "and so differs from the 7th significant digit on."},
             chinese)});
    section.rows.push_back({"DataMassExcess", Say({"质量过剩 Δ", "Mass excess Δ"}, chinese),
                            FigureOfState(stateRow, StateMassExcess(stateRow), "keV"), ""});

    // The working substitutes Z and N, e.g. Z = 92, N = 146 gives "B = 92×Δ(¹H) + 146×Δ(n) − Δ". A
    // = 1 gets its own sentence instead.
    const ExactFigure binding = StateBindingEnergy(stateRow);
    const std::string bindingWorking =
        nuclide.a == 1
            ? Say({"单个核子没有结合能：B = 0", "A single nucleon is bound by nothing: B = 0"},
                  chinese)
            : "B = " + std::to_string(nuclide.z) + "×Δ(¹H) + " + std::to_string(nuclide.n) +
                  "×Δ(n) − Δ";
    section.rows.push_back({"DataBinding", Say({"结合能 B", "Binding energy B"}, chinese),
                            FigureText(binding, "keV"), bindingWorking});
    // B/A is the binding figure divided by A through PerNucleon, with its uncertainty carried
    // along.
    section.rows.push_back({"DataBindingPerNucleon",
                            Say({"每核子结合能 B/A", "Binding energy per nucleon B/A"}, chinese),
                            FigureText(PerNucleon(binding, nuclide.a), "keV"), ""});
    return section;
}

// Without byDecays the rows follow the table. With it the table is walked twice, first taking rows
// whose mode the state has, then the others, so each row appears exactly once. A state decaying
// only by "EC" lists the EC and β⁺ rows first, then α, β⁻, 2β⁻, β⁻n, the β⁺p row and 4β⁻.
SheetSection EnergySection(std::size_t stateRow, bool chinese, const char* name, const Words& title,
                           std::span<const EnergyRow> rows, bool byDecays) {
    SheetSection section{name, Say(title, chinese), {}};
    if (!byDecays) {
        for (const EnergyRow& row : rows)
            section.rows.push_back(EnergySheetRow(stateRow, row, chinese));
        return section;
    }
    // The modes the state decays by first, then the others in their order.
    const std::vector<DecayMode> modes = ParseDecayModes(NuclideStates()[stateRow].Decays());
    for (const bool actual : {true, false})
        for (const EnergyRow& row : rows)
            if (DecaysBy(modes, row.decayMode) == actual)
                section.rows.push_back(EnergySheetRow(stateRow, row, chinese));
    return section;
}

} // namespace

std::string NuclideStateName(std::size_t stateRow) {
    // The name box's own row text, so a name copied from here finds the
    // state there.
    return StateEntryText(stateRow, true, true);
}

// A single space separates the names, and the English name is left out.
std::string SheetHeading(std::size_t stateRow, bool chinese, bool chineseNameDrawable) {
    return NamesText(stateRow, chinese, chineseNameDrawable, " ", false);
}

std::string NoNuclideText(bool chinese) {
    return Say({"尚未选择核素。在“名称”框中输入核素（如 U-238、Tc-99m）并从列表中选择一项。",
                "No nuclide chosen yet. Type a nuclide in the Name box (e.g. U-238, Tc-99m) "
                "and choose it from the list."},
               chinese);
}

// The sections are added in a fixed order: identity, mass, separation, decay, reaction. Only the
// decay section reorders its rows by the state's modes.
NuclideSheet BuildNuclideSheet(std::size_t stateRow, bool chinese, bool chineseNameDrawable) {
    NuclideSheet sheet;
    sheet.chinese = chinese;
    sheet.heading = SheetHeading(stateRow, chinese, chineseNameDrawable);
    sheet.sections.push_back(IdentitySection(stateRow, chinese, chineseNameDrawable));
    sheet.sections.push_back(MassSection(stateRow, chinese));
    sheet.sections.push_back(EnergySection(stateRow, chinese, "DataSeparationEnergies",
                                           {"分离能", "Separation energies"}, kSeparationRows,
                                           false));
    sheet.sections.push_back(EnergySection(stateRow, chinese, "DataDecayEnergies",
                                           {"衰变能", "Decay energies"}, kDecayRows, true));
    sheet.sections.push_back(EnergySection(stateRow, chinese, "DataReactionEnergies",
                                           {"反应能", "Reaction energies"}, kReactionRows, false));
    sheet.legend = SheetLegend(chinese);
    sheet.citation = kCitation[chinese ? 0 : 1];
    return sheet;
}

// One "label: value" line for each row of each section, leaving out workings and section titles.
// The legend and citation close the block with no newline after the citation.
std::string NuclideSheetBlock(const NuclideSheet& sheet) {
    const bool chinese = sheet.chinese;
    std::string block = Say({"核素数据：", "Nuclide data: "}, chinese) + sheet.heading + "\n";
    for (const SheetSection& section : sheet.sections)
        for (const SheetRow& row : section.rows)
            block += row.label + Say({"：", ": "}, chinese) + row.value + "\n";
    return block + sheet.legend + "\n" + sheet.citation;
}

} // namespace nuklidor
