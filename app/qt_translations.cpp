#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace nuklidor {

namespace {

// Loaded at the first switch to Chinese and kept, so switching back and
// forth reads the file once. Without the translations installed Qt's
// dialogs stay English, as they were.
QTranslator* ChineseQtTranslator() {
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator(QCoreApplication::instance());
        if (!loaded->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete loaded;
            return static_cast<QTranslator*>(nullptr);
        }
        return loaded;
    }();
    return translator;
}

} // namespace

void UseQtTranslations(bool chinese) {
    if (QCoreApplication::instance() == nullptr)
        return;
    QTranslator* translator = ChineseQtTranslator();
    if (translator == nullptr)
        return;
    if (chinese)
        QCoreApplication::installTranslator(translator);
    else
        QCoreApplication::removeTranslator(translator);
}

} // namespace nuklidor
