#include "startup.h"

#include "about_box.h"
#include "handler_guard.h"
#include "main_window.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace nuklidor {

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

int RunNuklidor(int& argc, char** argv, const std::function<void(QMainWindow&)>& whenShown) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "nuklidor: no display to show the window on (DISPLAY is not set)\n");
        return EXIT_FAILURE;
    }
    qInstallMessageHandler(ReportFatalAndExit);
    GuardedApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    SetUpApplication();

    // An error escaping start-up is shown like any other; the exit code stays 0.
    RunGuarded(nullptr, [&] {
        TFrmMain frmMain;
        TAboutBox aboutBox(&frmMain);
        AboutBox = &aboutBox;
        frmMain.show();
        if (whenShown)
            QTimer::singleShot(0, &frmMain, [&] { whenShown(frmMain); });
        QApplication::exec();
        AboutBox = nullptr;
    });
    return 0;
}

} // namespace nuklidor
