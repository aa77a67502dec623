/*
 * Drives the main window through its buttons and compares the exact text each labelled box shows
 * afterwards, so number formatting is checked along with the arithmetic. The `WindowTest` fixture
 * gives a shown window, while the per-button cases each build their own `TFrmMain` so no earlier
 * input remains in its boxes. Expected values are tables of box and text pairs.
 */
#include "window_fixture.h"

#include <QCheckBox>

namespace nuklidor::testing {
namespace {

// A box and the text it is typed with or expected to show, in UTF-8.
struct BoxText {
    BoxId box;
    const char* text;
};

// Before any command, the name box shows its default name and every binding row that has a record
// field shows "0". Rows without a field are not checked.
TEST_F(WindowTest, AFreshWindowShowsTheInitialRecord) {
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("未命名原子"));
    for (const BoxBinding& row : kBoxBindings) {
        if (row.field != nullptr) {
            EXPECT_EQ(Shown(row.box), QStringLiteral("0")) << row.boxName;
        }
    }
}

TEST_F(WindowTest, SampleThenBindingEnergyThroughTheButtons) {
    Click(window->BtnSample);
    Click(window->BtnCalcE);
    const BoxText expected[] = {
        {BoxId::Name, "氢原子"},
        {BoxId::PerP, "1.6726231E-27"},
        {BoxId::TotalMass, "1.6737235385484E-27"},
        {BoxId::ProtonE, "1.50327867319983E-10"},
        {BoxId::EE, "8.18711116800682E-14"},
        {BoxId::TotalE, "1.50426769804409E-10"},
        {BoxId::EdE, "1.50409738431663E-10"},
        {BoxId::DE, "-1.70313727455127E-14"},
    };
    for (const BoxText& e : expected)
        EXPECT_EQ(Shown(e.box), QString::fromUtf8(e.text)) << BindingOf(e.box).boxName;
}

// `button` is a member pointer into `TFrmMain`; `typed` is entered before the click and `shown` is
// expected after it.
struct ButtonCase {
    const char* what;
    QPushButton* TFrmMain::*button;
    std::vector<BoxText> typed;
    std::vector<BoxText> shown;
};

// Masses are count times mass per particle: 2 × 1.5 = 3, 2 × 1E-27 = 2E-27 and 4 × 0.25 = 1. The 1
// kg energy 8.98755178736818E16 is 299792458². With the other boxes at 0, DE comes out as minus
// TotalE. J to eV and eV to J use 1.60217653E-19 in opposite directions.
TEST_F(WindowTest, EveryCalculationButtonRunsItsCommand) {
    const ButtonCase cases[] = {
        {"proton",
         &TFrmMain::BtnCalcPMassE,
         {{BoxId::PNum, "2"}, {BoxId::PerP, "1.5"}},
         {{BoxId::PMass, "3"}, {BoxId::ProtonE, "2.69626553621045E17"}}},
        {"neutron",
         &TFrmMain::BtnCalcNMassE,
         {{BoxId::NNum, "2"}, {BoxId::PerN, "1E-27"}},
         {{BoxId::NMass, "2E-27"}, {BoxId::NE, "1.79751035747364E-10"}}},
        {"electron",
         &TFrmMain::BtnCalcEMassE,
         {{BoxId::ElecCount, "4"}, {BoxId::ElecPerMass, "0.25"}},
         {{BoxId::EMass, "1"}, {BoxId::EE, "8.98755178736818E16"}}},
        {"Einstein total",
         &TFrmMain::BtnCalcEdE,
         {{BoxId::TotalMass, "1"}},
         {{BoxId::TotalE, "8.98755178736818E16"}, {BoxId::DE, "-8.98755178736818E16"}}},
        {"J to eV",
         &TFrmMain::BtnEJ2Eev,
         {{BoxId::EJ, "1"}},
         {{BoxId::EeV, "6.24150947960772E18"}}},
        {"eV to J", &TFrmMain::BtnEeV2EJ, {{BoxId::EeV, "1"}}, {{BoxId::EJ, "1.60217653E-19"}}},
    };
    for (const ButtonCase& c : cases) {
        TFrmMain fresh;
        fresh.show();
        for (const BoxText& t : c.typed)
            fresh.Box(t.box)->setText(QString::fromUtf8(t.text));
        // `fresh.*c.button` reads that window's button pointer through the member pointer.
        Click(fresh.*c.button);
        for (const BoxText& s : c.shown)
            EXPECT_EQ(fresh.Box(s.box)->text(), QString::fromUtf8(s.text))
                << c.what << ": " << BindingOf(s.box).boxName;
    }
}

// The name passes through a calculation unchanged, both in the box and in `Record().Name` as
// UTF-8. This holds for a leading BOM, surrounding spaces, printf specifiers, markup, Chinese and
// an empty name.
TEST_F(WindowTest, ANameKeepsEveryCharacterThroughTheRecord) {
    const QString names[] = {QStringLiteral("\uFEFF1"), QStringLiteral("  H2  "),
                             QStringLiteral("%s <b>x</b> 氢"), QString()};
    for (const QString& name : names) {
        Type(BoxId::Name, name);
        Click(window->BtnCalcPMassE);
        EXPECT_EQ(Shown(BoxId::Name), name);
        EXPECT_EQ(window->Record().Name, name.toStdString());
    }
}

} // namespace
} // namespace nuklidor::testing
