#include "startup.h"

#include "about_box.h"
#include "application_setup.h"
#include "handler_guard.h"
#include "main_window.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace nuklidor {

namespace {

// While the application object connects to the display, a display that
// cannot be reached would make Qt abort with a trace and several lines of
// advice: say it in one line instead.
void ReportFatalAndExit(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static QString cause; // the warning that names the display, if any
    if (type != QtFatalMsg) {
        if (cause.isEmpty() && message.contains(QLatin1String("display")))
            cause = message.section(QLatin1Char('\n'), 0, 0);
        return;
    }
    const QString reason = cause.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : cause;
    std::fprintf(stderr, "nuklidor: cannot show the window: %s\n", qPrintable(reason));
    _exit(EXIT_FAILURE);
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
    const QtMessageHandler previous = qInstallMessageHandler(ReportFatalAndExit);
    GuardedApplication application(argc, argv);
    qInstallMessageHandler(previous);
    SetUpApplication();

    return RunStartupSteps([&] {
        TFrmMain frmMain;
        TAboutBox aboutBox(&frmMain);
        frmMain.SetAboutBox(aboutBox);
        frmMain.show();
        if (whenShown)
            QTimer::singleShot(0, &frmMain, [&] { whenShown(frmMain); });
        QApplication::exec();
    });
}

int RunStartupSteps(const std::function<void()>& steps) {
    RunGuarded(nullptr, steps);
    return 0;
}

} // namespace nuklidor
