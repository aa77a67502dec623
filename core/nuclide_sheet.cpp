/*
 * Builds the data sheet of one state in Chinese or English and flattens it to plain text.
 * BuildNuclideSheet fills four sections in a fixed order (identity, mass, separation energies,
 * decay energies), each a list of SheetRows with an identifier, a label, a value and an optional
 * working. Figures come from NuclideStates(), Nuclides(), NuclideEnergyRows() and EnergyOfState.
 * An isomer's mass figures are its ground state's raised by the excitation energy, with
 * uncertainties added in quadrature, and '#' marks a figure that rests on an estimate.
 */
#include "nuclide_sheet.h"

#include "concise_uncertainty.h"
#include "decay_modes.h"
#include "decimal_text.h"
#include "extended_real.h"
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lifetimes.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "physics.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace nuklidor {

namespace {

struct Words {
    const char* chinese;
    const char* english;
};

std::string Say(const Words& words, bool chinese) {
    return chinese ? words.chinese : words.english;
}

// Only "us" is rewritten, to "μs"; every other unit is shown as the table writes it.
std::string UnitText(std::string_view unit) {
    return unit == "us" ? "μs" : std::string(unit);
}

// True only for a non-empty run of digits and dots; any other uncertainty text fails this test,
// and HalfLifeText then shows it in parentheses as written.
bool IsPlainNumber(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}

// Counts digits from the first nonzero one, ignoring the dot: "0.00250" gives 3 (2, 5 and 0). A
// text with no nonzero digit counts as 1, so Scientific still prints at least one digit.
int SignificantDigits(std::string_view text) {
    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        leading = leading && c == '0';
        digits += leading ? 0 : 1;
    }
    return digits > 0 ? digits : 1;
}

// Superscript digits, with a superscript minus for negatives: -12 gives "⁻¹²".
std::string SuperscriptNumber(int number) {
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = number < 0 ? "⁻" : "";
    for (char c : std::to_string(number < 0 ? -number : number))
        text += kDigits[c - '0'];
    return text;
}

// value(uncertainty)×10ⁿ, or value×10ⁿ to `digits` significant digits.
std::string Scientific(long double value, long double uncertainty, int digits) {
    // Zero, negative and NaN values skip the logarithm and print as plain fixed text.
    if (!(value > 0))
        return FixedText(value, 0);
    // Splits the value into mantissa and power of ten: 150 with 2 digits gives exponent 2, scale
    // 100 and mantissa FixedText(1.5, 1) = "1.5", shown as "1.5×10²". With an uncertainty, both
    // are scaled alike and ConciseDecimal sets the digits.
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    const long double scale = std::pow(10.0L, exponent);
    const std::string mantissa =
        uncertainty > 0
            ? ConciseDecimal(FixedText(value / scale, 15), FixedText(uncertainty / scale, 15))
            : FixedText(value / scale, digits - 1);
    return exponent == 0 ? mantissa : mantissa + "×10" + SuperscriptNumber(exponent);
}

const char* kCitation[2] = {"评价数据：AME2020（Chinese Physics C 45, 030002 与 030003, 2021）；"
                            "NUBASE2020（Chinese Physics C 45, 030001, 2021）",
                            "Evaluations: AME2020 (Chinese Physics C 45, 030002 and 030003, 2021); "
                            "NUBASE2020 (Chinese Physics C 45, 030001, 2021)"};

std::string Figure(std::string_view value, std::string_view uncertainty, bool estimated,
                   const char* unit) {
    return ConciseDecimal(value, uncertainty) + (estimated ? "#" : "") + " " + unit;
}

// The first term gets only a minus sign, if it has one, and later terms get a spaced operator; a
// count above 1 becomes a factor such as "2×".
std::string SignedTerm(const WorkingTerm& term, bool first) {
    std::string text = first ? (term.sign < 0 ? "−" : "") : (term.sign < 0 ? " − " : " + ");
    if (term.count > 1)
        text += std::to_string(term.count) + "×";
    return text;
}

// Builds the symbolic line and the numeric line in step from the same terms. For +Δ(A) and −2×Δ(B)
// the result reads "S = Δ(A) − 2×Δ(B) = (a) − 2×(b) = sum keV", where sum is workingSum printed
// exactly.
std::string WorkingText(const StateEnergy& energy) {
    std::string names = EnergySymbol(energy.kind) + " = ";
    std::string figures;
    for (std::size_t i = 0; i < energy.working.size(); ++i) {
        const WorkingTerm& term = energy.working[i];
        names += SignedTerm(term, i == 0) + "Δ(" + term.label + ")";
        figures += SignedTerm(term, i == 0) + "(" +
                   ConciseDecimal(term.massExcess.Value(), term.massExcess.Uncertainty()) +
                   (term.massExcess.estimated ? "#" : "") + ")";
    }
    if (energy.subtractsElectrons) {
        names += " − 2mₑc²";
        figures += " − " + std::string(kTwoElectronRestEnergy);
    }
    return names + " = " + figures + " = " + DecimalText(energy.workingSum) + " keV";
}

