/*
 * Checks that the window starts in Chinese and switches its box captions and button texts both
 * ways through the Setup menu's language entries. It also checks that the menu marks the current
 * language only when it opens, and that switching leaves the print area, titles and other captions
 * alone. ExpectTexts compares every listed control against tables written out by hand.
 */
#include "window_fixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMenu>

namespace nuklidor::testing {
namespace {

// Written out from the description of the window, not read from the
// program's tables: a control found by its name, its Chinese and English text.
struct LanguageText {
    const char* control;
    const char* chinese;
    const char* english;
};

// The caption of each LabelledBox in both languages; the same text must also be the box's
// accessible name.
const LanguageText kBoxLabels[] = {
    {"EditName", "原子名称Name", "Atom Name Name"},
    {"EditPNum", "质子数量PNum", "Proton Count PNum"},
    {"EditPerP", "每个质子的质量PerP(Kg)", "Per Proton  Mass PerP(Kg)"},
    {"EditNNum", "中子数量NNum", "Neutron Count NNum"},
    {"EditPerN", "每个中子的质量PerN(Kg)", "Per Neutron Mass PerN(Kg)"},
    {"EditTotalMass", "粒子的总质量TotalMass(Kg)", "Total Mass TotalMass(Kg)"},
    {"EditElecPerMass", "每个电子的质量ElecPerMass(Kg)", "Mass Per Electron ElecPerMass(Kg)"},
    {"EditElecCount", "电子的数量ElecCount", "Electron Count ElecCount"},
    {"EditProtonE", "质子的总能量ProtonE(J)", "Protons Total Energy ProtonE(J)"},
    {"EditNE", "中子的总能量NE(J)", "Neutron Total Energy NE(J)"},
    {"EditEE", "电子的总能量EE(J)", "electron Total Energy EE(J)"},
    {"EditTotalE", "未质量亏损前的总能量TotalE(J)", "None Einstein Total Energy TotalE(J)"},
    {"EditEdE", "爱因斯坦能量EdE(J)", "Einstein Energy EdE(J)"},
    {"EditPMass", "质子的总质量PMass(Kg)", "Protons Total Mass PMass(Kg)"},
    {"EditNMass", "中子的总质量NMass(Kg)", "Neutron Total Mass NMass(Kg)"},
    {"EditEMass", "电子的总质量EMass(Kg)", "Electron Total Mass EMass(Kg)"},
    {"EditDE", "产生的能量DeltaE(J)", "Gen energy DeltaE(J)"},
    {"EditEJ", "能量(J)", "Energy (J)"},
    {"EditEeV", "能量(eV)", "Energy (eV)"},
};

// Only these buttons change caption with the language; the Print button, for one, keeps its text
// when switching.
const LanguageText kButtonCaptions[] = {
    {"BtnCalcE", "计算原子的结合能DeltaE", "Compute The Atom binding energy DeltaE"},
    {"BtnCalcPMassE", "计算质子的总质量和总能量", "Compute Protrons Mass And Energy"},
    {"BtnCalcNMassE", "计算中子的总质量和总能量", "Compute Neutrons Mass And Energy"},
    {"BtnCalcEMassE", "计算电子的总质量和总能量", "Compute Electrons Mass And Energy"},
    {"BtnCalcEdE", "计算爱因斯坦总能量", "Compute Einstein Total Energy"},
    {"BtnGetResult", "得到结果区的数据", "Get Result Content"},
};

// A missing control is reported and skipped, so one absent name does not stop the checks of the
// rest; when labels each failure with the stage of the run.
void ExpectTexts(TFrmMain& window, bool chinese, const char* when) {
    for (const LanguageText& row : kBoxLabels) {
        auto* box = window.findChild<LabelledBox*>(QString::fromLatin1(row.control));
        if (box == nullptr) {
            ADD_FAILURE() << when << ": no box " << row.control;
            continue;
        }
        const QString label = QString::fromUtf8(chinese ? row.chinese : row.english);
        EXPECT_EQ(box->Caption(), label) << when << ": " << row.control;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), label)
            << when << ": " << row.control;
    }
    for (const LanguageText& row : kButtonCaptions) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(row.control));
        if (button == nullptr) {
            ADD_FAILURE() << when << ": no button " << row.control;
            continue;
        }
        EXPECT_EQ(button->text(), QString::fromUtf8(chinese ? row.chinese : row.english))
            << when << ": " << row.control;
    }
}

TEST_F(WindowTest, ARunStartsInChineseAndSwitchesBothWays) {
    EXPECT_TRUE(window->IsChinese());
    ExpectTexts(*window, true, "at start");
    window->MnuEnglish->trigger();
    ExpectTexts(*window, false, "English");
    window->MnuChinese->trigger();
    ExpectTexts(*window, true, "back to Chinese");
}

// Neither entry is checked until aboutToShow is emitted; the marks are then set from the current
// language, overriding whatever they held.
TEST_F(WindowTest, TheSetupMenuMarksTheCurrentLanguageWhenItOpens) {
    EXPECT_FALSE(window->MnuChinese->isChecked());
    EXPECT_FALSE(window->MnuEnglish->isChecked());
    emit window->MnuSetup->aboutToShow();
    EXPECT_TRUE(window->MnuChinese->isChecked());
    EXPECT_FALSE(window->MnuEnglish->isChecked());

    window->MnuEnglish->trigger();
    // Marking Chinese by hand, and the reset that follows on aboutToShow, show the marks come from
    // the language and not from earlier check states.
    window->MnuChinese->setChecked(true); // stale marks are set again on opening
    emit window->MnuSetup->aboutToShow();
    EXPECT_FALSE(window->MnuChinese->isChecked());
    EXPECT_TRUE(window->MnuEnglish->isChecked());

    window->MnuEnglish->trigger(); // choosing the current language again keeps it
    EXPECT_TRUE(window->MnuEnglish->isChecked());
    EXPECT_FALSE(window->IsChinese());
}

TEST_F(WindowTest, SwitchingRewritesTheBoxesAndNothingElse) {
    Click(window->BtnSample);
    Click(window->BtnGetResult);
    // The typed 42 is not used by any command before the switch, and the switch resets the box to
    // the sample's value of 1.
    Type(BoxId::PNum, QStringLiteral("42"));
    const QString memo = MemoText();
    const QString group1 = window->GroupBox1->title();
    const QString menu = window->MnuSetup->title();
    const QString print = window->BtnPrint->text();

    window->MnuEnglish->trigger();
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("1")); // typed but unused: replaced
    EXPECT_EQ(MemoText(), memo);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nuklidor核能星盘2022"));
    EXPECT_EQ(window->GroupBox1->title(), group1);
    EXPECT_EQ(window->MnuSetup->title(), menu);
    EXPECT_EQ(window->BtnPrint->text(), print);

    Click(window->BtnGetResult); // the report's labels do not follow the language
    EXPECT_TRUE(MemoText().startsWith(QStringLiteral("计算的粒子名称Name:氢原子\n")));
}

} // namespace
} // namespace nuklidor::testing
