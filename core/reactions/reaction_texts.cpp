/*
 * Turns a typed process into the sheet the reaction window shows. LedgerOfText balances the text
 * into a ledger, and a failure keeps only the problem message. Otherwise BuildReactionSheet
 * appends named rows in the order of kReactionRowNames, skipping rows that do not apply, and ends
 * with the working lines from WorkingLines. ReactionSheetBlock flattens a finished sheet into
 * plain text. Each text is chosen in Chinese or English through Say, and the helpers here format
 * figures as exact decimals, concise notation, or scientific notation with superscript exponents,
 * with minus signs turned into U+2212 by WithMinusSign.
 */
#include "reaction_texts.h"

#include "concise_uncertainty.h"
#include "nuclide_data.h"
#include "nuclide_table.h"
#include "reaction_language.h"
#include "reaction_state_names.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace nuklidor {

namespace {

// Every figure of the reaction texts is signed with U+2212, as the
// working's own signs are: one minus sign throughout.
std::string WithMinusSign(std::string figure) {
    // Only a leading hyphen is replaced, so "-12.5" becomes "−12.5". The replacement is three
    // bytes of UTF-8, so the string grows by two.
    if (figure.starts_with('-'))
        figure.replace(0, 1, "−");
    return figure;
}

std::string ExactText(const Decimal& value) {
    return WithMinusSign(DecimalText(value));
}

// Indexed by a digit's value, so kSuperscripts[7] is "⁷".
constexpr std::string_view kSuperscripts[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "2.81812×10⁻¹²", six significant digits, the same in every locale.
std::string Scientific(long double value) {
    // Precision 5 means five digits after the point in scientific form, giving six significant
    // digits. std::to_chars never follows the locale.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                      std::chars_format::scientific, 5);
    if (error != std::errc())
        return "—";
    const std::string text(buffer, end);
    // The exponent follows the 'e' with its own sign and padding: "2.81812e-12" gives mantissa
    // "2.81812" and exponent −12, and stoi reads "+00" as 0.
    const std::size_t e = text.find('e');
    std::string mantissa = WithMinusSign(text.substr(0, e));
    int exponent = std::stoi(text.substr(e + 1));
    // With an exponent of zero the figure is shown without "×10⁰".
    if (exponent == 0)
        return mantissa;
    std::string power = exponent < 0 ? "⁻" : "";
    // Each decimal digit of the exponent's magnitude maps to its superscript, so −12 becomes
    // "⁻¹²".
    for (char digit : std::to_string(std::abs(exponent)))
        power += kSuperscripts[digit - '0'];
    return mantissa + "×10" + power;
}

// A figure in concise notation, '#' after it when from systematics.
std::string Concise(const ExactFigure& figure) {
    return WithMinusSign(ConciseFigure(figure.value, figure.uncertainty)) +
           (figure.estimated ? "#" : "");
}

// A figure and uncertainty in keV and MeV, in concise notation.
std::string KeVAndMeV(const ExactFigure& keV) {
    // Value and uncertainty are shifted together, so the MeV figure keeps the same digits as the
    // keV one, and the systematics flag carries over.
    const ExactFigure meV{Shifted(keV.value, -3), Shifted(keV.uncertainty, -3), keV.estimated};
    return Concise(keV) + " keV = " + Concise(meV) + " MeV";
}

// A binary figure as an exact decimal of its sixteen significant digits,
// written the same in every locale (the C library's printf follows the
// user's decimal comma once the window has set the locale).
Decimal FromReal(long double value) {
    // Precision 15 after the point in scientific form gives the sixteen significant digits, which
    // ParseDecimal then reads back as an exact decimal.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                      std::chars_format::scientific, 15);
    // A failed conversion yields a default Decimal rather than an error.
    if (error != std::errc())
        return {};
    return ParseDecimal(std::string_view(buffer, static_cast<std::size_t>(end - buffer)))
        .value_or(Decimal{});
}

// A figure of the kinematics with the uncertainty Q gives it; with none
// (a typed mass without one), to the eV.
std::string About(long double keV, long double spread) {
    // A nonzero uncertainty leaves the rounding to the concise notation. Only a zero uncertainty
    // rounds the value to the place −3 of the keV, which is thousandths of a keV.
    Decimal value = FromReal(keV);
    const Decimal uncertainty = FromReal(spread);
    if (IsZero(uncertainty))
        value = RoundedToPlace(value, -3);
    // Kinematic figures are never marked as estimates, whatever the ledger's masses were.
    const ExactFigure figure{value, uncertainty, false};
    return "≈ " + KeVAndMeV(figure);
}

// A neutron shows only "n". A term without a light-particle symbol shows its label alone, and any
// other light particle shows its symbol with the label in parentheses.
std::string TermLabel(const LedgerTerm& term) {
    if (term.lightSymbol == "n")
        return "n";
    if (term.lightSymbol.empty())
        return term.label;
    return term.lightSymbol + " (" + term.label + ")";
}

// Which tabulated figure Q is: "Q(α) of ²³⁸U", "−S(n) of ⁵⁷Fe", "2 ×
// Q(α) of ²³⁸U". A working's sum is its energy, so a separation energy is
// the Q of the capture and a process run the other way has minus the
// figure.
std::string TabulatedName(const TabulatedEnergy& t, bool difference, bool chinese) {
    // A reversed process gets a leading minus. A multiple other than ±1 prints its magnitude and "
    // × ", so a reversed double figure reads "−2 × Q(α) of …".
    std::string factor = t.reversed ? "−" : "";
    if (std::llabs(t.multiple) != 1)
        factor += std::to_string(std::llabs(t.multiple)) + " × ";
    const std::string symbol = EnergySymbol(t.kind);
    // The Chinese and English lead differ only for a mass difference; a process is led by "Q = "
    // in both languages.
    const std::string lead = difference ? Say(chinese, "质量差 = ", "mass difference = ") : "Q = ";
    // Chinese puts the state before "的" and the energy symbol after it; English reads symbol, then
    // "of", then state.
    return chinese ? lead + factor + StateSymbolText(t.state) + " 的 " + symbol
                   : lead + factor + symbol + " of " + StateSymbolText(t.state);
}

std::string SourceText(const ReactionLedger& ledger, bool chinese) {
    // There are three cases: an untabulated mass difference, a tabulated figure (shifted for an
    // isomer or taken as is), and an untabulated process.
    const bool difference = ledger.process.form == ProcessForm::MassDifference;
    if (difference && !ledger.tabulated)
        return Say(chinese, "各质量的不确定度按平方和合成（同一核素按净个数只计一次）",
                   "the masses' uncertainties in quadrature (each nuclide once, by its net "
                   "count)");
    if (ledger.tabulated) {
        const std::string name = TabulatedName(*ledger.tabulated, difference, chinese);
        if (ledger.tabulated->shiftedIsomer)
            return chinese ? name + "：评估表值加激发能，不确定度按平方和合成"
                           : name + ": the tabulated figure shifted by the excitation energy, "
                                    "uncertainties in quadrature";
        return chinese ? name + "：评估本身的值与不确定度（含质量间的关联）"
                       : name + ": the evaluation's own figure and uncertainty (with the "
                                "masses' correlations)";
    }
    std::string text =
        Say(chinese, "评估未列出此过程：各质量的不确定度按平方和合成（同一核素按净个数只计一次）",
            "not tabulated by the evaluation: the masses' uncertainties in quadrature (each "
            "nuclide once, by its net count)");
    // The typed-mass remark is added only in the untabulated case; the other branches return
    // before reaching it.
    if (ledger.anyTypedMass)
        text += Say(chinese, "；含用户输入的质量过剩", "; with the mass excess you typed");
    return text;
}

std::string BalanceText(const ReactionLedger& ledger, bool chinese) {
    // The sign of the decimal's scaled integer is the sign of Q. Zero falls through to the neutral
    // text, and a negative Q for a decay says the decay cannot happen rather than that it takes in
    // energy.
    if (ledger.q.value.units > 0)
        return Say(chinese, "放能（放热）：释放能量", "exothermic: releases energy");
    if (ledger.q.value.units < 0)
        return ledger.process.form == ProcessForm::Decay
                   ? Say(chinese, "吸能：此衰变不能自发发生",
                         "endothermic: this decay cannot happen")
                   : Say(chinese, "吸能（吸热）：需要输入能量", "endothermic: takes in energy");
    return Say(chinese, "既不放能也不吸能", "neither releases nor takes in energy");
}

// The net charge of the atoms' nuclei, in less out: nonzero where an atom
// sheds or takes up electrons.
long long AtomicChargeChange(const ReactionLedger& ledger) {
    // Each term adds sign × count × Z. With a nucleus of Z 11 in and one of Z 10 out, the sum is
    // 1, and the change is nonzero.
    long long change = 0;
    for (const LedgerTerm& term : ledger.terms)
        change += static_cast<long long>(term.sign) * term.count * term.z;
    return change;
}

// The electron line: a β⁺ daughter sheds an electron beside the positron;
// e⁺ + e⁻ and pair creation have no atom that could.
std::string PositronLine(const ReactionLedger& ledger, bool chinese) {
    // The two-electron rest energy is multiplied by the signed pair count. The line's leading sign
    // comes from that count, and the printed count is its magnitude.
    const Decimal pairs = TableDecimal(kTwoElectronRestEnergy) * ledger.positronPairs;
    std::string line = (ledger.positronPairs > 0 ? "+ " : "− ") +
                       std::to_string(std::abs(ledger.positronPairs)) +
                       " × 2mₑc² = " + ExactText(pairs) + " keV";
    // A nonzero charge change means an atom is left with a spare electron, so the positron wording
    // applies. Zero means the leptons pair up with no atom involved.
    if (AtomicChargeChange(ledger) != 0)
        return line + Say(chinese, "（正电子及子原子多出的电子）",
                          " (the positron and the electron the daughter atom sheds)");
    return line + Say(chinese, "（一对正负电子，没有原子放出电子）",
                      " (an electron–positron pair: no atom sheds an electron)");
}

// An isomeric transition: the ground state's mass excess is on both sides.
std::string CancelledGroundLine(std::size_t isomer, bool chinese) {
    // The isomer is a row of NuclideStates, and its ground state's row is found through
    // GroundStateRow so that both can be named by symbol.
    const NuclideState& state = NuclideStates()[isomer];
    const std::string ground = StateSymbolText(GroundStateRow(state.ground));
    const std::string excitation = Concise(Exact(state.excitation));
    return chinese ? "Δ(" + ground + ") 相消：" + StateSymbolText(isomer) + " 即 " + ground +
                         " 加激发能 " + excitation + " keV，只剩激发能的不确定度"
                   : "Δ(" + ground + ") cancels: " + StateSymbolText(isomer) + " is " + ground +
                         " plus its excitation energy " + excitation +
                         " keV, so only that energy's uncertainty remains";
}

std::string SignedCount(int sign, int count) {
    // Any sign that is not above zero prints as a minus.
    return std::string(sign > 0 ? "+ " : "− ") + std::to_string(count) + " × ";
}

// The lines come in this order: the formula, one line per ledger term, the cancelled ground
// states, at most one electron line, and then the sum.
std::vector<std::string> WorkingLines(const ReactionLedger& ledger, bool chinese) {
    std::vector<std::string> lines;
    const bool difference = ledger.process.form == ProcessForm::MassDifference;
    lines.push_back(difference ? Say(chinese, "质量差 = Σ ±M（原子质量）：",
                                     "mass difference = Σ ±M (atomic masses):")
                               : Say(chinese, "Q = Σ Δ(进) − Σ Δ(出)（原子质量过剩）：",
                                     "Q = Σ Δ(in) − Σ Δ(out) (atomic mass excesses):"));
    for (const LedgerTerm& term : ledger.terms) {
        // Each line reads like "+ 1 × n   Δ = … keV   M = … u". The atomic mass is printed as the
        // ledger already holds it.
        std::string line = SignedCount(term.sign, term.count) + TermLabel(term) +
                           "   Δ = " + Concise(term.massExcess) + " keV   M = " + term.atomicMass +
                           " u";
        if (term.typedByUser)
            line += Say(chinese, "（用户输入）", " (typed by the user)");
        lines.push_back(line);
    }
    for (std::size_t isomer : ledger.isomersOverCancelledGround)
        lines.push_back(CancelledGroundLine(isomer, chinese));
    // The positron-pair line takes the place of the note about electrons carried by atomic masses;
    // the two never both appear.
    if (ledger.positronPairs != 0) {
        lines.push_back(PositronLine(ledger, chinese));
    } else if (ledger.hasLeptons) {
        lines.push_back(Say(chinese, "电子：已含在原子质量中（每个原子 Z 个），无需另加",
                            "electrons: carried by the atomic masses (Z in each atom), nothing "
                            "to add"));
    }
    std::string sum = difference ? "= " : "Q = ";
    // The sum is shown first as its exact decimal and then in concise notation with its
    // uncertainty.
    sum += ExactText(ledger.fromMasses.value) + " keV ≈ " + Concise(ledger.fromMasses) + " keV";
    lines.push_back(sum);
    return lines;
}

// Q is the same without it, but the process as written does not happen:
// say which neutrino the lepton number asks for.
std::string LeptonNumberNote(const ReactionLedger& ledger, bool chinese) {
    // A positive gap means the right side is short of lepton number, so a neutrino is named; a
    // negative gap names an antineutrino. Left 0 and right 1 give a gap of −1: one antineutrino
    // missing.
    const int gap = ledger.leptonNumberLeft - ledger.leptonNumberRight;
    const std::string count = std::to_string(std::abs(gap));
    const std::string neutrino(
        LeptonSymbol(gap > 0 ? ParticleKind::Neutrino : ParticleKind::Antineutrino));
    // The counts come from std::to_string with a hyphen and are given the U+2212 minus.
    const std::string left = WithMinusSign(std::to_string(ledger.leptonNumberLeft));
    const std::string right = WithMinusSign(std::to_string(ledger.leptonNumberRight));
    return chinese
               ? "（轻子数不守恒：左边 " + left + "，右边 " + right + "；右边少 " + count + " 个 " +
                     neutrino + "，Q 不变）"
               : " (lepton number " + left + " on the left, " + right + " on the right: " + count +
                     " " + neutrino + " missing on the right; Q is the same)";
}

// A capture's neutrino leaves the captured electron's binding behind,
// which the atomic masses do not separate; it matters beside a figure
// given to hundredths of a keV.
std::string CaptureBindingNote(bool chinese) {
    return Say(chinese, "，未扣除被俘获电子的结合能（K 壳层：Be 0.11 keV，U 116 keV）",
               ", the captured electron's binding not subtracted (K shell: 0.11 keV in Be, "
               "116 keV in U)");
}

std::string PerKilogramText(const ReactionKinematics& k, bool chinese) {
    // Without any reactant mass there is nothing to divide by, so a dash and the reason stand in
    // for the figure.
    if (k.kilogramsIn <= 0)
        return "—" + Say(chinese, "（没有有静质量的反应物）", " (nothing with rest mass goes in)");
    return Scientific(k.joulesPerKilogram) + " J/kg";
}

} // namespace

std::string ProcessSymbolText(const Process& process) {
    // Joins one side's terms. A count appears only when it is not 1, leptons use their symbol, and
    // a nucleus falls back to its state's symbol when it has no light symbol. An empty side gives
    // "".
    auto side = [](const std::vector<ProcessTerm>& terms, std::string_view joint) {
        std::string text;
        for (const ProcessTerm& term : terms) {
            if (!text.empty())
                text += joint;
            if (term.count != 1)
                text += std::to_string(term.count);
            if (term.kind != ParticleKind::Nucleus)
                text += LeptonSymbol(term.kind);
            else if (term.lightSymbol == "n")
                text += "n";
            else if (!term.lightSymbol.empty())
                text += term.lightSymbol;
            else
                text += StateSymbolText(term.state);
        }
        return text;
    };
    // In a mass difference each right-side term is subtracted, so the text reads "a + b − c − d".
    if (process.form == ProcessForm::MassDifference)
        return side(process.left, " + ") + " − " + side(process.right, " − ");
    return side(process.left, " + ") + " → " + side(process.right, " + ");
}

ReactionSheet BuildReactionSheet(std::string_view typed, bool chinese) {
    ReactionSheet sheet;
    sheet.chinese = chinese;
    // The citation is set before the ledger is read, so even a sheet that fails holds it.
    sheet.citation = Say(
        chinese,
        "质量：AME2020（W. J. Huang 等，Chinese Physics C 45, 030002 (2021)；M. Wang 等，030003 "
        "(2021)）；同质异能态：NUBASE2020（F. G. Kondev 等，030001 (2021)）",
        "Masses: AME2020 (W. J. Huang et al., Chinese Physics C 45, 030002 (2021); M. Wang et al., "
        "030003 (2021)); isomers: NUBASE2020 (F. G. Kondev et al., 030001 (2021))");
    const LedgerResult result = LedgerOfText(typed);
    // On failure, balanced stays false and rows and working stay empty.
    if (!result.ledger) {
        sheet.message = ProblemText(result.report, chinese);
        return sheet;
    }
    const ReactionLedger& ledger = *result.ledger;
    sheet.balanced = true;
    // Rows are appended in call order, and the calls below follow the order of kReactionRowNames.
    auto add = [&](const char* name, std::string label, std::string value) {
        sheet.rows.push_back({name, std::move(label), std::move(value)});
    };
    std::string process = ProcessSymbolText(ledger.process);
    if (ledger.process.productInferred)
        process += Say(chinese, "（产物由守恒定出）", " (product from conservation)");
    if (ledger.leptonNumberLeft != ledger.leptonNumberRight)
        process += LeptonNumberNote(ledger, chinese);
    add("ReactionProcess", Say(chinese, "过程", "Process"), process);
    const bool difference = ledger.process.form == ProcessForm::MassDifference;
    add("ReactionQ", difference ? Say(chinese, "质量差", "Mass difference") : "Q",
        KeVAndMeV(ledger.q));
    // A mass difference is no process, so it gets no energy-balance row and no kinematics.
    if (!difference)
        add("ReactionBalance", Say(chinese, "能量", "Energy"), BalanceText(ledger, chinese));
    add("ReactionUncertainty", Say(chinese, "不确定度", "Uncertainty"),
        SourceText(ledger, chinese));
    if (ledger.tabulated) {
        std::string fromMasses = KeVAndMeV(ledger.fromMasses);
        // The gap is the from-masses figure less the table's. A zero scaled integer means the two
        // agree exactly; otherwise the signed gap is shown, such as −0.01 keV.
        const Decimal gap = ledger.fromMasses.value - ledger.q.value;
        fromMasses += gap.units == 0
                          ? Say(chinese, "，与表值相同", ", the same as the table's")
                          : (chinese ? "，与表值相差 " + ExactText(gap) + " keV（表中质量的舍入）"
                                     : ", differs from the table's by " + ExactText(gap) +
                                           " keV (the rounding of the tabulated masses)");
        add("ReactionFromMasses", Say(chinese, "由质量过剩", "From the mass excesses"), fromMasses);
    }
    if (!difference) {
        const ReactionKinematics k = KinematicsOf(ledger);
        // The threshold row appears only when the kinematics give a threshold.
        if (k.threshold)
            add("ReactionThreshold",
                chinese ? "阈能（" + k.projectile + " 打静止的 " + k.target + "）"
                        : "Threshold (" + k.projectile + " on " + k.target + " at rest)",
                About(*k.threshold, k.thresholdUncertainty) +
                    Say(chinese, "，相对论运动学，用原子核质量（原子质量减 Z mₑ）",
                        ", relativistic, with nuclear masses (atomic less Z mₑ)"));
        static constexpr const char* kShareNames[] = {"ReactionKineticFirst",
                                                      "ReactionKineticSecond"};
        // At most two kinetic shares are shown, each under its own row name; any further shares
        // are dropped.
        for (std::size_t i = 0; i < k.shares.size() && i < 2; ++i)
            add(kShareNames[i],
                chinese ? k.shares[i].label + " 的动能" : "Kinetic energy of " + k.shares[i].label,
                About(k.shares[i].keV, k.shares[i].uncertainty) +
                    Say(chinese, "，母核静止，相对论运动学", ", parent at rest, relativistic") +
                    (k.capture && k.shares[i].label == LeptonSymbol(ParticleKind::Neutrino)
                         ? CaptureBindingNote(chinese)
                         : ""));
        add("ReactionJoules", Say(chinese, "每次过程", "Per process"), Scientific(k.joules) + " J");
        add("ReactionPerKilogram", Say(chinese, "每千克反应物", "Per kilogram going in"),
            PerKilogramText(k, chinese));
        add("ReactionPerMole", Say(chinese, "每摩尔过程", "Per mole of processes"),
            Scientific(k.joulesPerMole) + " J/mol");
    }
    add("ReactionMasses", Say(chinese, "质量", "Masses"),
        Say(chinese, "用原子质量（AME2020 质量过剩）；电子的结合能不单独计",
            "atomic masses (AME2020 mass excesses) are used; the electrons' binding is not "
            "separated"));
    // The working is kept apart from the rows, and ReactionSheetBlock prints it after them.
    sheet.working = WorkingLines(ledger, chinese);
    return sheet;
}

std::string ReactionSheetBlock(const ReactionSheet& sheet) {
    std::string block;
    // An unbalanced sheet prints only its message, without the citation.
    if (!sheet.balanced)
        return sheet.message;
    // Chinese uses a full-width colon with no space after it.
    const std::string_view colon = sheet.chinese ? "：" : ": ";
    for (const ReactionRow& row : sheet.rows)
        block += row.label + std::string(colon) + row.value + "\n";
    for (const std::string& line : sheet.working)
        block += line + "\n";
    // The citation is the last line and has no newline after it.
    return block + sheet.citation;
}

} // namespace nuklidor
