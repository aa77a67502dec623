/*
 * Turns a ProcessReport into the message shown to the user, in Chinese or English. Each problem
 * has its own wording, and the report's subject is quoted where the text names a thing. The two
 * numbers mean what each problem gives them: a limit and an actual size, the two sides' sums, or a
 * Z and an A. A suggestion is appended only to unknown names and modes.
 */
#include "reaction_problem_texts.h"

#include "reaction_language.h"

namespace nuklidor {

namespace {

// "; did you mean “α”?" after an unknown name or mode that is close to one.
std::string Suggestion(const ProcessReport& report, bool chinese) {
    // No near name was found, so nothing is appended.
    if (report.suggestion.empty())
        return {};
    return chinese ? "；是否要写 “" + report.suggestion + "”？"
                   : "; did you mean “" + report.suggestion + "”?";
}

} // namespace

std::string ProblemText(const ProcessReport& report, bool chinese) {
    const std::string subject = report.subject;
    // Both numbers become text once, whether or not the problem uses them.
    const std::string left = std::to_string(report.left), right = std::to_string(report.right);
    switch (report.problem) {
    case ProcessProblem::None:
        return {};
    // An empty input gets the same prompt as ReactionHint.
    case ProcessProblem::Empty:
        return ReactionHint(chinese);
    // Here left is the limit and right the text's length, both in bytes; a Chinese character
    // counts 3 as UTF-8 encodes it.
    case ProcessProblem::TooLong:
        return chinese
                   ? "输入太长，不是一个过程：" + right + " 字节，最多 " + left +
                         " 字节（一个汉字占 3 字节）；请只写一个过程，质量过剩写在 “;” 之后"
                   : "The text is too long to be a process: " + right + " bytes, at most " + left +
                         " (a Chinese character takes 3); write one process, its mass "
                         "excesses after “;”";
    // left is the most particles allowed, and right the count found.
    case ProcessProblem::TooManyParticles:
        return chinese ? "粒子太多：一个过程最多 " + left + " 个（此处 " + right +
                             " 个）；请写较小的个数"
                       : "Too many particles: a process holds at most " + left + " (this one " +
                             right + "); write smaller counts";
    case ProcessProblem::UnknownName:
        return (chinese ? "不认识的核素或粒子：“" + subject + "”"
                        : "Unknown nuclide or particle: “" + subject + "”") +
               Suggestion(report, chinese);
    // An empty subject means no mode was written at all, so a whole process is shown as the
    // example; the list of modes and the suggestion appear only with a named mode.
    case ProcessProblem::UnknownMode:
        return subject.empty() ? Say(chinese, "请写出过程，例如 “U-238 α” 或 “d + t → α + n”",
                                     "Write a process, e.g. “U-238 α” or “d + t → α + n”")
                               : (chinese ? "不认识的衰变方式：“" + subject +
                                                "”（可用 α、β⁻、β⁺、ε、IT、2β⁻、β⁻n、n、p）"
                                          : "Unknown decay mode: “" + subject +
                                                "” (α, β⁻, β⁺, ε, IT, 2β⁻, β⁻n, n, p)") +
                                     Suggestion(report, chinese);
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
    // For this problem, left is the product's Z and right its A.
    case ProcessProblem::NoProduct:
        return chinese ? "守恒要求的产物（Z = " + left + "，A = " + right + "）不在评估中"
                       : "The product conservation asks for (Z = " + left + ", A = " + right +
                             ") is not in the evaluation";
    // left and right are the two sides' sums from the conservation check.
    case ProcessProblem::MassNumberUnbalanced:
        return chinese ? "质量数不守恒 A：左边 " + left + "，右边 " + right
                       : "A: " + left + " on the left, " + right + " on the right";
    case ProcessProblem::ChargeUnbalanced:
        return chinese ? "电荷不守恒（含轻子）：左边 " + left + "，右边 " + right
                       : "Charge (leptons included): " + left + " on the left, " + right +
                             " on the right";
    case ProcessProblem::LeptonInMassDifference:
        return Say(chinese, "质量差只含核素", "A mass difference holds nuclides only");
    // The subject is the sign itself: an ASCII or full-width plus gets the addition example, and
    // any other sign gets the subtraction example.
    case ProcessProblem::DanglingSign:
        if (subject == "+" || subject == "\uff0b")
            return chinese ? "“" + subject + "”后面是空的：请写出加上的项，如 “d + t → α + n”"
                           : "Nothing follows the “" + subject +
                                 "”: write what is added, e.g. “d + t → α + n”";
        return chinese ? "“" + subject + "”后面是空的：请写出减去的项，如 “Fe-56 − Fe-54 − 2n”"
                       : "Nothing follows the “" + subject +
                             "”: write what is subtracted, e.g. “Fe-56 − Fe-54 − 2n”";
    case ProcessProblem::MassExcessWithoutProcess:
        return Say(chinese,
                   "质量过剩只用于一个过程：先写过程，再在 “;” 之后写质量过剩，如 “Co-77 − "
                   "Ni-75 − 2n; Co-77 = −21910(234)”",
                   "A mass excess stands in for one process: write the process, then the mass "
                   "excess after “;”, e.g. “Co-77 − Ni-75 − 2n; Co-77 = −21910(234)”");
    case ProcessProblem::FissionWithoutFragments:
        return Say(chinese, "裂变没有唯一的产物：请写出碎片，如 “U-235 + n → Ba-141 + Kr-92 + 3n”",
                   "A fission has no single product: write its fragments, e.g. “U-235 + n → "
                   "Ba-141 + Kr-92 + 3n”");
    }
    // Reached only for a value the switch has no case for; nothing is shown then.
    return {};
}

// Also the text for an empty input; its examples cover the arrow, bracket, decay-mode and
// mass-difference forms.
std::string ReactionHint(bool chinese) {
    return Say(chinese,
               "输入一个过程：“d + t → α + n”、“Li-7(p,n)Be-7”、“U-238 α”、“Co-77 − Ni-75 − 2n”",
               "Type a process: “d + t → α + n”, “Li-7(p,n)Be-7”, “U-238 α”, “Co-77 − Ni-75 − 2n”");
}

} // namespace nuklidor
