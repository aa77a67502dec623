// Start-up: the constants are formed during static initialisation, then the
// application object, the main window (first, so it is the main window), the
// hidden About box and the event loop.
#include "about_box.h"
#include "handler_guard.h"
#include "main_window.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Without a display Qt would abort with a trace; say it in one line instead.
void ReportFatalAndExit(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "nuklidor: cannot start the window: %s\n",
                     qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        _exit(EXIT_FAILURE);
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "nuklidor: no display to show the window on (DISPLAY is not set)\n");
        return EXIT_FAILURE;
    }
    qInstallMessageHandler(ReportFatalAndExit);

    nuklidor::GuardedApplication application(argc, argv);
    nuklidor::SetUpApplication();
    qInstallMessageHandler(nullptr);

    int exitCode = 0;
    nuklidor::RunGuarded(nullptr, [&] {
        nuklidor::TFrmMain frmMain;
        nuklidor::TAboutBox aboutBox(&frmMain);
        nuklidor::AboutBox = &aboutBox;
        frmMain.show();
        QApplication::exec();
        nuklidor::AboutBox = nullptr;
    });
    return exitCode;
}
