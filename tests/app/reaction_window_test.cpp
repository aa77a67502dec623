// The reaction window in the real program: opened with F4, following the
// typed process at each keystroke and the language, opened with a process
// from outside, copied, added to the print area, and worked from the
// keyboard alone.
#include "nuclide_energies.h"
#include "reaction_energy_process.h"
#include "reaction_ledger.h"
#include "reaction_window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace nuklidor::testing {
namespace {

// Adds two kinds of helper to the window fixture: one opens the reaction window by its shortcut,
// and the others read its labels by object name. The labels are looked up again on every call
// rather than kept, so each read sees the window's current children, including after a language
// switch.
class ReactionWindowTest : public WindowTest {
protected:
    // The main window is made active first because a window shortcut fires only in the active
    // window. A null result is recorded as a failure but still returned, so each caller asserts on
    // it before use. The exposure wait is skipped when the result is null, so nothing is
    // dereferenced through it.
    ReactionWindow* PressF4() {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_F4);
        ReactionWindow* reaction = window->ReactionEnergyWindow();
        EXPECT_NE(reaction, nullptr) << "F4 opened no window";
        if (reaction != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(reaction));
        }
        return reaction;
    }
    // Returns null when the reaction window has no label of that name. The reaction window itself
    // is used unchecked, so the window must already exist before this is called.
    QLabel* FigureLabel(const char* name) const {
        return window->ReactionEnergyWindow()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Folds a label's state into one comparable string: its text when shown, "<hidden>" when
    // hidden, and "<no name>" when missing. A wrong or absent label then fails an EXPECT_EQ with a
    // readable value instead of crashing. Visibility is judged relative to the reaction window, so
    // the answer does not depend on whether that window is on screen.
    QString Figure(const char* name) const {
        const QLabel* label = FigureLabel(name);
        if (label == nullptr)
            return QStringLiteral("<no %1>").arg(QLatin1String(name));
        return label->isVisibleTo(window->ReactionEnergyWindow()) ? label->text()
                                                                  : QStringLiteral("<hidden>");
    }
};

