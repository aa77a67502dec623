// The calculator's own start-up, ending as soon as the window is up.
#include "startup.h"
#include "startup_report.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    return nuklidor::RunNuklidor(argc, argv, [](QMainWindow&) {
        ReportShown("nuklidor");
        QApplication::quit();
    });
}
