// A box holding megabytes: it keeps them whole, stays quiet while it has
// the focus, and its conversion error still reaches the error display.
#include "modal_capture.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QStyleHints>

namespace nuklidor::testing {
namespace {

class LongBoxTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Records the flash time while no box holds long text, so the later checks have a value to
        // return to. The assertion stops the fixture when it is 0, because then a steady caret
        // could not be told from a blinking one.
        flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        ASSERT_GT(flashTime, 0) << "the caret blinks by default";
    }

    // Pastes `text` over the whole of the box, as the user does.
    void PasteInto(BoxId id, const QString& text) const {
        QGuiApplication::clipboard()->setText(text);
        Box(id)->setFocus();
        // Ctrl+A first makes Ctrl+V replace the whole text rather than insert at the caret.
        QTest::keyClick(Box(id), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box(id), Qt::Key_V, Qt::ControlModifier);
    }

    // Reads the live setting. flashTime keeps the value seen in SetUp.
    static int FlashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }

    int flashTime = 0;
};

TEST_F(LongBoxTest, AMegabyteInABoxIsKeptWholeAndItsConversionErrorStillShows) {
    // 1 << 20 is 1048576 'x' characters after the leading "1", so the box must keep 1048577
    // characters.
    const QString pasted = QStringLiteral("1") + QString(1 << 20, u'x');
    PasteInto(BoxId::PNum, pasted);
    EXPECT_EQ(Shown(BoxId::PNum), pasted);

    const auto box = CaptureMessageBox([&] { Click(window->BtnCalcPMassE); });
    ASSERT_TRUE(box.has_value());
    // left(40) keeps a failure message short instead of printing the whole megabyte.
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("'1xxxx"))) << box->text.left(40).toStdString();
    EXPECT_TRUE(box->text.endsWith(QStringLiteral("' is not a valid floating point value.")));
    EXPECT_EQ(window->Record().PNum, 0.0) << "the record is untouched";
    EXPECT_EQ(Shown(BoxId::PNum), pasted) << "the box keeps what it holds";
}

TEST_F(LongBoxTest, TheCaretStaysSteadyOnlyWhileABoxHoldingMegabytesHasTheFocus) {
    struct Step {
        const char* what;
        std::function<void()> action;
        bool steady;
    };
    const QString megabyte(1 << 20, u'7');
    const Step steps[] = {
        {"a megabyte pasted into the focused box", [&] { PasteInto(BoxId::PerP, megabyte); }, true},
        {"the focus moved to another box", [&] { Box(BoxId::NNum)->setFocus(); }, false},
        {"the focus back", [&] { Box(BoxId::PerP)->setFocus(); }, true},
        {"the text replaced by a short one", [&] { PasteInto(BoxId::PerP, QStringLiteral("1.5")); },
         false},
        {"a megabyte put in by the program while focused", [&] { Type(BoxId::PerP, megabyte); },
         true},
        {"the focus moved to the print area", [&] { window->Memo->setFocus(); }, false},
        {"a megabyte in an unfocused box", [&] { Type(BoxId::NNum, megabyte); }, false},
    };
    for (const Step& step : steps) {
        step.action();
        // A steady caret reads as a flash time of 0. Any other step must bring back exactly the
        // value saved in SetUp.
        EXPECT_EQ(FlashTime(), step.steady ? 0 : flashTime) << step.what;
    }
}

TEST_F(LongBoxTest, ClosingTheWindowGivesTheBlinkBack) {
    // 1 << 17 is 131072 characters, already enough to stop the blink, as the next assertion
    // requires.
    PasteInto(BoxId::PerP, QString(1 << 17, u'7'));
    ASSERT_EQ(FlashTime(), 0);
    // The box still has the focus, so only destroying the windows can bring the blink back; no
    // focus change happens in between.
    about.reset();
    window.reset();
    EXPECT_EQ(FlashTime(), flashTime);
}

} // namespace
} // namespace nuklidor::testing
