// The chart of nuclides on the real window, with Qt's software rendering:
// how long the first opening takes, and a full repaint, a pan step and a
// zoom step at zooms that draw fewer and fewer cells larger and larger.
//
//   QT_QPA_PLATFORM=offscreen build/bench/chart_bench
#include "application_setup.h"
#include "binding_curve_view.h"
#include "handler_guard.h"
#include "main_window.h"
#include "nuclide_chart_view.h"
#include "nuclide_chart_window.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace nuklidor {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The median of `runs` timings of `step`, in milliseconds.
double MedianMs(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        step();
        times.push_back(Ms(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    // With 40 runs the index is 20, the upper of the two middle values, so a few slow or fast runs
    // at either end do not move it.
    return times[times.size() / 2];
}

void Expose(QWidget* window) {
    // The run stops with exit code 1 rather than timing a window that never appeared.
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "a window was not shown\n");
        std::exit(1);
    }
}

int CellsDrawn(const NuclideChartView& view) {
    const ChartCell first = view.Geometry().FirstVisible();
    const ChartCell last = view.Geometry().LastVisible();
    // Counts the visible positions, both corner cells included, that hold a nuclide; the table
    // divides the repaint time by this count.
    int cells = 0;
    for (int z = first.z; z <= last.z; ++z)
        for (int n = first.n; n <= last.n; ++n)
            cells += view.Grid().NuclideAt({z, n}).has_value();
    return cells;
}

void OpenTimes() {
    std::printf("Opening the chart (menu entry to the window shown and painted), ms\n");
    // Each round builds a new main window; only the first is the first opening in the process, so
    // it is labelled apart.
    for (int i = 0; i < 5; ++i) {
        TFrmMain window;
        window.show();
        Expose(&window);
        // The clock starts once the main window is shown, so only the menu entry, the chart
        // window's exposure and one synchronous repaint are timed.
        const Clock::time_point start = Clock::now();
        window.MnuNuclideChart->trigger();
        Expose(window.ChartWindow());
        window.ChartWindow()->Chart()->repaint();
        std::printf("  %s %.1f\n", i == 0 ? "first in the process" : "again, new main window",
                    Ms(Clock::now() - start));
    }
}

void PaintTimes() {
    TFrmMain window;
    window.show();
    window.MnuNuclideChart->trigger();
    NuclideChartWindow* chart = window.ChartWindow();
    chart->resize(1600, 1000);
    Expose(chart);
    NuclideChartView* view = chart->Chart();
    std::printf("\nChart view %dx%d: median ms of a full repaint, a pan step (8 px) and a "
                "zoom step (x1.1 and back)\n",
                view->width(), view->height());
    std::printf("  %-8s %6s %9s %8s %8s %8s %12s\n", "zoom", "cell", "cells", "repaint", "pan",
                "zoom", "us per cell");
    for (const double zoom : {1.0, 2.0, 4.5, 8.0, 16.0}) {
        // Each zoom starts from the fitted chart, so the factor is relative to the fit; the
        // untimed repaint comes before the timings.
        view->FitChart();
        view->ZoomAtCentre(zoom);
        view->repaint();
        const int cells = CellsDrawn(*view);
        const double repaint = MedianMs(40, [&] { view->repaint(); });
        int direction = 1;
        const double pan = MedianMs(40, [&] {
            // The sign flips before each run, so the first drag goes 8 px left and down, the next
            // 8 px right and down.
            direction = -direction;
            QTest::mouseMove(view, view->rect().center());
            QTest::mousePress(view, Qt::LeftButton, {}, view->rect().center());
            QTest::mouseMove(view, view->rect().center() + QPoint(8 * direction, 8));
            QTest::mouseRelease(view, Qt::LeftButton, {},
                                view->rect().center() + QPoint(8 * direction, 8));
            view->repaint();
        });
        int step = 0;
        const double zoomStep = MedianMs(40, [&] {
            // Odd steps zoom in by 1.1 and even ones back by 1/1.1, so after 40 runs the zoom is
            // back about where it began.
            view->ZoomAtCentre(++step % 2 ? 1.1 : 1 / 1.1);
            view->repaint();
        });
        // The last column is the repaint median over the cell count, with at least one cell: 2 ms
        // over 1000 cells prints 2.00.
        std::printf("  x%-7.1f %6.1f %9d %8.2f %8.2f %8.2f %12.2f\n", zoom,
                    view->Geometry().CellSize(), cells, repaint, pan, zoomStep,
                    repaint * 1000 / std::max(cells, 1));
    }
    // Zooming in as a wheel does, every step a new cell size.
    view->FitChart();
    int steps = 0;
    const Clock::time_point start = Clock::now();
    // Steps by x1.1 until the cell size reaches the maximum; the figure printed is the whole
    // loop's time divided by the step count.
    while (view->Geometry().CellSize() < ChartGeometry::kMaxCellSize) {
        view->ZoomAtCentre(1.1);
        view->repaint();
        ++steps;
    }
    std::printf("  zooming in from fit to the largest cells by x1.1: %d steps, %.2f ms each\n",
                steps, Ms(Clock::now() - start) / steps);

    // Switches to the tab at index 1 and lets events run for 10 ms, so the curve has its size
    // before an image of that size is made.
    chart->Tabs()->setCurrentIndex(1);
    QTest::qWait(10);
    BindingCurveView* curve = chart->Curve();
    QImage image(curve->size(), QImage::Format_RGB32);
    // Drawing into an off-screen image of the curve's size times the drawing alone, apart from a
    // widget repaint.
    const double drawn = MedianMs(10, [&] {
        QPainter painter(&image);
        curve->Draw(painter);
    });
    std::printf("\nBinding-energy curve %dx%d, all points: drawn whole %.2f ms (first paint, "
                "export), repaint %.2f ms\n",
                curve->width(), curve->height(), drawn, MedianMs(40, [&] { curve->repaint(); }));
}

} // namespace
} // namespace nuklidor

int main(int argc, char** argv) {
    nuklidor::GuardedApplication app(argc, argv);
    nuklidor::SetUpApplication();
    nuklidor::OpenTimes();
    nuklidor::PaintTimes();
    return 0;
}
