/*
 * Tests the calculator against in-memory boxes. Each test types text into boxes, runs one or more
 * commands, then checks the text the boxes show and the record the calculator keeps. A command
 * reads the boxes into the record one row at a time, computes, and writes results back as text. So
 * a bad box or an overflow stops it partway: rows read before the failure are stored and later
 * rows keep their old values. Energies computed by earlier steps re-enter later sums through their
 * 15-digit text, not as full doubles.
 */
#include "atom_calculator.h"
#include "calc_error.h"
#include "in_memory_boxes.h"
#include "number_text.h"
#include "physics.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuklidor {
namespace {

// A calculator over in-memory boxes, shown once as a fresh window is.
class Calculator : public ::testing::Test {
protected:
    // Showing every box once fills them with the fresh record's text, the default name and zeros,
    // so each test starts from what a new window shows.
    Calculator() { calculator.ShowAllBoxes(); }

    // Type only changes box text; nothing reaches the record until a command reads that box.
    void Type(BoxId box, const std::string& text) { boxes.SetText(box, text); }
    std::string Shown(BoxId box) const { return boxes.Text(box); }

    // Members are built in declaration order, so boxes exists before calculator, which is given it
    // by reference.
    InMemoryBoxes boxes;
    AtomCalculator calculator{boxes};
};

using Command = void (AtomCalculator::*)();

// A label for failure messages paired with a member-function pointer, so a table of commands can
// be looped over and run as (calculator.*command)().
struct NamedCommand {
    const char* name;
    Command command;
};

// Commands that read the boxes and rewrite results; run on an all-zero record, each must leave
// every bound box at "0".
const NamedCommand kReadingCommands[] = {
    {"proton", &AtomCalculator::CalcProtonMassEnergy},
    {"neutron", &AtomCalculator::CalcNeutronMassEnergy},
    {"electron", &AtomCalculator::CalcElectronMassEnergy},
    {"Einstein total", &AtomCalculator::CalcEinsteinTotal},
    {"J to eV", &AtomCalculator::ConvertJoulesToElectronVolts},
    {"eV to J", &AtomCalculator::ConvertElectronVoltsToJoules},
};

// Rows without a field pointer are skipped; the name box is checked on its own against the default
// name.
TEST_F(Calculator, AFreshRecordShowsItsNameAndZeros) {
    EXPECT_EQ(Shown(BoxId::Name), "未命名原子");
    for (const BoxBinding& row : kBoxBindings) {
        if (row.field != nullptr) {
            EXPECT_EQ(Shown(row.box), "0") << row.boxName;
        }
    }
}

// All commands run in turn on one calculator, so each starts from the boxes the previous one
// rewrote; zero counts, masses and energies give zero products, rest energies and conversions.
TEST_F(Calculator, EveryCommandOnZerosLeavesZeros) {
    for (const NamedCommand& c : kReadingCommands) {
        (calculator.*c.command)();
        for (const BoxBinding& row : kBoxBindings) {
            if (row.field != nullptr) {
                EXPECT_EQ(Shown(row.box), "0") << c.name << ": " << row.boxName;
            }
        }
    }
}

// DE is EdE minus TotalE: 1.50409738431663E-10 − 1.50426769804409E-10 ≈ −1.70313727E-14. EJ and
// EeV stay 0 because the Einstein total does not run the converter.
TEST_F(Calculator, HydrogenSampleThenBindingEnergy) {
    calculator.LoadSample();
    calculator.CalcEinsteinTotal();
    const std::pair<BoxId, const char*> expected[] = {
        {BoxId::Name, "氢原子"},
        {BoxId::PNum, "1"},
        {BoxId::PerP, "1.6726231E-27"},
        {BoxId::NNum, "0"},
        {BoxId::PerN, "1.6749286E-27"},
        {BoxId::TotalMass, "1.6737235385484E-27"},
        {BoxId::ElecPerMass, "9.1093897E-31"},
        {BoxId::ElecCount, "1"},
        {BoxId::PMass, "1.6726231E-27"},
        {BoxId::NMass, "0"},
        {BoxId::EMass, "9.1093897E-31"},
        {BoxId::ProtonE, "1.50327867319983E-10"},
        {BoxId::NE, "0"},
        {BoxId::EE, "8.18711116800682E-14"},
        {BoxId::TotalE, "1.50426769804409E-10"},
        {BoxId::EdE, "1.50409738431663E-10"},
        // Not "-1.7031372745518E-14": the difference of the stored values.
        {BoxId::DE, "-1.70313727455127E-14"},
        {BoxId::EJ, "0"},
        {BoxId::EeV, "0"},
    };
    for (const auto& [box, text] : expected)
        EXPECT_EQ(Shown(box), text) << BindingOf(box).boxName;
}

TEST_F(Calculator, EarlierEnergiesReenterTheSumThroughTheirFifteenDigitText) {
    // Inputs whose rest energies do not survive a trip through 15 digits.
    Type(BoxId::PNum, "3");
    Type(BoxId::PerP, "1.1E-27");
    Type(BoxId::NNum, "7");
    Type(BoxId::PerN, "1.3E-27");
    Type(BoxId::ElecCount, "5");
    Type(BoxId::ElecPerMass, "1.7E-30");
    calculator.CalcEinsteinTotal();

    // Reproduces the trip an earlier result takes: formatted to 15 digits, parsed back, then
    // rounded to double.
    const auto throughText = [](double value) {
        return RoundToDouble(ParseReal(FormatReal(value)));
    };
    // Count times mass is formed in extended precision and rounded once to double before the rest
    // energy is taken, as the calculator's products are.
    const double protonE = MassToEnergy(RoundToDouble(3.0L * 1.1e-27));
    const double neutronE = MassToEnergy(RoundToDouble(7.0L * 1.3e-27));
    const double electronE = MassToEnergy(RoundToDouble(5.0L * 1.7e-30));
    // These make sure the chosen inputs really lose digits through text; otherwise the test could
    // not tell a read-back value from the original.
    ASSERT_NE(throughText(protonE), protonE);
    ASSERT_NE(throughText(neutronE), neutronE);

    const TAtomData& r = calculator.Record();
    EXPECT_EQ(r.ProtonE, throughText(protonE));
    EXPECT_EQ(r.NE, throughText(neutronE));
    EXPECT_EQ(r.EE, electronE); // computed last, never read back
    // The sum is formed in extended precision and rounded once, from the read-back proton and
    // neutron energies and the unrounded electron energy.
    EXPECT_EQ(r.EdE,
              RoundToDouble(Extended{throughText(protonE)} + throughText(neutronE) + electronE));
}

// Counts need not be whole or positive. 2.5 protons of mass 2 give 5, and 5 × c² = 5 ×
// 8.98755178736818E16 = 4.49377589368409E17. −3 neutrons of 1E-27 give −3E-27 and
// −2.69626553621045E-10 J.
TEST_F(Calculator, ParticleCommandsMultiplyCountsAndMasses) {
    Type(BoxId::PNum, "2.5");
    Type(BoxId::PerP, "2");
    calculator.CalcProtonMassEnergy();
    EXPECT_EQ(Shown(BoxId::PMass), "5");
    EXPECT_EQ(Shown(BoxId::ProtonE), "4.49377589368409E17");

    Type(BoxId::NNum, "-3");
    Type(BoxId::PerN, "1E-27");
    calculator.CalcNeutronMassEnergy();
    EXPECT_EQ(Shown(BoxId::NMass), "-3E-27");
    EXPECT_EQ(Shown(BoxId::NE), "-2.69626553621045E-10");

    Type(BoxId::ElecCount, "3");
    Type(BoxId::ElecPerMass, "0.5");
    calculator.CalcElectronMassEnergy();
    EXPECT_EQ(Shown(BoxId::EMass), "1.5");
    EXPECT_EQ(Shown(BoxId::PMass), "5"); // the other results stay
}

// 1 J ÷ 1.60217653E-19 J/eV = 6.24150947960772E18 eV; converting 1 eV back shows the factor
// itself.
TEST_F(Calculator, TheConverterWorksBothWays) {
    Type(BoxId::EJ, "1");
    calculator.ConvertJoulesToElectronVolts();
    EXPECT_EQ(Shown(BoxId::EeV), "6.24150947960772E18");
    Type(BoxId::EeV, "1");
    calculator.ConvertElectronVoltsToJoules();
    EXPECT_EQ(Shown(BoxId::EJ), "1.60217653E-19");
}

// LoadSample rewrites the input and converter boxes but keeps the results of the earlier Einstein
// total. Text typed since is discarded unread, so the non-numeric EJ text raises no conversion
// error.
TEST_F(Calculator, TheSampleKeepsEarlierResultsAndDiscardsTyping) {
    calculator.LoadSample();
    calculator.CalcEinsteinTotal();
    Type(BoxId::EJ, "typed but never read");
    Type(BoxId::PNum, "7");
    calculator.LoadSample();
    EXPECT_EQ(Shown(BoxId::PNum), "1");
    EXPECT_EQ(Shown(BoxId::EJ), "0");
    EXPECT_EQ(Shown(BoxId::DE), "-1.70313727455127E-14");
    EXPECT_EQ(Shown(BoxId::ProtonE), "1.50327867319983E-10");
}

// A command reads result boxes too, so a number typed into NE stays in the record and in
// ResultText until some command recomputes NE. DE's spaces are gone once it is read and rewritten;
// ResultText lines end in CR LF.
TEST_F(Calculator, AValueTypedIntoAResultBoxIsKeptUntilRecomputed) {
    Type(BoxId::NE, "5");
    Type(BoxId::DE, "  42  ");
    calculator.CalcProtonMassEnergy();
    EXPECT_EQ(calculator.Record().NE, 5);
    EXPECT_EQ(Shown(BoxId::DE), "42");
    EXPECT_PRED_FORMAT2(::testing::IsSubstring, "中子的总能量NE(J):5\r\n", calculator.ResultText());
}

// With "abc" in PerN, the proton command stores Name, PNum, PerP and NNum, then throws at PerN.
// TotalMass and the proton results keep their earlier values. The name is stored with its spaces,
// unlike trimmed numbers.
TEST_F(Calculator, ABadBoxStopsTheCommandAfterStoringTheRowsBeforeIt) {
    calculator.LoadSample();
    calculator.CalcEinsteinTotal();
    const TAtomData before = calculator.Record();
    Type(BoxId::Name, "  H2  ");
    Type(BoxId::PNum, "3");
    Type(BoxId::PerP, "2");
    Type(BoxId::NNum, "4");
    Type(BoxId::PerN, "abc");
    Type(BoxId::TotalMass, "9");

    try {
        calculator.CalcProtonMassEnergy();
        // FAIL ends the test at once if the command returns instead of throwing.
        FAIL() << "the command went on";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid floating point value");
    }
    const TAtomData& r = calculator.Record();
    EXPECT_EQ(r.Name, "  H2  ");
    EXPECT_EQ(r.PNum, 3);
    EXPECT_EQ(r.PerP, 2);
    EXPECT_EQ(r.NNum, 4);
    EXPECT_EQ(r.PerN, before.PerN);
    EXPECT_EQ(r.TotalMass, before.TotalMass);
    EXPECT_EQ(r.PMass, before.PMass);
    EXPECT_EQ(r.ProtonE, before.ProtonE);
    EXPECT_EQ(Shown(BoxId::PerN), "abc"); // the boxes keep what was typed
    EXPECT_EQ(Shown(BoxId::TotalMass), "9");
}

// LoadSample alone computes nothing, so PMass and EdE are still the fresh record's zero; an empty
// EeV box makes the Einstein total throw before it stores either.
TEST_F(Calculator, ABadBoxStopsTheEinsteinTotalAtItsFirstRead) {
    calculator.LoadSample();
    Type(BoxId::EeV, "");
    EXPECT_THROW(calculator.CalcEinsteinTotal(), ConversionError);
    EXPECT_EQ(calculator.Record().PMass, 0);
    EXPECT_EQ(calculator.Record().EdE, 0);
    EXPECT_EQ(Shown(BoxId::PMass), "0");
}

// untouched points at the record field the overflowing store must leave as it was.
struct OverflowCase {
    const char* what;
    BoxId box;
    const char* text;
    Command command;
    double TAtomData::*untouched;
};

TEST_F(Calculator, OverflowStopsTheCommandAtTheStoreAndKeepsTheOldValue) {
    const OverflowCase cases[] = {
        {"parsed beyond double", BoxId::TotalMass, "1E400", &AtomCalculator::CalcProtonMassEnergy,
         &TAtomData::TotalMass},
        {"largest negative text", BoxId::EJ, "-1E4931",
         &AtomCalculator::ConvertJoulesToElectronVolts, &TAtomData::EJ},
        {"product of counts", BoxId::PNum, "1.7976931348623157E308",
         &AtomCalculator::CalcProtonMassEnergy, &TAtomData::PMass},
        {"rest energy of a huge mass", BoxId::ElecPerMass, "1E292",
         &AtomCalculator::CalcElectronMassEnergy, &TAtomData::EE},
        {"joules to eV", BoxId::EJ, "1E300", &AtomCalculator::ConvertJoulesToElectronVolts,
         &TAtomData::EeV},
        {"whole atom's rest energy", BoxId::TotalMass, "1E300", &AtomCalculator::CalcEinsteinTotal,
         &TAtomData::TotalE},
    };
    // A fresh calculator per case keeps one case's stored rows from reaching the next.
    for (const OverflowCase& c : cases) {
        InMemoryBoxes fresh;
        AtomCalculator calc(fresh);
        calc.LoadSample();
        calc.CalcEinsteinTotal();
        calc.ConvertElectronVoltsToJoules(); // the record now holds what the boxes read back
        // PerP 10 and one electron make the products large enough. 1.7976931348623157E308 protons
        // × 10 exceeds the double maximum, and 1E292 kg × c² ≈ 9E308 does too. 1E300 J ÷ 1.6E-19 ≈
        // 6E318 eV.
        fresh.SetText(BoxId::PerP, "10");
        fresh.SetText(BoxId::ElecCount, "1");
        fresh.SetText(c.box, c.text);
        // Taken after typing but before the command, so this is the value the failed store must
        // leave behind.
        const double before = calc.Record().*c.untouched;
        try {
            (calc.*c.command)();
            ADD_FAILURE() << c.what << ": no overflow";
        } catch (const OverflowError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << c.what;
        }
        EXPECT_EQ(calc.Record().*c.untouched, before) << c.what;
        EXPECT_EQ(fresh.Text(c.box), c.text) << c.what << ": boxes not rewritten";
    }
}

// 1.9E291 kg × c² ≈ 1.71E308, just under the double maximum of about 1.80E308, so each rest energy
// fits but their sum, about 3.4E308, does not. EE is stored before the sum throws, and the sum and
// everything after it stay zero.
TEST_F(Calculator, OverflowInTheSumStopsBeforeTotalAndDifference) {
    // Each rest energy fits a double; their sum does not.
    Type(BoxId::TotalMass, "1");
    Type(BoxId::ElecCount, "1");
    Type(BoxId::ElecPerMass, "1.9E291");
    Type(BoxId::PNum, "1");
    Type(BoxId::PerP, "1.9E291");
    EXPECT_THROW(calculator.CalcEinsteinTotal(), OverflowError);
    const TAtomData& r = calculator.Record();
    EXPECT_EQ(r.EdE, 0);
    EXPECT_EQ(r.TotalE, 0);
    EXPECT_EQ(r.DeltaE, 0);
    EXPECT_NE(r.EE, 0); // stored before the sum overflowed
}

} // namespace
} // namespace nuklidor
