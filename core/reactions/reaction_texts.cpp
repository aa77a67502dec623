#include "reaction_texts.h"

#include "concise_uncertainty.h"
#include "nuclide_data.h"
#include "nuclide_isomers.h"
#include "nuclide_table.h"

#include <charconv>
#include <cmath>

namespace nuklidor {

namespace {

// A text in the interface's language.
std::string Say(bool chinese, std::string_view zh, std::string_view en) {
    return std::string(chinese ? zh : en);
}

constexpr std::string_view kSuperscripts[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "2.81812×10⁻¹²", six significant digits, the same in every locale.
std::string Scientific(long double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                      std::chars_format::scientific, 5);
    if (error != std::errc())
        return "—";
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    int exponent = std::stoi(text.substr(e + 1));
    if (exponent == 0)
        return mantissa;
    std::string power = exponent < 0 ? "⁻" : "";
    for (char digit : std::to_string(std::abs(exponent)))
        power += kSuperscripts[digit - '0'];
    return mantissa + "×10" + power;
}

// A figure in concise notation, '#' after it when from systematics.
std::string Concise(const ExactFigure& figure) {
    return ConciseFigure(figure.value, figure.uncertainty) + (figure.estimated ? "#" : "");
}

// A figure and uncertainty in keV and MeV, in concise notation.
std::string KeVAndMeV(const ExactFigure& keV) {
    const ExactFigure meV{Shifted(keV.value, -3), Shifted(keV.uncertainty, -3), keV.estimated};
    return Concise(keV) + " keV = " + Concise(meV) + " MeV";
}

// A binary figure as an exact decimal of its sixteen significant digits,
// written the same in every locale (the C library's printf follows the
// user's decimal comma once the window has set the locale).
Decimal FromReal(long double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                      std::chars_format::scientific, 15);
    if (error != std::errc())
        return {};
    return ParseDecimal(std::string_view(buffer, static_cast<std::size_t>(end - buffer)))
        .value_or(Decimal{});
}

// A figure of the kinematics with the uncertainty Q gives it; with none
// (a typed mass without one), to the eV.
std::string About(long double keV, long double spread) {
    Decimal value = FromReal(keV);
    const Decimal uncertainty = FromReal(spread);
    if (IsZero(uncertainty))
        value = RoundedToPlace(value, -3);
    const ExactFigure figure{value, uncertainty, false};
    return "≈ " + KeVAndMeV(figure);
}

std::string TermLabel(const LedgerTerm& term) {
    if (term.lightSymbol == "n")
        return "n";
    if (term.lightSymbol.empty())
        return term.label;
    return term.lightSymbol + " (" + term.label + ")";
}

std::string StateLabel(std::size_t stateRow) {
    return StateSymbolText(stateRow);
}

// Which tabulated figure Q is: "Q(α) of ²³⁸U", "−S(n) of ⁵⁷Fe". A
// working's sum is its energy, so a separation energy is the Q of the
// capture and a process run the other way has minus the figure.
std::string TabulatedName(const TabulatedEnergy& t, bool chinese) {
    const std::string sign = t.reversed ? "−" : "";
    const std::string symbol = EnergySymbol(t.kind);
    return chinese ? "Q = " + sign + StateLabel(t.state) + " 的 " + symbol
                   : "Q = " + sign + symbol + " of " + StateLabel(t.state);
}

std::string SourceText(const ReactionLedger& ledger, bool chinese) {
    if (ledger.process.form == ProcessForm::MassDifference)
        return Say(chinese, "各质量的不确定度按平方和合成（同一核素按净个数只计一次）",
                   "the masses' uncertainties in quadrature (each nuclide once, by its net "
                   "count)");
    if (ledger.tabulated) {
        const std::string name = TabulatedName(*ledger.tabulated, chinese);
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
    if (ledger.anyTypedMass)
        text += Say(chinese, "；含用户输入的质量过剩", "; with the mass excess you typed");
    return text;
}

std::string BalanceText(const ReactionLedger& ledger, bool chinese) {
    if (ledger.q.value.units > 0)
        return Say(chinese, "放能（放热）：释放能量", "exothermic: releases energy");
    if (ledger.q.value.units < 0)
        return ledger.process.form == ProcessForm::Decay
                   ? Say(chinese, "吸能：此衰变不能自发发生",
                         "endothermic: this decay cannot happen")
                   : Say(chinese, "吸能（吸热）：需要输入能量", "endothermic: takes in energy");
    return Say(chinese, "既不放能也不吸能", "neither releases nor takes in energy");
}

std::string SignedCount(int sign, int count) {
    return std::string(sign > 0 ? "+ " : "− ") + std::to_string(count) + " × ";
}

std::vector<std::string> WorkingLines(const ReactionLedger& ledger, bool chinese) {
    std::vector<std::string> lines;
    const bool difference = ledger.process.form == ProcessForm::MassDifference;
    lines.push_back(difference ? Say(chinese, "质量差 = Σ ±M（原子质量）：",
                                     "mass difference = Σ ±M (atomic masses):")
                               : Say(chinese, "Q = Σ Δ(进) − Σ Δ(出)（原子质量过剩）：",
                                     "Q = Σ Δ(in) − Σ Δ(out) (atomic mass excesses):"));
    for (const LedgerTerm& term : ledger.terms) {
        std::string line = SignedCount(term.sign, term.count) + TermLabel(term) +
                           "   Δ = " + Concise(term.massExcess) + " keV   M = " + term.atomicMass +
                           " u";
        if (term.typedByUser)
            line += Say(chinese, "（用户输入）", " (typed by the user)");
        lines.push_back(line);
    }
    if (ledger.positronPairs != 0) {
        const Decimal pairs = TableDecimal(kTwoElectronRestEnergy) * ledger.positronPairs;
        lines.push_back((ledger.positronPairs > 0 ? "+ " : "− ") +
                        std::to_string(std::abs(ledger.positronPairs)) +
                        " × 2mₑc² = " + DecimalText(pairs) + " keV" +
                        Say(chinese, "（正电子及子原子多出的电子）",
                            " (the positron and the electron the daughter atom sheds)"));
    } else if (ledger.hasLeptons) {
        lines.push_back(Say(chinese, "电子：已含在原子质量中（每个原子 Z 个），无需另加",
                            "electrons: carried by the atomic masses (Z in each atom), nothing "
                            "to add"));
    }
    std::string sum = difference ? "= " : "Q = ";
    sum += DecimalText(ledger.fromMasses.value) + " keV ≈ " + Concise(ledger.fromMasses) + " keV";
    lines.push_back(sum);
    return lines;
}

} // namespace

std::string ProcessSymbolText(const Process& process) {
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
                text += StateLabel(term.state);
        }
        return text;
    };
    if (process.form == ProcessForm::MassDifference)
        return side(process.left, " + ") + " − " + side(process.right, " − ");
    return side(process.left, " + ") + " → " + side(process.right, " + ");
}

