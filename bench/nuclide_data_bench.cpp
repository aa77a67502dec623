// The nuclide data window on the real main window: opening it the first
// time (its tables not yet touched), opening it again, and following a new
// choice, per choice as the number of choices grows; beside it the core's
// sheet alone, for every state of the table.
//
//   QT_QPA_PLATFORM=offscreen build/bench/nuclide_data_bench
#include "application_setup.h"
#include "handler_guard.h"
#include "main_window.h"
#include "nuclide_data.h"
#include "nuclide_data_window.h"
#include "nuclide_energies.h"
#include "nuclide_sheet.h"
#include "nuclide_table.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace nuklidor {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

template <typename Work> double TimeMs(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    QApplication::processEvents(); // the layout and paint the change asks for
    return Ms(Clock::now() - start);
}

void Choose(TFrmMain& window, std::size_t nuclide) {
    window.EditNameNuclideChosen(static_cast<int>(nuclide),
                                 QStringLiteral("nuclide %1").arg(nuclide));
}

void Run() {
    TFrmMain window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    const std::size_t uranium = *FindNuclideRow(92, 238);
    Choose(window, uranium);

    std::printf("%-44s %10s\n", "nuclide data window", "ms");
    std::printf("%-44s %10.2f\n", "open, first time (tables untouched)",
                TimeMs([&] { window.MnuNuclideDataClick(); }));
    window.DataWindow()->close();
    std::printf("%-44s %10.2f\n", "open again", TimeMs([&] { window.MnuNuclideDataClick(); }));

    // Choices spread over the chart; the cost per choice should not grow
    // with their number.
    const std::size_t count = Nuclides().size();
    for (const std::size_t choices : {10u, 100u, 1000u}) {
        std::vector<double> each;
        for (std::size_t i = 0; i < choices; ++i)
            each.push_back(TimeMs([&] { Choose(window, (i * 2654435761u + 17) % count); }));
        std::sort(each.begin(), each.end());
        std::printf("follow a choice, %4zu choices: median %6.2f, slowest %6.2f\n", choices,
                    each[each.size() / 2], each.back());
    }

    // The same choices with the window closed: what the main window itself
    // costs, so the window's own share shows.
    window.DataWindow()->close();
    std::vector<double> closed;
    for (std::size_t i = 0; i < 1000; ++i)
        closed.push_back(TimeMs([&] { Choose(window, (i * 2654435761u + 17) % count); }));
    std::sort(closed.begin(), closed.end());
    std::printf("the same 1000 choices, data window closed: median %6.2f\n",
                closed[closed.size() / 2]);

    const auto states = NuclideStates();
    const Clock::time_point start = Clock::now();
    std::size_t rows = 0;
    for (std::size_t s = 0; s < states.size(); ++s)
        for (const SheetSection& section : BuildNuclideSheet(s, s % 2 == 0).sections)
            rows += section.rows.size();
    const double total = Ms(Clock::now() - start);
    std::printf("core sheet alone, all %zu states (%zu figures): %.1f ms, %.3f ms a state\n",
                states.size(), rows, total, total / static_cast<double>(states.size()));
}

} // namespace
} // namespace nuklidor

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    nuklidor::GuardedApplication application(argc, argv);
    nuklidor::SetUpApplication();
    nuklidor::Run();
    return 0;
}
