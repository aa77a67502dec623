/*
 * Tests keyboard handling, accessible names, the language menu's check marks, the status notice
 * and how error text is cut to fit a screen. The window tests run on the WindowTest fixture's
 * window through its helpers Box, Click, Type, Shown and MemoText. The ErrorBoxText tests call
 * ElidedForScreen directly with a font and a screen size. Tests that send keys first make the
 * window active so key events reach the focused widget. The error box tests open the real message
 * box by clicking a command, then read it through CaptureMessageBox or WithModal.
 */
#include "error_display.h"
#include "modal_capture.h"
#include "window_fixture.h"
#include "window_font.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTextDocument>

#include <algorithm>

#include <vector>

namespace nuklidor::testing {
namespace {

// Object names of the push buttons the Return and Enter test walks through; position i here pairs
// with position i in that test's buttons and clicks vectors.
const char* const kButtonNames[] = {
    "BtnCalcE",  "BtnCalcPMassE", "BtnCalcNMassE", "BtnCalcEMassE", "BtnCalcEdE", "BtnSample",
    "BtnEJ2Eev", "BtnEeV2EJ",     "BtnPrint",      "BtnGetResult",  "BtnClear",
};

// One way of pressing Enter: a label for failure messages, the key, and the modifiers sent with
// it. Keypad Enter carries KeypadModifier, as a real keypad sends it.
struct EnterKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const EnterKey kEnterKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(WindowTest, ReturnAndEnterPressTheFocusedButtonAndNoOther) {
    QApplication::setActiveWindow(window.get());
    std::vector<QPushButton*> buttons;
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* name : kButtonNames) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // No button may be default or auto-default: a default button would take Return pressed in
        // a box or on the check box, and those cases below expect no click at all.
        EXPECT_FALSE(button->isDefault()) << name;
        EXPECT_FALSE(button->autoDefault()) << name;
        button->disconnect(window.get()); // counted, not run: the print button would print
        buttons.push_back(button);
        // Each spy records clicked signals, so presses are still counted after the window's slots
        // were disconnected above.
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    }
    // Expects one click on the button at index pressed and none elsewhere, then clears every spy
    // so the next press starts from zero. Passing buttons.size() matches no index, so it expects
    // no click on any button.
    const auto expectClicks = [&](std::size_t pressed, const std::string& what) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(clicks[i]->count(), i == pressed ? 1 : 0) << what << ": " << kButtonNames[i];
            clicks[i]->clear();
        }
    };
    for (const EnterKey& key : kEnterKeys) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(buttons[i], key.key, key.modifiers);
            expectClicks(i, std::string(key.what) + " on " + kButtonNames[i]);
        }
        Box(BoxId::PNum)->setFocus(Qt::TabFocusReason); // a box has the focus: nothing
        QTest::keyClick(Box(BoxId::PNum), key.key, key.modifiers);
        expectClicks(buttons.size(), std::string(key.what) + " in a box");
        window->ChkAutoClear->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->ChkAutoClear, key.key, key.modifiers);
        expectClicks(buttons.size(), std::string(key.what) + " on the check box");
        // The check box starts checked and must still be checked after both keys, so neither
        // Return nor Enter toggles it.
        EXPECT_TRUE(window->ChkAutoClear->isChecked()) << key.what;
    }
}

// A held key sends one press and then presses marked as repeats: the
// button is pressed once, as with Space, and one report is added.
TEST_F(WindowTest, AHeldReturnOrEnterPressesTheButtonOnce) {
    QApplication::setActiveWindow(window.get());
    window->ChkAutoClear->setChecked(false); // reports would accumulate
    // Loading the sample gives Get Result a report to add.
    Click(window->BtnSample);
    for (const EnterKey& key : kEnterKeys) {
        // Clearing before each key restarts the count of report headers at zero.
        Click(window->BtnClear);
        window->BtnGetResult->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(window->BtnGetResult, &QAbstractButton::clicked);
        // One real press followed by three marked as auto-repeat; the events are built by hand
        // because QTest::keyClick cannot set the repeat flag.
        for (const bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString(), repeat);
            QApplication::sendEvent(window->BtnGetResult, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers);
        QApplication::sendEvent(window->BtnGetResult, &release);
        EXPECT_EQ(clicks.count(), 1) << key.what;
        // Exactly one report header means the command behind the button ran once for the whole
        // hold.
        EXPECT_EQ(MemoText().count(QStringLiteral("计算的粒子名称Name:")), 1) << key.what;
    }
}

