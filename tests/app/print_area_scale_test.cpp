// The print area when it holds much text: where a report goes, how long
// words are wrapped as lines change, and what Ctrl+Z takes back.
#include "modal_capture.h"
#include "print_area_text.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

#include <fstream>
#include <functional>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace nuklidor::testing {
namespace {

// What the area holds before a report is added, ahead of a large body.
struct Ending {
    // Names the ending in the message of any failing expectation, so a failure says which case it
    // was.
    const char* what;
    QString tail; // typed after the body
};

// The rule as it reads on the whole text, the way the area once applied
// it: an independent check of an area that only looks at its end.
QString ExpectedAfterReport(const QString& before, const std::string& report) {
    // TextToAddAsLine gets the area's whole text as a std::string and returns only what is to be
    // appended; that is added to the unchanged QString, so only the added part passes through the
    // conversion back.
    return before + QString::fromStdString(TextToAddAsLine(before.toStdString(), report));
}

QString Body(int lines) {
    QStringList body;
    for (int i = 1; i <= lines; ++i)
        body << QStringLiteral("第%1行 line %1").arg(i);
    return body.join(u'\n');
}

class PrintAreaScaleTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The window starts with auto clear checked, so this click turns it off.
        Click(window->ChkAutoClear); // reports accumulate
        Click(window->BtnSample);
        Click(window->BtnCalcE);
    }

    // The report the button adds for the current record, as text.
    std::string ReportText() {
        // Starts from an empty area so that the text read back is one report and nothing else; the
        // area is emptied again afterwards.
        Click(window->BtnClear);
        Click(window->BtnGetResult);
        QString text = MemoText();
        // A report ends in its own '\n' and the empty line after it adds one more, so chopping one
        // character keeps the report's last line break.
        text.chop(1); // the empty line after it
        Click(window->BtnClear);
        return text.toStdString();
    }

public: // for the steps of a table
    // Key clicks go through the area's own key handling, as a user's typing does, which is why the
    // area needs the focus first.
    void TypeAtEnd(const QString& text) const {
        window->Memo->setFocus();
        window->Memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(window->Memo, text);
    }
    // As typed, in one go.
    void InsertAtEnd(const QString& text) const {
        window->Memo->moveCursor(QTextCursor::End);
        window->Memo->insertPlainText(text);
    }

protected:
    // The area switches its wrap mode by itself as text changes, and the tests read it here.
    QTextOption::WrapMode WrapMode() const { return window->Memo->wordWrapMode(); }
};

TEST_F(PrintAreaScaleTest, AReportLandsWhereTheRuleOnTheWholeTextPutsItAtAnySize) {
    const std::string report = ReportText();
    const Ending endings[] = {
        {"an empty area", QString()},
        {"a line break", QStringLiteral("\n")},
        {"typed text without a break", QStringLiteral("\nmy note")},
        {"two line breaks", QStringLiteral("\n\n")},
        {"a trailing blank", QStringLiteral("\nnote ")},
        {"a line separator", QStringLiteral("\nnote") + QChar(QChar::LineSeparator)},
        {"a paragraph separator", QStringLiteral("\nnote") + QChar(QChar::ParagraphSeparator)},
    };
    // 0 lines checks an area holding only the ending, 1 line a single line before it, and 30000
    // lines a large body where the area looks only at its end.
    for (const int lines : {0, 1, 30000}) {
        for (const Ending& e : endings) {
            const QString body = lines == 0 ? QString() : Body(lines);
            window->Memo->setPlainText(body);
            window->Memo->moveCursor(QTextCursor::End);
            window->Memo->insertPlainText(e.tail);
            // Taken after the ending is inserted, so the expectation is computed from exactly what
            // the area held when the button was clicked.
            const QString before = MemoText();

            Click(window->BtnGetResult);
            const QString after = MemoText();
            const QString expected = ExpectedAfterReport(before, report);
            // The last 1000 characters are compared first so that a failure prints a readable
            // difference; the full comparison below uses EXPECT_TRUE so that a mismatch on 30000
            // lines does not print both whole texts.
            EXPECT_EQ(after.right(1000), expected.right(1000))
                << e.what << " after " << lines << " lines";
            EXPECT_TRUE(after == expected) << e.what << " after " << lines << " lines";
            // characterCount includes the document's final paragraph separator, so
            // characterCount() - 1 is the position at the very end of the text.
            EXPECT_EQ(window->Memo->textCursor().position(),
                      window->Memo->document()->characterCount() - 1)
                << e.what << " after " << lines << " lines: the caret follows the report";
        }
    }
}

