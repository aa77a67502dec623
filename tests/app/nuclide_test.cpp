// Choosing a nuclide from the name box's list, in the real window.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QRawFont>

#include <functional>

namespace nuklidor::testing {
namespace {

const QString kIronName = QStringLiteral("铁-56 Fe-56");
// The evaluation's figures; before them ours, DeltaE 7.887555639454714E-11 J
// (see below) over the program's 1.60217653E-19 J/eV.
const QString kIronEvaluated =
    QStringLiteral("AME2020 Fe-56: 结合能B 492.25995(27) MeV, 每核子B/A 8790.3563(48) keV, "
                   "原子质量mass 55.93493554(29) u");
const QString kIronFigures =
    QStringLiteral("本程序ours DeltaE 492.302533 MeV, 每核子per nucleon 8791.1167 keV | ") +
    kIronEvaluated;

class NuclideWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        usualNotice = window->StatusPanel2->text();
    }

    QAbstractItemView* Popup() const {
        return window->NameCompleter() != nullptr ? window->NameCompleter()->popup() : nullptr;
    }
    bool ListShown() const { return Popup() != nullptr && Popup()->isVisible(); }
    QStringList Rows() const {
        QStringList rows;
        if (QAbstractItemView* popup = Popup())
            for (int i = 0; i < popup->model()->rowCount(); ++i)
                rows << popup->model()->index(i, 0).data().toString();
        return rows;
    }
    // Moves to a row with the arrow keys and presses Enter, in the list.
    void ChooseWithKeys(int row) {
        ASSERT_TRUE(ListShown());
        for (int i = 0; i <= row; ++i)
            QTest::keyClick(Popup(), Qt::Key_Down);
        QTest::keyClick(Popup(), Qt::Key_Return);
    }
    void ClickRow(int row) {
        ASSERT_TRUE(ListShown());
        const QModelIndex index = Popup()->model()->index(row, 0);
        QTest::mouseClick(Popup()->viewport(), Qt::LeftButton, {},
                          Popup()->visualRect(index).center());
    }
    QString Notice() const { return window->StatusPanel2->text(); }

    QString usualNotice;
};

TEST_F(NuclideWindowTest, NoListBeforeTheFirstKeystroke) {
    EXPECT_EQ(window->NameCompleter(), nullptr);
}

TEST_F(NuclideWindowTest, TypingListsMatchesAndChangesNothing) {
    TypeName(QStringLiteral("fe-5"));
    ASSERT_TRUE(ListShown());
    EXPECT_TRUE(Rows().contains(kIronName)) << Rows().join(u',').toStdString();
    EXPECT_EQ(Rows().size(), 10);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("fe-5"));
    EXPECT_EQ(window->Record().Name, "未命名原子");
    EXPECT_EQ(window->Record().PNum, 0);
    EXPECT_EQ(Notice(), usualNotice);
}

// Enter on a text that is the whole name of one nuclide chooses it, as a
// click on its row would; typed as an input method delivers it too.
TEST_F(NuclideWindowTest, EnterOnAWholeNameChoosesIt) {
    for (const QString& typed : {QStringLiteral("Fe-56"), kIronName, QStringLiteral("Ｆｅ５６"),
                                 QStringLiteral("铁５６"), QStringLiteral("Fe-056")}) {
        Click(window->BtnSample);
        TypeName(typed);
        ASSERT_TRUE(ListShown()) << typed.toStdString();
        QTest::keyClick(Popup(), Qt::Key_Return); // nothing highlighted
        EXPECT_FALSE(ListShown()) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::Name), kIronName) << typed.toStdString();
        EXPECT_EQ(window->Record().Name, kIronName.toStdString()) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::DE).left(11), QStringLiteral("7.887555639")) << typed.toStdString();
        EXPECT_EQ(Notice(), kIronFigures) << typed.toStdString();
    }
}

