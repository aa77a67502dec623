// The help and web entries through the desktop's real opening service
// (QDesktopServices, xdg-open), with test handlers registered in a
// private freedesktop configuration: each handler writes what it was given
// into a file of its own.
#include "desktop_association.h"
#include "documentation.h"
#include "modal_capture.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <array>

namespace nuklidor::testing {
namespace {

// The kinds of document and address a handler can be registered for.
struct HandlerKind {
    const char* name;     // the handler's desktop file and record are named after it
    const char* mimeType; // what it registers for
};
// Each kind pairs a file name stem with the MIME type or URL scheme handler type that its desktop
// file declares.
constexpr HandlerKind kChmViewer{"chm", "application/vnd.ms-htmlhelp"};
// An alias MIME type, so the tests can show that a handler registered under the alias also counts
// for the canonical type.
constexpr HandlerKind kChmViewerByAlias{"chmalias", "application/x-chm"};
constexpr HandlerKind kBrowser{"html", "text/html"};
constexpr HandlerKind kHttp{"http", "x-scheme-handler/http"};
constexpr HandlerKind kHttps{"https", "x-scheme-handler/https"};
constexpr HandlerKind kFile{"file", "x-scheme-handler/file"};

// A private desktop: its own configuration and data folders, no desktop
// environment of its own (so xdg-open takes its generic road through
// xdg-mime and the desktop files), and the system's MIME database only.
class PrivateDesktop {
public:
    // Each instance points the four XDG variables at its own temporary folder, process-wide. So
    // the window, xdg-mime and xdg-open all see only this desktop.
    PrivateDesktop() {
        const QDir root(dir_.path());
        for (const char* sub : {"config", "data/applications", "system", "records"})
            root.mkpath(QString::fromLatin1(sub));
        // XDG_DATA_DIRS is set to "system" below, so this link is the only place the system's MIME
        // database can be found.
        QFile::link(QStringLiteral("/usr/share/mime"),
                    root.filePath(QStringLiteral("system/mime")));
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
        // Setting the config dirs to the same folder as the config home keeps any system-wide
        // mimeapps.list from being read.
        qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("system")).toLocal8Bit());
    }

    // Installs a handler's desktop file and makes it the default for its type.
    void Register(const HandlerKind& kind) {
        // The desktop file must exist before it is named as a default; a default without one is
        // the stale case.
        Install(kind);
        // The same id that Install writes, so the list entry names the installed file.
        const QString id = QStringLiteral("nuklidor-test-") + QString::fromLatin1(kind.name) +
                           QStringLiteral(".desktop");
        AddToList(QStringLiteral("Default Applications"), kind, id);
    }

