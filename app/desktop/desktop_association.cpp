#include "desktop_association.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

namespace nuklidor {

namespace {

using KeyFile = QHash<QString, QHash<QString, QString>>; // group -> key -> value

// The desktop's key files (mimeapps.list, *.desktop): groups of key=value
// lines; comments and blank lines skipped.
KeyFile ReadKeyFile(const QString& path) {
    KeyFile groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList SplitList(const QString& value) {
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The mimeapps.list files, most preferred first: the user's configuration,
// the system's, then the deprecated places among the applications; in each
// folder the current desktop's own list before the common one.
QStringList MimeAppsLists() {
    QStringList desktops;
    for (const QString& desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << desktop.toLower() + QStringLiteral("-mimeapps.list");
    desktops << QStringLiteral("mimeapps.list");
    QStringList lists;
    for (const auto location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::ApplicationsLocation}) {
        for (const QString& folder : QStandardPaths::standardLocations(location)) {
            for (const QString& name : desktops)
                lists << folder + QLatin1Char('/') + name;
        }
    }
    return lists;
}

// An application counts when its desktop file is installed and not hidden.
// The id "vendor-app.desktop" may also live as "vendor/app.desktop".
bool Installed(const QString& id) {
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return false;
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (path.isEmpty() && id.contains(QLatin1Char('-'))) {
        QString nested = id;
        nested[nested.indexOf(QLatin1Char('-'))] = QLatin1Char('/');
        path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested);
    }
    if (path.isEmpty())
        return false;
    return ReadKeyFile(path)[QStringLiteral("Desktop Entry")][QStringLiteral("Hidden")] !=
           QLatin1String("true");
}

// Any installed application whose desktop file declares one of the types,
// unless the user removed that association. The first folder holding an id
// hides the same id in later folders.
bool AnyApplicationDeclares(const QStringList& types, const QSet<QString>& removed) {
    QSet<QString> seen;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator files(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id =
                path.mid(folder.size() + 1).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const auto entry = ReadKeyFile(path)[QStringLiteral("Desktop Entry")];
            if (entry[QStringLiteral("Hidden")] == QLatin1String("true"))
                continue;
            for (const QString& type : SplitList(entry[QStringLiteral("MimeType")])) {
                if (types.contains(type) && !removed.contains(type + QLatin1Char('=') + id))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool DesktopHasApplicationFor(const QString& mimeType) {
    QStringList types{mimeType};
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid()) {
        types << type.name() << type.aliases();
        types.removeDuplicates();
    }
    // A removal in a more preferred list hides the association in the lists
    // after it and in the desktop files.
    QSet<QString> removed;
    for (const QString& list : MimeAppsLists()) {
        const KeyFile groups = ReadKeyFile(list);
        for (const QString& name : types) {
            for (const char* group : {"Default Applications", "Added Associations"}) {
                for (const QString& id : SplitList(groups[QLatin1String(group)][name])) {
                    if (!removed.contains(name + QLatin1Char('=') + id) && Installed(id))
                        return true;
                }
            }
            for (const QString& id :
                 SplitList(groups[QStringLiteral("Removed Associations")][name]))
                removed.insert(name + QLatin1Char('=') + id);
        }
    }
    return AnyApplicationDeclares(types, removed);
}

bool DesktopHasApplicationFor(const QUrl& address) {
    if (address.isLocalFile())
        return DesktopHasApplicationFor(
            QMimeDatabase()
                .mimeTypeForFile(address.toLocalFile(), QMimeDatabase::MatchExtension)
                .name());
    return DesktopHasApplicationFor(QStringLiteral("x-scheme-handler/") + address.scheme());
}

} // namespace nuklidor
