// Every way of writing a process gives the same balance, and what cannot be
// read or balanced says why.
#include "reaction_ledger.h"
#include "reaction_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// The process as the ledger books it: nuclides in and out, with counts,
// electrons' booking and Q.
std::string Booked(const char* typed) {
    // Booked flattens a result into one comparable string, or into "problem: " and the English
    // text (false) when no ledger could be made.
    const LedgerResult result = LedgerOfText(typed);
    if (!result.ledger)
        return "problem: " + ProblemText(result.report, false);
    std::string text;
    // Count and label are joined with no space, giving e.g. "+1²H"; terms keep the ledger's order,
    // in-side terms first.
    for (const LedgerTerm& term : result.ledger->terms)
        text += (term.sign > 0 ? "+" : "-") + std::to_string(term.count) + term.label + " ";
    // Q is the ledger's q, so a tabulated process shows the evaluation's figure (17589.2999 for
    // D–T) while an untabulated one shows the mass sum (173277.96688 for the fission).
    return text + "e+" + std::to_string(result.ledger->positronPairs) + " Q " +
           DecimalText(result.ledger->q.value);
}

// Every spelling in a group, whether ASCII, superscripts, Chinese names, fullwidth letters or A
// and Z written as super- and subscripts, must book to the identical string, so a reader change
// that alters term order, labels, the electron booking or Q for any single spelling fails here.
TEST(ReactionReader, EveryNotationOfAProcessBooksTheSame) {
    const struct {
        const char* name;
        const char* booked;
        std::vector<const char*> forms;
    } groups[] = {
        {"fusion",
         "+1²H +1³H -1⁴He -1¹n e+0 Q 17589.2999",
         {"d + t → α + n", "²H + ³H -> ⁴He + n", "H-2 + H-3 = He-4 + n", "氘 + 氚 → 氦-4 + 中子",
          "deuteron + triton ⟶ alpha + neutron", "D+T=>4He+n", "氘核 + 氚核 → α粒子 + 中子",
          "ｄ ＋ ｔ → α ＋ ｎ"}},
        {"p + ⁷Li",
         "+1¹H +1⁷Li -2⁴He e+0 Q 17346.2440",
         {"p + Li-7 → 2 He-4", "p + 7Li → 2α", "质子 + 锂-7 → 2 α粒子",
          "proton + lithium-7 → 2 alpha"}},
        {"⁶Li(n,t)",
         "+1⁶Li +1¹n -1⁴He -1³H e+0 Q 4783.4717",
         {"⁶Li(n,t)⁴He", "Li-6(n,t)He-4", "Li-6(n,t)", "6Li(n, t)α", "锂-6(中子,氚核)氦-4"}},
        {"⁷Li(p,n)",
         "+1⁷Li +1¹H -1⁷Be -1¹n e+0 Q -1644.240366",
         {"Li-7(p,n)Be-7", "Li-7(p,n)", "7Li(p,n)7Be", "⁷Li(p, n)"}},
        {"fission",
         "+1²³⁵U +1¹n -1¹⁴¹Ba -1⁹²Kr -3¹n e+0 Q 173277.96688",
         {"U-235 + n → Ba-141 + Kr-92 + 3n", "235U + n -> 141Ba + 92Kr + 3 n",
          "铀-235 + 中子 → 钡-141 + 氪-92 + 3中子", "²³⁵₉₂U + ¹₀n → ¹⁴¹₅₆Ba + ⁹²₃₆Kr + 3¹₀n"}},
        {"²³⁸U α",
         "+1²³⁸U -1²³⁴Th -1⁴He e+0 Q 4269.8581",
         {"U-238 α", "U-238 alpha", "238U α", "U-238 → Th-234 + α", "铀-238 α衰变"}},
        {"¹⁴C β⁻",
         "+1¹⁴C -1¹⁴N e+0 Q 156.4765",
         {"C-14 β⁻", "C-14 β-", "C-14 beta-", "C-14 → N-14 + e⁻ + ν̄", "C-14 -> N-14 + e- + nubar",
          "碳-14 → 氮-14 + 电子 + 反中微子"}},
        {"¹⁸F β⁺",
         "+1¹⁸F -1¹⁸O e+-1 Q 633.93090",
         {"F-18 β⁺", "F-18 β+", "F-18 → O-18 + e+ + ν", "F-18 → O-18 + e⁺ + ν",
          "氟-18 → 氧-18 + 正电子 + 中微子"}},
        {"⁷Be ε",
         "+1⁷Be -1⁷Li e+0 Q 861.8930",
         {"Be-7 ε", "Be-7 EC", "Be-7 + e⁻ → Li-7", "Be-7 + e → Li-7 + ν", "铍-7 电子俘获"}},
        {"⁹⁹ᵐTc IT",
         "+1⁹⁹ᵐTc -1⁹⁹Tc e+0 Q 142.6836",
         {"Tc-99m IT", "99mTc IT", "Tc-99m → Tc-99 + γ", "锝-99m → 锝-99 + 光子"}},
        {"S(n) of ⁵⁷Fe",
         "+1⁵⁶Fe +1¹n -1⁵⁷Fe e+0 Q 7646.1716",
         {"Fe-56(n,γ)", "Fe-56(n,γ)Fe-57", "Fe-56 + n → Fe-57 + γ", "Fe-56 + n → Fe-57"}},
        {"mass difference",
         "+1⁷⁷Co -1⁷⁵Ni -2¹n e+0 Q 6187.36388",
         {"Co-77 − Ni-75 − 2n", "Co-77 - Ni-75 - 2n", "Co-77 − Ni-75 − 2 n"}},
    };
    for (const auto& group : groups)
        for (const char* form : group.forms)
            EXPECT_EQ(Booked(form), group.booked) << group.name << ": " << form;
}