    // Installs a handler's desktop file, which declares its type; with
    // `extra` added to its entry (such as "Hidden=true").
    void Install(const HandlerKind& kind, const QString& extra = QString()) {
        // Each handler gets two things. The first is a shell script that records its argument in
        // records/<name>. The second is a desktop file whose Exec line runs that script.
        const QDir root(dir_.path());
        const QString name = QString::fromLatin1(kind.name);
        const QString recorder = root.filePath(QStringLiteral("record-") + name);
        // The record is written beside its place and moved there whole: the
        // test reads it as soon as it exists, and ">>" alone creates it
        // empty before printf has written a byte. A second hand-over still
        // shows as a second line.
        const QString record = QLatin1Char('\'') + Record(kind) + QLatin1Char('\'');
        // $$ adds the shell's process id to the part file's name, so two runs at once do not write
        // the same part file.
        const QString part = QLatin1Char('\'') + Record(kind) + QStringLiteral(".part'$$");
        // cat copies the earlier record, or nothing when there is none yet. So the renamed file
        // always holds every hand-over so far, one per line.
        WriteFile(recorder, QStringLiteral("#!/bin/sh\n{ cat ") + record +
                                QStringLiteral(" 2>/dev/null; printf '%s\\n' \"$1\"; } > ") + part +
                                QStringLiteral(" && mv -f ") + part + QLatin1Char(' ') + record +
                                QLatin1Char('\n'));
        // Without the owner's execute bit, xdg-open could not run the script.
        QFile::setPermissions(recorder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        const QString id = QStringLiteral("nuklidor-test-") + name + QStringLiteral(".desktop");
        // Scheme handlers take a URL (%u) and file types a local path (%f). So the record shows an
        // address for http and https, and a file path for the CHM and HTML handlers.
        const QString argument =
            QString::fromLatin1(kind.mimeType).startsWith(QLatin1String("x-scheme"))
                ? QStringLiteral("%u")
                : QStringLiteral("%f");
        // extra comes last, so a key such as "Hidden=true" is added to the [Desktop Entry] group.
        WriteFile(root.filePath(QStringLiteral("data/applications/") + id),
                  QStringLiteral("[Desktop Entry]\nType=Application\nName=Test handler ") + name +
                      QStringLiteral("\nExec=") + recorder + QLatin1Char(' ') + argument +
                      QStringLiteral("\nMimeType=") + QString::fromLatin1(kind.mimeType) +
                      QStringLiteral(";\nNoDisplay=true\n") + extra);
    }

    // The user's own association list, one group of it.
    void AddToList(const QString& group, const HandlerKind& kind, const QString& id) {
        // Lines are only appended; a repeated call for the same type writes a second line rather
        // than replacing the first.
        lists_[group] +=
            QString::fromLatin1(kind.mimeType) + QLatin1Char('=') + id + QLatin1Char('\n');
        // The whole file is rewritten from lists_ on each call. QMap walks its keys in order, so
        // "Default Applications" is written before "Removed Associations".
        QString text;
        for (auto list = lists_.cbegin(); list != lists_.cend(); ++list)
            text += QLatin1Char('[') + list.key() + QStringLiteral("]\n") + list.value();
        WriteFile(QDir(dir_.path()).filePath(QStringLiteral("config/mimeapps.list")), text);
    }

    // Another association list in the user's configuration, such as a
    // desktop's own "<desktop>-mimeapps.list".
    void WriteList(const QString& name, const QString& text) {
        // Unlike AddToList, this writes the given text as the whole file and does not track it in
        // lists_.
        WriteFile(QDir(dir_.path()).filePath(QStringLiteral("config/") + name), text);
    }

    // Names a default whose desktop file is not installed.
    void RegisterStale(const HandlerKind& kind) {
        // The id names no installed desktop file, so the association points at nothing.
        AddToList(QStringLiteral("Default Applications"), kind,
                  QStringLiteral("nuklidor-test-gone.desktop"));
    }

    // The path the recorder script renames its output onto; its existence means at least one
    // hand-over has finished.
    QString Record(const HandlerKind& kind) const {
        return QDir(dir_.path())
            .filePath(QStringLiteral("records/") + QString::fromLatin1(kind.name));
    }

    // What the handler was given, once it has run: xdg-open runs detached.
    QString WaitForHandOver(const HandlerKind& kind) const {
        const QString record = Record(kind);
        QFile file(record);
        // Polls for up to 600 × 50 ms, that is 30 seconds. QTest::qWait keeps the event loop
        // running while waiting.
        for (int i = 0; i < 600 && !file.exists(); ++i)
            QTest::qWait(50);
        // The returned text names the type, so a failed EXPECT_EQ shows which handler never ran
        // instead of an empty string.
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("(nothing was handed to the handler for ") +
                   QString::fromLatin1(kind.mimeType) + QLatin1Char(')');
        // trimmed drops the newline the script writes. A second hand-over would leave two lines
        // and fail an equality check against one path.
        return QString::fromLocal8Bit(file.readAll()).trimmed();
    }

    // Looks at once, without waiting; a handler that has not yet run counts as not having received
    // anything.
    bool Received(const HandlerKind& kind) const { return QFileInfo::exists(Record(kind)); }

private:
    static void WriteFile(const QString& path, const QString& text) {
        QFile file(path);
        // ASSERT_TRUE in a void function returns from WriteFile only. The test is still marked
        // failed, and the caller goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(text.toLocal8Bit());
    }

    // The temporary folder is removed with the object, taking the records and lists with it.
    QTemporaryDir dir_;
    // Kept so AddToList can rewrite mimeapps.list with all groups and lines added so far.
    QMap<QString, QString> lists_; // group -> its lines
};

// The desktop member is built with the fixture, before SetUp. So the XDG variables already point
// at the private desktop when WindowTest::SetUp runs.
class DesktopOpenTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without these files, every help test below would fail for reasons unrelated to opening.
        ASSERT_TRUE(QFileInfo::exists(HelpFilePath()))
            << "the build places Nuklidor.chm beside the test";
        ASSERT_TRUE(QFileInfo::exists(HtmlHelpIndexPath())) << "and the HTML help";
    }
    PrivateDesktop desktop;
};

