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

} // namespace
} // namespace nuklidor::testing
