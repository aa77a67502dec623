// The floor: a bare Qt main window of the same size. With "--with-font" it
// also resolves the calculator's Chinese window font once, as any window
// showing Chinese text must.
#include "startup_report.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool withFont = argc > 1 && std::strcmp(argv[1], "--with-font") == 0;
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1297, 650);
    if (withFont) {
        QFont font;
        font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                          QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
        font.setPixelSize(12);
        window.setFont(font);
        QFontMetrics(font).horizontalAdvance(QStringLiteral("核能星盘"));
    }
    window.show();
    QTimer::singleShot(0, &window, [withFont] {
        ReportShown(withFont ? "bare+font" : "bare");
        QApplication::quit();
    });
    return QApplication::exec();
}