// Nor a start of several names, nor an isomer NUBASE2020 does not list, nor
// a capital N with a mass number only the neutron has. Where the text fits
// several nuclides the list stays open and the status bar says so.
TEST_F(NuclideWindowTest, EnterOnATextNamingNoSingleNuclideLeavesTheRecord) {
    const struct {
        const char* typed;
        bool several;
    } rows[] = {{"Fe-5", true}, {"iron", true}, {"Fe-56m", false}, {"N-1", true}, {"N", true}};
    for (const auto& row : rows) {
        const QString typed = QString::fromUtf8(row.typed);
        TypeName(typed);
        ASSERT_TRUE(ListShown()) << row.typed;
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_EQ(ListShown(), row.several) << row.typed;
        QTest::keyClick(Box(BoxId::Name), Qt::Key_Return);
        EXPECT_EQ(Shown(BoxId::Name), typed);
        EXPECT_EQ(window->Record().Name, "未命名原子");
        EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("0"));
        EXPECT_EQ(Shown(BoxId::TotalMass), QStringLiteral("0"));
        if (row.several)
            EXPECT_TRUE(Notice().startsWith(QStringLiteral("此名称可指"))) << row.typed;
        else
            EXPECT_EQ(Notice(), usualNotice) << row.typed;
    }
}

// An element alone and Enter, after another atom was chosen: the boxes
// keep that atom's figures, but the status bar says the name fits several
// nuclides and the list stays to choose from, in either language.
TEST_F(NuclideWindowTest, EnterOnAnElementAloneSaysItFitsSeveral) {
    TypeName(QStringLiteral("Fe-56"));
    QTest::keyClick(Popup(), Qt::Key_Return);
    ASSERT_EQ(Shown(BoxId::Name), kIronName);
    const struct {
        const char* typed;
        bool chinese;
        const char* notice;
    } rows[] = {
        {"uranium", true, "此名称可指29个核素（U-238, U-235, U-234, …），请在列表中选择一个"},
        {"ununoctium", false,
         "This name fits 3 nuclides (Og-295, Og-293, Og-294): choose one in the list"},
        {"铀", false,
         "This name fits 29 nuclides (U-238, U-235, U-234, …): choose one in the list"},
    };
    for (const auto& row : rows) {
        (row.chinese ? window->MnuChinese : window->MnuEnglish)->trigger();
        TypeName(QString::fromUtf8(row.typed));
        ASSERT_TRUE(ListShown()) << row.typed;
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_TRUE(ListShown()) << row.typed;
        EXPECT_EQ(Notice(), QString::fromUtf8(row.notice)) << row.typed;
        EXPECT_EQ(window->StatusPanel2->toolTip(), Notice()) << row.typed;
        EXPECT_EQ(Shown(BoxId::Name), QString::fromUtf8(row.typed));
        EXPECT_EQ(window->Record().Name, kIronName.toStdString()) << row.typed;
        EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("26")) << row.typed;
    }
    // The list is still there to choose from; the next keystroke brings
    // the usual notice back.
    ChooseWithKeys(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("U-238 铀-238"));
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("92"));
    TypeName(QStringLiteral("Fe"));
    QTest::keyClick(Popup(), Qt::Key_Return);
    ASSERT_NE(Notice(), usualNotice);
    QTest::keyClicks(Box(BoxId::Name), QStringLiteral("-"));
    EXPECT_EQ(Notice(), usualNotice);
}