// Return and keypad Enter run the slot, not just the signal: Sample fills the name box, and Calc E
// then leaves a non-zero DeltaE.
TEST_F(WindowTest, ReturnRunsTheFocusedButtonsCommand) {
    QApplication::setActiveWindow(window.get());
    window->BtnSample->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->BtnSample, Qt::Key_Return);
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("氢原子"));
    window->BtnCalcE->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->BtnCalcE, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_NE(Shown(BoxId::DE), QStringLiteral("0"));
}

TEST_F(WindowTest, TypingAtStartReplacesTheName) {
    QApplication::setActiveWindow(window.get());
    // At start the name box has the focus with its whole text selected, so typed keys replace the
    // default name instead of being appended to it.
    ASSERT_EQ(QApplication::focusWidget(), Box(BoxId::Name));
    EXPECT_EQ(Box(BoxId::Name)->selectedText(), QStringLiteral("未命名原子"));
    QTest::keyClicks(Box(BoxId::Name), QStringLiteral("H2"));
    EXPECT_EQ(Shown(BoxId::Name), QStringLiteral("H2"));
}

// Each group's accessible role is Grouping and its name is its bilingual title, checked once after
// switching to English and once after switching back to Chinese.
TEST_F(WindowTest, EachGroupIsNamedByItsOwnTitleInBothLanguages) {
    const std::pair<QGroupBox*, const char*> groups[] = {
        {window->GroupBox1, "原子参数和计算区Atom Args and Calc Area"},
        {window->GroupBox2, "数据打印区Data Print Area"},
        {window->GroupBox3, "能量与电子伏特换算E(J) To E(eV)"},
    };
    for (QAction* language : {window->MnuEnglish, window->MnuChinese}) {
        language->trigger();
        for (const auto& [group, title] : groups) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(group);
            EXPECT_EQ(accessible->role(), QAccessible::Grouping) << title;
            EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(title))
                << language->text().toStdString();
        }
    }
}

// The part of a menu row left of its text, where a check mark goes.
QImage MarkColumn(QMenu* menu, QAction* entry) {
    // The menu must be open and painted for grab() to show the marks. The strip is 20 pixels wide,
    // starting one pixel inside the row's left and top edges and ending one pixel above its bottom
    // edge.
    const QImage menuImage = menu->grab().toImage();
    const QRect row = menu->actionGeometry(entry);
    return menuImage.copy(row.x() + 1, row.y() + 1, 20, row.height() - 2);
}

int MarkedPixels(const QImage& column) {
    // The top-left pixel is taken as the background; every other pixel that differs from it counts
    // as drawn.
    const QRgb background = column.pixel(0, 0);
    int marked = 0;
    for (int y = 0; y < column.height(); ++y)
        for (int x = 0; x < column.width(); ++x)
            marked += column.pixel(x, y) != background ? 1 : 0;
    return marked;
}

TEST_F(WindowTest, OnlyTheChosenLanguageHasAMarkAndTheOtherNothing) {
    const struct {
        QAction* choose;
        QAction* marked;
        QAction* blank;
    } cases[] = {
        {window->MnuChinese, window->MnuChinese, window->MnuEnglish},
        {window->MnuEnglish, window->MnuEnglish, window->MnuChinese},
    };
    for (const auto& c : cases) {
        c.choose->trigger();
        // The marks are checked both as action state and as pixels, so the menu is really shown
        // before grabbing it.
        window->MnuSetup->popup(window->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->MnuSetup, 5000))
            << "the setup menu was not shown within 5 s";
        const std::string chosen = c.choose->text().toStdString();
        EXPECT_TRUE(c.marked->isChecked()) << chosen;
        EXPECT_FALSE(c.blank->isChecked()) << chosen;
        // The entries are not in an action group, so each check mark is set on its own and the
        // other one has to be cleared.
        EXPECT_FALSE(c.blank->actionGroup() != nullptr) << "not radio entries";
        // More than 8 differing pixels counts as a drawn mark, while the unchosen entry's strip
        // must match the background exactly.
        EXPECT_GT(MarkedPixels(MarkColumn(window->MnuSetup, c.marked)), 8) << chosen;
        EXPECT_EQ(MarkedPixels(MarkColumn(window->MnuSetup, c.blank)), 0) << chosen;
        // Hiding the menu lets the next case open it afresh with the other language chosen.
        window->MnuSetup->hide();
    }
}