TEST_F(PrintAreaScaleTest, ManyReportsInARowKeepOneEmptyLineBetweenThem) {
    const std::string report = ReportText();
    const QString one = QString::fromStdString(report);
    // AddLine must leave the same spacing as the button, since the expected text is 2001 identical
    // copies of the report, each followed by one empty line.
    for (int i = 0; i < 2000; ++i)
        window->Memo->AddLine(report);
    Click(window->BtnGetResult);
    EXPECT_TRUE(MemoText() == (one + u'\n').repeated(2001));
}

// Changes to the area, each followed by the wrapping it should have.
struct WrapStep {
    // Names the step in the message of a failing expectation.
    const char* what;
    // Gets the fixture, for its insert helpers, and the window, for its widgets.
    std::function<void(PrintAreaScaleTest&, TFrmMain&)> change;
    // The wrap mode the area must be in right after this step.
    QTextOption::WrapMode expected;
};

TEST_F(PrintAreaScaleTest, WrappingAnywhereLastsOnlyWhileAVeryLongWordRemains) {
    // 2001 letters is one past the 2000 the first step shows to be not very long; two halves of
    // 1500 joined make a word of 3000.
    const QString longWord(2001, u'x');
    const QString half(1500, u'y');
    Click(window->BtnClear);
    // Clear leaves word boundary wrapping, which is the mode the first step expects to stay in.
    ASSERT_EQ(WrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Each helper returns a closure, so the whole table can be built before any step runs.
    const auto type = [](const QString& text) {
        return [text](PrintAreaScaleTest& t, TFrmMain&) { t.InsertAtEnd(text); };
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [k, modifiers](PrintAreaScaleTest&, TFrmMain& w) {
            QTest::keyClick(w.Memo, k, modifiers);
        };
    };
    const auto moveTo = [](int line, QTextCursor::MoveOperation where) {
        return [line, where](PrintAreaScaleTest&, TFrmMain& w) {
            QTextCursor cursor(w.Memo->document()->findBlockByNumber(line));
            cursor.movePosition(where);
            w.Memo->setTextCursor(cursor);
        };
    };
    const auto selectLine = [](int line) {
        return [line](PrintAreaScaleTest&, TFrmMain& w) {
            // The cursor starts at the block's start and moves to its end with the anchor kept, so
            // the selection holds the line's text without its line break and deleting it leaves an
            // empty line.
            QTextCursor cursor(w.Memo->document()->findBlockByNumber(line));
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            w.Memo->setTextCursor(cursor);
        };
    };
    const auto paste = [](const QString& text) {
        return [text](PrintAreaScaleTest&, TFrmMain& w) {
            // The text goes through the clipboard and Ctrl+V, so the area's paste handling runs
            // rather than insertPlainText.
            QGuiApplication::clipboard()->setText(text);
            w.Memo->setFocus();
            w.Memo->moveCursor(QTextCursor::End);
            QTest::keyClick(w.Memo, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto report = [](PrintAreaScaleTest&, TFrmMain& w) { Click(w.BtnGetResult); };

    const WrapStep steps[] = {
        {"a 2000-letter word is not very long", type(QString(2000, u'w') + u'\n'),
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a 2001-letter word pasted on line 1", paste(longWord), QTextOption::WrapAnywhere},
        {"a report after it", report, QTextOption::WrapAnywhere},
        {"the long word selected and deleted",
         [&](PrintAreaScaleTest& t, TFrmMain& w) {
             selectLine(1)(t, w);
             QTest::keyClick(w.Memo, Qt::Key_Delete);
         },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"undone: the word is back", key(Qt::Key_Z, Qt::ControlModifier),
         QTextOption::WrapAnywhere},
        {"a blank typed in its middle",
         [&](PrintAreaScaleTest& t, TFrmMain& w) {
             // A blank 1000 characters into the restored 2001-letter word splits it into words of
             // 1000 and 1001 letters, neither very long.
             moveTo(1, QTextCursor::StartOfBlock)(t, w);
             for (int i = 0; i < 1000; ++i)
                 w.Memo->moveCursor(QTextCursor::NextCharacter);
             QTest::keyClick(w.Memo, Qt::Key_Space);
         },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"two 1500-letter words on lines of their own", type(u'\n' + half + u'\n' + half),
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"their lines joined by Backspace",
         [&](PrintAreaScaleTest& t, TFrmMain& w) {
             // Backspace at the start of the last line joins it to the line above, making one
             // 3000-letter word.
             moveTo(w.Memo->document()->blockCount() - 1, QTextCursor::StartOfBlock)(t, w);
             QTest::keyClick(w.Memo, Qt::Key_Backspace);
         },
         QTextOption::WrapAnywhere},
        {"the joined line cut with Ctrl+X",
         [&](PrintAreaScaleTest& t, TFrmMain& w) {
             // The last line is the joined 3000-letter word; cutting its text leaves no very long
             // word.
             selectLine(w.Memo->document()->blockCount() - 1)(t, w);
             QTest::keyClick(w.Memo, Qt::Key_X, Qt::ControlModifier);
         },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"two long words, then one of them deleted",
         [&](PrintAreaScaleTest& t, TFrmMain& w) {
             // Two 2001-letter words on lines of their own; deleting the last one leaves the
             // other, so wrapping anywhere must stay.
             t.InsertAtEnd(QStringLiteral("\n"));
             paste(longWord)(t, w);
             t.InsertAtEnd(QStringLiteral("\n"));
             paste(longWord)(t, w);
             selectLine(w.Memo->document()->blockCount() - 1)(t, w);
             QTest::keyClick(w.Memo, Qt::Key_Delete);
         },
         QTextOption::WrapAnywhere},
        {"the other one deleted too",
         [&](PrintAreaScaleTest& t, TFrmMain& w) {
             // After the previous delete the last line is empty, so blockCount() - 2 is the line
             // still holding a long word.
             selectLine(w.Memo->document()->blockCount() - 2)(t, w);
             QTest::keyClick(w.Memo, Qt::Key_Delete);
         },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long word put in by the program",
         [&](PrintAreaScaleTest&, TFrmMain& w) { w.Memo->AddLine(longWord.toStdString()); },
         QTextOption::WrapAnywhere},
        {"Clear", [](PrintAreaScaleTest&, TFrmMain& w) { Click(w.BtnClear); },
         QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    // Each step is checked right after it runs, so a failure names the first change that left the
    // wrong mode.
    for (const WrapStep& step : steps) {
        step.change(*this, *window);
        EXPECT_EQ(WrapMode(), step.expected) << step.what;
    }
}

TEST_F(PrintAreaScaleTest, AReportIsNoUndoStepAndTypingAfterItCanBeUndone) {
    Click(window->BtnClear);
    TypeAtEnd(QStringLiteral("before"));
    // After the report nothing can be undone, not even the typing that came before it.
    Click(window->BtnGetResult);
    const QString withReport = MemoText();
    EXPECT_FALSE(window->Memo->document()->isUndoAvailable());

    TypeAtEnd(QStringLiteral("after"));
    ASSERT_EQ(MemoText(), withReport + QStringLiteral("after"));
    // Five presses are more than the typing can need, so they show that undo stops at the report
    // however the typing was split into steps.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(window->Memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MemoText(), withReport) << "Ctrl+Z takes back the typing, never the report";
    // Ctrl+Shift+Z is the redo shortcut, and it must bring the typing back after the report.
    QTest::keyClick(window->Memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(MemoText(), withReport + QStringLiteral("after"));
}

// What Clear removed comes back with Undo right after it, as one step,
// exactly as it was; Redo clears again; the next report or any typing ends
// that chance.
TEST_F(PrintAreaScaleTest, UndoRightAfterClearBringsTheTextBackExactly) {
    using Keys = std::function<void(TFrmMain&)>;
    const auto ctrl = [](Qt::Key key) {
        return [key](TFrmMain& w) {
            // Keys go to the widget that has the focus, falling back to the area, so Ctrl+Z
            // reaches the button or the area as a user's key would.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.Memo;
            QTest::keyClick(target, key, Qt::ControlModifier);
        };
    };
    const Keys undo = ctrl(Qt::Key_Z);
    const Keys redo = ctrl(Qt::Key_Y);
    const Keys clear = [](TFrmMain& w) { Click(w.BtnClear); };
    const Keys focusArea = [](TFrmMain& w) { w.Memo->setFocus(Qt::OtherFocusReason); };
    const Keys type = [this](TFrmMain&) { TypeAtEnd(QStringLiteral("new")); };
    const Keys report = [](TFrmMain& w) { Click(w.BtnGetResult); };
    // Before is the text as it was before Clear, Empty an empty area, New only the typed word, and
    // ReportOnly a report without any of the old text.
    enum class Expect { Before, Empty, New, ReportOnly };
    struct UndoCase {
        const char* what;
        std::vector<Keys> steps;
        Expect expected;
    };
    const std::vector<UndoCase> cases = {
        {"Clear, Ctrl+Z with the focus on the button", {clear, undo}, Expect::Before},
        {"Clear twice (a double click), Ctrl+Z", {clear, clear, undo}, Expect::Before},
        {"Clear, Ctrl+Z in the area", {clear, focusArea, undo}, Expect::Before},
        {"Clear, Ctrl+Z twice: one step", {clear, focusArea, undo, undo}, Expect::Before},
        {"Clear, Ctrl+Z, Ctrl+Y", {clear, undo, redo}, Expect::Empty},
        {"Clear, Ctrl+Z, Ctrl+Y, Ctrl+Z", {clear, undo, redo, undo}, Expect::Before},
        {"Clear, typing, Ctrl+Z", {clear, type, undo}, Expect::Empty},
        {"Clear, typing, Ctrl+Z twice", {clear, type, undo, undo}, Expect::Empty},
        {"Clear, typing", {clear, type}, Expect::New},
        {"Clear, a report, Ctrl+Z", {clear, report, focusArea, undo}, Expect::ReportOnly},
        {"Ctrl+Y without Clear", {redo}, Expect::Before},
    };
    // Builds a text with three reports, a tab, a line break inside a line from Shift+Return and a
    // report with its own CRLF, so restoring it must keep every kind of break.
    Click(window->BtnClear);
    for (int i = 0; i < 3; ++i)
        Click(window->BtnGetResult);
    TypeAtEnd(QStringLiteral("typed\ttext"));
    QTest::keyClick(window->Memo, Qt::Key_Return, Qt::ShiftModifier); // a line break in a line
    TypeAtEnd(QStringLiteral("more"));
    window->Memo->AddLine("a report line\r\nwith its own line break");
    // toRawText keeps the line separator that toPlainText would turn into '\n', so the comparison
    // sees whether the line break inside a line came back as it was.
    const QString before = window->Memo->document()->toRawText();
    const int beforeLines = window->Memo->document()->blockCount();
    ASSERT_TRUE(before.contains(QChar::LineSeparator));
    for (const UndoCase& row : cases) {
        // Each row starts from the same text, with nothing to undo.
        window->Memo->setPlainText(QString());
        QTextCursor cursor(window->Memo->document());
        // Undo is turned off for the insert so that it is no undo step and each row starts with
        // nothing to undo.
        window->Memo->document()->setUndoRedoEnabled(false);
        cursor.insertText(before);
        window->Memo->document()->setUndoRedoEnabled(true);
        ASSERT_EQ(window->Memo->document()->toRawText(), before) << row.what;
        ASSERT_FALSE(window->Memo->CanUndoClear()) << row.what;
        // The focus starts on Clear, as it is right after a click on it.
        window->BtnClear->setFocus(Qt::OtherFocusReason);
        for (const Keys& step : row.steps)
            step(*window);
        const QString raw = window->Memo->document()->toRawText();
        switch (row.expected) {
        case Expect::Before:
            EXPECT_EQ(raw, before) << row.what;
            EXPECT_EQ(window->Memo->document()->blockCount(), beforeLines) << row.what;
            break;
        case Expect::Empty:
            EXPECT_EQ(MemoText(), QString()) << row.what;
            break;
        case Expect::New:
            EXPECT_EQ(MemoText(), QStringLiteral("new")) << row.what;
            break;
        case Expect::ReportOnly:
            // A report after Clear ends the chance to undo it, so the old typed text must not come
            // back.
            EXPECT_FALSE(MemoText().isEmpty()) << row.what;
            EXPECT_FALSE(MemoText().contains(QStringLiteral("typed"))) << row.what;
            break;
        }
    }
}

// The area's own menu offers the same step.
TEST_F(PrintAreaScaleTest, TheAreasUndoEntryBringsClearedTextBack) {
    TypeAtEnd(QStringLiteral("keep me"));
    const QString before = MemoText();
    Click(window->BtnClear);
    // A mouse context menu event at point (5, 5) of the viewport, with the same point in global
    // coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            window->Memo->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->Memo->viewport(), &event);
    QMenu* menu = nullptr;
    // The open menu is looked for among the visible top-level QMenus.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QMenu*>(top); found != nullptr && found->isVisible())
            menu = found;
    }
    ASSERT_NE(menu, nullptr) << "the area's menu did not open";
    // "edit-undo" is the object name Qt gives the Undo entry of a text edit's standard context
    // menu.
    auto* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    // The menu is closed so that no open menu is left behind for the checks that follow.
    menu->close();
    EXPECT_EQ(MemoText(), before);
}

// AddressSanitizer's allocator holds freed memory in quarantine: what the
// program gives back cannot be seen under it.
#if defined(__SANITIZE_ADDRESS__)
#define NUKLIDOR_FREED_MEMORY_HELD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Same flag under Clang, which reports AddressSanitizer through __has_feature.
#define NUKLIDOR_FREED_MEMORY_HELD 1
#endif
#endif

#if defined(__linux__) && !defined(NUKLIDOR_FREED_MEMORY_HELD)
// The program's resident memory, in bytes.
double ResidentBytes() {
    // The first field of /proc/self/statm is the program's total size and the second its resident
    // size, both in pages, so the second times the page size gives bytes.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}
#endif

// Clearing a large area gives its memory back to the system, keeping only
// the text itself (two bytes a character) for Undo.
TEST_F(PrintAreaScaleTest, ClearingALargeAreaHandsItsMemoryBack) {
#if defined(NUKLIDOR_FREED_MEMORY_HELD)
    GTEST_SKIP() << "under AddressSanitizer freed memory stays in its quarantine";
#elif defined(__linux__)
    // 400000 lines, added as 20000 reports of 20 lines each.
    constexpr int kLines = 400000;
    Click(window->BtnClear);
    QApplication::processEvents();
    const double empty = ResidentBytes();
    // Added report by report, as the report button adds them, and shown as
    // they come, so the heap holds them among the window's other blocks.
    for (int report = 0; report < kLines / 20; ++report) {
        std::string text;
        for (int line = 0; line < 20; ++line)
            text += "report " + std::to_string(report) + " line " + std::to_string(line) + "\r\n";
        window->Memo->AddLine(text);
        // Events are processed every 500 reports so the area shows the text as it grows.
        if (report % 500 == 0)
            QApplication::processEvents();
    }
    const qsizetype characters = window->Memo->document()->characterCount();
    QApplication::processEvents();
    const double full = ResidentBytes();
    Click(window->BtnClear);
    QApplication::processEvents();
    // A second pass lets work posted during the first one run before memory is read.
    QApplication::processEvents();
    const double cleared = ResidentBytes();
    // The text kept for Undo is UTF-16, two bytes a character.
    const double textCopy = 2.0 * static_cast<double>(characters);
    const double grown = full - empty;
    // Growth must be more than four times the text's size, so the check below can tell memory
    // handed back from memory kept.
    ASSERT_GT(grown, 4 * textCopy) << "the lines took less memory than expected";
    // What clearing leaves must stay under the text's size plus a quarter of the growth: for 10
    // million characters (20 MB of text) and 200 MB of growth, at most 70 MB above empty.
    EXPECT_LT(cleared - empty, textCopy + 0.25 * grown)
        << "resident: empty " << empty / 1e6 << " MB, full " << full / 1e6 << " MB, cleared "
        << cleared / 1e6 << " MB; the text itself " << textCopy / 1e6 << " MB";
    // The focus is still on Clear after the click, and Ctrl+Z there must bring back all the
    // cleared characters.
    QTest::keyClick(window->BtnClear, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Memo->document()->characterCount(), characters);
#else
    GTEST_SKIP() << "resident memory is read on Linux only";
#endif
}

} // namespace
} // namespace nuklidor::testing