// A missing energy shows a dash and its reason in place of a figure; the English NoPartner text
// says "no partner" when the partner's name is empty.
std::string EnergyValueText(const StateEnergy& energy, bool isomer, bool chinese) {
    switch (energy.missing) {
    case Missing::NoPartner:
        return chinese ? "—（评价中没有" + energy.partner + "）"
                       : "— (" +
                             (energy.partner.empty() ? std::string("no partner")
                                                     : energy.partner + " is not") +
                             " in the evaluation)";
    case Missing::PartnerUnbound:
        return chinese ? "—（" + energy.partner + "粒子不稳定）"
                       : "— (" + energy.partner + " is particle-unbound)";
    case Missing::None:
        break;
    }
    std::string text = Figure(energy.value, energy.uncertainty, energy.estimated, "keV");
    // An untabulated figure is labelled by how it was formed: from the ground state's value for an
    // isomer, otherwise from the mass excesses.
    if (!energy.tabulated)
        text += isomer ? Say({"（基态值加激发能，不确定度按平方和合成）",
                              " (ground state's plus the excitation energy, in quadrature)"},
                             chinese)
                       : Say({"（由质量过剩得出，不确定度按平方和合成）",
                              " (from the mass excesses, in quadrature)"},
                             chinese);
    return text;
}

struct EnergyRow {
    EnergyKind kind;
    const char* name;
    // Null for separation energies; for a decay, the mode code that DecaysBy compares with the
    // state's decay modes.
    const char* decayMode; // the mode of NUBASE's field it belongs to
};
constexpr EnergyRow kSeparationRows[] = {
    {EnergyKind::NeutronSeparation, "DataSn", nullptr},
    {EnergyKind::ProtonSeparation, "DataSp", nullptr},
    {EnergyKind::TwoNeutronSeparation, "DataS2n", nullptr},
    {EnergyKind::TwoProtonSeparation, "DataS2p", nullptr},
    {EnergyKind::AlphaSeparation, "DataSAlpha", nullptr},
};
constexpr EnergyRow kDecayRows[] = {
    {EnergyKind::AlphaDecay, "DataQAlpha", "A"},
    {EnergyKind::BetaMinusDecay, "DataQBetaMinus", "B-"},
    {EnergyKind::ElectronCapture, "DataQEC", "EC"},
    {EnergyKind::BetaPlusDecay, "DataQBetaPlus", "B+"},
    {EnergyKind::DoubleBetaMinusDecay, "DataQDoubleBetaMinus", "2B-"},
    {EnergyKind::BetaDelayedNeutron, "DataQBetaMinusN", "B-n"},
};

// The working column is filled only when the energy can be given.
SheetRow EnergySheetRow(std::size_t stateRow, const EnergyRow& row, bool chinese) {
    const StateEnergy energy = EnergyOfState(stateRow, row.kind);
    const bool isomer = !NuclideStates()[stateRow].IsGround();
    return {row.name, EnergySymbol(row.kind), EnergyValueText(energy, isomer, chinese),
            energy.missing == Missing::None ? WorkingText(energy) : ""};
}

// Called only with the modes of kDecayRows, all non-null. Because of the EC and β⁺ pairing, a
// state listed only as "B+" puts both Q(EC) and Q(β⁺) first.
bool DecaysBy(const std::vector<DecayMode>& modes, const char* mode) {
    for (const DecayMode& m : modes) {
        // EC and β⁺ are one branch in the file as often as two ("B+" often
        // stands for both).
        const bool capture = (m.mode == "EC" || m.mode == "B+") &&
                             (std::string_view(mode) == "EC" || std::string_view(mode) == "B+");
        if (m.mode == mode || capture)
            return true;
    }
    return false;
}