TEST_F(WindowTest, TheStatusNoticeNamesTheProductAndItsMakersInBothLanguages) {
    // The notice must begin with the program name and hold both the Chinese and the English author
    // line; the About dialog shows the two lines as separate labels.
    const QString notice = window->StatusPanel2->text();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Nuklidor核能星盘"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("作者：Nuklidor 开发组"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Author: the Nuklidor developers")))
        << notice.toStdString();
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Notice1"))->text(),
              QStringLiteral("作者：Nuklidor 开发组"));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Notice2"))->text(),
              QStringLiteral("Author: the Nuklidor developers"));
    // The panel is at least as wide as its text needs, so the notice is not clipped.
    EXPECT_LE(window->StatusPanel2->sizeHint().width(), window->StatusPanel2->width());
    window->MnuEnglish->trigger();
    // The notice is not translated: switching to English leaves it unchanged.
    EXPECT_EQ(window->StatusPanel2->text(), notice);
}

// The exact message the error box gives for a rejected number, so tests can compare whole texts.
QString Rejected(const QString& typed) {
    return QStringLiteral("'") + typed + QStringLiteral("' is not a valid floating point value.");
}

// One input for ElidedForScreen: a label, the text, the screen size, and whether the text must
// come back unchanged.
struct FitCase {
    const char* what;
    QString text;
    QSize screen;
    bool whole;
};

TEST(ErrorBoxText, IsCutOnlyWhenItWouldNotFitTheScreen) {
    // 90 nines followed by an x, so the value is 91 characters long.
    const QString ninety = Rejected(QString(90, u'9') + QStringLiteral("x"));
    QStringList manyLines;
    for (int i = 0; i < 2000; ++i)
        manyLines << QStringLiteral("line %1").arg(i);
    // 1 << 20 is 1048576 sevens plus an x, far more than any screen can show.
    const QString megabyte = Rejected(QString(1 << 20, u'7') + QStringLiteral("x"));
    const FitCase cases[] = {
        {"90 characters, small screen", ninety, {800, 600}, true},
        {"90 characters, wide screen", ninety, {1920, 1050}, true},
        {"Chinese message", QStringLiteral("中文的错误信息。"), {800, 600}, true},
        {"ten short lines", manyLines.mid(0, 10).join(u'\n'), {800, 600}, true},
        {"2000 lines, small screen", manyLines.join(u'\n'), {800, 600}, false},
        {"2000 lines, tall screen", manyLines.join(u'\n'), {1920, 2100}, false},
        {"a megabyte, small screen", megabyte, {800, 600}, false},
        {"a megabyte, wide screen", megabyte, {1920, 1050}, false},
        {"a megabyte, tiny screen", megabyte, {160, 120}, false},
    };
    const QFont font = WindowFont();
    for (const FitCase& c : cases) {
        const QString shown = ElidedForScreen(c.text, font, c.screen);
        if (c.whole) {
            // A text that fits must be returned character for character, with no line breaks
            // added.
            EXPECT_EQ(shown, c.text) << c.what;
            continue;
        }
        // Compared without line breaks: a word too wide for any box is broken.
        const QString unbroken = QString(shown).remove(u'\n');
        const QString text = QString(c.text).remove(u'\n');
        // The ellipsis marks the cut. Text before it must be a prefix and text after it a suffix
        // of the input, so only a middle part is dropped.
        const qsizetype cut = unbroken.indexOf(QStringLiteral("…"));
        ASSERT_GE(cut, 0) << c.what;
        EXPECT_TRUE(text.startsWith(unbroken.left(cut))) << c.what;
        EXPECT_TRUE(text.endsWith(unbroken.mid(cut + 1))) << c.what;
        EXPECT_LT(shown.size(), c.text.size()) << c.what;
        // No line wider than the widest box's text: nothing runs out of sight.
        const int widest = std::min(c.screen.width(), 1000) - 60;
        for (const QString& line : shown.split(u'\n'))
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), widest) << c.what;
    }
    // More room shows more; the fixed 120 characters of old are exceeded.
    const qsizetype small = ElidedForScreen(megabyte, font, {800, 600}).size();
    const qsizetype wide = ElidedForScreen(megabyte, font, {1920, 1050}).size();
    // Even an 800 x 600 screen shows more than 500 characters of the megabyte message.
    EXPECT_GT(small, 500);
    // Whole, but on lines that fit: a 400-character word on a small screen.
    const QString word = Rejected(QString(400, u'5'));
    const QString broken = ElidedForScreen(word, font, {800, 600});
    EXPECT_EQ(QString(broken).remove(u'\n'), word);
    // More than one line break: the 400 digits are broken over at least three lines.
    EXPECT_GT(broken.count(u'\n'), 1);
    EXPECT_GT(wide, small);
    // A taller screen keeps more of the 2000 lines, so it has more line breaks.
    EXPECT_GT(ElidedForScreen(manyLines.join(u'\n'), font, {1920, 2100}).count(u'\n'),
              ElidedForScreen(manyLines.join(u'\n'), font, {800, 600}).count(u'\n'));
}