// The last check shows the reaction window is made only on first request, not when the main window
// is built.
TEST_F(ReactionWindowTest, TheMenuNamesF4) {
    ASSERT_NE(window->MnuReaction, nullptr);
    EXPECT_EQ(window->MnuReaction->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(window->MnuReaction->objectName(), QStringLiteral("MnuReaction"));
    EXPECT_TRUE(window->MnuNuclide->actions().contains(window->MnuReaction));
    EXPECT_EQ(window->ReactionEnergyWindow(), nullptr) << "built before it was asked for";
}

TEST_F(ReactionWindowTest, TheLedgerFollowsEachKeystroke) {
    ReactionWindow* reaction = PressF4();
    ASSERT_NE(reaction, nullptr);
    // Activation and focus make the keystrokes arrive as they would from someone typing in this
    // window.
    reaction->activateWindow();
    QApplication::setActiveWindow(reaction);
    reaction->EditProcess->setFocus();
    QTest::keyClicks(reaction->EditProcess, QStringLiteral("Li-7(p,n"));
    // Without the closing parenthesis the process is incomplete: Q is hidden, a message explains,
    // and adding to the print area is refused.
    EXPECT_EQ(Figure("ReactionQ"), QStringLiteral("<hidden>"));
    EXPECT_FALSE(Figure("ReactionMessage").isEmpty());
    EXPECT_FALSE(reaction->BtnAddToPrintArea->isEnabled());
    QTest::keyClicks(reaction->EditProcess, QStringLiteral(")"));
    // The expected texts are kept as UTF-8 bytes and turned into QString at comparison, since they
    // hold characters outside Latin-1.
    const struct {
        const char* name;
        const char* expected;
    } rows[] = {
        {"ReactionProcess", "⁷Li + p → ⁷Be + n（产物由守恒定出）"},
        {"ReactionQ", "−1644.240(71) keV = −1.644240(71) MeV"},
        {"ReactionBalance", "吸能（吸热）：需要输入能量"},
        {"ReactionThreshold",
         "≈ 1880.564(81) keV = 1.880564(81) MeV，相对论运动学，用原子核质量（原子质量减 Z mₑ）"},
    };
    // Streaming the row name makes each failure say which label differed.
    for (const auto& row : rows)
        EXPECT_EQ(Figure(row.name), QString::fromUtf8(row.expected)) << row.name;
    EXPECT_EQ(Figure("ReactionKineticFirst"), QStringLiteral("<hidden>"));
    EXPECT_TRUE(reaction->BtnAddToPrintArea->isEnabled());

    // One more keystroke makes it unbalanced: the figures go, the message says why.
    reaction->EditProcess->setText(QStringLiteral("U-235 + n → Ba-141 + Kr-92 + 2n"));
    // setText replaces the whole process at once. Mass numbers are 235 + 1 = 236 on the left and
    // 141 + 92 + 2 = 235 on the right, which is what the message reports.
    EXPECT_EQ(Figure("ReactionMessage"), QStringLiteral("质量数不守恒 A：左边 236，右边 235"));
    EXPECT_EQ(Figure("ReactionQ"), QStringLiteral("<hidden>"));
}

// ShowProcess fills the edit field and the figures without any typing. The language is switched
// through the main window's menu handlers, and the reaction window's labels, title and button text
// follow in both directions.
TEST_F(ReactionWindowTest, OpensWithAProcessAndFollowsTheLanguageSwitch) {
    ReactionWindow* reaction = PressF4();
    ASSERT_NE(reaction, nullptr);
    reaction->ShowProcess(QStringLiteral("U-238 α"));
    EXPECT_EQ(reaction->EditProcess->text(), QStringLiteral("U-238 α"));
    EXPECT_EQ(Figure("ReactionQ"), QStringLiteral("4269.9(21) keV = 4.2699(21) MeV"));
    EXPECT_EQ(Figure("ReactionKineticFirstLabel"), QStringLiteral("²³⁴Th 的动能"));
    window->MnuEnglishClick();
    EXPECT_EQ(Figure("ReactionKineticSecondLabel"), QStringLiteral("Kinetic energy of α"));
    // Only the start is pinned; the rest of the figure's text is left free.
    EXPECT_TRUE(Figure("ReactionKineticSecond").startsWith(QStringLiteral("≈ 4198.0(21) keV")));
    EXPECT_EQ(reaction->windowTitle(), QStringLiteral("Reaction energy"));
    EXPECT_EQ(reaction->BtnAddToPrintArea->text(), QStringLiteral("Add to &print area"));
    window->MnuChineseClick();
    EXPECT_EQ(reaction->windowTitle(), QStringLiteral("反应能量"));
}

// ShowReaction opens and shows the reaction window without F4. The row for Z = 26, A = 57 must
// exist, because the found row is dereferenced unchecked.
TEST_F(ReactionWindowTest, TheDataWindowsLinesOpenTheirProcess) {
    // What a data window line hands over: S(n) of ⁵⁷Fe as its capture.
    window->ShowReaction(QString::fromUtf8(
        ProcessTextOf(GroundStateRow(*FindNuclideRow(26, 57)), EnergyKind::NeutronSeparation)));
    ReactionWindow* reaction = window->ReactionEnergyWindow();
    ASSERT_NE(reaction, nullptr);
    EXPECT_TRUE(reaction->isVisible());
    EXPECT_EQ(reaction->EditProcess->text(), QStringLiteral("Fe-56(n,γ)Fe-57"));
    // rct2's S(n) of ⁵⁷Fe, as the data window shows it.
    EXPECT_EQ(Figure("ReactionQ"), QStringLiteral("7646.172(17) keV = 7.646172(17) MeV"));
    EXPECT_TRUE(Figure("ReactionUncertainty").startsWith(QStringLiteral("Q = ⁵⁷Fe 的 S(n)")))
        << Figure("ReactionUncertainty").toStdString();
}

// English is chosen first so both the clipboard text and the appended block are in English.
TEST_F(ReactionWindowTest, CopiesTheLedgerAndAddsItToThePrintArea) {
    window->MnuEnglishClick();
    ReactionWindow* reaction = PressF4();
    ASSERT_NE(reaction, nullptr);
    reaction->ShowProcess(QStringLiteral("F-18 β⁺"));
    Click(reaction->BtnCopy);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Process: ¹⁸F → ¹⁸O + e⁺ + ν\n")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\nQ: 633.93(46) keV = 0.63393(46) MeV\n")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("− 1 × 2mₑc² = −1021.99790 keV")))
        << copied.toStdString();

    // A known first line shows that the block is appended after the existing text rather than
    // replacing it.
    window->Memo->setPlainText(QStringLiteral("earlier line"));
    Click(reaction->BtnAddToPrintArea);
    const QStringList lines = MemoText().split(u'\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("earlier line"));
    EXPECT_EQ(lines[1], QStringLiteral("Process: ¹⁸F → ¹⁸O + e⁺ + ν"));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Masses: AME2020")))
        << lines.last().toStdString();
}