SheetSection IdentitySection(std::size_t stateRow, bool chinese) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    const ElementNames& element = kElements[nuclide.z];
    // An isomer's letter follows the mass number in every form of the name, as in "Tc-99m"; a zero
    // label adds nothing.
    const std::string suffix = state.label ? std::string(1, state.label) : "";
    const std::string a = std::to_string(nuclide.a) + suffix;
    SheetSection section{"DataIdentity", Say({"核素", "Nuclide"}, chinese), {}};
    section.rows.push_back({"DataName", Say({"名称", "Name"}, chinese),
                            std::string(element.chinese) + "-" + a + " · " +
                                std::string(element.english) + "-" + a + " · " +
                                std::string(element.symbol) + "-" + a,
                            ""});
    section.rows.push_back({"DataNumbers", "Z, N, A",
                            std::to_string(nuclide.z) + ", " + std::to_string(nuclide.n) + ", " +
                                std::to_string(nuclide.a),
                            ""});
    if (!state.IsGround())
        section.rows.push_back({"DataExcitation", Say({"激发能", "Excitation energy"}, chinese),
                                Figure(state.excitation.Value(), state.excitation.Uncertainty(),
                                       state.excitation.estimated, "keV"),
                                ""});
    section.rows.push_back({"DataSpinParity", Say({"自旋宇称", "Spin and parity"}, chinese),
                            state.SpinParity().empty() ? "—" : std::string(state.SpinParity()),
                            ""});
    section.rows.push_back({"DataHalfLife", Say({"半衰期", "Half-life"}, chinese),
                            HalfLifeText(stateRow, chinese), ""});
    // The natural abundance comes from the "IS" entries of the decay field, and the last one wins.
    // An uncertainty containing a sign is dropped and only the intensity is shown; otherwise it
    // goes in parentheses, as in "99.27(1) %".
    std::string abundance = "—";
    for (const DecayMode& mode : ParseDecayModes(state.Decays()))
        if (mode.mode == "IS")
            abundance = (mode.uncertainty.empty() ||
                                 mode.uncertainty.find_first_of("+-") != std::string::npos
                             ? mode.intensity
                             : mode.intensity + "(" + mode.uncertainty + ")") +
                        " %";
    section.rows.push_back(
        {"DataAbundance", Say({"天然丰度", "Natural abundance"}, chinese), abundance, ""});
    const std::string decays = DecayModesText(stateRow);
    section.rows.push_back({"DataDecays", Say({"衰变方式", "Decay modes"}, chinese),
                            decays.empty() ? "—" : decays, ""});
    return section;
}