TEST(ErrorBoxText, NeverSplitsACharacterOutsideTheBasicPlane) {
    // 20000 copies of one character above U+FFFF, each stored as two UTF-16 units. Even lengths on
    // both sides of the ellipsis and no lone surrogate next to it show the cut fell between
    // characters.
    QString pairs;
    for (int i = 0; i < 20000; ++i)
        pairs += QString::fromUcs4(U"\U0001F600");
    const QString shown = ElidedForScreen(pairs, WindowFont(), {800, 600});
    const qsizetype cut = shown.indexOf(QStringLiteral("…"));
    // The cut must be past the start so that shown[cut - 1] is a valid index.
    ASSERT_GT(cut, 0);
    EXPECT_EQ(shown.left(cut).size() % 2, 0);
    EXPECT_EQ(shown.mid(cut + 1).size() % 2, 0);
    EXPECT_FALSE(shown[cut - 1].isHighSurrogate());
    EXPECT_FALSE(shown[cut + 1].isLowSurrogate());
}

TEST_F(WindowTest, TheErrorBoxShowsANinetyCharacterValueWholeAndFitsWithAMegabyte) {
    const QString ninety = QString(90, u'9') + QStringLiteral("x");
    Type(BoxId::PerP, ninety);
    // CaptureMessageBox runs the click and returns the box it opened, if any, with its text,
    // whether it fits the screen, and the text it copies.
    auto box = CaptureMessageBox([&] { Click(window->BtnCalcPMassE); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, Rejected(ninety));
    EXPECT_TRUE(box->fitsScreen);

    QStringList lines;
    // 100000 lines of three "word N " groups each, typed into one box.
    for (int i = 0; i < 100000; ++i)
        lines << QStringLiteral("word %1 ").arg(i).repeated(3);
    const QString huge = lines.join(u'\n');
    Type(BoxId::PerP, huge);
    box = CaptureMessageBox([&] { Click(window->BtnCalcPMassE); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->fitsScreen);
    EXPECT_TRUE(box->text.contains(QStringLiteral("…")));
    // The copy holds the whole uncut message even though the box shows a cut one.
    EXPECT_TRUE(box->copied.contains(Rejected(huge)));
}

TEST_F(WindowTest, TheErrorBoxHasRoomForEveryLineItShows) {
    const QString cases[] = {
        QString(1 << 20, u'7') + QStringLiteral("x"), // one megabyte word
        QString(300, u'8'),                           // a word wider than the box
        QStringLiteral("1 2 ").repeated(50000),       // many short words
    };
    for (const QString& typed : cases) {
        Type(BoxId::PerP, typed);
        qreal needed = 0;
        int labelHeight = 0;
        // WithModal runs the click, hands the modal widget it opens to the second function, and
        // returns once that function has accepted the box.
        WithModal([&] { Click(window->BtnCalcPMassE); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      const auto* label =
                          box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                      // The height the text takes, wrapped at the label's width.
                      QTextDocument document;
                      document.setDocumentMargin(0);
                      document.setDefaultFont(label->font());
                      QTextOption option;
                      // Wrapping at word boundaries or anywhere breaks words too wide for the
                      // label, so the measured height includes those broken lines.
                      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                      document.setDefaultTextOption(option);
                      document.setPlainText(box->text());
                      document.setTextWidth(label->width());
                      needed = document.size().height();
                      labelHeight = label->height();
                      box->accept();
                  });
        // A 2-pixel allowance covers rounding between the document's height and the label's
        // integer height.
        EXPECT_LE(needed, labelHeight + 2) << typed.left(10).toStdString();
    }
}

} // namespace
} // namespace nuklidor::testing
