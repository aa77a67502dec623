// Start-up and the error display's last boundaries, the window's placement
// and what a showing does.
#include "calc_error.h"
#include "handler_guard.h"
#include "modal_capture.h"
#include "startup.h"
#include "window_fixture.h"

#include <QScreen>

#include <stdexcept>

namespace nuklidor::testing {
namespace {

// One way for start-up or a handler to fail: `raise` throws, and `shown` is the exact text the
// error box must carry.
struct EscapingError {
    const char* what;
    std::function<void()> raise;
    const char* shown;
};

// Three kinds of throw: an error type the calculator defines, a `std::runtime_error` from the
// standard library, and a plain `int` that is no exception class. The library error's text comes
// back with a full stop added, and the `int` gives an empty text.
const EscapingError kEscapingErrors[] = {
    {"a calculator error", [] { throw OverflowError(); }, "Floating point overflow."},
    {"a library error", [] { throw std::runtime_error("no memory for the window"); },
     "no memory for the window."},
    {"a thrown value that is no error", [] { throw 42; }, ""},
};

// The window built inside the steps is destroyed by stack unwinding before any handler outside the
// lambda runs. Each case must still end with exit code 0 and one critical box carrying the
// application's title and a single button.
TEST(Startup, AnErrorEscapingStartUpIsShownAndTheExitCodeStaysZero) {
    for (const EscapingError& c : kEscapingErrors) {
        // Starting at -1 makes a result that was never assigned fail the check against 0.
        int exitCode = -1;
        const auto box = CaptureMessageBox([&] {
            exitCode = RunStartupSteps([&] {
                TFrmMain window; // as far as start-up got
                c.raise();
            });
        });
        EXPECT_EQ(exitCode, 0) << c.what;
        // The remaining expectations dereference `box`, so a missing box is recorded as a failure
        // and the case is skipped.
        if (!box.has_value()) {
            ADD_FAILURE() << c.what << ": nothing shown";
            continue;
        }
        EXPECT_EQ(box->text, QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(box->title, QStringLiteral("Nuklidor核能星盘")) << c.what;
        EXPECT_EQ(box->icon, QMessageBox::Critical) << c.what;
        EXPECT_EQ(box->buttonCount, 1) << c.what;
    }
}

// The plain path: no steps fail, the exit code is 0 and no box is captured at all.
TEST(Startup, StartUpWithoutAnErrorShowsNothing) {
    int exitCode = -1;
    const auto box = CaptureMessageBox([&] { exitCode = RunStartupSteps([] {}); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(box.has_value());
}

// Each error is raised twice: once inside `RunGuarded`, and once from a queued call that has no
// guard around it. Both must show the same text. Afterwards the sample button must still work, so
// the window goes on after six errors.
TEST_F(WindowTest, WhatAHandlerRaisesIsShownAndTheWindowGoesOn) {
    for (const EscapingError& c : kEscapingErrors) {
        const auto direct = CaptureMessageBox([&] { RunGuarded(window.get(), c.raise); });
        EXPECT_EQ(direct.has_value() ? direct->text : QStringLiteral("(no box)"),
                  QString::fromUtf8(c.shown))
            << c.what << ", in a handler";

        // Raised by an event nobody guarded: the application's last boundary.
        const auto late = CaptureMessageBox([&] {
            // `Qt::QueuedConnection` defers the lambda to the event loop, so the throw happens
            // inside `processEvents` rather than inside `invokeMethod`.
            QMetaObject::invokeMethod(window.get(), c.raise, Qt::QueuedConnection);
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(late.has_value() ? late->text : QStringLiteral("(no box)"),
                  QString::fromUtf8(c.shown))
            << c.what << ", in an event";
    }
    Click(window->BtnSample);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("氢原子"));
}

// Within a few pixels: halving odd sizes rounds, and the frame settles
// after the move.
::testing::AssertionResult IsCentred(const QWidget& widget) {
    // `availableGeometry` is the screen minus areas the system reserves. The tolerance is a
    // Manhattan distance: an offset of (2, 2) passes, while (3, 2) fails.
    const QPoint centre = widget.frameGeometry().center();
    const QPoint screen = widget.screen()->availableGeometry().center();
    if ((centre - screen).manhattanLength() <= 4)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << widget.objectName().toStdString() << " centred at (" << centre.x() << ", "
           << centre.y() << "), its screen's centre is (" << screen.x() << ", " << screen.y()
           << ")";
}

// The About box is modal, so its check runs from `WithModal`'s second callback. That callback
// closes the box so that `trigger()` can return.
TEST_F(WindowTest, TheWindowAndTheAboutBoxAreCentredOnTheirScreen) {
    EXPECT_TRUE(IsCentred(*window));
    WithModal([&] { window->MnuAbout->trigger(); },
              [&](QWidget* box) {
                  EXPECT_TRUE(IsCentred(*box));
                  box->close();
              });
}

// The boxes are typed into while the window is hidden. Showing it again must bring back the sample
// record's values, including "1" over the typed "42". The English caption chosen before hiding
// must also stay.
TEST_F(WindowTest, ShowingTheWindowAgainRewritesEveryBoxFromTheRecord) {
    Click(window->BtnSample);
    window->MnuEnglish->trigger();
    window->hide();
    Type(BoxId::PNum, QStringLiteral("42"));
    Type(BoxId::Name, QStringLiteral("typed, never read"));
    Type(BoxId::PerP, QStringLiteral("7"));
    window->show();
    // Later checks read the boxes of a shown window, so the test stops here if the window never
    // appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 5000))
        << "the main window was not shown on the screen within 5 s";
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("1"));
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("氢原子"));
    EXPECT_EQ(Shown(BoxId::PerP), QStringLiteral("1.6726231E-27"));
    EXPECT_EQ(Box(BoxId::PNum)->Caption(), QStringLiteral("Proton Count PNum"));
}

// This window is built without `SetAboutBox`, so triggering About must show a message naming the
// missing box.
TEST_F(WindowTest, TheAboutEntryNeedsTheBoxStartUpMade) {
    TFrmMain alone; // no About box handed over: said, not skipped
    const auto box = CaptureMessageBox([&] { alone.MnuAbout->trigger(); });
    EXPECT_EQ(box.has_value() ? box->text : QStringLiteral("(no box)"),
              QStringLiteral("The About box was not created."));
}

} // namespace
} // namespace nuklidor::testing
