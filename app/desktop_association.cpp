#include "desktop_association.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace nuklidor {

namespace {

// xdg-mime is a shell script that reads a few small files; anything slower
// is a hung desktop, not an answer.
constexpr int kQueryTimeoutMs = 10000;

// The desktop file named as the default for one MIME type name, or nothing.
QString DefaultDesktopFile(const QString& xdgMime, const QString& mimeType) {
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput())
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

// A desktop file id "vendor-app.desktop" may also live as "vendor/app.desktop".
bool DesktopFileInstalled(const QString& id) {
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return false;
    if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id).isEmpty())
        return true;
    QString nested = id;
    const qsizetype dash = nested.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return false;
    nested[dash] = QLatin1Char('/');
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested).isEmpty();
}

} // namespace

bool DesktopHasApplicationFor(const QString& mimeType) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QStringList names{mimeType};
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid()) {
        names << type.name() << type.aliases();
        names.removeDuplicates();
    }
    for (const QString& name : names) {
        if (DesktopFileInstalled(DefaultDesktopFile(xdgMime, name)))
            return true;
    }
    return false;
}

} // namespace nuklidor