std::string ProblemText(const ProcessReport& report, bool chinese) {
    const std::string subject = report.subject;
    const std::string left = std::to_string(report.left), right = std::to_string(report.right);
    switch (report.problem) {
    case ProcessProblem::None:
        return {};
    case ProcessProblem::Empty:
        return ReactionHint(chinese);
    case ProcessProblem::TooLong:
        return Say(chinese, "输入太长，不是一个过程", "The text is too long to be a process");
    case ProcessProblem::UnknownName:
        return chinese ? "不认识的核素或粒子：“" + subject + "”"
                       : "Unknown nuclide or particle: “" + subject + "”";
    case ProcessProblem::UnknownMode:
        return subject.empty() ? Say(chinese, "请写出过程，例如 “U-238 α” 或 “d + t → α + n”",
                                     "Write a process, e.g. “U-238 α” or “d + t → α + n”")
                               : (chinese ? "不认识的衰变方式：“" + subject +
                                                "”（可用 α、β⁻、β⁺、ε、IT、2β⁻、β⁻n、n、p）"
                                          : "Unknown decay mode: “" + subject +
                                                "” (α, β⁻, β⁺, ε, IT, 2β⁻, β⁻n, n, p)");
    case ProcessProblem::SeveralArrows:
        return Say(chinese, "一个过程只能有一个箭头", "A process has one arrow");
    case ProcessProblem::EmptySide:
        return Say(chinese, "箭头或加号的一边是空的", "One side of an arrow or a plus is empty");
    case ProcessProblem::BadCount:
        return chinese ? "个数须在 1 到 999 之间：“" + subject + "”"
                       : "A count must be from 1 to 999: “" + subject + "”";
    case ProcessProblem::NotAnIsomer:
        return chinese ? "“" + subject + "”是基态，没有同质异能跃迁"
                       : "“" + subject + "” is a ground state: it has no isomeric transition";
    case ProcessProblem::NoExcitation:
        return chinese ? subject + " 的激发能未知"
                       : "The excitation energy of " + subject + " is not known";
    case ProcessProblem::SeveralProcesses:
        return Say(chinese, "一次只算一个过程", "One process at a time");
    case ProcessProblem::BadMassExcess:
        return chinese
                   ? "质量过剩须写成 keV 数值，如 “−21910(234)”：“" + subject + "”"
                   : "A mass excess is a figure in keV such as “−21910(234)”: “" + subject + "”";
    case ProcessProblem::MassExcessNotInUse:
        return chinese ? subject + " 不在此过程中" : subject + " is not in the process";
    case ProcessProblem::NoProduct:
        return chinese ? "守恒要求的产物（Z = " + left + "，A = " + right + "）不在评估中"
                       : "The product conservation asks for (Z = " + left + ", A = " + right +
                             ") is not in the evaluation";
    case ProcessProblem::MassNumberUnbalanced:
        return chinese ? "质量数不守恒 A：左边 " + left + "，右边 " + right
                       : "A: " + left + " on the left, " + right + " on the right";
    case ProcessProblem::ChargeUnbalanced:
        return chinese ? "电荷不守恒（含轻子）：左边 " + left + "，右边 " + right
                       : "Charge (leptons included): " + left + " on the left, " + right +
                             " on the right";
    case ProcessProblem::LeptonInMassDifference:
        return Say(chinese, "质量差只含核素", "A mass difference holds nuclides only");
    }
    return {};
}