// NUBASE's letters, an isomer written before its symbol where the letters
// also begin an English name, and a point inside a mass number, typed as
// people type them, in either language.
TEST_F(NuclideWindowTest, EnterOnNamesAsPeopleTypeThem) {
    const struct {
        const char* typed;
        bool chinese;
        const char* chosen; // "" where nothing is listed
    } rows[] = {
        {"Hf-178p", true, "铪-178m3 Hf-178m3"},
        {"Hf-178p", false, "Hf-178m3 铪-178m3"},
        {"¹⁷¹ᵐEr", true, "铒-171m Er-171m"},
        {"171mEr", false, "Er-171m 铒-171m"},
        {"Fe-5.6", true, ""},
        {"Fe 5,6", false, ""},
    };
    for (const auto& row : rows) {
        (row.chinese ? window->MnuChinese : window->MnuEnglish)->trigger();
        Click(window->BtnSample);
        TypeName(QString::fromUtf8(row.typed));
        const QString chosen = QString::fromUtf8(row.chosen);
        ASSERT_EQ(ListShown(), !chosen.isEmpty()) << row.typed;
        if (chosen.isEmpty())
            continue;
        EXPECT_EQ(Rows().size(), 1) << row.typed;
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_EQ(Shown(BoxId::Name), chosen) << row.typed;
    }
}

// A particle's name chooses its atom, as the reaction window weighs it; the
// row names the particle in the interface language.
TEST_F(NuclideWindowTest, AParticlesNameChoosesItsAtom) {
    const struct {
        const char* typed;
        bool chinese;
        const char* row;
        const char* chosen;
        const char* protons;
        const char* neutrons;
    } rows[] = {
        {"proton", true, "氢-1 H-1 — 质子", "氢-1 H-1", "1", "0"},
        {"质子", false, "H-1 氢-1 — proton", "H-1 氢-1", "1", "0"},
        {"¹₁p", true, "氢-1 H-1 — 质子", "氢-1 H-1", "1", "0"},
        {"deuteron", false, "H-2 氢-2 — deuteron", "H-2 氢-2", "1", "1"},
        {"氘核", true, "氢-2 H-2 — 氘核", "氢-2 H-2", "1", "1"},
        {"triton", true, "氢-3 H-3 — 氚核", "氢-3 H-3", "1", "2"},
        {"氚核", false, "H-3 氢-3 — triton", "H-3 氢-3", "1", "2"},
        {"helion", false, "He-3 氦-3 — helion", "He-3 氦-3", "2", "1"},
        {"alpha", true, "氦-4 He-4 — α粒子", "氦-4 He-4", "2", "2"},
        {"α", false, "He-4 氦-4 — alpha particle", "He-4 氦-4", "2", "2"},
    };
    for (const auto& row : rows) {
        (row.chinese ? window->MnuChinese : window->MnuEnglish)->trigger();
        Click(window->BtnSample);
        TypeName(QString::fromUtf8(row.typed));
        ASSERT_TRUE(ListShown()) << row.typed;
        EXPECT_EQ(Rows().value(0), QString::fromUtf8(row.row)) << row.typed;
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_FALSE(ListShown()) << row.typed;
        EXPECT_EQ(Shown(BoxId::Name), QString::fromUtf8(row.chosen)) << row.typed;
        EXPECT_EQ(Shown(BoxId::PNum), QString::fromUtf8(row.protons)) << row.typed;
        EXPECT_EQ(Shown(BoxId::NNum), QString::fromUtf8(row.neutrons)) << row.typed;
        EXPECT_TRUE(Notice().contains(QStringLiteral("DeltaE"))) << Notice().toStdString();
    }
}

