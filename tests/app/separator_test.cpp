// The decimal separator of the user's locale, both ways through the real
// window. ctest runs these under a point locale and again under a comma one.
#include "modal_capture.h"
#include "window_fixture.h"

#include <clocale>

namespace nuklidor::testing {
namespace {

struct SeparatorCase {
    const char* what;
    QLocale locale;
    BoxId typedInto;
    const char* typed;
    QPushButton* TFrmMain::*button;
    const char* error; // null: accepted
    BoxId result;
    const char* shown;          // the result box after the command
    const char* shownWithPoint; // the typed box once the point is back
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

TEST(Separator, TheUsersSeparatorIsReadAndWrittenAndFollowsAChange) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt); // two bytes in UTF-8
    const SeparatorCase cases[] = {
        {"German comma", german, BoxId::EJ, "2,5", &TFrmMain::BtnEJ2Eev, nullptr, BoxId::EeV,
         "1,56037736990193E19", "2.5"},
        {"French rejects the point", french, BoxId::EeV, "1.5", &TFrmMain::BtnEeV2EJ,
         "'1.5' is not a valid floating point value.", BoxId::EJ, "0", "0"},
        {"French comma", french, BoxId::EeV, "1,5", &TFrmMain::BtnEeV2EJ, nullptr, BoxId::EJ,
         "2,403264795E-19", "1.5"},
        {"Arabic separator", arabic, BoxId::EJ, "2٫5", &TFrmMain::BtnEJ2Eev, nullptr, BoxId::EeV,
         "1٫56037736990193E19", "2.5"},
        {"point after a comma locale", QLocale::c(), BoxId::EJ, "2,5", &TFrmMain::BtnEJ2Eev,
         "'2,5' is not a valid floating point value.", BoxId::EeV, "0", "0"},
    };
    const ScopedDefaultLocale point(QLocale::c(), nullptr);
    for (const SeparatorCase& c : cases) {
        TFrmMain window;
        window.show();
        {
            const ScopedDefaultLocale changed(c.locale, &window);
            window.Box(c.typedInto)->setText(Utf8(c.typed));
            const auto box = CaptureMessageBox([&] { (window.*c.button)->click(); });
            if (c.error != nullptr) {
                EXPECT_EQ(box.has_value() ? box->text : QString(), Utf8(c.error)) << c.what;
            } else {
                EXPECT_FALSE(box.has_value()) << c.what << ": " << box->text.toStdString();
            }
            EXPECT_EQ(window.Box(c.result)->text(), Utf8(c.shown)) << c.what;
        }
        window.BtnSample->click(); // shows the record with the point again
        EXPECT_EQ(window.Box(c.typedInto)->text(), Utf8(c.shownWithPoint)) << c.what;
    }
}

// The C library's own locale data is the independent witness of what the
// environment asks for (a comma under de_DE.UTF-8, a point under C.UTF-8).
TEST(Separator, AWindowStartsWithTheSeparatorOfTheLocaleItRunsIn) {
    const std::string expected = std::localeconv()->decimal_point;
    TFrmMain window;
    window.show();
    window.BtnSample->click();
    EXPECT_EQ(window.Box(BoxId::PerP)->text().toStdString(), "1" + expected + "6726231E-27")
        << "LC_ALL=" << (std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "(unset)")
        << "; a locale missing from the C library falls back to the point";
}

} // namespace
} // namespace nuklidor::testing