std::string ReactionHint(bool chinese) {
    return Say(chinese,
               "输入一个过程：“d + t → α + n”、“Li-7(p,n)Be-7”、“U-238 α”、“Co-77 − Ni-75 − 2n”",
               "Type a process: “d + t → α + n”, “Li-7(p,n)Be-7”, “U-238 α”, “Co-77 − Ni-75 − 2n”");
}

ReactionSheet BuildReactionSheet(std::string_view typed, bool chinese) {
    ReactionSheet sheet;
    sheet.chinese = chinese;
    sheet.citation = Say(
        chinese,
        "质量：AME2020（W. J. Huang 等，Chinese Physics C 45, 030002 (2021)；M. Wang 等，030003 "
        "(2021)）；同质异能态：NUBASE2020（F. G. Kondev 等，030001 (2021)）",
        "Masses: AME2020 (W. J. Huang et al., Chinese Physics C 45, 030002 (2021); M. Wang et al., "
        "030003 (2021)); isomers: NUBASE2020 (F. G. Kondev et al., 030001 (2021))");
    const LedgerResult result = LedgerOfText(typed);
    if (!result.ledger) {
        sheet.message = ProblemText(result.report, chinese);
        return sheet;
    }
    const ReactionLedger& ledger = *result.ledger;
    sheet.balanced = true;
    auto add = [&](const char* name, std::string label, std::string value) {
        sheet.rows.push_back({name, std::move(label), std::move(value)});
    };
    std::string process = ProcessSymbolText(ledger.process);
    if (ledger.process.productInferred)
        process += Say(chinese, "（产物由守恒定出）", " (product from conservation)");
    add("ReactionProcess", Say(chinese, "过程", "Process"), process);
    const bool difference = ledger.process.form == ProcessForm::MassDifference;
    add("ReactionQ", difference ? Say(chinese, "质量差", "Mass difference") : "Q",
        KeVAndMeV(ledger.q));
    if (!difference)
        add("ReactionBalance", Say(chinese, "能量", "Energy"), BalanceText(ledger, chinese));
    add("ReactionUncertainty", Say(chinese, "不确定度", "Uncertainty"),
        SourceText(ledger, chinese));
    if (ledger.tabulated) {
        std::string fromMasses = KeVAndMeV(ledger.fromMasses);
        const Decimal gap = ledger.fromMasses.value - ledger.q.value;
        fromMasses += gap.units == 0
                          ? Say(chinese, "，与表值相同", ", the same as the table's")
                          : (chinese ? "，与表值相差 " + DecimalText(gap) + " keV（表中质量的舍入）"
                                     : ", differs from the table's by " + DecimalText(gap) +
                                           " keV (the rounding of the tabulated masses)");
        add("ReactionFromMasses", Say(chinese, "由质量过剩", "From the mass excesses"), fromMasses);
    }
    if (!difference) {
        const ReactionKinematics k = KinematicsOf(ledger);
        if (k.threshold)
            add("ReactionThreshold",
                chinese ? "阈能（" + k.projectile + " 打静止的 " + k.target + "）"
                        : "Threshold (" + k.projectile + " on " + k.target + " at rest)",
                About(*k.threshold, k.thresholdUncertainty) +
                    Say(chinese, "，相对论运动学，用原子核质量（原子质量减 Z mₑ）",
                        ", relativistic, with nuclear masses (atomic less Z mₑ)"));
        static constexpr const char* kShareNames[] = {"ReactionKineticFirst",
                                                      "ReactionKineticSecond"};
        for (std::size_t i = 0; i < k.shares.size() && i < 2; ++i)
            add(kShareNames[i],
                chinese ? k.shares[i].label + " 的动能" : "Kinetic energy of " + k.shares[i].label,
                About(k.shares[i].keV, k.shares[i].uncertainty) +
                    Say(chinese, "，母核静止，相对论运动学", ", parent at rest, relativistic"));
        add("ReactionJoules", Say(chinese, "每次过程", "Per process"), Scientific(k.joules) + " J");
        add("ReactionPerKilogram", Say(chinese, "每千克反应物", "Per kilogram going in"),
            Scientific(k.joulesPerKilogram) + " J/kg");
        add("ReactionPerMole", Say(chinese, "每摩尔过程", "Per mole of processes"),
            Scientific(k.joulesPerMole) + " J/mol");
    }
    add("ReactionMasses", Say(chinese, "质量", "Masses"),
        Say(chinese, "用原子质量（AME2020 质量过剩）；电子的结合能不单独计",
            "atomic masses (AME2020 mass excesses) are used; the electrons' binding is not "
            "separated"));
    sheet.working = WorkingLines(ledger, chinese);
    return sheet;
}

std::string ReactionSheetBlock(const ReactionSheet& sheet) {
    std::string block;
    if (!sheet.balanced)
        return sheet.message;
    const std::string_view colon = sheet.chinese ? "：" : ": ";
    for (const ReactionRow& row : sheet.rows)
        block += row.label + std::string(colon) + row.value + "\n";
    for (const std::string& line : sheet.working)
        block += line + "\n";
    return block + sheet.citation;
}

} // namespace nuklidor