// An isomer NUBASE2020 lists is offered with its excitation energy, and
// choosing it loads its mass: the ground state's 98.906249681 u plus
// 142.6836 keV / 931494.10242 keV/u, times 1.66053886E-27 kg, rounded once.
TEST_F(NuclideWindowTest, AnIsomerIsOfferedWithItsExcitationEnergy) {
    TypeName(QStringLiteral("Tc-99m"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("锝-99m Tc-99m — 142.6836(11) keV")});
    window->MnuEnglish->trigger();
    TypeName(QStringLiteral("99mTc"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Tc-99m 锝-99m — 142.6836(11) keV")});
    ClickRow(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("Tc-99m 锝-99m"));
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("43"));
    EXPECT_EQ(Shown(BoxId::NNum), QStringLiteral("56"));
    EXPECT_EQ(Shown(BoxId::TotalMass), QStringLiteral("1.64237925448752E-25"));
}

// Enter on an isomer's whole name chooses it however it is written, and the
// chosen row's own text, typed again, finds it again.
TEST_F(NuclideWindowTest, EnterOnAnIsomersWholeNameChoosesIt) {
    const QString technetium = QStringLiteral("锝-99m Tc-99m");
    for (const QString& typed :
         {QStringLiteral("Tc-99m"), QStringLiteral("99mTc"), QStringLiteral("⁹⁹ᵐTc"),
          QStringLiteral("锝-99m"), QStringLiteral("Ｔｃ－９９ｍ"), technetium}) {
        Click(window->BtnSample);
        TypeName(typed);
        ASSERT_TRUE(ListShown()) << typed.toStdString();
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_EQ(Shown(BoxId::Name), technetium) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("43")) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::TotalMass), QStringLiteral("1.64237925448752E-25"))
            << typed.toStdString();
    }
    // Hf-178's second isomer, written m2 as people write it.
    window->MnuEnglish->trigger();
    for (const QString& typed : {QStringLiteral("Hf-178m2"), QStringLiteral("Hf-178n")}) {
        TypeName(typed);
        EXPECT_EQ(Rows().size(), 1) << typed.toStdString();
        EXPECT_TRUE(Rows().value(0).startsWith(QStringLiteral("Hf-178m2 铪-178m2 — ")))
            << Rows().value(0).toStdString();
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("Hf-178m2 铪-178m2")) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("72"));
    }
}

// The neutron by its names and by textbook notation; the capital N is
// nitrogen, which leads the list and is no single nuclide.
TEST_F(NuclideWindowTest, TheNeutronByNameSymbolAndNotation) {
    for (const QString& typed : {QStringLiteral("n"), QStringLiteral("neutron"),
                                 QStringLiteral("中子"), QStringLiteral("¹₀n")}) {
        Click(window->BtnSample);
        TypeName(typed);
        ASSERT_TRUE(ListShown()) << typed.toStdString();
        EXPECT_EQ(Rows().value(0), QStringLiteral("中子-1 n-1")) << typed.toStdString();
        QTest::keyClick(Popup(), Qt::Key_Return);
        EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("中子-1 n-1")) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("0")) << typed.toStdString();
        EXPECT_EQ(Shown(BoxId::NNum), QStringLiteral("1")) << typed.toStdString();
    }
    TypeName(QStringLiteral("N"));
    EXPECT_EQ(Rows().value(0), QStringLiteral("氮-14 N-14"));
    TypeName(QStringLiteral("¹²₆C"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("碳-12 C-12")});
}

// An element alone leads with the isotopes people mean, in both languages.
TEST_F(NuclideWindowTest, AnElementAloneLeadsWithItsNaturalIsotopes) {
    for (const QString& typed : {QStringLiteral("U"), QStringLiteral("uranium")}) {
        TypeName(typed);
        EXPECT_EQ(Rows().mid(0, 3),
                  (QStringList{QStringLiteral("铀-238 U-238"), QStringLiteral("铀-235 U-235"),
                               QStringLiteral("铀-234 U-234")}))
            << typed.toStdString();
    }
    window->MnuEnglish->trigger();
    TypeName(QStringLiteral("铁"));
    EXPECT_EQ(Rows().value(0), QStringLiteral("Fe-56 铁-56"));
}

// One the evaluation does not list leaves the ground state with the note.
TEST_F(NuclideWindowTest, AnIsomerNotListedGivesItsGroundStateWithANote) {
    TypeName(QStringLiteral("Fe-56m"));
    EXPECT_EQ(Rows(),
              QStringList{QStringLiteral("铁-56 Fe-56 — 基态；NUBASE2020未列出同核异能态（m）")});
    ClickRow(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("铁-56 Fe-56"));
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("26"));
}