SheetSection MassSection(std::size_t stateRow, bool chinese) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    const TabulatedFigure& groundExcess = NuclideEnergyRows()[state.ground].massExcess;
    SheetSection section{"DataMassSection", Say({"质量", "Mass"}, chinese), {}};
    const std::string mark = nuclide.estimated ? "#" : "";

    std::string massText, excessText;
    Decimal excess = ParseDecimal(groundExcess.Value());
    long double excessUncertainty = DecimalValue(ParseDecimal(groundExcess.Uncertainty()));
    const Extended massU = StateMassInU(stateRow);
    if (state.IsGround()) {
        // The mass uncertainty is tabulated in micro-u; adding 6 to its decimals moves the point
        // six places, so it reads in u.
        const Decimal microU = ParseDecimal(nuclide.Uncertainty());
        massText =
            ConciseDecimal(nuclide.Mass(), DecimalText({microU.units, microU.decimals + 6})) +
            mark + " u";
        excessText =
            Figure(groundExcess.Value(), groundExcess.Uncertainty(), groundExcess.estimated, "keV");
    } else {
        // An isomer's mass excess is the ground state's plus the excitation energy, summed exactly
        // as decimals. The uncertainties combine in quadrature, and the mass uncertainty joins the
        // ground mass's (micro-u times 1e-6) with the excitation's converted to u.
        const Decimal excitation = ParseDecimal(state.excitation.Value());
        const long double excitationUncertainty =
            DecimalValue(ParseDecimal(state.excitation.Uncertainty()));
        excess = excess + excitation;
        excessUncertainty = std::hypot(excessUncertainty, excitationUncertainty);
        const long double massUncertainty =
            std::hypot(DecimalValue(ParseDecimal(nuclide.Uncertainty())) * 1e-6L,
                       excitationUncertainty / kAtomicMassUnitKeV);
        // The isomer's figures get '#' if either the nuclide or its excitation energy is
        // estimated.
        const std::string isomerMark = mark.empty() && state.excitation.estimated ? "#" : mark;
        massText = ConciseDecimal(FixedText(massU, 13), FixedText(massUncertainty, 13)) +
                   isomerMark + " u";
        excessText = ConciseDecimal(DecimalText(excess), FixedText(excessUncertainty, 6)) +
                     isomerMark + " keV";
    }
    char kg[40];
    // The mass in kg is AtomMassUnit times the mass in u, rounded to double and printed with ten
    // significant digits.
    std::snprintf(kg, sizeof kg, "%.9e", RoundToDouble(Extended{AtomMassUnit} * massU));
    section.rows.push_back({"DataMass", Say({"原子质量", "Atomic mass"}, chinese), massText, ""});
    section.rows.push_back({"DataMassKg", Say({"原子质量（千克）", "Atomic mass (kg)"}, chinese),
                            std::string(kg) + " kg", ""});
    section.rows.push_back(
        {"DataMassExcess", Say({"质量过剩 Δ", "Mass excess Δ"}, chinese), excessText, ""});

    // B = Z Δ(¹H) + N Δ(n) − Δ, from the masses.
    const TabulatedFigure& hydrogen = NuclideEnergyRows()[*FindNuclideRow(1, 1)].massExcess;
    // FindNuclideRow's results are used directly, so ¹H and the neutron must both be rows of
    // Nuclides().
    const TabulatedFigure& neutron = NuclideEnergyRows()[*FindNuclideRow(0, 1)].massExcess;
    // Summed exactly in decimal with the state's own excess, so an isomer's B is lower than its
    // ground state's by the excitation energy.
    const Decimal binding = ParseDecimal(hydrogen.Value()) * nuclide.z +
                            ParseDecimal(neutron.Value()) * nuclide.n - excess;
    // Z copies of Δ(¹H) are one figure counted Z times, so its uncertainty scales by Z rather than
    // by √Z; the same holds for the neutron, and the three terms then add in quadrature.
    const long double bindingUncertainty =
        std::sqrt(excessUncertainty * excessUncertainty +
                  std::pow(DecimalValue(ParseDecimal(hydrogen.Uncertainty())) * nuclide.z, 2) +
                  std::pow(DecimalValue(ParseDecimal(neutron.Uncertainty())) * nuclide.n, 2));
    const bool estimated = nuclide.estimated || state.excitation.estimated;
    section.rows.push_back({"DataBinding", Say({"结合能 B", "Binding energy B"}, chinese),
                            ConciseDecimal(DecimalText(binding), FixedText(bindingUncertainty, 6)) +
                                (estimated ? "#" : "") + " keV",
                            "B = " + std::to_string(nuclide.z) + "×Δ(¹H) + " +
                                std::to_string(nuclide.n) + "×Δ(n) − Δ"});
    // Value and uncertainty are divided by A and written to eight decimals before ConciseDecimal
    // rounds them.
    section.rows.push_back({"DataBindingPerNucleon",
                            Say({"每核子结合能 B/A", "Binding energy per nucleon B/A"}, chinese),
                            ConciseDecimal(FixedText(DecimalValue(binding) / nuclide.a, 8),
                                           FixedText(bindingUncertainty / nuclide.a, 8)) +
                                (estimated ? "#" : "") + " keV",
                            ""});
    return section;
}

