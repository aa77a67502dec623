#include "application_setup.h"

#include "number_text.h"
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
    FollowUsersDecimalSeparator();
}

void FollowUsersDecimalSeparator() {
    SetDecimalSeparator(QLocale().decimalPoint().toStdString());
}

} // namespace nuklidor