TEST_F(NuclideWindowTest, HighlightingARowDoesNotWriteIntoTheBox) {
    TypeName(QStringLiteral("fe-5"));
    QTest::keyClick(Popup(), Qt::Key_Down);
    QTest::keyClick(Popup(), Qt::Key_Down);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("fe-5"));
    EXPECT_EQ(window->Record().PNum, 0);
}

TEST_F(NuclideWindowTest, NonsenseShowsNoList) {
    TypeName(QStringLiteral("fe-5"));
    ASSERT_TRUE(ListShown());
    QTest::keyClicks(Box(BoxId::Name), QStringLiteral("xx"));
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(window->Record().Name, "未命名原子");
}

// Every result box as the Einstein total leaves it, worked out in decimal
// from the program's constants: 26 m_p c^2, 30 m_n c^2, 26 m_e c^2, ...
void ExpectIronBoxes(const TFrmMain& window, const QString& name, const char* how) {
    const std::pair<BoxId, const char*> expected[] = {
        {BoxId::PNum, "26"},
        {BoxId::PerP, "1.6726231E-27"},
        {BoxId::NNum, "30"},
        {BoxId::PerN, "1.6749286E-27"},
        {BoxId::TotalMass, "9.28821340907835E-26"},
        {BoxId::ElecCount, "26"},
        {BoxId::ElecPerMass, "9.1093897E-31"},
        {BoxId::PMass, "4.34882006E-26"},
        {BoxId::NMass, "5.0247858E-26"},
        {BoxId::EMass, "2.368441322E-29"},
        {BoxId::ProtonE, "3.90852455031956E-9"},
        {BoxId::NE, "4.51605225979322E-9"},
        {BoxId::EE, "2.12864890368177E-12"},
        {BoxId::TotalE, "8.34782990262192E-9"},
        {BoxId::EdE, "8.42670545901646E-9"},
        {BoxId::EJ, "0"},
        {BoxId::EeV, "0"},
    };
    EXPECT_EQ(window.Box(BoxId::Name)->text(), name) << how;
    EXPECT_EQ(window.Record().Name, name.toStdString()) << how;
    for (const auto& [box, text] : expected)
        EXPECT_EQ(window.Box(box)->text(), QString::fromUtf8(text))
            << how << ": " << BindingOf(box).boxName;
    // The difference of two near sums keeps fewer digits than the decimal.
    EXPECT_EQ(window.Box(BoxId::DE)->text().left(11), QStringLiteral("7.887555639")) << how;
}

TEST_F(NuclideWindowTest, EnterOnAHighlightedRowChoosesIt) {
    TypeName(QStringLiteral("fe-5"));
    ChooseWithKeys(static_cast<int>(Rows().indexOf(kIronName)));
    EXPECT_FALSE(ListShown());
    ExpectIronBoxes(*window, kIronName, "keys");
    EXPECT_EQ(Notice(), kIronFigures);
}

TEST_F(NuclideWindowTest, AClickOnARowChoosesItInEitherLanguage) {
    const struct {
        const char* typed;
        bool chinese;
    } rows[] = {{"56fe", true}, {"iron-56", false}, {"铁56", true}, {"铁 - 56", false}};
    for (const auto& row : rows) {
        (row.chinese ? window->MnuChinese : window->MnuEnglish)->trigger();
        Click(window->BtnSample);
        TypeName(QString::fromUtf8(row.typed));
        const QString name = row.chinese ? kIronName : QStringLiteral("Fe-56 铁-56");
        ASSERT_EQ(Rows(), QStringList{name}) << row.typed;
        ClickRow(0);
        ExpectIronBoxes(*window, name, row.typed);
        EXPECT_EQ(Notice(),
                  row.chinese
                      ? kIronFigures
                      : QStringLiteral("ours 本程序 DeltaE 492.302533 MeV, per nucleon 每核子 "
                                       "8791.1167 keV | AME2020 Fe-56: B 结合能 "
                                       "492.25995(27) MeV, B/A 每核子 8790.3563(48) keV, "
                                       "mass 原子质量 55.93493554(29) u"))
            << row.typed;
        // The tooltip repeats the line and says why the figures differ.
        EXPECT_TRUE(window->StatusPanel2->toolTip().startsWith(Notice() + u'\n')) << row.typed;
        EXPECT_TRUE(window->StatusPanel2->toolTip().contains(QStringLiteral("0.78 keV")))
            << row.typed;
    }
}

