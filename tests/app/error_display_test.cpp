#include "modal_capture.h"
#include "window_fixture.h"

#include <QLabel>

namespace nuklidor::testing {
namespace {

TEST_F(WindowTest, ABadBoxShowsTheConversionErrorAndTheWindowGoesOn) {
    Click(window->BtnSample);
    Type(BoxId::Name, QStringLiteral("Typed"));
    Type(BoxId::PNum, QStringLiteral("3"));
    Type(BoxId::PerN, QStringLiteral("abc"));
    const auto box = CaptureMessageBox([&] { Click(window->BtnCalcPMassE); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->title, QStringLiteral("Nuklidor核能星盘"));
    EXPECT_EQ(box->text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(box->buttonCount, 1);

    // Rows before the bad box were stored; nothing was computed or shown.
    EXPECT_EQ(window->Record().Name, "Typed");
    EXPECT_EQ(window->Record().PNum, 3);
    EXPECT_EQ(window->Record().PMass, 0);
    EXPECT_EQ(Shown(BoxId::PerN), QStringLiteral("abc"));
    EXPECT_EQ(Shown(BoxId::PMass), QStringLiteral("0"));

    Click(window->BtnSample); // still usable
    EXPECT_EQ(Shown(BoxId::PerN), QStringLiteral("1.6749286E-27"));
}

struct ShownError {
    const char* typed;
    BoxId box;
    const char* message;
};

TEST_F(WindowTest, MessagesAreShownLiterallyWithThePeriodRule) {
    const ShownError cases[] = {
        {"<b>x</b>", BoxId::PNum, "'<b>x</b>' is not a valid floating point value."},
        {"%s%n%x", BoxId::PerP, "'%s%n%x' is not a valid floating point value."},
        {"", BoxId::PNum, "'' is not a valid floating point value."},
        {"  ", BoxId::PNum, "'  ' is not a valid floating point value."},
        {"1E5000", BoxId::PNum, "'1E5000' is not a valid floating point value."},
        {"1E400", BoxId::PNum, "Floating point overflow."},
        {"１２", BoxId::PNum, "'１２' is not a valid floating point value."},
    };
    for (const ShownError& c : cases) {
        Type(c.box, QString::fromUtf8(c.typed));
        const auto box = CaptureMessageBox([&] { Click(window->BtnCalcE); });
        ASSERT_TRUE(box.has_value()) << c.typed;
        EXPECT_EQ(box->text, QString::fromUtf8(c.message)) << c.typed;
        Click(window->BtnSample);
    }
}

TEST_F(WindowTest, TheErrorDisplayIsPlainTextAndCopiesLikeWindows) {
    Type(BoxId::EJ, QStringLiteral("<b>x</b>"));
    QMessageBox* shownBox = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    WithModal([&] { Click(window->BtnEJ2Eev); },
              [&](QWidget* modal) {
                  shownBox = qobject_cast<QMessageBox*>(modal);
                  format = shownBox->textFormat();
                  shownBox->accept();
              });
    ASSERT_NE(shownBox, nullptr);
    EXPECT_EQ(format, Qt::PlainText);

    const auto box = CaptureMessageBox([&] { Click(window->BtnEJ2Eev); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->copied, QStringLiteral("---------------------------\n"
                                          "Nuklidor核能星盘\n"
                                          "---------------------------\n"
                                          "'<b>x</b>' is not a valid floating point value.\n"
                                          "---------------------------\n"
                                          "OK   \n"
                                          "---------------------------\n"));
}

TEST_F(WindowTest, AHugeTextIsElidedOnScreenButCopiedWhole) {
    const QString huge(1 << 20, u'7');
    Type(BoxId::NE, huge + QStringLiteral("x"));
    const auto box = CaptureMessageBox([&] { Click(window->BtnCalcNMassE); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->fitsScreen);
    EXPECT_LT(box->text.size(), huge.size() / 100);
    const QString shown = QString(box->text).remove(u'\n'); // the long word is broken
    EXPECT_TRUE(shown.startsWith(QStringLiteral("'777")));
    EXPECT_TRUE(shown.contains(QStringLiteral("…")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("7x' is not a valid floating point value.")));
    EXPECT_TRUE(box->copied.contains(huge + QStringLiteral("x' is not a valid")));
}

} // namespace
} // namespace nuklidor::testing
