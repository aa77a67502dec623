#include "interface_texts.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMenu>

namespace nuklidor::testing {
namespace {

void ExpectTexts(const TFrmMain& window, const InterfaceTexts& texts, const char* language) {
    for (const BoxBinding& row : kBoxBindings) {
        const QString label = QString::fromUtf8(texts.boxLabels[static_cast<std::size_t>(row.box)]);
        EXPECT_EQ(window.Box(row.box)->Caption(), label) << language << ": " << row.boxName;
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(window.Box(row.box))->text(QAccessible::Name),
            label);
    }
    const QPushButton* buttons[] = {window.BtnCalcE,      window.BtnCalcPMassE,
                                    window.BtnCalcNMassE, window.BtnCalcEMassE,
                                    window.BtnCalcEdE,    window.BtnGetResult};
    for (std::size_t i = 0; i < kLanguageButtonCount; ++i)
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(texts.buttonCaptions[i])) << language;
}

TEST_F(WindowTest, ARunStartsInChineseAndSwitchesBothWays) {
    EXPECT_TRUE(window->IsChinese());
    ExpectTexts(*window, kChineseTexts, "at start");
    EXPECT_EQ(Box(BoxId::PerP)->Caption(), QStringLiteral("每个质子的质量PerP(Kg)"));

    window->MnuEnglish->trigger();
    ExpectTexts(*window, kEnglishTexts, "English");
    EXPECT_EQ(Box(BoxId::PerP)->Caption(), QStringLiteral("Per Proton  Mass PerP(Kg)"));
    EXPECT_EQ(window->BtnCalcPMassE->text(), QStringLiteral("Compute Protrons Mass And Energy"));

    window->MnuChinese->trigger();
    ExpectTexts(*window, kChineseTexts, "back to Chinese");
}

TEST_F(WindowTest, TheSetupMenuMarksTheCurrentLanguageWhenItOpens) {
    EXPECT_FALSE(window->MnuChinese->isChecked());
    EXPECT_FALSE(window->MnuEnglish->isChecked());
    emit window->MnuSetup->aboutToShow();
    EXPECT_TRUE(window->MnuChinese->isChecked());
    EXPECT_FALSE(window->MnuEnglish->isChecked());

    window->MnuEnglish->trigger();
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