// DeltaE of the program's particle masses, (26 m_p + 30 m_n + 26 m_e -
// 55.934935537 u) c^2, is 7.887555639454714E-11 J worked out in decimal.
TEST_F(NuclideWindowTest, TheBindingEnergyCommandAfterAChoice) {
    TypeName(QStringLiteral("Fe-56"));
    ChooseWithKeys(0);
    Click(window->BtnCalcE);
    EXPECT_EQ(Shown(BoxId::DE).left(11), QStringLiteral("7.887555639"));
    EXPECT_EQ(Shown(BoxId::PMass), QStringLiteral("4.34882006E-26"));
    EXPECT_EQ(Shown(BoxId::NMass), QStringLiteral("5.0247858E-26"));
    EXPECT_EQ(Notice(), kIronFigures); // the same atom's results again
}

// The result boxes of a later choice hold that atom's figures only.
TEST_F(NuclideWindowTest, ChoosingAnotherAtomLeavesNoResultOfTheFirst) {
    const BoxId results[] = {BoxId::PMass, BoxId::NMass,  BoxId::EMass, BoxId::ProtonE, BoxId::NE,
                             BoxId::EE,    BoxId::TotalE, BoxId::EdE,   BoxId::DE};
    TypeName(QStringLiteral("Fe-56"));
    QTest::keyClick(Popup(), Qt::Key_Return);
    ASSERT_EQ(Shown(BoxId::Name), kIronName);
    QStringList iron;
    for (BoxId box : results)
        iron << Shown(box);
    TypeName(QStringLiteral("U-238"));
    QTest::keyClick(Popup(), Qt::Key_Return);
    ASSERT_EQ(Shown(BoxId::Name), QStringLiteral("铀-238 U-238"));
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_NE(Shown(results[i]), iron[static_cast<int>(i)]) << BindingOf(results[i]).boxName;
        EXPECT_NE(Shown(results[i]), QStringLiteral("0")) << BindingOf(results[i]).boxName;
    }
    EXPECT_EQ(Shown(BoxId::PMass), QStringLiteral("1.538813252E-25")); // 92 m_p
    EXPECT_TRUE(Notice().startsWith(QStringLiteral("本程序ours DeltaE ")))
        << Notice().toStdString();
}

// Once a box no longer shows what the choice computed, only the
// evaluation's figures remain.
TEST_F(NuclideWindowTest, AnEditedBoxOrAnotherCommandDropsOurFigure) {
    const struct {
        const char* how;
        std::function<void()> change;
    } rows[] = {
        {"PerP edited", [this] { Type(BoxId::PerP, QStringLiteral("1.67E-27")); }},
        {"proton energy command",
         [this] {
             Type(BoxId::PNum, QStringLiteral("27"));
             Click(window->BtnCalcPMassE);
         }},
        {"converter",
         [this] {
             Type(BoxId::EJ, QStringLiteral("1"));
             Click(window->BtnEJ2Eev);
         }},
    };
    for (const auto& row : rows) {
        TypeName(QStringLiteral("Fe-56"));
        QTest::keyClick(Popup(), Qt::Key_Return);
        ASSERT_EQ(Notice(), kIronFigures) << row.how;
        row.change();
        EXPECT_EQ(Notice(), kIronEvaluated) << row.how;
        EXPECT_EQ(window->StatusPanel2->toolTip(), kIronEvaluated) << row.how;
    }
}