// Each input must give exactly this English text, figures included: the 2n fission has 235 + 1 =
// 236 on the left and 141 + 92 + 2 = 235 on the right; C-14 → N-14 + ν̄ leaves charge 6 against 7
// without the electron.
TEST(ReactionReader, WhatCannotBeBalancedSaysWhy) {
    const struct {
        const char* typed;
        const char* english;
    } rows[] = {
        {"U-235 + n → Ba-141 + Kr-92 + 2n", "A: 236 on the left, 235 on the right"},
        {"C-14 → N-14 + ν̄", "Charge (leptons included): 6 on the left, 7 on the right"},
        {"Be-7 → Li-7", "Charge (leptons included): 4 on the left, 3 on the right"},
        {"Xx-12 + n → C-13", "Unknown nuclide or particle: “Xx-12”"},
        {"Fe-99 + n → Fe-100", "Unknown nuclide or particle: “Fe-99”"},
        {"Fe-56m IT", "Unknown nuclide or particle: “Fe-56m”"},
        {"Fe-56 IT", "“Fe-56” is a ground state: it has no isomeric transition"},
        // A capital alone is an element's symbol, not the particle.
        {"N + n → N-15", "Unknown nuclide or particle: “N”"},
        {"U-235 SF", "Unknown decay mode: “SF” (α, β⁻, β⁺, ε, IT, 2β⁻, β⁻n, n, p)"},
        {"U-238 Ω", "Unknown decay mode: “Ω” (α, β⁻, β⁺, ε, IT, 2β⁻, β⁻n, n, p)"},
        {"U-238", "Write a process, e.g. “U-238 α” or “d + t → α + n”"},
        {"a → b → c", "A process has one arrow"},
        {"d + → α", "One side of an arrow or a plus is empty"},
        {"0n + U-235 → U-235", "A count must be from 1 to 999: “0”"},
        {"n → p; d → p + n", "One process at a time"},
        {"U-238 α; U-238 = lots", "One process at a time"},
        {"U-238 α; U-238 = 1e99", "A mass excess is a figure in keV such as “−21910(234)”: “1e99”"},
        {"U-238 α; Fe-56 = 1", "⁵⁶Fe is not in the process"},
        {"Og-294 β⁻",
         "The product conservation asks for (Z = 119, A = 294) is not in the evaluation"},
        {"", "Type a process: “d + t → α + n”, “Li-7(p,n)Be-7”, “U-238 α”, “Co-77 − Ni-75 − 2n”"},
        {"d - e⁻", "A mass difference holds nuclides only"},
    };
    // The comparison is exact, so any change of wording or quotation marks in a message fails
    // here.
    for (const auto& row : rows)
        EXPECT_EQ(Booked(row.typed), std::string("problem: ") + row.english) << row.typed;
}