// The same title is expected on the no-viewer, missing-file and web-address boxes.
const QString kHelpMissingTitle = QStringLiteral("系统提示System Hint");

// With every handler present, the help entry must go to the CHM handler and never to the browser.
TEST_F(DesktopOpenTest, WithAHelpViewerTheHelpEntryOpensTheChmFile) {
    for (const HandlerKind& kind : {kChmViewer, kBrowser, kHttp, kHttps, kFile})
        desktop.Register(kind);
    const auto box = CaptureMessageBox([&] { window->MnuContent->trigger(); });
    // The streamed box->text is evaluated only when the assertion fails, and then box holds a
    // value.
    ASSERT_FALSE(box.has_value()) << box->text.toStdString();
    EXPECT_EQ(desktop.WaitForHandOver(kChmViewer), HelpFilePath());
    EXPECT_FALSE(desktop.Received(kBrowser));
}

// Without a handler for the CHM type, the HTML index is handed to the text/html handler as a file
// path.
TEST_F(DesktopOpenTest, WithoutAHelpViewerTheHelpEntryOpensTheHtmlPagesInTheBrowser) {
    for (const HandlerKind& kind : {kBrowser, kHttp, kHttps, kFile})
        desktop.Register(kind);
    const auto box = CaptureMessageBox([&] { window->MnuContent->trigger(); });
    ASSERT_FALSE(box.has_value()) << box->text.toStdString();
    EXPECT_EQ(desktop.WaitForHandOver(kBrowser), HtmlHelpIndexPath());
    EXPECT_TRUE(QFileInfo(HtmlHelpIndexPath()).fileName() == QStringLiteral("index.html"));
    EXPECT_FALSE(desktop.Received(kChmViewer));
}

// A default naming an absent desktop file must not stop the fall-back to the browser. The message
// box, if any, is captured and ignored.
TEST_F(DesktopOpenTest, AViewerWhoseDesktopFileIsGoneDoesNotCount) {
    desktop.RegisterStale(kChmViewer);
    desktop.Register(kBrowser);
    CaptureMessageBox([&] { window->MnuContent->trigger(); });
    EXPECT_EQ(desktop.WaitForHandOver(kBrowser), HtmlHelpIndexPath());
}

// Nothing is registered, so neither the CHM viewer nor the browser can be found. A single-button
// warning names the HTML index twice, once after each language's sentence, joined by "\r\n".
TEST_F(DesktopOpenTest, WithNoApplicationAtAllAMessageNamesTheHtmlPages) {
    const auto box = CaptureMessageBox([&] { window->MnuContent->trigger(); });
    ASSERT_TRUE(box.has_value());
    const QString index = HtmlHelpIndexPath();
    EXPECT_EQ(box->objectName, QStringLiteral("NoHelpViewer"));
    EXPECT_EQ(box->title, kHelpMissingTitle);
    EXPECT_EQ(box->text,
              QStringLiteral("没有能打开帮助的程序，请用浏览器打开") + index +
                  QStringLiteral("\r\nNo Application Can Open Help, Please Open in a Browser: ") +
                  index);
    EXPECT_EQ(box->icon, QMessageBox::Warning);
    EXPECT_EQ(box->buttonCount, 1);
}

