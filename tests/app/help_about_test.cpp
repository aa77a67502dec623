/*
 * Checks the help menu and the About box: a missing help file brings a bilingual warning naming
 * its path, an existing one is handed on as a file URL, the web entry opens the configured address
 * or a local page, and the About box is one reused dialog with a fixed layout, icon and version.
 * HelpTest swaps the window's URL opener for a recorder, so nothing is launched and every request
 * can be counted.
 */
#include "modal_capture.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace nuklidor::testing {
namespace {

// Replaces the desktop's "open" with a recorder.
class HelpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Each request is appended to opened and reported as a success.
        window->SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    QList<QUrl> opened;
};

TEST_F(HelpTest, AMissingHelpFileIsExplainedWithItsPathTwice) {
    const QString path = TFrmMain::HelpFilePath();
    // Deleting the help file first makes sure the missing case holds.
    QFile::remove(path);
    QTemporaryDir elsewhere;
    const QString workingFolder = QDir::currentPath();
    // With a temporary working folder, the path found must still be the executable's folder plus
    // "/Nuklidor.chm".
    QDir::setCurrent(elsewhere.path()); // the executable's folder counts, not this one

    const auto box = CaptureMessageBox([&] { window->MnuContent->trigger(); });
    // Restored before any ASSERT, which returns early and would otherwise leave the process in the
    // temporary folder.
    QDir::setCurrent(workingFolder);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/Nuklidor.chm"));
    // The path appears twice, once after the Chinese text and once after the English, joined by CR
    // LF.
    EXPECT_EQ(box->text, QStringLiteral("不能打开帮助文件") + path +
                             QStringLiteral("\r\nCan not Open Help File") + path);
    EXPECT_EQ(box->title, QStringLiteral("系统提示System Hint"));
    EXPECT_EQ(box->icon, QMessageBox::Warning);
    EXPECT_EQ(box->buttonCount, 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HelpTest, AnExistingHelpFileIsHandedToTheDesktopAsAFileUrl) {
    const QString path = TFrmMain::HelpFilePath();
    // An empty help file is created only if none was there, and only that one is removed
    // afterwards, so a real help file survives the test.
    const bool existed = QFile::exists(path);
    if (!existed) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto box = CaptureMessageBox([&] { window->MnuContent->trigger(); });
    if (!existed)
        QFile::remove(path);
    EXPECT_FALSE(box.has_value());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
}

TEST_F(HelpTest, TheWebEntryOpensTheConfiguredAddress) {
    window->MnuWeb->trigger();
    ASSERT_EQ(opened.size(), 1);
    const QString address = QStringLiteral(NUKLIDOR_WEB_ADDRESS);
    // NUKLIDOR_WEB_ADDRESS comes from the build; when empty, the entry must open a local HTML page
    // under either of two doc paths.
    if (address.isEmpty()) { // the product's own page, as a file
        EXPECT_TRUE(opened[0].isLocalFile()) << opened[0].toString().toStdString();
        EXPECT_TRUE(opened[0].path().endsWith(QStringLiteral("/doc/nuklidor/nuklidor.html")) ||
                    opened[0].path().endsWith(QStringLiteral("/doc/nuklidor.html")))
            << opened[0].toString().toStdString();
    } else {
        EXPECT_EQ(opened[0], QUrl(address));
    }
}

TEST_F(WindowTest, TheAboutBoxIsTheSameWindowEachTimeAndClosesWithEnterOnly) {
    QWidget* first = nullptr;
    WithModal([&] { window->MnuAbout->trigger(); },
              [&](QWidget* modal) {
                  first = modal;
                  EXPECT_EQ(modal->windowTitle(), QStringLiteral("关于本软件About"));
                  // Escape must leave the About box open; Return closes it, with the OK button as
                  // the default button.
                  QTest::keyClick(modal, Qt::Key_Escape); // does nothing
                  EXPECT_TRUE(modal->isVisible());
                  QTest::keyClick(modal, Qt::Key_Return);
              });
    // The shown modal is the fixture's about object itself, the same instance on the second
    // opening.
    EXPECT_EQ(first, about.get());
    EXPECT_FALSE(about->isVisible());

    QWidget* second = nullptr;
    WithModal([&] { window->MnuAbout->trigger(); },
              [&](QWidget* modal) {
                  second = modal;
                  // close() stands for the frame's close box, the second way it may close.
                  modal->close(); // the frame's close box
              });
    EXPECT_EQ(second, about.get());
    EXPECT_FALSE(about->isVisible());
}

TEST_F(WindowTest, TheAboutBoxLayout) {
    // Fixed pixel geometry for the box and its parts, with the OK button a direct child of the
    // box.
    EXPECT_EQ(about->size(), QSize(298, 263));
    EXPECT_EQ(about->Panel1->geometry(), QRect(8, 8, 281, 217));
    EXPECT_EQ(about->ProgramIcon->geometry(), QRect(16, 16, 33, 33));
    EXPECT_EQ(about->ProductName->text(), QStringLiteral("Nuklidor核能星盘"));
    EXPECT_EQ(about->Version->text(), QStringLiteral("版本号Version：2022"));
    EXPECT_EQ(about->OKButton->text(), QStringLiteral("关闭&OK"));
    EXPECT_EQ(about->OKButton->geometry(), QRect(103, 236, 75, 25));
    EXPECT_TRUE(about->OKButton->isDefault());
    EXPECT_EQ(about->OKButton->parentWidget(), about.get());
    EXPECT_FALSE(about->isVisible());
}

TEST_F(WindowTest, TheIconAndVersionAreNuklidors) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    // The icon resource is 32 by 32 and fits in a palette of at most 16 colours.
    const QImage image = QImage(QStringLiteral(":/icons/nuklidor.xpm"));
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_LE(image.convertToFormat(QImage::Format_Indexed8).colorCount(), 16);
    EXPECT_FALSE(about->ProgramIcon->pixmap().isNull());
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("2022.0.0.0"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Nuklidor核能星盘"));
}

} // namespace
} // namespace nuklidor::testing
