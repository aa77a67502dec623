/*
 * Sets the application's name, version, icon and font, and builds a number format from the
 * locale's decimal separator.
 */
#include "application_setup.h"

#include "window_font.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace nuklidor {

void SetUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Nuklidor核能星盘"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUKLIDOR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/nuklidor.xpm")));
    QApplication::setFont(WindowFont());
}

NumberFormat UsersNumberFormat() {
    // Uses the default locale in effect at call time.
    return NumberFormat(QLocale().decimalPoint().toStdString());
}

} // namespace nuklidor
