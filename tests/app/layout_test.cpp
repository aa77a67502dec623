/*
 * Checks the window's fixed layout: each control's place and parent, captions above their boxes,
 * and the client area inside a scroll area over the status bar. Further tests cover the menu bar's
 * entries, the Tab order, the window font, accessible names, and quitting. Small-window tests
 * resize the window and check that scrolling brings focused controls and the print area's last
 * line into view. Scroller and ClientArea find the scroll area and the widget it scrolls, which
 * the groups stand on.
 */
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>

namespace nuklidor::testing {
namespace {

// The window scrolls the client area the groups stand on when it is smaller.
QScrollArea* Scroller(const TFrmMain& window) {
    // Null if the central widget is not a QScrollArea, so tests assert on Scroller before calling
    // ClientArea.
    return qobject_cast<QScrollArea*>(window.centralWidget());
}
QWidget* ClientArea(const TFrmMain& window) {
    return Scroller(window)->widget();
}

// Expected geometry in the parent's coordinates; parent is the parent's object name, or null for a
// control standing on the client area itself.
struct Place {
    const char* name;
    const char* parent;
    QRect geometry;
};

// Pixel rectangles as x, y, width, height. GroupBox2 starts at 776 and is 521 wide, which gives
// the client area's width of 1297.
const Place kPlaces[] = {
    {"GroupBox1", nullptr, {0, 0, 769, 609}},
    {"GroupBox2", nullptr, {776, 0, 521, 609}},
    {"GroupBox3", "GroupBox1", {8, 496, 745, 105}},
    {"EditName", "GroupBox1", {8, 40, 161, 20}},
    {"EditPNum", "GroupBox1", {8, 80, 161, 20}},
    {"EditPerP", "GroupBox1", {8, 120, 161, 20}},
    {"EditNNum", "GroupBox1", {8, 160, 161, 20}},
    {"EditPerN", "GroupBox1", {8, 200, 161, 20}},
    {"EditElecCount", "GroupBox1", {8, 240, 161, 20}},
    {"EditElecPerMass", "GroupBox1", {8, 280, 161, 20}},
    {"EditTotalMass", "GroupBox1", {8, 320, 161, 20}},
    {"BtnSample", "GroupBox1", {8, 352, 161, 25}},
    {"BtnCalcE", "GroupBox1", {176, 40, 313, 25}},
    {"BtnCalcPMassE", "GroupBox1", {176, 80, 313, 25}},
    {"BtnCalcNMassE", "GroupBox1", {176, 160, 313, 25}},
    {"BtnCalcEdE", "GroupBox1", {176, 200, 313, 25}},
    {"BtnCalcEMassE", "GroupBox1", {176, 240, 313, 25}},
    {"EditProtonE", "GroupBox1", {496, 40, 265, 20}},
    {"EditNE", "GroupBox1", {496, 80, 265, 20}},
    {"EditEE", "GroupBox1", {496, 120, 265, 20}},
    {"EditTotalE", "GroupBox1", {496, 160, 265, 20}},
    {"EditEdE", "GroupBox1", {496, 200, 265, 20}},
    {"EditPMass", "GroupBox1", {496, 240, 265, 20}},
    {"EditNMass", "GroupBox1", {496, 280, 265, 20}},
    {"EditEMass", "GroupBox1", {496, 320, 265, 20}},
    {"EditDE", "GroupBox1", {496, 360, 265, 20}},
    {"EditEJ", "GroupBox3", {8, 48, 185, 20}},
    {"EditEeV", "GroupBox3", {496, 48, 241, 20}},
    {"BtnEJ2Eev", "GroupBox3", {200, 48, 137, 25}},
    {"BtnEeV2EJ", "GroupBox3", {344, 48, 139, 25}},
    {"Memo", "GroupBox2", {8, 24, 505, 417}},
    {"BtnPrint", "GroupBox2", {288, 448, 225, 25}},
    {"BtnGetResult", "GroupBox2", {8, 448, 265, 25}},
    {"ChkAutoClear", "GroupBox2", {8, 480, 265, 17}},
    {"BtnClear", "GroupBox2", {288, 488, 225, 25}},
};

TEST_F(WindowTest, EveryControlStandsAtItsPlace) {
    ASSERT_NE(Scroller(*window), nullptr);
    for (const Place& place : kPlaces) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(place.name));
        if (widget == nullptr) {
            ADD_FAILURE() << "no control " << place.name;
            continue;
        }
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        const QString parent = place.parent ? QString::fromLatin1(place.parent) : QString();
        // A named parent is matched by object name; with no name, the parent must be the scrolled
        // client area itself.
        if (place.parent)
            EXPECT_EQ(widget->parentWidget()->objectName(), parent) << place.name;
        else
            EXPECT_EQ(widget->parentWidget(), ClientArea(*window)) << place.name;
    }
}

