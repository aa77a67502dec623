// Choosing a nuclide from the name box's list, in the real window.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QRawFont>

namespace nuklidor::testing {
namespace {

const QString kIronName = QStringLiteral("铁-56 Fe-56");
const QString kIronFigures =
    QStringLiteral("AME2020 Fe-56: 每核子结合能B/A 8790.3563 keV, 结合能B 492.2599528 MeV, "
                   "原子质量mass 55.934935537(287) u");

class NuclideWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        usualNotice = window->StatusPanel2->text();
    }

    // Types into the name box as a user does: key by key, Chinese
    // characters committed by an input method.
    void TypeName(const QString& text) {
        LabelledBox* box = Box(BoxId::Name);
        box->setFocus();
        box->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(box, QString(c));
            } else {
                QInputMethodEvent input;
                input.setCommitString(QString(c));
                QApplication::sendEvent(box, &input);
            }
        }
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

TEST_F(NuclideWindowTest, AnExactNameWithoutAChoiceLeavesTheRecord) {
    for (const QString& typed : {QStringLiteral("Fe-56"), kIronName}) {
        TypeName(typed);
        ASSERT_TRUE(ListShown()) << typed.toStdString();
        QTest::keyClick(Popup(), Qt::Key_Return); // nothing highlighted
        QTest::keyClick(Box(BoxId::Name), Qt::Key_Return);
        EXPECT_EQ(Shown(BoxId::Name), typed);
        EXPECT_EQ(window->Record().Name, "未命名原子");
        EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("0"));
        EXPECT_EQ(Shown(BoxId::TotalMass), QStringLiteral("0"));
        EXPECT_EQ(Notice(), usualNotice);
    }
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

void ExpectIronBoxes(const TFrmMain& window, const char* how) {
    const std::pair<BoxId, const char*> expected[] = {
        {BoxId::PNum, "26"},
        {BoxId::PerP, "1.6726231E-27"},
        {BoxId::NNum, "30"},
        {BoxId::PerN, "1.6749286E-27"},
        {BoxId::TotalMass, "9.28821340907835E-26"},
        {BoxId::ElecCount, "26"},
        {BoxId::ElecPerMass, "9.1093897E-31"},
        {BoxId::PMass, "0"},
        {BoxId::NMass, "0"},
        {BoxId::EMass, "0"},
        {BoxId::ProtonE, "0"},
        {BoxId::NE, "0"},
        {BoxId::EE, "0"},
        {BoxId::TotalE, "0"},
        {BoxId::EdE, "0"},
        {BoxId::DE, "0"},
        {BoxId::EJ, "0"},
        {BoxId::EeV, "0"},
    };
    EXPECT_EQ(window.Box(BoxId::Name)->text(), kIronName) << how;
    EXPECT_EQ(window.Record().Name, kIronName.toStdString()) << how;
    for (const auto& [box, text] : expected)
        EXPECT_EQ(window.Box(box)->text(), QString::fromUtf8(text))
            << how << ": " << BindingOf(box).boxName;
}

TEST_F(NuclideWindowTest, EnterOnAHighlightedRowChoosesIt) {
    TypeName(QStringLiteral("fe-5"));
    ChooseWithKeys(static_cast<int>(Rows().indexOf(kIronName)));
    EXPECT_FALSE(ListShown());
    ExpectIronBoxes(*window, "keys");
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
        ASSERT_EQ(Rows(), QStringList{kIronName}) << row.typed;
        ClickRow(0);
        ExpectIronBoxes(*window, row.typed);
        EXPECT_EQ(Notice(), kIronFigures) << row.typed;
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
    EXPECT_EQ(Notice(), kIronFigures); // the name is still the chosen one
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
    EXPECT_EQ(Notice(), QStringLiteral("AME2020 He-4: 每核子结合能B/A 7073.9156 keV, 结合能B "
                                       "28.2956624 MeV, 原子质量mass 4.00260325413(16) u"));
    Type(BoxId::Name, QStringLiteral("铁-56 Fe-56")); // the earlier choice's name
    EXPECT_EQ(Notice(), usualNotice);
}

TEST_F(NuclideWindowTest, EstimatedMassesAreMarkedInTheList) {
    TypeName(QStringLiteral("Li-3"));
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows().front(), QStringLiteral("锂-3 Li-3 #"));
    ChooseWithKeys(0);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("锂-3 Li-3"));
    EXPECT_TRUE(Notice().endsWith(QStringLiteral("3.030775(2147)# u (#估计值estimated)")));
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
