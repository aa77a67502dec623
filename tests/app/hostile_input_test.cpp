// Texts a user may type or paste, through the real window: each gets its
// result or its error, shown literally, and the record keeps what the rules
// say.
#include "modal_capture.h"
#include "window_fixture.h"

#include <QClipboard>

#include <bit>
#include <cstdint>

namespace nuklidor::testing {
namespace {

// A text typed into a box and the command that reads it. The record holds
// exactly what the boxes show before each row, so a rejected text must leave
// every field and every other box as it was.
struct HostileCase {
    const char* what;
    QString text;
    QString expectedError;  // empty: accepted
    const char* shownAfter; // the box after an accepted text
    // The defaults, the joule box and the joule-to-eV command, let most rows give only a text and
    // its outcome.
    BoxId box = BoxId::EJ;
    QPushButton* TFrmMain::*button = &TFrmMain::BtnEJ2Eev;
};

QString Rejected(const QString& text) {
    // The window's message: the text quoted raw, with the tail and a final period.
    return u'\'' + text + QStringLiteral("' is not a valid floating point value.");
}

std::vector<HostileCase> HostileCases() {
    const QString controls = QStringLiteral("1\x01\x02\x1b[2J\x7f");
    // Built from three single characters, '1', NUL and '2', so the NUL lies inside the text.
    const QString nul = QString(QChar(u'1')) + QChar(u'\0') + u'2';
    const QString overflow = QStringLiteral("Floating point overflow.");
    // Rejected rows expect Rejected(text), overflowing ones the overflow message, accepted ones an
    // empty error and the box's text afterwards. As in the number-text fuzzer's grammar, exponent
    // digits are read while the value stays below 500: "1E-4999" is read whole and underflows to
    // "0", while "1E5000" and "1E-5000" stop at 500 with a digit left over. "1E4931" and
    // "1.797693134862316E308" read but exceed the double range; "4.9E-324" shows as a 15-digit
    // denormal.
    return {
        {"empty", QString(), Rejected(QString()), nullptr},
        {"empty count", QString(), Rejected(QString()), nullptr, BoxId::PNum, &TFrmMain::BtnCalcE},
        {"blanks only", QStringLiteral("   "), Rejected(QStringLiteral("   ")), nullptr},
        {"two blanks in a count", QStringLiteral("  "), Rejected(QStringLiteral("  ")), nullptr,
         BoxId::PNum, &TFrmMain::BtnCalcE},
        {"tab", QStringLiteral("\t1"), Rejected(QStringLiteral("\t1")), nullptr},
        {"format directives", QStringLiteral("%s%n%x"), Rejected(QStringLiteral("%s%n%x")),
         nullptr},
        {"format directives in a mass", QStringLiteral("%s%n%x"),
         Rejected(QStringLiteral("%s%n%x")), nullptr, BoxId::PerP, &TFrmMain::BtnCalcE},
        {"markup", QStringLiteral("<b>x</b>"), Rejected(QStringLiteral("<b>x</b>")), nullptr},
        {"markup in a count", QStringLiteral("<b>x</b>"), Rejected(QStringLiteral("<b>x</b>")),
         nullptr, BoxId::PNum, &TFrmMain::BtnCalcE},
        {"control characters", controls, Rejected(controls), nullptr},
        {"NUL", nul, Rejected(nul), nullptr},
        {"full-width digits", QStringLiteral("１２"), Rejected(QStringLiteral("１２")), nullptr},
        {"full-width digits in a count", QStringLiteral("１２"), Rejected(QStringLiteral("１２")),
         nullptr, BoxId::PNum, &TFrmMain::BtnCalcE},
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
        {"beyond extended range in a count", QStringLiteral("1E5000"),
         Rejected(QStringLiteral("1E5000")), nullptr, BoxId::PNum, &TFrmMain::BtnCalcE},
        {"exponent digit left over", QStringLiteral("1E-5000"), Rejected(QStringLiteral("1E-5000")),
         nullptr},
        {"beyond double range", QStringLiteral("1E4931"), overflow, nullptr},
        {"beyond double range in a count", QStringLiteral("1E400"), overflow, nullptr, BoxId::PNum,
         &TFrmMain::BtnCalcE},
        {"just beyond double", QStringLiteral("1.797693134862316E308"), overflow, nullptr},
        {"silently zero", QStringLiteral("1e-400"), QString(), "0"},
        {"smallest exponent taken whole", QStringLiteral("1E-4999"), QString(), "0"},
        {"denormal", QStringLiteral("4.9E-324"), QString(), "4.94065645841247E-324"},
        {"blanks around", QStringLiteral("  -2.5e+0  "), QString(), "-2.5"},
    };
}

// Every field's bits, so that a changed sign of zero or a NaN shows.
std::string FieldDifferences(const TAtomData& after, const TAtomData& before) {
    // Numeric fields are compared by their 64-bit patterns, so zero against negative zero, or a
    // changed NaN, differs where == would not; a row without a field pointer stands for Name and
    // is compared as text. The result lists the differing boxes' names, each after a space, and is
    // empty when all agree.
    std::string differences;
    for (const BoxBinding& row : kBoxBindings) {
        if (row.field == nullptr) {
            if (after.Name != before.Name)
                differences += " Name";
        } else if (std::bit_cast<std::uint64_t>(after.*row.field) !=
                   std::bit_cast<std::uint64_t>(before.*row.field)) {
            differences += ' ' + std::string(row.boxName);
        }
    }
    return differences;
}

TEST_F(WindowTest, HostileTextsGetTheirResultOrTheirErrorLiterally) {
    for (const HostileCase& c : HostileCases()) {
        Click(window->BtnSample);
        Click(window->BtnEeV2EJ); // the record now holds exactly what the boxes show
        const TAtomData before = window->Record();
        // Every box's text before typing, in kBoxBindings order, so a rejection can be shown to
        // rewrite no box.
        QStringList shownBefore;
        for (const BoxBinding& row : kBoxBindings)
            shownBefore << Shown(row.box);
        Type(c.box, c.text);
        const auto box = CaptureMessageBox([&] { Click((*window).*c.button); });
        if (c.expectedError.isEmpty()) {
            EXPECT_FALSE(box.has_value()) << c.what << ": " << box->text.toStdString();
            EXPECT_EQ(Shown(c.box), QString::fromUtf8(c.shownAfter)) << c.what;
            continue;
        }
        // A missing box is reported and the row skipped, since the checks below read through box.
        if (!box.has_value()) {
            ADD_FAILURE() << c.what << ": no error shown";
            continue;
        }
        EXPECT_EQ(box->text, c.expectedError) << c.what;
        EXPECT_EQ(box->title, QStringLiteral("Nuklidor核能星盘")) << c.what;
        EXPECT_EQ(box->icon, QMessageBox::Critical) << c.what;
        EXPECT_EQ(box->buttonCount, 1) << c.what;
        EXPECT_EQ(FieldDifferences(window->Record(), before), "") << c.what;
        for (std::size_t i = 0; i < kBoxCount; ++i) {
            const BoxId id = kBoxBindings[i].box;
            // The typed box keeps the hostile text; every other box keeps what it showed before.
            EXPECT_EQ(Shown(id), id == c.box ? c.text : shownBefore[static_cast<qsizetype>(i)])
                << c.what << ": " << kBoxBindings[i].boxName << " was rewritten";
        }
    }
}

// A megabyte in one box, typed or pasted: the error box fits the screen,
// shortened in its middle, and Ctrl+C copies the whole text.
struct MegabyteCase {
    const char* what;
    BoxId box;
    QPushButton* TFrmMain::*button;
    QString text;
    bool pasted;
    const char* shownAfter; // null: rejected
};

TEST_F(WindowTest, AMegabyteInABoxIsRejectedReadablyOrTaken) {
    const MegabyteCase cases[] = {
        {"typed sevens", BoxId::NE, &TFrmMain::BtnCalcNMassE,
         QString(1 << 20, u'7') + QStringLiteral("x"), false, nullptr},
        {"pasted nines", BoxId::PerP, &TFrmMain::BtnCalcPMassE,
         QString(1 << 20, u'9') + QStringLiteral("x"), true, nullptr},
        {"pasted zeros then a one", BoxId::PerP, &TFrmMain::BtnCalcPMassE,
         QString(1 << 20, u'0') + QStringLiteral("1"), true, "1"},
    };
    for (const MegabyteCase& c : cases) {
        // Each text is 1 << 20 = 1,048,576 repeated characters and one more: the two ending in 'x'
        // are rejected, while zeros then a one read as 1.
        Click(window->BtnSample); // every box shows the record again
        LabelledBox* target = Box(c.box);
        if (c.pasted) {
            // The paste goes through the clipboard and Ctrl+V over a full selection, so it
            // replaces the box's text; the size check then shows nothing cut it short.
            QGuiApplication::clipboard()->setText(c.text);
            target->setFocus();
            target->selectAll();
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(Shown(c.box).size(), c.text.size()) << c.what << ": no length limit";
        } else {
            Type(c.box, c.text);
        }
        const auto box = CaptureMessageBox([&] { Click((*window).*c.button); });
        if (c.shownAfter != nullptr) {
            EXPECT_FALSE(box.has_value()) << c.what;
            EXPECT_EQ(Shown(c.box), QString::fromUtf8(c.shownAfter)) << c.what;
            continue;
        }
        if (!box.has_value()) {
            ADD_FAILURE() << c.what << ": no error shown";
            continue;
        }
        EXPECT_TRUE(box->fitsScreen) << c.what;
        // For a 1,048,577-character input, the shown message must stay under 10,485 characters.
        EXPECT_LT(box->text.size(), c.text.size() / 100) << c.what;
        const QString shown = QString(box->text).remove(u'\n'); // long words are broken
        // The shortened text keeps the opening quote and first three characters, an ellipsis, then
        // the last two characters and the tail.
        EXPECT_TRUE(shown.startsWith(u'\'' + c.text.left(3))) << c.what;
        EXPECT_TRUE(shown.contains(QStringLiteral("…"))) << c.what;
        EXPECT_TRUE(shown.endsWith(c.text.right(2) +
                                   QStringLiteral("' is not a valid floating point value.")))
            << c.what;
        // The copy holds the whole message, unshortened.
        EXPECT_TRUE(box->copied.contains(Rejected(c.text))) << c.what;
    }
}

struct OverflowCase {
    const char* what;
    // Box texts typed in order before the command; keepsItsValue names the box whose field must
    // keep its earlier value.
    std::vector<std::pair<BoxId, const char*>> typed;
    QPushButton* TFrmMain::*button;
    BoxId keepsItsValue;
};

TEST_F(WindowTest, ResultsThatOverflowAtTheStoreNeverReachABox) {
    // Each row overflows differently: DBL_MAX times 2, a rest energy from 1E300, the sum of two
    // 1.9E291 energies, joules converted to eV, and a TotalMass text that already exceeds the
    // double range when parsed.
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
        // The sample's calculation runs first, so shownBefore is taken after a successful
        // computation.
        Click(window->BtnCalcE);
        const QString shownBefore = Shown(c.keepsItsValue);
        for (const auto& [box, text] : c.typed)
            Type(box, QString::fromUtf8(text));
        const auto box = CaptureMessageBox([&] { Click((*window).*c.button); });
        // A missing box becomes "(no box)" inside the one comparison, so the row still reports
        // without reading through an empty box.
        EXPECT_EQ(box.has_value() ? box->text : QStringLiteral("(no box)"),
                  QStringLiteral("Floating point overflow."))
            << c.what;
        // No box may show INF or NAN, and every numeric field of the record must stay finite.
        for (const BoxBinding& row : kBoxBindings) {
            EXPECT_FALSE(Shown(row.box).contains(QStringLiteral("INF"))) << c.what;
            EXPECT_FALSE(Shown(row.box).contains(QStringLiteral("NAN"))) << c.what;
            if (row.field != nullptr) {
                EXPECT_TRUE(std::isfinite(window->Record().*row.field)) << c.what;
            }
        }
        // For TotalMass the overflow lies in the typed text itself rather than in a stored result,
        // so only the other rows compare the box after refreshing.
        if (c.keepsItsValue != BoxId::TotalMass) {
            Click(window->BtnSample); // shows the record: the field kept its old value
            EXPECT_EQ(Shown(c.keepsItsValue), shownBefore) << c.what;
        }
    }
}

} // namespace
} // namespace nuklidor::testing
