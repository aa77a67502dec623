// What a screen reader learns of the window: the names of its bars and
// menus, and the boxes each command changed, announced as a notification.
#include "result_announcer.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>

#include <vector>

namespace nuklidor::testing {
namespace {

TEST_F(WindowTest, BarsMenusPanelsAndTheSizeGripHaveAccessibleNames) {
    auto* grip = window->statusBar()->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    struct NameCase {
        const char* what;
        QWidget* widget;
        QString name;
    };
    const NameCase cases[] = {
        {"menu bar", window->menuBar(), QStringLiteral("主菜单Main Menu")},
        {"file menu", window->MnuFile, QStringLiteral("文件File")},
        {"setup menu", window->MnuSetup, QStringLiteral("设置Setup")},
        {"help menu", window->MnuHelp, QStringLiteral("帮助Help")},
        {"status bar", window->statusBar(), QStringLiteral("状态栏Status Bar")},
        {"size grip", grip, QStringLiteral("调整窗口大小Size Grip")},
    };
    for (const NameCase& row : cases) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(row.widget);
        ASSERT_NE(object, nullptr) << row.what;
        EXPECT_EQ(object->text(QAccessible::Name), row.name) << row.what;
    }
    // A panel is named by what it shows and described by what it is.
    for (QLabel* panel : {window->StatusPanel1, window->StatusPanel2}) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(panel);
        EXPECT_EQ(object->text(QAccessible::Name), panel->text());
        EXPECT_FALSE(object->text(QAccessible::Description).isEmpty());
    }
}

// The notifications the announcer shows: each showing is what assistive
// technology hears of (the desktop's bridge turns it into the "showing"
// state change of an object of the role notification), read with the name
// the notification has at that moment.
class ShownNotifications : public QObject {
public:
    explicit ShownNotifications(QWidget* announcer) { announcer->installEventFilter(this); }
    std::vector<QString> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* object = QAccessible::queryAccessibleInterface(watched);
            EXPECT_EQ(object->role(), QAccessible::Notification);
            shown.push_back(object->text(QAccessible::Name));
        }
        return false;
    }
};

TEST_F(WindowTest, EachCommandAnnouncesTheBoxesItChanged) {
    ShownNotifications events(window->Announcer());
    Click(window->BtnSample);
    ASSERT_EQ(events.shown.size(), 1u) << "the sample fills the boxes";
    EXPECT_TRUE(events.shown[0].contains(QStringLiteral("原子名称Name: 氢原子")))
        << events.shown[0].toStdString();

    Click(window->BtnCalcE);
    ASSERT_EQ(events.shown.size(), 2u);
    const QString deltaE = QStringLiteral("产生的能量DeltaE(J): ") + Shown(BoxId::DE);
    EXPECT_TRUE(events.shown[1].contains(deltaE)) << events.shown[1].toStdString();
    EXPECT_FALSE(events.shown[1].contains(QStringLiteral("原子名称Name")))
        << "only what changed: " << events.shown[1].toStdString();
    EXPECT_EQ(window->Announcer()->Message(), events.shown[1]);

    Click(window->BtnCalcE); // the same result again: nothing changed, nothing said
    EXPECT_EQ(events.shown.size(), 2u);

    Type(BoxId::EJ, QStringLiteral("1"));
    Click(window->BtnEJ2Eev);
    ASSERT_EQ(events.shown.size(), 3u);
    EXPECT_EQ(events.shown[2],
              QStringLiteral("能量(eV): ") + Shown(BoxId::EeV)); // the one box it changed
}

TEST(ChangedBoxesMessage, NamesEachChangedBoxWithItsNewTextInOrder) {
    using Boxes = std::vector<ResultAnnouncer::Box>;
    const Boxes before{{QStringLiteral("A"), QStringLiteral("1")},
                       {QStringLiteral("B"), QStringLiteral("2")},
                       {QStringLiteral("C"), QStringLiteral("3")}};
    struct MessageCase {
        const char* what;
        Boxes after;
        QString expected;
    };
    const MessageCase cases[] = {
        {"nothing changed", before, QString()},
        {"one changed",
         {{QStringLiteral("A"), QStringLiteral("1")},
          {QStringLiteral("B"), QStringLiteral("5")},
          {QStringLiteral("C"), QStringLiteral("3")}},
         QStringLiteral("B: 5")},
        {"two changed, one emptied",
         {{QStringLiteral("A"), QStringLiteral("")},
          {QStringLiteral("B"), QStringLiteral("2")},
          {QStringLiteral("C"), QStringLiteral("-4")}},
         QStringLiteral("A: ; C: -4")},
    };
    for (const MessageCase& row : cases)
        EXPECT_EQ(ChangedBoxesMessage(before, row.after), row.expected) << row.what;
}

} // namespace
} // namespace nuklidor::testing
