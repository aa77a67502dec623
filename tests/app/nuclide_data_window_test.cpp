// The nuclide data window in the real program: opened with F2, following the
// name box's choice and the language, copied, added to the print area, and
// worked from the keyboard alone.
#include "nuclide_completer.h"
#include "nuclide_data.h"
#include "nuclide_data_window.h"
#include "nuclide_energies.h"
#include "nuclide_sheet.h"
#include "nuclide_table.h"
#include "reaction_window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

namespace nuklidor::testing {
namespace {

// Fixture on WindowTest, whose window is the main program window; Figure and FigureLabel reach the
// data window through window->DataWindow() with no null check, so they may only be called after
// PressF2 has opened it.
class NuclideDataWindowTest : public WindowTest {
protected:
    // FindNuclideRow's result is dereferenced directly, so (z, a) must be in the table; name is
    // the text the name box would hold, which later shows up as the window's heading.
    void Choose(int z, int a, const char* name) {
        window->EditNameNuclideChosen(static_cast<int>(*FindNuclideRow(z, a)),
                                      QString::fromUtf8(name));
    }
    // The main window is made active first so the F2 key press reaches its menu shortcut; waiting
    // for exposure lets later visibility and focus checks see a window that is really shown.
    void PressF2() {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_F2);
        ASSERT_NE(window->DataWindow(), nullptr) << "F2 opened no window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->DataWindow()));
    }
    // A missing label yields "<no NAME>" instead of null, so a mistyped object name shows up in
    // the failed comparison rather than crashing the test.
    QString Figure(const char* name) const {
        const auto* label = window->DataWindow()->findChild<QLabel*>(QString::fromLatin1(name));
        return label != nullptr ? label->text()
                                : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // Returns null for an unknown name; callers dereference it, so only names of labels the window
    // is expected to have are passed.
    QLabel* FigureLabel(const char* name) const {
        return window->DataWindow()->findChild<QLabel*>(QString::fromLatin1(name));
    }
};

// Other code and these tests find the menu items by object name, so the names are checked along
// with F2.
TEST_F(NuclideDataWindowTest, TheMenuNamesF2) {
    ASSERT_NE(window->MnuNuclideData, nullptr);
    EXPECT_EQ(window->MnuNuclideData->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(window->MnuNuclide->objectName(), QStringLiteral("MnuNuclide"));
    EXPECT_EQ(window->MnuNuclideData->objectName(), QStringLiteral("MnuNuclideData"));
}

// With no nuclide chosen there is nothing to add, so the print area button stays disabled and the
// hint label mentions U-238.
TEST_F(NuclideDataWindowTest, WithNothingChosenItSaysHowToChoose) {
    PressF2();
    EXPECT_TRUE(Figure("DataNoNuclide").contains(QStringLiteral("U-238")));
    EXPECT_FALSE(window->DataWindow()->BtnAddToPrintArea->isEnabled());
}

TEST_F(NuclideDataWindowTest, ShowsTheChosenNuclideAndFollowsEachNewChoice) {
    Choose(92, 238, "铀-238 U-238");
    PressF2();
    const struct {
        const char* name;
        const char* expected;
    } rows[] = {
        {"DataQAlpha", "4269.9(21) keV"},
        {"DataHalfLife", "4.463(3) Gy = 1.4084(9)×10¹⁷ s"},
        {"DataDecays", "α 100%; SF 5.44(7)×10⁻⁵%; 2β⁻ 2.2(3)×10⁻¹⁰%"},
        {"DataAbundance", "99.2742(10) %"},
        {"DataNumbers", "92, 146, 238"},
        {"DataSn", "6153.7(13) keV"},
    };
    // The object name is streamed with each failure so a wrong row can be told from the others.
    for (const auto& row : rows)
        EXPECT_EQ(Figure(row.name), QString::fromUtf8(row.expected)) << row.name;
    // The tooltip spells out how Q(α) comes from mass excesses of parent, daughter and helium.
    EXPECT_TRUE(FigureLabel("DataQAlpha")
                    ->toolTip()
                    .startsWith(QStringLiteral("Q(α) = Δ(²³⁸U) − Δ(²³⁴Th) − Δ(⁴He)")));

    // The window is already open here, so this checks that a new choice updates it without
    // reopening.
    Choose(84, 210, "钋-210 Po-210");
    EXPECT_EQ(Figure("DataQAlpha"), QStringLiteral("5407.531(71) keV"));
    EXPECT_EQ(Figure("DataHeading"), QStringLiteral("钋-210 Po-210"));
}

TEST_F(NuclideDataWindowTest, AnIsomerShowsItsOwnHalfLifeSpinAndDecays) {
    PressF2();
    const std::size_t technetium = *FindNuclideRow(43, 99);
    // The third argument picks the state row; the row after the ground state's is the isomer, as
    // the expected 142.6836 keV excitation shows.
    window->EditNameNuclideChosen(static_cast<int>(technetium), QStringLiteral("锝-99m Tc-99m"),
                                  static_cast<int>(GroundStateRow(technetium) + 1));
    EXPECT_EQ(Figure("DataHeading"), QStringLiteral("锝-99m Tc-99m"));
    EXPECT_EQ(Figure("DataHalfLife"), QStringLiteral("6.0066(2) h = 2.16238(7)×10⁴ s"));
    EXPECT_EQ(Figure("DataSpinParity"), QStringLiteral("1/2-*"));
    EXPECT_EQ(Figure("DataDecays"), QStringLiteral("IT ≈100%; β⁻ 0.0037(6)%"));
    EXPECT_EQ(Figure("DataExcitation"), QStringLiteral("142.6836(11) keV"));
    // 98.906249681 u + 142.6836 keV / 931494.10242 keV/u = 98.9064028581 u.
    EXPECT_TRUE(Figure("DataMass").startsWith(QStringLiteral("98.90640286")))
        << Figure("DataMass").toStdString();
    // × 1.66053906660(50)×10⁻²⁷ kg, the evaluation's unit.
    EXPECT_EQ(Figure("DataMassKg"), QStringLiteral("1.642379459(16)×10⁻²⁵ kg"));
    // The kilogram figure's tooltip names TotalMass, the value it is converted from.
    EXPECT_TRUE(FigureLabel("DataMassKg")->toolTip().contains(QStringLiteral("TotalMass")));
    // Separations take the excitation energy, decays give it: said per line.
    EXPECT_TRUE(Figure("DataSn").contains(QStringLiteral("基态值减激发能")))
        << Figure("DataSn").toStdString();
    EXPECT_TRUE(Figure("DataQBetaMinus").contains(QStringLiteral("基态值加激发能")))
        << Figure("DataQBetaMinus").toStdString();
    // The status bar gives the isomer's own binding energy: the ground
    // state's 852747.44(91) keV less 142.6836 keV.
    EXPECT_TRUE(window->StatusPanel2->text().contains(QStringLiteral("结合能B 852.60475(91) MeV")))
        << window->StatusPanel2->text().toStdString();

    // A ground state chosen next shows no excitation row.
    Choose(92, 238, "铀-238 U-238");
    // The excitation row is hidden for a ground state while the other rows stay visible.
    EXPECT_FALSE(FigureLabel("DataExcitation")->isVisible());
    EXPECT_TRUE(FigureLabel("DataQAlpha")->isVisible());
}

// Each energy's line opens its process in the reaction window, where the
// same figure stands.
TEST_F(NuclideDataWindowTest, AnEnergysLineOpensItsProcessInTheReactionWindow) {
    Choose(92, 238, "铀-238 U-238");
    PressF2();
    auto* open =
        window->DataWindow()->findChild<QToolButton*>(QStringLiteral("DataQAlphaReaction"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->accessibleName().contains(QStringLiteral("U-238 α")))
        << open->accessibleName().toStdString();
    // Only an energy's line has one; no other stands anywhere on the page.
    const QRegularExpression energy(QStringLiteral("^Data(S(n|p|2n|2p|Alpha)|Q.+)Reaction$"));
    // Each tool button must be visible exactly when its name matches, so a stray visible button or
    // a hidden energy button fails.
    for (const QToolButton* button : window->DataWindow()->findChildren<QToolButton*>())
        EXPECT_EQ(button->isVisible(), energy.match(button->objectName()).hasMatch())
            << button->objectName().toStdString();
    // Clicking is expected to open the reaction window, already set to this process.
    Click(open);
    ReactionWindow* reaction = window->ReactionEnergyWindow();
    ASSERT_NE(reaction, nullptr);
    EXPECT_TRUE(reaction->isVisible());
    EXPECT_EQ(reaction->EditProcess->text(), QStringLiteral("U-238 α"));
    const auto* q = reaction->findChild<QLabel*>(QStringLiteral("ReactionQ"));
    ASSERT_NE(q, nullptr);
    // The reaction window's Q starts with the same text as the data window's figure, so both sides
    // compute and format it alike.
    EXPECT_TRUE(q->text().startsWith(Figure("DataQAlpha"))) << q->text().toStdString();
}

// In English the heading leads with the symbol and the name row lists the English name, then
// symbol, then Chinese.
TEST_F(NuclideDataWindowTest, EnglishLeadsInEnglish) {
    Choose(92, 238, "铀-238 U-238");
    PressF2();
    window->MnuEnglishClick();
    EXPECT_EQ(Figure("DataHeading"), QStringLiteral("U-238 铀-238"));
    EXPECT_EQ(Figure("DataName"), QStringLiteral("uranium-238 · U-238 · 铀-238"));
    EXPECT_TRUE(Figure("DataLegend").startsWith(QStringLiteral("Legend:")));
    window->MnuChineseClick();
    EXPECT_EQ(Figure("DataHeading"), QStringLiteral("铀-238 U-238"));
}

// Names whose Chinese characters the window's font lacks (鿫 of oganesson
// in the packaged font) give way to the symbol, so no box is drawn.
TEST_F(NuclideDataWindowTest, EveryNameIsDrawnWithGlyphsTheFontHas) {
    PressF2();
    const QFont font = FigureLabel("DataHeading")->font();
    const QFontMetrics metrics(font);
    int checked = 0;
    // Every state in both languages is built straight through BuildNuclideSheet, skipping the
    // window, with the flag telling whether the font can draw that element's Chinese name.
    for (std::size_t state = 0; state < NuclideStates().size(); ++state) {
        const int z = Nuclides()[NuclideStates()[state].ground].z;
        for (const bool chinese : {true, false}) {
            const NuclideSheet sheet =
                BuildNuclideSheet(state, chinese, ChineseNameDrawable(font, z));
            QString names = QString::fromUtf8(sheet.heading);
            for (const SheetRow& row : sheet.sections.front().rows)
                if (row.name == "DataName")
                    names += QString::fromUtf8(row.value);
            // Spaces are exempt; every other code point of the heading and the name row must be in
            // the font.
            for (const char32_t c : names.toUcs4())
                ASSERT_TRUE(c == U' ' || metrics.inFontUcs4(c))
                    << "U+" << std::hex << static_cast<unsigned>(c) << " in "
                    << names.toStdString();
            ++checked;
        }
    }
    // Two sheets per state confirms the loop ran over all states without an early exit.
    EXPECT_EQ(checked, 2 * static_cast<int>(NuclideStates().size()));
    // Oganesson-294 is also chosen through the window, so the flag must be applied there too, not
    // only in BuildNuclideSheet.
    const std::size_t oganesson = GroundStateRow(*FindNuclideRow(118, 294));
    window->EditNameNuclideChosen(static_cast<int>(*FindNuclideRow(118, 294)),
                                  QStringLiteral("Og-294"), static_cast<int>(oganesson));
    EXPECT_FALSE(Figure("DataHeading").contains(QChar(0x9FEB)))
        << Figure("DataHeading").toStdString();
}

// Opened after the isomer was chosen, the window shows the isomer, not its
// ground state.
TEST_F(NuclideDataWindowTest, OpenedAfterAnIsomerWasChosenItShowsTheIsomer) {
    // Unlike the isomer test above, the choice comes before the window exists, so opening must
    // pick up the current state row.
    const std::size_t technetium = *FindNuclideRow(43, 99);
    window->EditNameNuclideChosen(static_cast<int>(technetium), QStringLiteral("锝-99m Tc-99m"),
                                  static_cast<int>(GroundStateRow(technetium) + 1));
    PressF2();
    EXPECT_EQ(Figure("DataHeading"), QStringLiteral("锝-99m Tc-99m"));
    EXPECT_EQ(Figure("DataExcitation"), QStringLiteral("142.6836(11) keV"));
}

// Labels and button texts change with the language while the window is open; "&" in the English
// text marks P as the button's shortcut key.
TEST_F(NuclideDataWindowTest, FollowsTheLanguageSwitch) {
    Choose(92, 238, "铀-238 U-238");
    PressF2();
    EXPECT_EQ(Figure("DataHalfLifeLabel"), QStringLiteral("半衰期"));
    window->MnuEnglishClick();
    EXPECT_EQ(Figure("DataHalfLifeLabel"), QStringLiteral("Half-life"));
    EXPECT_EQ(window->DataWindow()->BtnAddToPrintArea->text(),
              QStringLiteral("Add to &print area"));
    window->MnuChineseClick();
    EXPECT_EQ(Figure("DataHalfLifeLabel"), QStringLiteral("半衰期"));
}

TEST_F(NuclideDataWindowTest, CopiesTheFiguresAndAddsThemToThePrintArea) {
    Choose(92, 238, "铀-238 U-238");
    PressF2();
    // The copied text uses the Chinese full-width colon and one figure per line.
    Click(window->DataWindow()->BtnCopy);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("核素数据：铀-238 U-238\n")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\nQ(α)：4269.9(21) keV\n")))
        << copied.toStdString();

    // The print area already holds a line, so the added block must be appended after it rather
    // than replacing it.
    window->Memo->setPlainText(QStringLiteral("earlier line"));
    Click(window->DataWindow()->BtnAddToPrintArea);
    const QStringList lines = MemoText().split(u'\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("earlier line"));
    EXPECT_EQ(lines[1], QStringLiteral("核素数据：铀-238 U-238"));
    EXPECT_TRUE(lines.contains(QStringLiteral("半衰期：4.463(3) Gy = 1.4084(9)×10¹⁷ s")));
    // The last appended line is the citation of the evaluated data.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("评价数据：AME2020")))
        << lines.last().toStdString();
}

// Tab is pressed 80 times, taken as enough to pass every figure and button; if nothing has focus,
// the key goes to the data window itself.
TEST_F(NuclideDataWindowTest, WorksFromTheKeyboardAloneAndEscapeCloses) {
    Choose(84, 210, "钋-210 Po-210");
    PressF2();
    NuclideDataWindow* data = window->DataWindow();
    data->activateWindow();
    QApplication::setActiveWindow(data);
    QStringList reached;
    // Every figure and each energy's button to the reaction window.
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : data,
                        Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
    }
    // Labels that take focus are what let figures be read from the keyboard; reaching the print
    // area button shows the buttons are in the tab order too.
    for (const char* name : {"DataQAlpha", "DataHalfLife", "DataMass", "BtnAddToPrintArea"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name)))
            << name << " not reached: " << reached.join(u' ').toStdString();
    // The accessible name uses an ASCII colon, unlike the copied text's full-width one.
    EXPECT_EQ(FigureLabel("DataQAlpha")->accessibleName(),
              QStringLiteral("Q(α): 5407.531(71) keV"));
    // Escape hides the window rather than destroying it: the next F2 returns the same pointer, so
    // the window is reused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(data->isVisible());
    PressF2(); // the same window again
    EXPECT_EQ(window->DataWindow(), data);
}

} // namespace
} // namespace nuklidor::testing