// The same report rendered with true gives the Chinese text, carrying the same figures 236 and
// 235.
TEST(ReactionReader, ProblemsInChineseNameTheSameFigures) {
    const LedgerResult result = LedgerOfText("U-235 + n → Ba-141 + Kr-92 + 2n");
    ASSERT_FALSE(result.ledger.has_value());
    EXPECT_EQ(ProblemText(result.report, true), "质量数不守恒 A：左边 236，右边 235");
}

TEST(ReactionReader, TypedTextIsOnlyEverData) {
    // Format directives, shell words, overlong and broken UTF-8 are names
    // that name nothing.
    for (const char* typed :
         {"%s%n%x + n → %d", "$(rm -rf /) α", "`id` → n", "\xff\xfe + n → d", "((((", "(,)",
          "Li-7(p,n", "Li-7(,)Be-7", "99999999999n → n", "U-238 = ", "=", "→", "++", "−"}) {
        // Each of these strings must yield no ledger and a nonempty problem text.
        const LedgerResult result = LedgerOfText(typed);
        EXPECT_FALSE(result.ledger.has_value()) << typed;
        EXPECT_FALSE(ProblemText(result.report, false).empty()) << typed;
    }
    // One character past kLongestProcessText is refused as TooLong.
    EXPECT_EQ(LedgerOfText(std::string(kLongestProcessText + 1, 'n')).report.problem,
              ProcessProblem::TooLong);
    // Counts that would carry the sums past 64 bits: 11 × 999 neutrons.
    std::string many = "999n";
    for (int i = 0; i < 10; ++i)
        many += " + 999n";
    EXPECT_EQ(LedgerOfText(many + " → " + many).report.problem, ProcessProblem::TooManyParticles);
    // An eight-digit mass excess is refused as BadMassExcess while a seven-digit one is accepted,
    // which places the limit between them.
    EXPECT_EQ(LedgerOfText("U-238 α; U-238 = 12345678").report.problem,
              ProcessProblem::BadMassExcess);
    EXPECT_TRUE(LedgerOfText("U-238 α; U-238 = 1234567").ledger.has_value());
}

// The ReactionUncertainty row must name the tabulated figure with its sign: reversing the capture
// gives −S(n), an isomer gets the shifted wording, and an untabulated (n,p) falls back to the
// masses' uncertainties.
TEST(ReactionReader, TheSheetNamesTheTabulatedFigureWithItsSign) {
    const struct {
        const char* typed;
        const char* begins;
    } rows[] = {
        {"Fe-56(n,γ)", "Q = S(n) of ⁵⁷Fe: the evaluation's own"},
        {"Fe-57 → Fe-56 + n", "Q = −S(n) of ⁵⁷Fe: the evaluation's own"},
        {"U-238 α", "Q = Q(α) of ²³⁸U: the evaluation's own"},
        {"Th-234(α,γ)U-238", "Q = S(α) of ²³⁸U: the evaluation's own"},
        {"Li-7 → Be-7 + e⁻", "Q = Q(β⁻) of ⁷Li: the evaluation's own"},
        {"Tc-99m α", "Q = Q(α) of ⁹⁹ᵐTc: the tabulated figure shifted by the excitation"},
        {"d + t → α + n", "Q = Q(d,α) of ³H: the evaluation's own"},
        {"14N(n,p)14C", "not tabulated by the evaluation: the masses' uncertainties"},
    };
    for (const auto& row : rows) {
        const ReactionSheet sheet = BuildReactionSheet(row.typed, false);
        std::string source;
        // If several rows share the name, the last one is the one checked.
        for (const ReactionRow& r : sheet.rows)
            if (r.name == "ReactionUncertainty")
                source = r.value;
        EXPECT_TRUE(source.starts_with(row.begins)) << row.typed << ": " << source;
    }
}

