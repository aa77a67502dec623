// How long the error box takes to fit a message to the screen, by the
// message's length: the time must stop growing once a text is longer than
// any screen shows.
//   QT_QPA_PLATFORM=offscreen build/bench/error_box_bench
#include "error_display.h"
#include "window_font.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void OneLongWord(benchmark::State& state) {
    const QString text = QString(state.range(0), u'7') + QStringLiteral("x");
    const QFont font = nuklidor::WindowFont();
    for (auto _ : state)
        benchmark::DoNotOptimize(nuklidor::ElidedForScreen(text, font, {1920, 1050}));
    state.SetLabel("one word");
}

void ShortWordsOnManyLines(benchmark::State& state) {
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("value 1.5E-27 here\n");
    const QFont font = nuklidor::WindowFont();
    for (auto _ : state)
        benchmark::DoNotOptimize(nuklidor::ElidedForScreen(text, font, {1920, 1050}));
    state.SetLabel("lines of short words");
}

} // namespace

BENCHMARK(OneLongWord)->RangeMultiplier(16)->Range(64, 1 << 24)->Unit(benchmark::kMillisecond);
BENCHMARK(ShortWordsOnManyLines)
    ->RangeMultiplier(16)
    ->Range(64, 1 << 24)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