// Moves the help file away for the length of a test.
class HelpFileMovedAway {
public:
    // moved_ records whether the rename worked, so the destructor restores only a file that was
    // actually moved.
    HelpFileMovedAway() {
        moved_ = QFile::rename(HelpFilePath(), HelpFilePath() + QStringLiteral(".away"));
    }
    ~HelpFileMovedAway() {
        if (moved_)
            QFile::rename(HelpFilePath() + QStringLiteral(".away"), HelpFilePath());
    }
    bool Moved() const { return moved_; }

private:
    bool moved_ = false;
};

// The missing file is reported with the HelpFileMissing box even though a browser could show the
// HTML pages. The path in the text is built from the application folder and "Nuklidor.chm".
TEST_F(DesktopOpenTest, AMissingChmFileIsReportedAsBeforeEvenWithABrowser) {
    for (const HandlerKind& kind : {kChmViewer, kBrowser, kFile})
        desktop.Register(kind);
    const HelpFileMovedAway away;
    ASSERT_TRUE(away.Moved());
    const auto box = CaptureMessageBox([&] { window->MnuContent->trigger(); });
    ASSERT_TRUE(box.has_value());
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Nuklidor.chm");
    EXPECT_EQ(box->objectName, QStringLiteral("HelpFileMissing"));
    EXPECT_EQ(box->text, QStringLiteral("不能打开帮助文件") + path +
                             QStringLiteral("\r\nCan not Open Help File") + path);
    EXPECT_EQ(box->title, kHelpMissingTitle);
}

TEST_F(DesktopOpenTest, TheWebEntryOpensTheProductPageOrTheAddressTheBuildNames) {
    for (const HandlerKind& kind : {kChmViewer, kBrowser, kHttp, kHttps, kFile})
        desktop.Register(kind);
    const auto box = CaptureMessageBox([&] { window->MnuWeb->trigger(); });
    ASSERT_FALSE(box.has_value()) << box->text.toStdString();
    // The build gives an address, or an empty one. When it is empty, the entry opens the local
    // page doc/nuklidor.html in the browser.
    const QString address = QStringLiteral(NUKLIDOR_WEB_ADDRESS);
    if (address.isEmpty()) {
        const QString page =
            QCoreApplication::applicationDirPath() + QStringLiteral("/doc/nuklidor.html");
        ASSERT_TRUE(QFileInfo::exists(page));
        EXPECT_EQ(desktop.WaitForHandOver(kBrowser), page);
    } else {
        const QUrl url(address);
        // Any scheme other than "http" is awaited on the https handler.
        const HandlerKind& handler = url.scheme() == QLatin1String("http") ? kHttp : kHttps;
        EXPECT_EQ(desktop.WaitForHandOver(handler), address);
    }
}

// No handler is registered, so the address cannot be opened. The box must say so and keep the text
// selectable by mouse and keyboard, so the address can be copied.
TEST_F(DesktopOpenTest, WithNothingToOpenTheAddressTheWebEntrySaysSoAndShowsIt) {
    QString shown;
    Qt::TextInteractionFlags flags;
    const bool appeared =
        WithModal([&] { window->MnuWeb->trigger(); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      // ASSERT_NE here returns only from the lambda; the rest of the checks in it
                      // are skipped and the test is marked failed.
                      ASSERT_NE(box, nullptr);
                      EXPECT_EQ(box->objectName(), QStringLiteral("WebAddressNotOpened"));
                      EXPECT_EQ(box->windowTitle(), kHelpMissingTitle);
                      EXPECT_EQ(box->icon(), QMessageBox::Warning);
                      shown = box->text();
                      flags = box->textInteractionFlags();
                      // Accepting the box ends its modal loop, so the web entry's trigger returns.
                      box->accept();
                  });
    // Checked before flags is read, as flags stays empty when no box appeared.
    ASSERT_TRUE(appeared) << "no box said the address could not be opened";
    const QString address = QStringLiteral(NUKLIDOR_WEB_ADDRESS);
    const QString expected = address.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/doc/nuklidor.html")
                                               : address;
    EXPECT_EQ(shown, QStringLiteral("不能打开本软件网站") + expected +
                         QStringLiteral("\r\nCan not Open the Web Site: ") + expected);
    EXPECT_TRUE(flags & Qt::TextSelectableByMouse);
    EXPECT_TRUE(flags & Qt::TextSelectableByKeyboard);
}