TEST_F(ReactionWindowTest, WorksFromTheKeyboardAloneAndEscapeCloses) {
    ReactionWindow* reaction = PressF4();
    ASSERT_NE(reaction, nullptr);
    reaction->activateWindow();
    QApplication::setActiveWindow(reaction);
    reaction->EditProcess->setFocus();
    // Typed as letters: the test library sends no keys for "→" or "α".
    QTest::keyClicks(reaction->EditProcess, QStringLiteral("d + t -> He-4 + n"));
    // Thirty Tabs collect the object name of each focus stop. Reachability is checked without
    // regard to order, and the stops include the edit field again after focus wraps around. The
    // key goes to the focused widget, or to the reaction window when nothing has focus.
    QStringList reached;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : reaction,
                        Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
    }
    for (const char* name : {"ReactionQ", "ReactionPerKilogram", "ReactionWorking",
                             "BtnAddToPrintArea", "EditProcess"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name)))
            << name << " not reached: " << reached.join(u' ').toStdString();
    // A figure that Tab can reach carries an accessible name that joins its caption and its value.
    EXPECT_EQ(FigureLabel("ReactionPerKilogram")->accessibleName(),
              QStringLiteral("每千克反应物: 3.37387×10¹⁴ J/kg"));
    // Escape is sent to whatever holds focus, which here is somewhere inside the reaction window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(reaction->isVisible());
    // F4 returns the same object, so Escape only hid the window and kept it.
    EXPECT_EQ(PressF4(), reaction); // the same window again
}

// Processes at their edges as the window lays them out, in both languages:
// the core's texts reach the labels whole.
TEST_F(ReactionWindowTest, ProcessesAtTheirEdgesInBothLanguages) {
    ReactionWindow* reaction = PressF4();
    ASSERT_NE(reaction, nullptr);
    const struct {
        const char* typed;
        const char* name;
        const char* chinese;
        const char* english;
    } rows[] = {
        {"Fe-56 −", "ReactionMessage", "“−”后面是空的：请写出减去的项，如 “Fe-56 − Fe-54 − 2n”",
         "Nothing follows the “−”: write what is subtracted, e.g. “Fe-56 − Fe-54 − 2n”"},
        {"C-14 β−", "ReactionQ", "156.4765(37) keV = 0.1564765(37) MeV",
         "156.4765(37) keV = 0.1564765(37) MeV"},
        {"Hf-178m2 IT", "ReactionProcess", "¹⁷⁸ᵐ²Hf → ¹⁷⁸Hf + γ", "¹⁷⁸ᵐ²Hf → ¹⁷⁸Hf + γ"},
        {"γ → e⁺ + e⁻", "ReactionPerKilogram", "—（没有有静质量的反应物）",
         "— (nothing with rest mass goes in)"},
        {"Be-7 ε", "ReactionPerKilogram", "1.18513×10¹³ J/kg", "1.18513×10¹³ J/kg"},
        {"n → p + e⁻", "ReactionProcess",
         "n → p + e⁻（轻子数不守恒：左边 0，右边 1；右边少 1 个 ν̄，Q 不变）",
         "n → p + e⁻ (lepton number 0 on the left, 1 on the right: 1 ν̄ missing on the right; Q "
         "is the same)"},
        {"U-235(n,f)", "ReactionMessage",
         "裂变没有唯一的产物：请写出碎片，如 “U-235 + n → Ba-141 + Kr-92 + 3n”",
         "A fission has no single product: write its fragments, e.g. “U-235 + n → Ba-141 + "
         "Kr-92 + 3n”"},
        {"Fe-56 − Fe-54 − 2n", "ReactionQ", "−20495.18(28) keV = −20.49518(28) MeV",
         "−20495.18(28) keV = −20.49518(28) MeV"},
    };
    // The language is switched before the processes are re-shown, so every text is produced in the
    // language now in effect. Chinese is checked first, then English.
    for (bool chinese : {true, false}) {
        if (chinese)
            window->MnuChineseClick();
        else
            window->MnuEnglishClick();
        for (const auto& row : rows) {
            reaction->ShowProcess(QString::fromUtf8(row.typed));
            EXPECT_EQ(Figure(row.name), QString::fromUtf8(chinese ? row.chinese : row.english))
                << row.typed << (chinese ? " (zh)" : " (en)");
        }
    }
    // The printed block carries the same minus sign.
    reaction->ShowProcess(QStringLiteral("Li-7(p,n)"));
    // BlockText must use the same U+2212 minus as the Q label, not an ASCII hyphen.
    EXPECT_TRUE(reaction->BlockText().contains(QStringLiteral("Q: −1644.240(71) keV")))
        << reaction->BlockText().toStdString();
}

// Each text must yield a message and leave Copy disabled, meaning none is accepted as a valid
// process. The texts are format directives, a shell-style substitution, markup, an oversized
// number and a raw byte sequence.
TEST_F(ReactionWindowTest, HostileTextIsOnlyEverData) {
    ReactionWindow* reaction = PressF4();
    ASSERT_NE(reaction, nullptr);
    for (const char* typed : {"%s%n%n%n → %x", "$(reboot) α", "<b>bold</b> + n → d",
                              "Co-77 = 99999999999999999999999", "\xF0\x9F\x92\xA3 + n"}) {
        reaction->ShowProcess(QString::fromUtf8(typed));
        EXPECT_FALSE(Figure("ReactionMessage").isEmpty()) << typed;
        EXPECT_FALSE(reaction->BtnCopy->isEnabled()) << typed;
    }
}

} // namespace
} // namespace nuklidor::testing