TEST_F(NuclideWindowTest, TheSampleAfterAChoiceRestoresHydrogen) {
    TypeName(QStringLiteral("u238"));
    ChooseWithKeys(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("铀-238 U-238"));
    EXPECT_NE(Notice(), usualNotice);
    Click(window->BtnSample);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("氢原子"));
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("1"));
    EXPECT_EQ(Shown(BoxId::NNum), QStringLiteral("0"));
    EXPECT_EQ(Shown(BoxId::TotalMass), QStringLiteral("1.6737235385484E-27"));
    EXPECT_EQ(Notice(), usualNotice);
}

TEST_F(NuclideWindowTest, TheFiguresStayOnlyWhileTheNameIsTheChosenOne) {
    TypeName(QStringLiteral("Fe-56"));
    ChooseWithKeys(0);
    window->MnuEnglish->trigger(); // shows every box again, the name included
    EXPECT_TRUE(Notice().startsWith(QStringLiteral("ours 本程序 DeltaE 492.302533 MeV")))
        << Notice().toStdString();
    window->MnuChinese->trigger();
    EXPECT_EQ(Notice(), kIronFigures);
    QTest::keyClick(Box(BoxId::Name), Qt::Key_Backspace);
    EXPECT_EQ(Notice(), usualNotice);
    EXPECT_EQ(window->Record().Name, kIronName.toStdString());
    QTest::keyClicks(Box(BoxId::Name), QStringLiteral("6"));
    EXPECT_EQ(Notice(), kIronFigures);
}

TEST_F(NuclideWindowTest, AnotherChoiceReplacesTheFiguresAndTheNoticeComesBack) {
    TypeName(QStringLiteral("Fe-56"));
    ChooseWithKeys(0);
    TypeName(QStringLiteral("He-4"));
    ChooseWithKeys(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("氦-4 He-4"));
    EXPECT_TRUE(Notice().endsWith(QStringLiteral(
        "AME2020 He-4: 结合能B 28.29566238(89) MeV, 每核子B/A 7073.91559(22) keV, 原子质量mass "
        "4.00260325413(16) u")))
        << Notice().toStdString();
    Type(BoxId::Name, QStringLiteral("铁-56 Fe-56")); // the earlier choice's name
    EXPECT_EQ(Notice(), usualNotice);
}

TEST_F(NuclideWindowTest, EstimatedMassesAreMarkedInTheList) {
    TypeName(QStringLiteral("Li-3"));
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows().front(), QStringLiteral("锂-3 Li-3 #"));
    ChooseWithKeys(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("锂-3 Li-3"));
    EXPECT_TRUE(Notice().endsWith(QStringLiteral("3.0308(21)# u (#估计值 estimated)")))
        << Notice().toStdString();
}

// The package's Chinese font, WenQuanYi Zen Hei, has iron's character and
// moscovium's, but not oganesson's (U+9FEB, added to Unicode in 2017).
TEST_F(NuclideWindowTest, ASymbolStandsInForAChineseNameTheFontsCannotDraw) {
    const QRawFont zenHei(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"), 12);
    ASSERT_TRUE(zenHei.isValid());
    EXPECT_TRUE(zenHei.supportsCharacter(U'铁'));
    EXPECT_TRUE(zenHei.supportsCharacter(U'镆'));
    EXPECT_FALSE(zenHei.supportsCharacter(char32_t{0x9FEB}));
    if (QFontMetrics(Box(BoxId::Name)->font()).inFontUcs4(0x9FEB))
        GTEST_SKIP() << "another font on this machine draws U+9FEB";

    TypeName(QStringLiteral("og295"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Og-295 #")});
    ChooseWithKeys(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("Og-295"));
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("118"));

    TypeName(QStringLiteral("mc-290"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("镆-290 Mc-290 #")});
}

} // namespace
} // namespace nuklidor::testing