TEST_F(WindowTest, EachLabelStandsThreePixelsAboveItsBox) {
    for (const BoxBinding& row : kBoxBindings) {
        const LabelledBox* box = Box(row.box);
        const QLabel* label = box->CaptionLabel();
        EXPECT_EQ(label->parentWidget(), box->parentWidget()) << row.boxName;
        EXPECT_EQ(label->x(), box->x()) << row.boxName;
        // QRect::bottom() is inclusive, so bottom() + 1 is the first row under the label, and 3
        // more rows reach the box. For EditName at y 40, the label's bottom is 36.
        EXPECT_EQ(label->geometry().bottom() + 1 + 3, box->y()) << row.boxName;
        // The label's buddy is its box, so the label's accelerator moves the focus to the box.
        EXPECT_EQ(label->buddy(), box) << row.boxName;
        EXPECT_FALSE(box->isReadOnly()) << row.boxName;
    }
}

TEST_F(WindowTest, TheClientAreaHoldsTheGroupsAndTheStatusBar) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nuklidor核能星盘2022"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(1297, 609));
    ASSERT_NE(Scroller(*window), nullptr);
    EXPECT_EQ(ClientArea(*window)->size(), QSize(1297, 609));
    // At the default size the whole layout fits, so neither scroll bar is shown.
    EXPECT_FALSE(Scroller(*window)->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Scroller(*window)->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->statusBar()->height(), 19);
    // The window is exactly menu bar plus the 609-pixel client area plus the 19-pixel status bar
    // high.
    EXPECT_EQ(window->height(), window->menuBar()->height() + 609 + 19);
    EXPECT_EQ(window->StatusPanel1->text(), QStringLiteral("就绪"));
    EXPECT_EQ(window->StatusPanel1->width(), 150);
    EXPECT_FALSE(window->StatusPanel2->text().isEmpty());
}