// The desktop has an application for the address, but opening it fails
// (the opener itself says so): the box appears as when nothing could open
// it, with the address to copy.
TEST_F(DesktopOpenTest, AnAddressTheDesktopFailedToOpenIsSaidSo) {
    QList<QUrl> asked;
    // The replaced opener records every URL asked for and reports failure, so no desktop
    // application runs.
    window->SetUrlOpener([&asked](const QUrl& url) {
        asked << url;
        return false;
    });
    QString shown;
    const bool appeared =
        WithModal([&] { window->MnuWeb->trigger(); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      ASSERT_NE(box, nullptr);
                      EXPECT_EQ(box->objectName(), QStringLiteral("WebAddressNotOpened"));
                      shown = box->text();
                      box->accept();
                  });
    // Exactly one request: the entry asks once and does not retry before showing the box.
    ASSERT_EQ(asked.size(), 1) << "the opener was asked";
    ASSERT_TRUE(appeared) << "no box said the address could not be opened";
    const QString address = QStringLiteral(NUKLIDOR_WEB_ADDRESS);
    const QString expected = address.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/doc/nuklidor.html")
                                               : address;
    EXPECT_EQ(shown, QStringLiteral("不能打开本软件网站") + expected +
                         QStringLiteral("\r\nCan not Open the Web Site: ") + expected);
}

// The association alone, for the cases xdg-open's generic road cannot show.
enum class Setup { Default, DeclaredOnly, Hidden, Removed, Stale };
// One table row: the handlers set up in order, each in the given way. asked is the MIME type
// passed to DesktopHasApplicationFor, and expected is its result.
struct AssociationCase {
    const char* name;
    std::vector<std::pair<HandlerKind, Setup>> handlers;
    const char* asked;
    bool expected;
};

// Each row gets a fresh PrivateDesktop. Only DesktopHasApplicationFor is called; no handler is
// run. So hidden, removed and alias cases are checked without xdg-open.
TEST(DesktopAssociationTest, TheDesktopsOwnAssociationsDecide) {
    const char* chm = "application/vnd.ms-htmlhelp";
    const std::array cases{
        AssociationCase{
            "default under the canonical name", {{kChmViewer, Setup::Default}}, chm, true},
        AssociationCase{
            "default under the alias", {{kChmViewerByAlias, Setup::Default}}, chm, true},
        AssociationCase{"declared by an installed application only",
                        {{kChmViewer, Setup::DeclaredOnly}},
                        chm,
                        true},
        AssociationCase{
            "declared under the alias only", {{kChmViewerByAlias, Setup::DeclaredOnly}}, chm, true},
        AssociationCase{"nothing registered", {}, chm, false},
        AssociationCase{"only a browser", {{kBrowser, Setup::Default}}, chm, false},
        AssociationCase{"desktop file gone", {{kChmViewer, Setup::Stale}}, chm, false},
        AssociationCase{"desktop file hidden", {{kChmViewer, Setup::Hidden}}, chm, false},
        AssociationCase{
            "association removed by the user", {{kChmViewer, Setup::Removed}}, chm, false},
        AssociationCase{"browser", {{kBrowser, Setup::Default}}, "text/html", true},
    };
    for (const AssociationCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Built inside the loop, so each row starts from empty folders and empty lists. The
        // previous row's folder is removed at the end of its iteration.
        PrivateDesktop desktop;
        for (const auto& [kind, setup] : row.handlers) {
            // The id that Install writes for this kind, needed to name it under "Removed
            // Associations".
            const QString id = QStringLiteral("nuklidor-test-") + QString::fromLatin1(kind.name) +
                               QStringLiteral(".desktop");
            switch (setup) {
            case Setup::Default:
                desktop.Register(kind);
                break;
            case Setup::DeclaredOnly:
                desktop.Install(kind);
                break;
            case Setup::Hidden:
                desktop.Install(kind, QStringLiteral("Hidden=true\n"));
                break;
            // Installed and declaring the type, but the user's list removes this pairing, so the
            // declaration no longer counts.
            case Setup::Removed:
                desktop.Install(kind);
                desktop.AddToList(QStringLiteral("Removed Associations"), kind, id);
                break;
            case Setup::Stale:
                desktop.RegisterStale(kind);
                break;
            }
        }
        EXPECT_EQ(DesktopHasApplicationFor(QString::fromLatin1(row.asked)), row.expected);
    }
}

