// The program's main path, started as the program starts, on a real Wayland
// compositor: every message Qt or the program logs on the way is a failure,
// because a user would see it on the terminal.
#include "about_box.h"
#include "labelled_box.h"
#include "main_window.h"
#include "print_area.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace nuklidor::testing {
namespace {

QStringList logged;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg)
        return;
    const QString line =
        (context.category != nullptr ? QString::fromLatin1(context.category) + QLatin1String(": ")
                                     : QString()) +
        message;
    std::fprintf(stderr, "logged: %s\n", qPrintable(line));
    logged << line;
}

// Presses Enter in the About box once it is up.
void CloseAboutBoxWhenShown(QStringList& seen) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        seen << modal->objectName() << modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    poll->start(10);
}

void DriveMainPath(QMainWindow& shown) {
    auto* window = dynamic_cast<TFrmMain*>(&shown);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << QGuiApplication::platformName().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000))
        << "the main window was not shown by the compositor within 5 s";
    // The compositor places the window; the program does not pretend to
    // (centring the 1297-pixel window on the 1024-pixel headless screen would
    // give a negative position).
    EXPECT_GE(window->geometry().x(), 0);
    EXPECT_GE(window->geometry().y(), 0);

    QTest::mouseClick(window->BtnSample, Qt::LeftButton);
    QTest::mouseClick(window->BtnCalcE, Qt::LeftButton);
    EXPECT_EQ(window->Box(BoxId::DE)->text(), QStringLiteral("-1.70313727455127E-14"));

    QTest::mouseClick(window->BtnGetResult, Qt::LeftButton);
    EXPECT_TRUE(window->Memo->toPlainText().contains(
        QStringLiteral("产生的能量DeltaE(J):-1.70313727455127E-14")))
        << window->Memo->toPlainText().toStdString();

    window->MnuEnglish->trigger();
    EXPECT_EQ(window->BtnCalcE->text(), QStringLiteral("Compute The Atom binding energy DeltaE"));
    EXPECT_EQ(window->Box(BoxId::DE)->Caption(), QStringLiteral("Gen energy DeltaE(J)"));

    QStringList seen;
    CloseAboutBoxWhenShown(seen);
    window->MnuAbout->trigger(); // returns when the box is closed
    EXPECT_EQ(seen, (QStringList{QStringLiteral("AboutBox"), QStringLiteral("关于本软件About")}));
    const auto* aboutBox = window->findChild<TAboutBox*>(QStringLiteral("AboutBox"));
    ASSERT_NE(aboutBox, nullptr);
    EXPECT_FALSE(aboutBox->isVisible());

    window->MnuExit->trigger();
}

TEST(WaylandTest, TheMainPathRunsOnAWaylandCompositorWithoutAWord) {
    ASSERT_TRUE(qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) << "run through with_weston.sh";
    qInstallMessageHandler(Record);
    char name[] = "nuklidor";
    char* argv[] = {name, nullptr};
    int argc = 1;
    bool drove = false;
    const int exitCode = RunNuklidor(argc, argv, [&](QMainWindow& window) {
        DriveMainPath(window);
        drove = true;
    });
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(drove);
    EXPECT_TRUE(logged.isEmpty()) << logged.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace nuklidor::testing