SheetSection EnergySection(std::size_t stateRow, bool chinese, bool separation) {
    SheetSection section{separation ? "DataSeparationEnergies" : "DataDecayEnergies",
                         separation ? Say({"分离能", "Separation energies"}, chinese)
                                    : Say({"衰变能", "Decay energies"}, chinese),
                         {}};
    if (separation) {
        for (const EnergyRow& row : kSeparationRows)
            section.rows.push_back(EnergySheetRow(stateRow, row, chinese));
        return section;
    }
    // The modes the state decays by first, then the others in their order.
    const std::vector<DecayMode> modes = ParseDecayModes(NuclideStates()[stateRow].Decays());
    // Two passes over kDecayRows, first the rows DecaysBy matches and then the rest, list each row
    // once: a state decaying by α and β⁻ shows Q(α) and Q(β⁻), then Q(EC) and the others.
    for (const bool actual : {true, false})
        for (const EnergyRow& row : kDecayRows)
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

// Special words are handled first. After that, an optional relation prefix and a trailing '#' are
// stripped, the value is shown with its unit, and for units other than seconds it is also shown in
// seconds in scientific form.
std::string HalfLifeText(std::size_t stateRow, bool chinese) {
    const NuclideState& state = NuclideStates()[stateRow];
    const std::string_view value = state.HalfLife();
    const std::string_view uncertainty = state.HalfLifeUncertainty();
    // A stable state keeps its uncertainty field in parentheses after the word.
    const std::string bound = uncertainty.empty() ? "" : " (" + std::string(uncertainty) + ")";
    if (value == "stbl")
        return Say({"稳定", "stable"}, chinese) + bound;
    if (value == "p-unst")
        return Say({"粒子不稳定", "particle-unbound"}, chinese);
    if (value.empty())
        return Say({"未知", "not known"}, chinese);

    std::string_view number = value;
    std::string prefix;
    // '~' is shown as '≈', while '>' and '<' are kept as they are; the prefix is repeated before
    // the seconds figure.
    if (number.starts_with('>') || number.starts_with('<') || number.starts_with('~')) {
        prefix = number.front() == '~' ? "≈" : std::string(1, number.front());
        number.remove_prefix(1);
    }
    const bool estimated = number.ends_with('#');
    if (estimated)
        number.remove_suffix(1);
    const bool measuredUncertainty = IsPlainNumber(uncertainty);
    const std::string mark = estimated ? "#" : "";
    std::string text =
        prefix + (measuredUncertainty ? ConciseDecimal(number, uncertainty) : std::string(number)) +
        mark + " " + UnitText(state.HalfLifeUnit());
    // An uncertainty that is not a plain number is shown as written, after the unit.
    if (!measuredUncertainty && !uncertainty.empty())
        text += " (" + std::string(uncertainty) + ")";
    const long double seconds = TimeUnitSeconds(state.HalfLifeUnit());
    // Without a measured uncertainty, the significant digits of the table's value set the width of
    // the seconds figure.
    if (state.HalfLifeUnit() != "s") {
        const long double inSeconds = DecimalValue(ParseDecimal(number)) * seconds;
        const long double uncertaintyInSeconds =
            measuredUncertainty ? DecimalValue(ParseDecimal(uncertainty)) * seconds : 0;
        text += " = " + prefix +
                Scientific(inSeconds, uncertaintyInSeconds, SignificantDigits(number)) + mark +
                " s";
    }
    return text;
}

std::string DecayModesText(std::size_t stateRow) {
    std::string text;
    // IS entries are skipped here because they are the natural abundance, which has its own row.
    for (const DecayMode& mode : ParseDecayModes(NuclideStates()[stateRow].Decays())) {
        if (mode.mode == "IS")
            continue;
        if (!text.empty())
            text += "; ";
        text += DecayModeSymbol(mode.mode);
        // A mode with relation '?' shows only its symbol and a question mark, with no intensity.
        if (mode.relation == '?') {
            text += " ?";
            continue;
        }
        std::string intensity = mode.intensity;
        if (!mode.uncertainty.empty()) {
            // The uncertainty goes before any exponent: "1.2e-3" with "4" becomes "1.2(4)e-3".
            const std::size_t exponent = intensity.find('e');
            intensity.insert(exponent == std::string::npos ? intensity.size() : exponent,
                             "(" + mode.uncertainty + ")");
        }
        const char* relation = mode.relation == '~'   ? " ≈"
                               : mode.relation == '<' ? " <"
                               : mode.relation == '>' ? " >"
                                                      : " ";
        text += relation + intensity + (mode.estimated ? "#" : "") + "%";
    }
    return text;
}

std::string NoNuclideText(bool chinese) {
    return Say({"尚未选择核素。在“名称”框中输入核素（如 U-238、Tc-99m）并从列表中选择一项。",
                "No nuclide chosen yet. Type a nuclide in the Name box (e.g. U-238, Tc-99m) "
                "and choose it from the list."},
               chinese);
}

// The heading is the name box's own row text, and the citation is picked by language, index 0 for
// Chinese.
NuclideSheet BuildNuclideSheet(std::size_t stateRow, bool chinese) {
    NuclideSheet sheet;
    sheet.chinese = chinese;
    sheet.heading = NuclideStateName(stateRow);
    sheet.sections.push_back(IdentitySection(stateRow, chinese));
    sheet.sections.push_back(MassSection(stateRow, chinese));
    sheet.sections.push_back(EnergySection(stateRow, chinese, true));
    sheet.sections.push_back(EnergySection(stateRow, chinese, false));
    sheet.citation = kCitation[chinese ? 0 : 1];
    return sheet;
}

// Each row becomes a "label: value" line; section titles and working columns are left out, and the
// citation ends the block with no newline after it.
std::string NuclideSheetBlock(const NuclideSheet& sheet) {
    const bool chinese = sheet.chinese;
    std::string block = Say({"核素数据：", "Nuclide data: "}, chinese) + sheet.heading + "\n";
    for (const SheetSection& section : sheet.sections)
        for (const SheetRow& row : section.rows)
            block += row.label + Say({"：", ": "}, chinese) + row.value + "\n";
    return block + sheet.citation;
}

} // namespace nuklidor