// Nothing is laid out again on a resize: the groups keep their geometry, while the status bar
// follows the bottom edge and spans the new width.
TEST_F(WindowTest, ResizingMovesOnlyTheStatusBar) {
    const QRect group1 = window->GroupBox1->geometry();
    const QRect memo = window->Memo->geometry();
    window->resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(window->GroupBox1->geometry(), group1);
    EXPECT_EQ(window->Memo->geometry(), memo);
    EXPECT_EQ(window->statusBar()->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(window->statusBar()->width(), 900);
}

// In a window smaller than its layout, Tab scrolls each control it reaches
// into view: its caret or, for a button, its top-left corner.
TEST_F(WindowTest, InASmallWindowTabScrollsEachControlIntoView) {
    QScrollArea* scroller = Scroller(*window);
    ASSERT_NE(scroller, nullptr);
    window->resize(500, 300);
    QApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    Box(BoxId::Name)->setFocus(Qt::TabFocusReason);
    // 32 Tab presses go once through every control of the Tab order checked further down.
    for (int step = 0; step < 32; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "step " << step;
        const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Text widgets report a valid caret rectangle; a button reports none, so a 1 x 1 rectangle
        // at its top-left corner is checked instead.
        const QRect mark = caret.isValid() ? caret : QRect(0, 0, 1, 1);
        const QRect seen(focused->mapTo(scroller->viewport(), mark.topLeft()), mark.size());
        // Intersecting the viewport means the caret or corner is at least partly in view.
        EXPECT_TRUE(scroller->viewport()->rect().intersects(seen))
            << focused->objectName().toStdString() << " out of view at " << seen.x() << ","
            << seen.y();
    }
}

// At 800 x 500 the print area's last line is reached by scrolling the
// window to the area and the area to its end.
TEST_F(WindowTest, AtEightHundredByFiveHundredThePrintAreasLastLineCanBeReached) {
    ASSERT_NE(Scroller(*window), nullptr);
    // 61 lines, more than the 417-pixel-high print area shows, so the area must scroll too.
    for (int i = 0; i < 60; ++i)
        window->Memo->AddLine("line " + std::to_string(i));
    window->Memo->AddLine("the last line");
    window->resize(800, 500);
    QApplication::processEvents();
    EXPECT_TRUE(Scroller(*window)->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Scroller(*window)->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->Memo->geometry(), QRect(8, 24, 505, 417)) << "the area keeps its place";
    const QPoint place = window->Memo->mapTo(ClientArea(*window), QPoint(0, 0));
    // Scrolling the window to the area's top-left corner; the scroll bars clamp values past their
    // maximum.
    Scroller(*window)->horizontalScrollBar()->setValue(place.x());
    Scroller(*window)->verticalScrollBar()->setValue(place.y());
    window->Memo->moveCursor(QTextCursor::End);
    window->Memo->ensureCursorVisible();
    QApplication::processEvents();
    QTextCursor last = window->Memo->textCursor();
    // The text ends in an empty block after the final line, so one block back reaches the last
    // line, as the assert confirms.
    last.movePosition(QTextCursor::PreviousBlock);
    ASSERT_EQ(last.block().text(), QStringLiteral("the last line"));
    const QRect line = window->Memo->cursorRect(last);
    const QRect inView(
        window->Memo->viewport()->mapTo(Scroller(*window)->viewport(), line.topLeft()),
        line.size());
    // The last line must be inside both the window's and the print area's viewports.
    EXPECT_TRUE(Scroller(*window)->viewport()->rect().contains(inView))
        << "the last line at " << inView.x() << "," << inView.y();
    EXPECT_TRUE(window->Memo->viewport()->rect().contains(line));
}

TEST_F(WindowTest, TheMenuBarInOrderWithAccelerators) {
    QStringList seen;
    // Menu titles go into one list with each entry indented by two spaces and separators as "-",
    // so the comparison checks order and nesting together.
    for (QAction* menu : window->menuBar()->actions()) {
        seen << menu->text();
        for (QAction* entry : menu->menu()->actions())
            seen << (entry->isSeparator() ? QStringLiteral("-")
                                          : QStringLiteral("  ") + entry->text());
    }
    const QStringList expected = {
        QStringLiteral("文件&File"),
        QStringLiteral("  退出本软件&Exit"),
        QStringLiteral("设置&Setup"),
        QStringLiteral("  中文界面Chinese"),
        QStringLiteral("  英文界面English"),
        QStringLiteral("核素&Nuclide"),
        QStringLiteral("  核素数据&Data…"),
        QStringLiteral("  核素图&Chart…"),
        QStringLiteral("  反应能量&Reaction…"),
        QStringLiteral("帮助&Help"),
        QStringLiteral("  帮助主题&Content"),
        QStringLiteral("  访问本软件网站&Web"),
        QStringLiteral("-"),
        QStringLiteral("  关于本软件&About"),
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowTest, FocusStartsInTheNameBoxAndTabFollowsTheFixedOrder) {
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(QApplication::focusWidget(), Box(BoxId::Name));
    // 33 names: the name box, the 31 controls reached by Tab, and the name box again once the
    // order wraps around.
    const QStringList expected = {
        QStringLiteral("EditName"),      QStringLiteral("EditPNum"),
        QStringLiteral("EditPerP"),      QStringLiteral("EditNNum"),
        QStringLiteral("EditPerN"),      QStringLiteral("BtnCalcE"),
        QStringLiteral("EditProtonE"),   QStringLiteral("EditNE"),
        QStringLiteral("EditEE"),        QStringLiteral("EditTotalE"),
        QStringLiteral("EditEdE"),       QStringLiteral("EditPMass"),
        QStringLiteral("EditNMass"),     QStringLiteral("EditDE"),
        QStringLiteral("BtnCalcPMassE"), QStringLiteral("BtnCalcNMassE"),
        QStringLiteral("BtnSample"),     QStringLiteral("EditTotalMass"),
        QStringLiteral("EditElecCount"), QStringLiteral("EditElecPerMass"),
        QStringLiteral("EditEMass"),     QStringLiteral("BtnCalcEMassE"),
        QStringLiteral("BtnCalcEdE"),    QStringLiteral("EditEJ"),
        QStringLiteral("EditEeV"),       QStringLiteral("BtnEeV2EJ"),
        QStringLiteral("BtnEJ2Eev"),     QStringLiteral("Memo"),
        QStringLiteral("BtnPrint"),      QStringLiteral("BtnGetResult"),
        QStringLiteral("ChkAutoClear"),  QStringLiteral("BtnClear"),
        QStringLiteral("EditName"),
    };
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(seen, expected);
    // Tab in the print area moves the focus and inserts no tab character.
    EXPECT_FALSE(MemoText().contains(u'\t')); // the print area takes no tab
}

TEST_F(WindowTest, TheWindowFontDrawsChinese) {
    const QFontInfo info(window->font());
    // The font resolves to a 12-pixel family that supports Simplified Chinese and has a glyph for
    // the character checked below.
    EXPECT_EQ(info.pixelSize(), 12);
    const QList<QFontDatabase::WritingSystem> systems =
        QFontDatabase::writingSystems(info.family());
    EXPECT_TRUE(systems.contains(QFontDatabase::SimplifiedChinese))
        << "resolved to " << info.family().toStdString() << ", which has no Chinese glyphs";
    EXPECT_TRUE(QFontMetrics(window->font()).inFont(QChar(u'核')));
}

TEST_F(WindowTest, ScreenReadersNameEveryControlByItsCaption) {
    for (const BoxBinding& row : kBoxBindings) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Box(row.box));
        if (accessible == nullptr) {
            ADD_FAILURE() << row.boxName << " has no accessible interface";
            continue;
        }
        EXPECT_EQ(accessible->text(QAccessible::Name), Box(row.box)->Caption()) << row.boxName;
        EXPECT_FALSE(Box(row.box)->Caption().isEmpty()) << row.boxName;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        // A button's accessible name is its text with the & accelerator markers removed.
        EXPECT_EQ(accessible->text(QAccessible::Name), button->text().remove(u'&'))
            << button->objectName().toStdString();
    }
    // The print area has no caption of its own and is named by its group's title.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->Memo)->text(QAccessible::Name),
              window->GroupBox2->title());
}

TEST_F(WindowTest, ClosingTheWindowOrChoosingExitEndsTheProgram) {
    // Runs the event loop until the program quits: close fires on the first pass, and a 5-second
    // timer exits with code 1 so a hang fails the test instead of blocking it. Destroying guard on
    // return drops any timer still pending.
    const auto runUntilQuit = [](const std::function<void()>& close) {
        QObject guard;
        QTimer::singleShot(0, &guard, close);
        QTimer::singleShot(5000, &guard, [] { QApplication::exit(1); });
        return QApplication::exec();
    };
    // Exit code 0 means the program quit by itself and not through the timeout.
    EXPECT_EQ(runUntilQuit([&] { window->MnuExit->trigger(); }), 0);
    EXPECT_FALSE(window->isVisible());

    // The first quit left the window hidden, so it is shown again before closing it through the
    // frame.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 5000))
        << "the main window was not shown on the screen within 5 s";
    EXPECT_EQ(runUntilQuit([&] { window->close(); }), 0); // the frame's close box
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace nuklidor::testing
