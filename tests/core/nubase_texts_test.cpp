// NUBASE's own texts as the data sheet writes them: limits, both limits of
// an asymmetric value, powers of ten, feedings, the file's digits, what the
// masses say of each listed mode, the file's evident slips and resonances.
#include "concise_uncertainty.h"
#include "decay_mode_energies.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lifetimes.h"
#include "nuclide_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nuklidor {
namespace {

// The empty tag means the ground state; otherwise the isomer or resonance named. Both lookups are
// dereferenced directly, so each case must name a state the table holds.
std::size_t StateOf(int z, int a, std::string_view tag = "") {
    const std::size_t nuclide = *FindNuclideRow(z, a);
    return tag.empty() ? GroundStateRow(nuclide) : *IsomerStateRow(nuclide, tag);
}

// Builds the whole sheet and returns the first row of that name in any section. "(no such row)"
// makes a missing row fail against the expected text.
std::string SheetValue(std::size_t state, bool chinese, std::string_view name) {
    for (const SheetSection& section : BuildNuclideSheet(state, chinese).sections)
        for (const SheetRow& row : section.rows)
            if (row.name == name)
                return row.value;
    return "(no such row)";
}

// why is printed on failure; row is a sheet row name such as "DataHalfLife".
struct SheetCase {
    const char* why;
    int z, a;
    const char* tag;
    bool chinese;
    const char* row;
    const char* value;
};

void ExpectRows(std::initializer_list<SheetCase> cases) {
    for (const SheetCase& c : cases)
        EXPECT_EQ(SheetValue(StateOf(c.z, c.a, c.tag), c.chinese, c.row), c.value) << c.why;
}

// 12.32(2) y is about 12.32 × 3.1557×10⁷ ≈ 3.888×10⁸ s, with 0.02 y ≈ 6×10⁵ s, so four digits are
// kept. Na-22's 2.6019(6) y gives 8.2108(19)×10⁷ s.
TEST(NubaseTexts, HalfLivesKeepEveryDigitAndEveryLimitTheFileGives) {
    ExpectRows({
        // A limit standing alone in the uncertainty's column.
        {"C-21 below", 6, 21, "", false, "DataHalfLife", "<30 ns = <3.0×10⁻⁸ s"},
        {"Cl-28 above, its zeros written", 17, 28, "", false, "DataHalfLife",
         ">100 ns = >1.00×10⁻⁷ s"},
        {"Br-68 about", 35, 68, "", false, "DataHalfLife", "≈40 ns = ≈4.0×10⁻⁸ s"},
        {"No-248 in microseconds", 102, 248, "", false, "DataHalfLife", "<2 μs = <2×10⁻⁶ s"},
        {"C-21 in Chinese", 6, 21, "", true, "DataHalfLife", "<30 ns = <3.0×10⁻⁸ s"},
        // Beside an estimate, and beside "stable".
        {"F-31 estimate and its bound", 9, 31, "", false, "DataHalfLife",
         "2# ms (>260 ns) = 2#×10⁻³ s"},
        {"Ca-40 stable with its bound", 20, 40, "", true, "DataHalfLife", "稳定 (>9.9 Zy)"},
        // In seconds: NUBASE's five digits kept (8.211(2) lost one).
        {"Na-22 in seconds", 11, 22, "", false, "DataHalfLife", "2.6019(6) y = 8.2108(19)×10⁷ s"},
        // 12.32 y is 3.888×10⁸ s: the leading digits grow, the count stays.
        {"H-3 in seconds", 1, 3, "", false, "DataHalfLife", "12.32(2) y = 3.888(6)×10⁸ s"},
    });
}

// Asymmetric bounds, powers of ten, '#' estimates and the states fed appear as the file writes
// them.
TEST(NubaseTexts, BranchingsAsNubaseWritesThem) {
    ExpectRows({
        {"Cr-43: limits above and below both kept", 24, 43, "", false, "DataDecays",
         "ε/β⁺ 100%; (ε/β⁺)p 79.3(30)%; (ε/β⁺)2p 11.6(10)%; (ε/β⁺)3p 0.13(+18−8)%; (ε/β⁺)α ?"},
        {"Mn-48: a power of ten without an uncertainty", 25, 48, "", false, "DataDecays",
         "ε/β⁺ 100%; (ε/β⁺)p 0.28(4)%; (ε/β⁺)α 6×10⁻⁴%"},
        {"Mn-54: the mantissa's digits kept, beside one with an uncertainty", 25, 54, "", false,
         "DataDecays", "ε 100%; β⁻ 0.93×10⁻⁴%; e⁺ 1.28(25)×10⁻⁷%"},
        {"I-113: an estimate", 53, 113, "", false, "DataDecays",
         "ε/β⁺ 100%; α 3.310×10⁻⁵#%; (ε/β⁺)α ?"},
        {"Ne-24: the states fed", 10, 24, "", false, "DataDecays",
         "β⁻ 100% (to the ground state 0%, to the isomer 100%)"},
        {"Ne-24: the states fed, in Chinese", 10, 24, "", true, "DataDecays",
         "β⁻ 100%（至基态 0%，至同核异能态 100%）"},
        {"Ga-77: a feeding split", 31, 77, "", false, "DataDecays",
         "β⁻ 100% (to the ground state 12%, to the isomer 88%)"},
    });
}

// A note follows each mode the masses judge. Ca-54's −779.66 ± 48.54 keV lies about 16σ below
// zero, so it is forbidden, while Ti-55's −6(31) keV is within 2σ. Lu-176's capture is allowed,
// but its β⁺ is not, since Q(β⁺) < 0.
TEST(NubaseTexts, EveryListedModeIsJudgedByTheMassesAtTwoSigma) {
    ExpectRows({
        // β⁻2n has no tabulated Q: formed from the masses, −779.66 ± 48.5 keV.
        {"Ca-54 β⁻2n forbidden", 20, 54, "", false, "DataDecays",
         "β⁻ 100%; β⁻n ?; β⁻2n ? (forbidden by the masses: Q(β⁻2n) = −780(49) keV)"},
        {"Ru-114 β⁻2n forbidden", 44, 114, "", true, "DataDecays",
         "β⁻ 100%; β⁻n ?; β⁻2n ?（质量不允许：Q(β⁻2n) = −6633(44) keV）"},
        {"Ti-55 within 2σ", 22, 55, "", false, "DataDecays",
         "β⁻ 100%; β⁻n ? (not excluded by the masses: Q(β⁻n) = −6(31) keV)"},
        {"Lu-186 within 2σ, estimated", 71, 186, "", false, "DataDecays",
         "β⁻ ?; β⁻n ? (not excluded by the masses: Q(β⁻n) = −70(410)# keV)"},
        // A proton emitter: S(p) < 0 opens the mode, no note.
        {"Lu-151 proton emission open", 71, 151, "", false, "DataDecays", "p ?; ε/β⁺ ?"},
        {"Lu-176 capture open, β⁺ not", 71, 176, "", false, "DataDecays",
         "β⁻ 100%; ε/β⁺ 0.45(26)% (no β⁺: Q(β⁺) = −913.0(12) keV; by ε only)"},
        {"U-238 α open, SF and 2β⁻ not judged", 92, 238, "", false, "DataDecays",
         "α 100%; SF 5.44(7)×10⁻⁵%; 2β⁻ 2.2(3)×10⁻¹⁰%"},
    });
}

TEST(NubaseTexts, TheFilesEvidentSlipsAreShownAsWrittenAndMarked) {
    ExpectRows({
        {"Ho-164: ε/β⁺ beside a capture of its own", 67, 164, "", false, "DataDecays",
         "ε 61(1)%; ε/β⁺ 39(1)% (as NUBASE writes it, though capture is listed apart; "
         "Q(β⁺) = −34.9(14) keV forbids β⁺ and Q(β⁻) = 962.1(14) keV allows β⁻: evidently β⁻)"},
        {"Pd-126m3: a mode outside NUBASE's legend", 46, 126, "m3", false, "DataDecays",
         "B 72(8)% (not in NUBASE's legend; shown as written); IT 28(8)%"},
    });
}

// Figures keep the file's digits. An excitation added to a mass excess shows two digits of the
// sum's uncertainty.
TEST(NubaseTexts, TabulatedFiguresKeepTheFilesDigits) {
    ExpectRows({
        {"Hf-178m2: 2446.09 ± 0.08", 72, 178, "m2", false, "DataExcitation", "2446.09(8) keV"},
        {"Cd-96m: 6030 ± 1390, the value unchanged", 48, 96, "m", false, "DataExcitation",
         "6030(1390) keV"},
        {"Co-68m2: an estimate", 27, 68, "m2", false, "DataExcitation", "195(150)# keV"},
        {"Si-28r: a resonance", 14, 28, "r", false, "DataExcitation",
         "12541.04(5) keV (resonance)"},
        {"the neutron's Q(β⁻): one digit as the file gives", 0, 1, "", false, "DataQBetaMinus",
         "782.3470(4) keV"},
        {"H-3's mass excess: one digit", 1, 3, "", false, "DataMassExcess", "14949.81090(8) keV"},
        // Summed with the excitation energy: two digits of the sum's uncertainty.
        {"Tc-99m's mass excess", 43, 99, "m", false, "DataMassExcess", "−87185.19(91) keV"},
    });
}

// A resonance tagged r is its own kind and is not counted among the isomers, so Sc-42's r is not
// its m2. Nb-90's r is reached both as "r" and as its fifth isomer, "m5".
TEST(NubaseTexts, AResonanceIsNoIsomer) {
    const struct {
        int z, a;
        const char* tag;
        StateKind kind;
        const char* symbol;
    } cases[] = {
        {14, 28, "r", StateKind::Resonance, "²⁸ʳSi"},
        {21, 41, "r", StateKind::Resonance, "⁴¹ʳSc"},
        {21, 42, "m", StateKind::Isomer, "⁴²ᵐSc"},
        {21, 42, "r", StateKind::Resonance, "⁴²ʳSc"},
        // Its r continues the run m, n, p, q: the fifth isomer.
        {41, 90, "m5", StateKind::Isomer, "⁹⁰ᵐ⁵Nb"},
        {72, 178, "m2", StateKind::Isomer, "¹⁷⁸ᵐ²Hf"},
        {92, 238, "", StateKind::Ground, "²³⁸U"},
    };
    for (const auto& c : cases) {
        const std::size_t state = StateOf(c.z, c.a, c.tag);
        EXPECT_EQ(KindOfState(state), c.kind) << c.symbol;
        EXPECT_EQ(StateSymbolText(state), c.symbol);
        EXPECT_EQ(IsomerTag(state), c.tag) << c.symbol;
    }
    // Sc-42 has one isomer: the resonance after it is not its "m2".
    EXPECT_FALSE(IsomerStateRow(*FindNuclideRow(21, 42), "m2"));
    EXPECT_FALSE(IsomerStateRow(*FindNuclideRow(14, 28), "m"));
    EXPECT_EQ(IsomerStateRow(*FindNuclideRow(41, 90), "r"), StateOf(41, 90, "m5"));
    EXPECT_EQ(ExcitationNote(StateOf(14, 28, "r")), " — 12541.04(5) keV, resonance");
    EXPECT_EQ(ExcitationNote(StateOf(14, 28, "r"), true), " — 12541.04(5) keV，共振态");
}

// betaSteps counts +1 per β⁻ and −1 per β⁺ or capture; emittedA sums mass numbers times counts.
// For example, B+pA gives 1 + 4 = 5 and B-d gives 2. IT, SF, B-SF and the unlisted "B" yield no
// change.
TEST(NubaseTexts, ModesAreReadIntoWhatTheyDoToTheNucleus) {
    const struct {
        const char* mode;
        bool read;
        int betaSteps;
        int emittedA; // all the mass numbers sent out
    } cases[] = {
        {"B-", true, 1, 0},    {"B-2n", true, 1, 2},  {"B-4n", true, 1, 4}, {"B+pA", true, -1, 5},
        {"2B+", true, -2, 0},  {"e+", true, -1, 0},   {"3p", true, 0, 3},   {"14C", true, 0, 14},
        {"34Si", true, 0, 34}, {"B-d", true, 1, 2},   {"IT", false, 0, 0},  {"SF", false, 0, 0},
        {"B", false, 0, 0},    {"B-SF", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto change = ReadModeChange(c.mode);
        ASSERT_EQ(change.has_value(), c.read) << c.mode;
        if (!change)
            continue;
        EXPECT_EQ(change->betaSteps, c.betaSteps) << c.mode;
        int emitted = 0;
        for (const auto& e : change->emitted)
            emitted += e.a * e.count;
        EXPECT_EQ(emitted, c.emittedA) << c.mode;
    }
    // IsNubaseMode accepts IT, SF and B-SF even though ReadModeChange gives them no change.
    for (const char* known : {"IT", "SF", "B-SF", "IS", "24Ne+26Ne", "EC+B+", "B+3p"})
        EXPECT_TRUE(IsNubaseMode(known)) << known;
    for (const char* unknown : {"B", "X", "2", "B-q", ""})
        EXPECT_FALSE(IsNubaseMode(unknown)) << unknown;
}

// C-21's "<30 ns" is placed on the chart at 30 ns, log10(3.0e-8 s).
TEST(NubaseTexts, TheChartTakesALimitAloneAtItsFigure) {
    const GroundLifetime carbon = NuclideLifetime(*FindNuclideRow(6, 21));
    ASSERT_EQ(carbon.kind, Lifetime::HalfLife);
    EXPECT_NEAR(carbon.log10Seconds, std::log10(3.0e-8), 1e-12);
}

// An asymmetric uncertainty sits inside the parentheses before any power of ten. A one-sided
// "+18", or a value that is not a number, gives an empty string.
TEST(NubaseTexts, PrintedFiguresKeepTheirDigits) {
    EXPECT_EQ(PrintedFigure("0.13", "+18-8"), "0.13(+18−8)");
    EXPECT_EQ(PrintedFigure("1.2e-5", "+3-2"), "1.2(+3−2)×10⁻⁵");
    EXPECT_EQ(PrintedFigure("-20", "60"), "−20(60)");
    EXPECT_EQ(PrintedValue("6e-4"), "6×10⁻⁴");
    EXPECT_EQ(PrintedValue("0.93e-4"), "0.93×10⁻⁴");
    EXPECT_EQ(PrintedValue("-340"), "−340");
    EXPECT_EQ(PrintedValue("x"), "");
    EXPECT_EQ(PrintedFigure("0.13", "+18"), "");
}

} // namespace
} // namespace nuklidor
