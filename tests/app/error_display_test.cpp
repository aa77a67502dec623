/*
 * Checks, through the real window, what a box that can't be read leads to: the error box's title,
 * text, icon and single button, its plain-text display and its Windows-style copy, the focus and
 * selection on the faulty box, scrolling it into view in a small window, and an overflow that no
 * box caused leaving the focus alone. CaptureMessageBox runs a command and gives back what the
 * shown message box held, or nothing; WithModal hands the open modal to a callback while it is up.
 */
#include "modal_capture.h"
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace nuklidor::testing {
namespace {

// Name and PNum are typed valid before the bad PerN, so the stored record shows how far reading
// got before the failure.
TEST_F(WindowTest, ABadBoxShowsTheConversionErrorAndTheWindowGoesOn) {
    Click(window->BtnSample);
    Type(BoxId::Name, QStringLiteral("Typed"));
    Type(BoxId::PNum, QStringLiteral("3"));
    Type(BoxId::PerN, QStringLiteral("abc"));
    const auto box = CaptureMessageBox([&] { Click(window->BtnCalcPMassE); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->title, QStringLiteral("Nuklidor核能星盘"));
    // The window's message ends with a period, unlike the parser's own message in the number-text
    // fuzzer.
    EXPECT_EQ(box->text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(box->buttonCount, 1);

    // Rows before the bad box were stored; nothing was computed or shown.
    EXPECT_EQ(window->Record().Name, "Typed");
    EXPECT_EQ(window->Record().PNum, 3);
    EXPECT_EQ(window->Record().PMass, 0);
    EXPECT_EQ(Shown(BoxId::PerN), QStringLiteral("abc"));
    EXPECT_EQ(Shown(BoxId::PMass), QStringLiteral("0"));

    // After the error, the sample still replaces the bad text, so the window keeps responding.
    Click(window->BtnSample); // still usable
    EXPECT_EQ(Shown(BoxId::PerN), QStringLiteral("1.6749286E-27"));
}

TEST_F(WindowTest, TheErrorDisplayIsPlainTextAndCopiesLikeWindows) {
    Type(BoxId::EJ, QStringLiteral("<b>x</b>"));
    QMessageBox* shownBox = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    // The callback reads the text format while the box is open, then accept() closes it so the
    // click can return.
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
    // Ctrl+C on the box copies dashed rules around the title, the text and the button caption "OK"
    // followed by three spaces; the markup stays literal text.
    EXPECT_EQ(box->copied, QStringLiteral("---------------------------\n"
                                          "Nuklidor核能星盘\n"
                                          "---------------------------\n"
                                          "'<b>x</b>' is not a valid floating point value.\n"
                                          "---------------------------\n"
                                          "OK   \n"
                                          "---------------------------\n"));
}

// After the message, the box at fault has the focus with its whole text
// selected, wherever the focus was and whichever command read it.
TEST_F(WindowTest, AfterAnErrorTheFaultyBoxHasTheFocusWithItsTextSelected) {
    struct FaultCase {
        const char* what;
        BoxId box;
        const char* text;
        // A pointer to the button member, used as (*window).*row.button, so one table drives
        // different commands.
        QPushButton* TFrmMain::*button;
    };
    const FaultCase cases[] = {
        {"a word in PerN, binding energy", BoxId::PerN, "abc", &TFrmMain::BtnCalcE},
        {"a word in PNum, proton command", BoxId::PNum, "x1", &TFrmMain::BtnCalcPMassE},
        {"too large for a double in TotalMass", BoxId::TotalMass, "1E400", &TFrmMain::BtnCalcE},
        {"a word in the joule box", BoxId::EJ, "1,5", &TFrmMain::BtnEJ2Eev},
        {"the last box read, eV", BoxId::EeV, "--1", &TFrmMain::BtnEeV2EJ},
    };
    for (const FaultCase& row : cases) {
        Click(window->BtnSample);
        Type(row.box, QString::fromUtf8(row.text));
        // The focus is moved elsewhere first, so the checks show the error itself puts it back on
        // the faulty box.
        window->Memo->setFocus(Qt::OtherFocusReason); // somewhere else
        const auto box = CaptureMessageBox([&] { Click((*window).*row.button); });
        ASSERT_TRUE(box.has_value()) << row.what;
        // Lets queued focus and selection changes take effect before they are checked.
        QApplication::processEvents();
        EXPECT_TRUE(Box(row.box)->hasFocus()) << row.what;
        EXPECT_EQ(QApplication::focusWidget(), Box(row.box)) << row.what;
        EXPECT_EQ(Box(row.box)->selectedText(), QString::fromUtf8(row.text)) << row.what;
        EXPECT_EQ(Shown(row.box), QString::fromUtf8(row.text)) << row.what << ": the text stays";
    }
}

// In a window smaller than its layout, the faulty box is scrolled into
// view, its caret within the visible part of the client area.
TEST_F(WindowTest, InASmallWindowTheFaultyBoxIsScrolledIntoView) {
    auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
    ASSERT_NE(scroller, nullptr);
    // 500 by 300 is smaller than the layout; the scroll bars are then reset to the top-left, so
    // any scrolling seen afterwards comes from the error handling.
    window->resize(500, 300);
    QApplication::processEvents();
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(0);
    Type(BoxId::EeV, QStringLiteral("abc"));
    const auto box = CaptureMessageBox([&] { Click(window->BtnEeV2EJ); });
    ASSERT_TRUE(box.has_value());
    QApplication::processEvents();
    ASSERT_TRUE(Box(BoxId::EeV)->hasFocus());
    const QRect caret = Box(BoxId::EeV)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret rectangle is in the box's coordinates; it is mapped to the viewport's so it can be
    // compared with the visible area.
    const QRect seen(Box(BoxId::EeV)->mapTo(scroller->viewport(), caret.topLeft()), caret.size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(seen))
        << "the caret at " << seen.x() << "," << seen.y();
}

// An error that no box caused leaves the focus where it was.
TEST_F(WindowTest, AnErrorNoBoxCausedLeavesTheFocusAlone) {
    // "1E300" reads as a double but overflows once converted to eV, so no box is at fault: EJ must
    // not take the focus or show a selection.
    Type(BoxId::EJ, QStringLiteral("1E300"));
    window->BtnEJ2Eev->setFocus(Qt::OtherFocusReason);
    const auto box = CaptureMessageBox([&] { Click(window->BtnEJ2Eev); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, QStringLiteral("Floating point overflow."));
    QApplication::processEvents();
    EXPECT_FALSE(Box(BoxId::EJ)->hasFocus());
    EXPECT_EQ(Box(BoxId::EJ)->selectedText(), QString());
}

} // namespace
} // namespace nuklidor::testing