// Sets XDG_CURRENT_DESKTOP for one scope.
class CurrentDesktop {
public:
    // had_ keeps unset apart from set-but-empty, so the destructor can restore either state
    // exactly.
    explicit CurrentDesktop(const char* names)
        : had_(qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")),
          previous_(qgetenv("XDG_CURRENT_DESKTOP")) {
        qputenv("XDG_CURRENT_DESKTOP", names);
    }
    ~CurrentDesktop() {
        if (had_)
            qputenv("XDG_CURRENT_DESKTOP", previous_);
        else
            qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // Copying is deleted so that only one object restores the variable.
    CurrentDesktop(const CurrentDesktop&) = delete;
    CurrentDesktop& operator=(const CurrentDesktop&) = delete;

private:
    bool had_;
    QByteArray previous_;
};

// The desktop's own list ("<desktop>-mimeapps.list", the name lower-cased)
// is read before the common one in the same folder: what it says wins.
TEST(DesktopAssociationTest, TheDesktopsOwnListComesBeforeTheCommonOne) {
    const QString id = QStringLiteral("nuklidor-test-chm.desktop");
    const QString chm = QString::fromLatin1(kChmViewer.mimeType);
    const QString removed = QStringLiteral("[Removed Associations]\n") + chm + u'=' + id + u'\n';
    const QString byDefault = QStringLiteral("[Default Applications]\n") + chm + u'=' + id + u'\n';
    struct ListCase {
        const char* what;
        // A colon-separated list: each desktop named in it has its own list looked for.
        const char* desktops;    // XDG_CURRENT_DESKTOP
        const char* desktopList; // the desktop's own list's file name
        bool desktopRemoves;     // else the common list removes
        bool expected;
    };
    const ListCase cases[] = {
        {"removed by the desktop's list, default in the common one", "X-Nuklidor-Test",
         "x-nuklidor-test-mimeapps.list", true, false},
        {"default in the desktop's list, removed in the common one", "X-Nuklidor-Test",
         "x-nuklidor-test-mimeapps.list", false, true},
        {"the second of two desktops", "Other:X-Nuklidor-Test", "x-nuklidor-test-mimeapps.list",
         true, false},
        {"a list for another desktop is not read", "Other", "x-nuklidor-test-mimeapps.list", true,
         true},
    };
    for (const ListCase& row : cases) {
        SCOPED_TRACE(row.what);
        PrivateDesktop desktop;
        // Made after the PrivateDesktop, so it is destroyed first and the variable is restored
        // before the folders go.
        const CurrentDesktop current(row.desktops);
        desktop.Install(kChmViewer);
        desktop.WriteList(QString::fromLatin1(row.desktopList),
                          row.desktopRemoves ? removed : byDefault);
        desktop.WriteList(QStringLiteral("mimeapps.list"),
                          row.desktopRemoves ? byDefault : removed);
        EXPECT_EQ(DesktopHasApplicationFor(chm), row.expected);
    }
}

} // namespace
} // namespace nuklidor::testing