// ReadProcess then ProcessSymbolText writes a decay mode out as a full equation with its leptons:
// 4β⁻ of ²³⁸U raises Z by 4, from 92 to 96 (Cm), with 4e⁻ and 4ν̄, while d and t stay as typed and
// written-out Z subscripts are dropped.
TEST(ReactionReader, TheProcessIsWrittenBackInSymbols) {
    const struct {
        const char* typed;
        const char* process;
    } rows[] = {
        {"²³⁵₉₂U + ¹₀n → ¹⁴¹₅₆Ba + ⁹²₃₆Kr + 3¹₀n", "²³⁵U + n → ¹⁴¹Ba + ⁹²Kr + 3n"},
        {"氘 + 氚 → 氦-4 + 中子", "²H + ³H → ⁴He + n"},
        {"d + t → α + n", "d + t → α + n"},
        {"Be-7 EC", "⁷Be + e⁻ → ⁷Li + ν"},
        {"Hf-178m2 IT", "¹⁷⁸ᵐ²Hf → ¹⁷⁸Hf + γ"},
        {"B-8 εp", "⁸B + e⁻ → ⁷Li + p + ν"},
        {"U-238 4β⁻", "²³⁸U → ²³⁸Cm + 4e⁻ + 4ν̄"},
        {"Co-77 − Ni-75 − 2n", "⁷⁷Co − ⁷⁵Ni − 2n"},
    };
    for (const auto& row : rows) {
        const ReadProcessResult read = ReadProcess(row.typed);
        ASSERT_EQ(read.report.problem, ProcessProblem::None) << row.typed;
        EXPECT_EQ(ProcessSymbolText(read.process), row.process) << row.typed;
    }
}

// The Li-7(p,n) sheet must carry every named row, and its block must show Q in keV and MeV, the
// word endothermic, the threshold about 1880.564 keV found by the kinematics, and the neutron's
// mass line.
TEST(ReactionReader, TheSheetCitesTheEvaluationsAndNamesEveryFigure) {
    const ReactionSheet sheet = BuildReactionSheet("Li-7(p,n)", false);
    ASSERT_TRUE(sheet.balanced);
    std::vector<std::string> names;
    for (const ReactionRow& row : sheet.rows)
        names.push_back(row.name);
    for (const char* name : {"ReactionProcess", "ReactionQ", "ReactionBalance",
                             "ReactionUncertainty", "ReactionThreshold", "ReactionJoules",
                             "ReactionPerKilogram", "ReactionPerMole", "ReactionMasses"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const std::string block = ReactionSheetBlock(sheet);
    EXPECT_NE(block.find("Q: −1644.240(71) keV = −1.644240(71) MeV"), std::string::npos) << block;
    EXPECT_NE(block.find("endothermic"), std::string::npos);
    EXPECT_NE(block.find("≈ 1880.564(81) keV"), std::string::npos) << block;
    EXPECT_NE(block.find("nuclear masses"), std::string::npos);
    EXPECT_NE(block.find("− 1 × n   Δ = 8071.31806(44) keV   M = 1.00866491590 u"),
              std::string::npos)
        << block;
    // The block ends with the evaluation's citation.
    EXPECT_TRUE(block.ends_with("030001 (2021))")) << block;
    // A β⁺ ledger has its electron line.
    const std::string positron = ReactionSheetBlock(BuildReactionSheet("F-18 β⁺", true));
    EXPECT_NE(positron.find("− 1 × 2mₑc² = −1021.99790 keV"), std::string::npos) << positron;
}

} // namespace
} // namespace nuklidor
