// Processes at the edges of what the reader takes: each name or process
// with the row or message the window shows for it, in both languages.
// Figures are worked by hand from mass.mas20, rct1.mas20 and
// nubase_4.mas20 with exact decimals (the arithmetic beside each row),
// joules with 1 keV = 1.602176634×10⁻¹⁶ J and 1 u = 1.66053906660×10⁻²⁷ kg.
#include "reaction_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace nuklidor {
namespace {

// What the sheet shows under a row's name; "message" is why nothing is
// computed, "working" every line of the working, one after another, and
// "working line 2" its second line.
std::string Shown(const ReactionSheet& sheet, std::string_view row) {
    if (row == "message")
        return sheet.balanced ? "<balanced>" : sheet.message;
    if (row.starts_with("working line ")) {
        const std::size_t line = static_cast<std::size_t>(row.back() - '0');
        return line >= 1 && line <= sheet.working.size() ? sheet.working[line - 1] : "<no line>";
    }
    if (row == "working") {
        std::string lines;
        for (const std::string& line : sheet.working)
            lines += line + "\n";
        return lines;
    }
    for (const ReactionRow& shown : sheet.rows)
        if (shown.name == row)
            return shown.value;
    return "<no " + std::string(row) + ">";
}

struct EdgeCase {
    const char* typed;
    const char* row;
    const char* english; // the row's text, or a line of the working
    const char* chinese; // nullptr: the same figure in both languages
};

const EdgeCase kEdgeCases[] = {
    // The captured electron is one of the atom's own: 861.8930 keV (−Q(β⁻)
    // of ⁷Li) × 1.602176634e-16 / (7.016928714 u), not / (7.016928714 u +
    // mₑ) = 1.18504×10¹³.
    {"Be-7 ε", "ReactionPerKilogram", "1.18513×10¹³ J/kg", nullptr},
    {"Be-7 + e⁻ → Li-7 + ν", "ReactionPerKilogram", "1.18513×10¹³ J/kg", nullptr},
    // 2 × 7288.971064 − 13135.722895 = 1442.219233 keV over 2 × 1.007825031898 u.
    {"p + e⁻ + p → d + ν", "ReactionPerKilogram", "6.90363×10¹³ J/kg", nullptr},
    // A free pair has no atom: 2mₑc² over 2mₑ is c².
    {"e⁺ + e⁻ → 2γ", "ReactionPerKilogram", "8.98755×10¹⁶ J/kg", nullptr},
    {"e⁺ + e⁻ → 2γ", "working",
     "Q = Σ Δ(in) − Σ Δ(out) (atomic mass excesses):\n"
     "+ 1 × 2mₑc² = 1021.99790 keV (an electron–positron pair: no atom sheds an electron)\n"
     "Q = 1021.99790 keV ≈ 1021.99790 keV\n",
     "Q = Σ Δ(进) − Σ Δ(出)（原子质量过剩）：\n"
     "+ 1 × 2mₑc² = 1021.99790 keV（一对正负电子，没有原子放出电子）\n"
     "Q = 1021.99790 keV ≈ 1021.99790 keV\n"},
    {"γ → e⁺ + e⁻", "ReactionPerKilogram", "— (nothing with rest mass goes in)",
     "—（没有有静质量的反应物）"},
    {"γ → e⁺ + e⁻", "ReactionQ", "−1021.99790 keV = −1.02199790 MeV", nullptr},

    // Lepton number: Q stands, the missing neutrino is named, and a decay
    // lacking one has no two-body shares.
    {"n → p + e⁻", "ReactionProcess",
     "n → p + e⁻ (lepton number 0 on the left, 1 on the right: 1 ν̄ missing on the right; Q is "
     "the same)",
     "n → p + e⁻（轻子数不守恒：左边 0，右边 1；右边少 1 个 ν̄，Q 不变）"},
    {"n → p + e⁻", "ReactionQ", "782.34700(40) keV = 0.78234700(40) MeV", nullptr},
    {"n → p + e⁻", "ReactionKineticFirst", "<no ReactionKineticFirst>", nullptr},
    {"p + p → d + e⁺", "ReactionProcess",
     "p + p → d + e⁺ (lepton number 0 on the left, −1 on the right: 1 ν missing on the right; "
     "Q is the same)",
     "p + p → d + e⁺（轻子数不守恒：左边 0，右边 −1；右边少 1 个 ν，Q 不变）"},
    {"Be-7 + e⁻ → Li-7", "ReactionProcess",
     "⁷Be + e⁻ → ⁷Li (lepton number 1 on the left, 0 on the right: 1 ν missing on the right; Q "
     "is the same)",
     "⁷Be + e⁻ → ⁷Li（轻子数不守恒：左边 1，右边 0；右边少 1 个 ν，Q 不变）"},

    // A sign with nothing after it is no name.
    {"Fe-56 −", "message",
     "Nothing follows the “−”: write what is subtracted, e.g. “Fe-56 − Fe-54 − 2n”",
     "“−”后面是空的：请写出减去的项，如 “Fe-56 − Fe-54 − 2n”"},
    {"U-238 −", "message",
     "Nothing follows the “−”: write what is subtracted, e.g. “Fe-56 − Fe-54 − 2n”",
     "“−”后面是空的：请写出减去的项，如 “Fe-56 − Fe-54 − 2n”"},
    {"U-238 -", "message",
     "Nothing follows the “-”: write what is subtracted, e.g. “Fe-56 − Fe-54 − 2n”",
     "“-”后面是空的：请写出减去的项，如 “Fe-56 − Fe-54 − 2n”"},
    {"U-238 +", "message", "Nothing follows the “+”: write what is added, e.g. “d + t → α + n”",
     "“+”后面是空的：请写出加上的项，如 “d + t → α + n”"},

    // U+2212 as the charge of a mode, as the help writes it: mass.mas20's
    // Q(β⁻) of ¹⁴C 156.4765(37), rct1's Q(2β⁻) of ⁷⁶Ge 2039.0612(75).
    {"C-14 β−", "ReactionQ", "156.4765(37) keV = 0.1564765(37) MeV", nullptr},
    {"Ge-76 2β−", "ReactionQ", "2039.0612(75) keV = 2.0390612(75) MeV", nullptr},
    {"Ca-48 β−β−", "ReactionProcess", "⁴⁸Ca → ⁴⁸Ti + 2e⁻ + 2ν̄", nullptr},
    // A name's hyphen typed as a minus sign.
    {"Fe−56 α", "ReactionProcess", "⁵⁶Fe → ⁵²Cr + α", nullptr},
    {"Co-77−Ni-75−2n", "ReactionProcess", "⁷⁷Co − ⁷⁵Ni − 2n", nullptr},

    // What was likely meant.
    {"U-238 a", "message",
     "Unknown decay mode: “a” (α, β⁻, β⁺, ε, IT, 2β⁻, β⁻n, n, p); did you mean “α”?",
     "不认识的衰变方式：“a”（可用 α、β⁻、β⁺、ε、IT、2β⁻、β⁻n、n、p）；是否要写 “α”？"},
    {"Tc-99m gamma", "message",
     "Unknown decay mode: “gamma” (α, β⁻, β⁺, ε, IT, 2β⁻, β⁻n, n, p); did you mean “IT”?",
     "不认识的衰变方式：“gamma”（可用 α、β⁻、β⁺、ε、IT、2β⁻、β⁻n、n、p）；是否要写 “IT”？"},
    {"Fe-56 + n → Fe-57 + gama", "message",
     "Unknown nuclide or particle: “gama”; did you mean “γ”?",
     "不认识的核素或粒子：“gama”；是否要写 “γ”？"},
    {"d + t → a + n", "message", "Unknown nuclide or particle: “a”; did you mean “α”?",
     "不认识的核素或粒子：“a”；是否要写 “α”？"},

    // What to write instead.
    {"Co-77 = −21910(234)", "message",
     "A mass excess stands in for one process: write the process, then the mass excess after "
     "“;”, e.g. “Co-77 − Ni-75 − 2n; Co-77 = −21910(234)”",
     "质量过剩只用于一个过程：先写过程，再在 “;” 之后写质量过剩，如 “Co-77 − Ni-75 − 2n; Co-77 = "
     "−21910(234)”"},
    {"U-235(n,f)", "message",
     "A fission has no single product: write its fragments, e.g. “U-235 + n → Ba-141 + Kr-92 + "
     "3n”",
     "裂变没有唯一的产物：请写出碎片，如 “U-235 + n → Ba-141 + Kr-92 + 3n”"},

    // An isomeric transition: the ground state's Δ(⁹⁹Tc) −87327.869(908)
    // cancels, leaving NUBASE's 142.6836(11); the isomer's atomic mass is
    // 99 + (−87327.869 + 142.6836) / 931494.10242 = 98.906402858 u.
    {"Tc-99m IT", "working",
     "Q = Σ Δ(in) − Σ Δ(out) (atomic mass excesses):\n"
     "+ 1 × ⁹⁹ᵐTc   Δ = −87185.19(91) keV   M = 98.906402858 u\n"
     "− 1 × ⁹⁹Tc   Δ = −87327.87(91) keV   M = 98.906249681 u\n"
     "Δ(⁹⁹Tc) cancels: ⁹⁹ᵐTc is ⁹⁹Tc plus its excitation energy 142.6836(11) keV, so only that "
     "energy's uncertainty remains\n"
     "electrons: carried by the atomic masses (Z in each atom), nothing to add\n"
     "Q = 142.6836 keV ≈ 142.6836(11) keV\n",
     "Q = Σ Δ(进) − Σ Δ(出)（原子质量过剩）：\n"
     "+ 1 × ⁹⁹ᵐTc   Δ = −87185.19(91) keV   M = 98.906402858 u\n"
     "− 1 × ⁹⁹Tc   Δ = −87327.87(91) keV   M = 98.906249681 u\n"
     "Δ(⁹⁹Tc) 相消：⁹⁹ᵐTc 即 ⁹⁹Tc 加激发能 142.6836(11) keV，只剩激发能的不确定度\n"
     "电子：已含在原子质量中（每个原子 Z 个），无需另加\n"
     "Q = 142.6836 keV ≈ 142.6836(11) keV\n"},
    // NUBASE's "178Hfn" is the second isomer, written m2.
    {"Hf-178m2 IT", "ReactionProcess", "¹⁷⁸ᵐ²Hf → ¹⁷⁸Hf + γ", nullptr},
    {"Hf-178m2 IT", "ReactionQ", "2446.090(80) keV = 2.446090(80) MeV", nullptr},

    // The evaluation's correlated uncertainty, scaled: 2 × rct1's Q(α) of
    // ²³⁸U 4269.8581(21157) is 8539.7162(42314), not the masses' (60).
    {"2 U-238 → 2 Th-234 + 2α", "ReactionQ", "8539.7(42) keV = 8.5397(42) MeV", nullptr},
    {"2 U-238 → 2 Th-234 + 2α", "ReactionUncertainty",
     "Q = 2 × Q(α) of ²³⁸U: the evaluation's own figure and uncertainty (with the masses' "
     "correlations)",
     "Q = 2 × ²³⁸U 的 Q(α)：评估本身的值与不确定度（含质量间的关联）"},
    // M(⁵⁶Fe) − M(⁵⁴Fe) − 2M(n) is −S(2n) of ⁵⁶Fe, rct1's 20495.1840(2766),
    // not the masses' √(0.268² + 0.343² + (2 × 0.00044)²) = 0.435.
    {"Fe-56 − Fe-54 − 2n", "ReactionQ", "−20495.18(28) keV = −20.49518(28) MeV", nullptr},
    {"Fe-56 − Fe-54 − 2n", "ReactionUncertainty",
     "mass difference = −S(2n) of ⁵⁶Fe: the evaluation's own figure and uncertainty (with the "
     "masses' correlations)",
     "质量差 = −⁵⁶Fe 的 S(2n)：评估本身的值与不确定度（含质量间的关联）"},
    // A figure shown beside the table's, with its own minus sign.
    {"Fe-56 − Fe-54 − 2n", "ReactionFromMasses",
     "−20495.18(44) keV = −20.49518(44) MeV, differs from the table's by −0.00012 keV (the "
     "rounding of the tabulated masses)",
     "−20495.18(44) keV = −20.49518(44) MeV，与表值相差 −0.00012 keV（表中质量的舍入）"},

    // The ν of a capture beside the binding it leaves behind.
    {"Be-7 ε", "ReactionKineticSecond",
     "≈ 861.836(71) keV = 0.861836(71) MeV, parent at rest, relativistic, the captured "
     "electron's binding not subtracted (K shell: 0.11 keV in Be, 116 keV in U)",
     "≈ 861.836(71) keV = 0.861836(71) MeV，母核静止，相对论运动学，未扣除被俘获电子的结合能（K "
     "壳层：Be 0.11 keV，U 116 keV）"},
};

// Figures where a slip in the ledger or its texts would still look right:
// a count's uncertainty taken once, an atomic mass built on Z, a power of
// ten without its minus.
const EdgeCase kHandWorkedFigures[] = {
    // The working's isomer: 99 + (−87327.869 + 142.6836) / 931494.10242,
    // built on A, not on Z = 43.
    {"Tc-99m IT", "working line 2", "+ 1 × ⁹⁹ᵐTc   Δ = −87185.19(91) keV   M = 98.906402858 u",
     nullptr},
    // Each count's uncertainty counts in full: 3 × 2424.91587(15) is
    // 7274.74761(45), Δ(¹²C) being exactly 0.
    {"3α → C-12", "ReactionQ", "7274.74761(45) keV = 7.27474761(45) MeV", nullptr},
    // A typed mass excess's atomic mass: 77 + (−21910 / 931494.10242).
    {"Co-77 − Ni-75 − 2n; Co-77 = −21910(234)", "working",
     "mass difference = Σ ±M (atomic masses):\n"
     "+ 1 × ⁷⁷Co   Δ = −21910(230) keV   M = 76.976478649 u (typed by the user)\n"
     "− 1 × ⁷⁵Ni   Δ = −44240(200)# keV   M = 74.952506 u\n"
     "− 2 × n   Δ = 8071.31806(44) keV   M = 1.00866491590 u\n"
     "= 6187.36388 keV ≈ 6190(310)# keV\n",
     "质量差 = Σ ±M（原子质量）：\n"
     "+ 1 × ⁷⁷Co   Δ = −21910(230) keV   M = 76.976478649 u（用户输入）\n"
     "− 1 × ⁷⁵Ni   Δ = −44240(200)# keV   M = 74.952506 u\n"
     "− 2 × n   Δ = 8071.31806(44) keV   M = 1.00866491590 u\n"
     "= 6187.36388 keV ≈ 6190(310)# keV\n"},
    // 17589.29990 keV × 1.602176634×10⁻¹⁶ J/keV.
    {"d + t → α + n", "ReactionJoules", "2.81812×10⁻¹² J", nullptr},
    {"Li-7(p,n)", "ReactionJoules", "−2.63436×10⁻¹³ J", nullptr},
};

void ExpectShown(const EdgeCase& edge) {
    SCOPED_TRACE(std::string(edge.typed) + " / " + edge.row);
    EXPECT_EQ(Shown(BuildReactionSheet(edge.typed, false), edge.row), edge.english);
    EXPECT_EQ(Shown(BuildReactionSheet(edge.typed, true), edge.row),
              edge.chinese != nullptr ? edge.chinese : edge.english);
}

TEST(ReactionEdges, EachProcessShowsItsRowOrMessageInBothLanguages) {
    for (const EdgeCase& edge : kEdgeCases)
        ExpectShown(edge);
}

TEST(ReactionEdges, CountsAtomicMassesAndPowersOfTenAsWorkedByHand) {
    for (const EdgeCase& edge : kHandWorkedFigures)
        ExpectShown(edge);
}

TEST(ReactionEdges, ATextOverTheLimitNamesTheLimit) {
    const std::string longest(kLongestProcessText, ' ');
    EXPECT_EQ(BuildReactionSheet(longest + "x", false).message,
              "The text is too long to be a process: 2001 bytes, at most 2000 (a Chinese "
              "character takes 3); write one process, its mass excesses after “;”");
    EXPECT_EQ(BuildReactionSheet(longest + "x", true).message,
              "输入太长，不是一个过程：2001 字节，最多 2000 字节（一个汉字占 3 字节）；"
              "请只写一个过程，质量过剩写在 “;” 之后");
    // Within the limit, spaces round a process are no matter.
    EXPECT_TRUE(BuildReactionSheet(longest.substr(20) + "U-238 α", false).balanced);
    std::string many = "999n";
    for (int i = 0; i < 10; ++i)
        many += " + 999n";
    EXPECT_EQ(BuildReactionSheet(many + " → " + many, false).message,
              "Too many particles: a process holds at most 9999 (this one 21978); write smaller "
              "counts");
    EXPECT_EQ(BuildReactionSheet(many + " → " + many, true).message,
              "粒子太多：一个过程最多 9999 个（此处 21978 个）；请写较小的个数");
}

// Every figure of a sheet and block has one minus sign, U+2212: no
// hyphen-minus before a digit anywhere in rows or working.
TEST(ReactionEdges, EveryFigureHasTheOneMinusSign) {
    for (const char* typed : {"Li-7(p,n)", "γ → e⁺ + e⁻", "Fe-56 − Fe-54 − 2n", "Ge-76 2β−",
                              "F-18 β⁺", "Fe-56 α", "p + p → d + e⁺", "Tc-99m IT"}) {
        for (bool chinese : {false, true}) {
            const std::string block = ReactionSheetBlock(BuildReactionSheet(typed, chinese));
            for (std::size_t at = block.find('-'); at != std::string::npos;
                 at = block.find('-', at + 1)) {
                const bool digitAfter =
                    at + 1 < block.size() && block[at + 1] >= '0' && block[at + 1] <= '9';
                const bool letterBefore =
                    at > 0 && ((block[at - 1] >= 'A' && block[at - 1] <= 'Z') ||
                               (block[at - 1] >= 'a' && block[at - 1] <= 'z'));
                // "Fe-56" names a nuclide; a figure is never after a letter.
                EXPECT_FALSE(digitAfter && !letterBefore)
                    << typed << ": " << block.substr(at > 20 ? at - 20 : 0, 50);
            }
        }
    }
}

} // namespace
} // namespace nuklidor
