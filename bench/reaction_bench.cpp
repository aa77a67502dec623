// The reaction window per keystroke: each process typed a character at a
// time, the core's sheet alone (read, balanced, worded) and the real window
// offscreen (the sheet and the labels laid out again), median and slowest
// over the keystrokes, after a first keystroke that builds the name index.
//
//   QT_QPA_PLATFORM=offscreen build/bench/reaction_bench
#include "application_setup.h"
#include "handler_guard.h"
#include "main_window.h"
#include "reaction_texts.h"
#include "reaction_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace nuklidor {
namespace {

using Clock = std::chrono::steady_clock;

double Us(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

constexpr const char* kProcesses[] = {
    "d + t → α + n",
    "U-235 + n → Ba-141 + Kr-92 + 3n",
    "Li-7(p,n)",
    "Fe-56(n,γ)",
    "U-238 α",
    "F-18 β⁺",
    "Tc-99m IT",
    "氘 + 氚 → 氦-4 + 中子",
    "Co-77 − Ni-75 − 2n; Co-77 = −21910(234)",
};

// Every prefix that ends on a whole character, as typing makes them.
std::vector<std::string> Keystrokes(const std::string& text) {
    std::vector<std::string> prefixes;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            prefixes.push_back(text.substr(0, i));
    return prefixes;
}

void Report(const char* what, std::vector<double> each) {
    std::sort(each.begin(), each.end());
    std::printf("%-34s %5zu keystrokes: median %7.1f µs, 90%% %7.1f µs, slowest %7.1f µs\n", what,
                each.size(), each[each.size() / 2], each[each.size() * 9 / 10], each.back());
}

void Run() {
    const Clock::time_point first = Clock::now();
    (void)BuildReactionSheet("U-238 α", false);
    std::printf("first process named (builds the name index): %.1f ms\n",
                Us(Clock::now() - first) / 1000);

    std::vector<double> balanced, unbalanced;
    for (int round = 0; round < 20; ++round)
        for (const char* process : kProcesses)
            for (const std::string& typed : Keystrokes(process)) {
                const Clock::time_point start = Clock::now();
                const ReactionSheet sheet = BuildReactionSheet(typed, round % 2 == 0);
                (sheet.balanced ? balanced : unbalanced).push_back(Us(Clock::now() - start));
            }
    Report("core sheet, balanced", balanced);
    Report("core sheet, not (yet) balanced", unbalanced);

    TFrmMain window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.MnuReactionClick();
    ReactionWindow* reaction = window.ReactionEnergyWindow();
    (void)QTest::qWaitForWindowExposed(reaction);
    std::vector<double> updated, shown;
    for (int round = 0; round < 5; ++round)
        for (const char* process : kProcesses)
            for (const std::string& typed : Keystrokes(process)) {
                const Clock::time_point start = Clock::now();
                reaction->EditProcess->setText(QString::fromStdString(typed));
                const Clock::time_point set = Clock::now();
                QApplication::processEvents(); // the layout and paint it asks for
                updated.push_back(Us(set - start));
                shown.push_back(Us(Clock::now() - start));
            }
    Report("window, labels updated", updated);
    Report("window, with layout and paint", shown);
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
