// Texts a user may type or paste, through the real window: each gets its
// result or its error, shown literally, and the record keeps what the rules
// say.
#include "modal_capture.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QLocale>

#include <bit>
#include <cstring>

namespace nuklidor::testing {
namespace {

struct HostileCase {
    const char* what;
    QString text;
    QString expectedError;  // empty: accepted
    const char* shownAfter; // the box after an accepted text
};

QString Rejected(const QString& text) {
    return u'\'' + text + QStringLiteral("' is not a valid floating point value.");
}

std::vector<HostileCase> HostileCases() {
    const QString controls = QStringLiteral("1\x01\x02\x1b[2J\x7f");
    const QString nul = QString(QChar(u'1')) + QChar(u'\0') + u'2';
    return {
        {"empty", QString(), Rejected(QString()), nullptr},
        {"blanks only", QStringLiteral("   "), Rejected(QStringLiteral("   ")), nullptr},
        {"tab", QStringLiteral("\t1"), Rejected(QStringLiteral("\t1")), nullptr},
        {"format directives", QStringLiteral("%s%n%x"), Rejected(QStringLiteral("%s%n%x")),
         nullptr},
        {"markup", QStringLiteral("<b>x</b>"), Rejected(QStringLiteral("<b>x</b>")), nullptr},
        {"control characters", controls, Rejected(controls), nullptr},
        {"NUL", nul, Rejected(nul), nullptr},
        {"full-width digits", QStringLiteral("１２"), Rejected(QStringLiteral("１２")), nullptr},
        {"Arabic-Indic digits", QStringLiteral("١٢"), Rejected(QStringLiteral("١٢")), nullptr},
        {"inf", QStringLiteral("inf"), Rejected(QStringLiteral("inf")), nullptr},
        {"nan", QStringLiteral("nan"), Rejected(QStringLiteral("nan")), nullptr},
        {"hex", QStringLiteral("0x10"), Rejected(QStringLiteral("0x10")), nullptr},
        {"comma with a point locale", QStringLiteral("1,5"), Rejected(QStringLiteral("1,5")),
         nullptr},
        {"thousands separator", QStringLiteral("1,000"), Rejected(QStringLiteral("1,000")),
         nullptr},
        {"shell words", QStringLiteral("$(rm -rf ~); `x`"),
         Rejected(QStringLiteral("$(rm -rf ~); `x`")), nullptr},
        {"beyond extended range", QStringLiteral("1E5000"), Rejected(QStringLiteral("1E5000")),
         nullptr},
        {"beyond double range", QStringLiteral("1E4931"),
         QStringLiteral("Floating point overflow."), nullptr},
        {"just beyond double", QStringLiteral("1.797693134862316E308"),
         QStringLiteral("Floating point overflow."), nullptr},
        {"silently zero", QStringLiteral("1e-400"), QString(), "0"},
        {"denormal", QStringLiteral("4.9E-324"), QString(), "4.94065645841247E-324"},
        {"blanks around", QStringLiteral("  -2.5e+0  "), QString(), "-2.5"},
    };
}

TEST_F(WindowTest, HostileTextsGetTheirResultOrTheirErrorLiterally) {
    for (const HostileCase& c : HostileCases()) {
        Click(window->BtnSample);
        Click(window->BtnEeV2EJ); // the record now holds exactly what the boxes show
        const TAtomData before = window->Record();
        Type(BoxId::EJ, c.text);
        const auto box = CaptureMessageBox([&] { Click(window->BtnEJ2Eev); });
        if (c.expectedError.isEmpty()) {
            EXPECT_FALSE(box.has_value()) << c.what << ": " << box->text.toStdString();
            EXPECT_EQ(Shown(BoxId::EJ), QString::fromUtf8(c.shownAfter)) << c.what;
            continue;
        }
        ASSERT_TRUE(box.has_value()) << c.what;
        EXPECT_EQ(box->text, c.expectedError) << c.what;
        EXPECT_EQ(box->icon, QMessageBox::Critical) << c.what;
        // Every row before the converter's stays; the bad box and the result keep theirs.
        const TAtomData& after = window->Record();
        EXPECT_EQ(std::memcmp(&after.PNum, &before.PNum, sizeof(double) * 16), 0) << c.what;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(after.EJ), std::bit_cast<std::uint64_t>(before.EJ))
            << c.what;
        EXPECT_EQ(Shown(BoxId::EJ), c.text) << c.what << ": the box keeps the text";
        EXPECT_EQ(Shown(BoxId::EeV), QStringLiteral("0")) << c.what;
    }
}

TEST_F(WindowTest, AMegabyteTextPastedIntoABoxIsHandled) {
    const QString huge = QString(1 << 20, u'9') + QStringLiteral("x");
    QGuiApplication::clipboard()->setText(huge);
    Box(BoxId::PerP)->setFocus();
    Box(BoxId::PerP)->selectAll();
    QTest::keyClick(Box(BoxId::PerP), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Shown(BoxId::PerP), huge); // no length limit on a box

    const auto box = CaptureMessageBox([&] { Click(window->BtnCalcPMassE); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->fitsScreen);
    EXPECT_TRUE(box->copied.contains(Rejected(huge)));

    Type(BoxId::PerP, QString(1 << 20, u'0') + QStringLiteral("1")); // a valid megabyte
    Click(window->BtnCalcPMassE);
    EXPECT_EQ(Shown(BoxId::PerP), QStringLiteral("1"));
}

struct OverflowCase {
    const char* what;
    std::vector<std::pair<BoxId, const char*>> typed;
    QPushButton* TFrmMain::*button;
    BoxId keepsItsValue;
};

TEST_F(WindowTest, ResultsThatOverflowAtTheStoreNeverReachABox) {
    const OverflowCase cases[] = {
        {"product of counts",
         {{BoxId::PNum, "1.7976931348623157E308"}, {BoxId::PerP, "2"}},
         &TFrmMain::BtnCalcPMassE,
         BoxId::PMass},
        {"rest energy",
         {{BoxId::NNum, "1"}, {BoxId::PerN, "1E300"}},
         &TFrmMain::BtnCalcNMassE,
         BoxId::NE},
        {"sum of energies",
         {{BoxId::PNum, "1"},
          {BoxId::PerP, "1.9E291"},
          {BoxId::ElecCount, "1"},
          {BoxId::ElecPerMass, "1.9E291"}},
         &TFrmMain::BtnCalcE,
         BoxId::EdE},
        {"joules to eV", {{BoxId::EJ, "1E300"}}, &TFrmMain::BtnEJ2Eev, BoxId::EeV},
        {"parsed beyond double",
         {{BoxId::TotalMass, "1E400"}},
         &TFrmMain::BtnCalcEdE,
         BoxId::TotalMass},
    };
    for (const OverflowCase& c : cases) {
        Click(window->BtnSample);
        Click(window->BtnCalcE);
        const QString shownBefore = Shown(c.keepsItsValue);
        for (const auto& [box, text] : c.typed)
            Type(box, QString::fromUtf8(text));
        const auto box = CaptureMessageBox([&] { Click((*window).*c.button); });
        ASSERT_TRUE(box.has_value()) << c.what;
        EXPECT_EQ(box->text, QStringLiteral("Floating point overflow.")) << c.what;
        for (const BoxBinding& row : kBoxBindings) {
            EXPECT_FALSE(Shown(row.box).contains(QStringLiteral("INF"))) << c.what;
            EXPECT_FALSE(Shown(row.box).contains(QStringLiteral("NAN"))) << c.what;
            if (row.field != nullptr) {
                EXPECT_TRUE(std::isfinite(window->Record().*row.field)) << c.what;
            }
        }
        if (c.keepsItsValue != BoxId::TotalMass) {
            Click(window->BtnSample); // shows the record: the field kept its old value
            EXPECT_EQ(Shown(c.keepsItsValue), shownBefore) << c.what;
        }
    }
}

TEST_F(WindowTest, TheOtherLocalesSeparatorIsRejectedAndTheUsersIsTaken) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &change);
    Type(BoxId::EeV, QStringLiteral("1.5"));
    const auto box = CaptureMessageBox([&] { Click(window->BtnEeV2EJ); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, Rejected(QStringLiteral("1.5")));
    Type(BoxId::EeV, QStringLiteral("1,5"));
    Click(window->BtnEeV2EJ);
    EXPECT_EQ(Shown(BoxId::EJ), QStringLiteral("2,403264795E-19"));
    QLocale::setDefault(QLocale::c());
    QApplication::sendEvent(window.get(), &change);
}

} // namespace
} // namespace nuklidor::testing
