#include "documentation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nuklidor {

namespace {

// The installed documentation folder first, then the build tree's. When
// neither holds the documents, the installed place is named, since that is
// where a user would look for them.
QString DocumentPath(const QString& name) {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed =
        QDir::cleanPath(program.filePath(QStringLiteral(NUKLIDOR_DOC_FROM_PROGRAM "/") + name));
    const QString built = program.filePath(QStringLiteral("doc/") + name);
    if (!QFileInfo::exists(installed) && QFileInfo::exists(built))
        return built;
    return installed;
}

} // namespace

QString HelpFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Nuklidor.chm"));
}

QString HtmlHelpIndexPath() {
    return DocumentPath(QStringLiteral("html/index.html"));
}

QString ProductPagePath() {
    return DocumentPath(QStringLiteral("nuklidor.html"));
}

QUrl ProductWebAddress() {
    const QString address = QStringLiteral(NUKLIDOR_WEB_ADDRESS);
    if (address.isEmpty())
        return QUrl::fromLocalFile(ProductPagePath());
    return QUrl(address);
}

} // namespace nuklidor
