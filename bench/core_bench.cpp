// Core speed, each figure beside the standard conversion it stands in for.
#include "atom_calculator.h"
#include "in_memory_boxes.h"
#include "nuclide_lookup.h"
#include "nuclide_name_index.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "number_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace nuklidor;

// Values of the kinds the boxes show: small integers, masses, energies,
// fixed-notation fractions and large converter figures.
const std::vector<double>& SampleValues() {
    static const std::vector<double> values = {1,
                                               0,
                                               2.5,
                                               1.6726231e-27,
                                               1.6749286e-27,
                                               9.1093897e-31,
                                               1.50327867319983e-10,
                                               8.18711116800682e-14,
                                               -1.70313727455127e-14,
                                               6.24150947960772e18,
                                               0.333333333333333,
                                               299792458,
                                               0.0001234,
                                               123456.789,
                                               1e-5,
                                               4.49377589368409e17};
    return values;
}

std::vector<std::string> SampleTexts() {
    std::vector<std::string> texts;
    for (double value : SampleValues())
        texts.push_back(FormatReal(value));
    return texts;
}

void FormatRealPerValue(benchmark::State& state) {
    for (auto _ : state)
        for (double value : SampleValues())
            benchmark::DoNotOptimize(FormatReal(value));
    state.SetItemsProcessed(state.iterations() * std::ssize(SampleValues()));
}
BENCHMARK(FormatRealPerValue);

void ToCharsGeneral15PerValue(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : SampleValues()) {
            std::array<char, 32> buffer;
            const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                           std::chars_format::general, 15)
                                 .ptr;
            benchmark::DoNotOptimize(std::string(buffer.data(), end));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(SampleValues()));
}
BENCHMARK(ToCharsGeneral15PerValue);

void ParseRealPerText(benchmark::State& state) {
    const std::vector<std::string> texts = SampleTexts();
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(RoundToDouble(ParseReal(text)));
    state.SetItemsProcessed(state.iterations() * std::ssize(texts));
}
BENCHMARK(ParseRealPerText);

void StrtoldPerText(benchmark::State& state) {
    const std::vector<std::string> texts = SampleTexts();
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(static_cast<double>(std::strtold(text.c_str(), nullptr)));
    state.SetItemsProcessed(state.iterations() * std::ssize(texts));
}
BENCHMARK(StrtoldPerText);

void EinsteinTotalOnInMemoryBoxes(benchmark::State& state) {
    InMemoryBoxes boxes;
    AtomCalculator calculator(boxes);
    calculator.LoadSample();
    for (auto _ : state)
        calculator.CalcEinsteinTotal();
    benchmark::DoNotOptimize(calculator.Record().DeltaE);
}
BENCHMARK(EinsteinTotalOnInMemoryBoxes)->Unit(benchmark::kMicrosecond);

// The name box runs one lookup over all 3,558 nuclides per keystroke: the
// keystrokes of typing "iron-56", "fe-56" and "铁-56", and the widest
// single letter ("c" lists over 300 rows).
void NuclideLookupPerKeystroke(benchmark::State& state) {
    const std::vector<std::string> keystrokes = {
        "i",  "ir",  "iro",  "iron",  "iron-", "iron-5", "iron-56", "f",
        "fe", "fe-", "fe-5", "fe-56", "铁",    "铁-",    "铁-5",    "铁-56",
    };
    for (auto _ : state)
        for (const std::string& text : keystrokes)
            benchmark::DoNotOptimize(FindNuclides(text));
    state.SetItemsProcessed(state.iterations() * std::ssize(keystrokes));
}
BENCHMARK(NuclideLookupPerKeystroke)->Unit(benchmark::kMicrosecond);

void NuclideLookupOneLetter(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindNuclides("c"));
}
BENCHMARK(NuclideLookupOneLetter)->Unit(benchmark::kMicrosecond);

// Each text looked up once per iteration and timed alone; the counter is
// the median over the texts, in microseconds, so a few wide lists do not
// hide behind many narrow ones.
void TimeEachLookup(benchmark::State& state, const std::vector<std::string>& texts) {
    std::vector<double> micros(texts.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(FindNuclides(texts[i]));
            micros[i] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
        }
    }
    std::nth_element(micros.begin(), micros.begin() + std::ssize(micros) / 2, micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["widest_us"] = *std::max_element(micros.begin(), micros.end());
    state.SetItemsProcessed(state.iterations() * std::ssize(texts));
}

// The whole name of every nuclide in the table: "Fe-56", one row listed.
void NuclideLookupEveryFullName(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const NuclideEntry& entry : Nuclides())
        texts.push_back(NuclideEntryText(entry, false));
    TimeEachLookup(state, texts);
}
BENCHMARK(NuclideLookupEveryFullName)->Unit(benchmark::kMicrosecond);

// Every single letter, the widest lists (up to all isotopes of a few
// elements and the names that begin with the letter).
void NuclideLookupEverySingleLetter(benchmark::State& state) {
    std::vector<std::string> texts;
    for (char c = 'a'; c <= 'z'; ++c)
        texts.emplace_back(1, c);
    TimeEachLookup(state, texts);
}
BENCHMARK(NuclideLookupEverySingleLetter)->Unit(benchmark::kMicrosecond);

// Building the index of every name once, with the natural order of the
// isotopes: the worker's whole cost.
void NuclideNameIndexBuild(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(NuclideNameIndex().NameCount());
    state.counters["names"] = static_cast<double>(NuclideNameIndex::Get().NameCount());
}
BENCHMARK(NuclideNameIndexBuild)->Unit(benchmark::kMillisecond);

// The first keystroke of a fresh process, in milliseconds: with the index
// not yet built, or with its build started as the window is shown and a
// pause before the keystroke (a person needs far longer than the pause to
// reach the name box and type).
double FirstKeystrokeMs(bool prebuilt) {
    if (prebuilt) {
        NuclideNameIndex::StartBuilding();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(FindNuclides("f"));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Each run in a process of its own, so each is truly the first.
std::vector<double> FirstKeystrokes(bool prebuilt, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            break;
        const pid_t child = ::fork();
        if (child == 0) {
            const double ms = FirstKeystrokeMs(prebuilt);
            const ssize_t written = ::write(pipe[1], &ms, sizeof ms);
            ::_exit(written == sizeof ms ? 0 : 1);
        }
        double ms = -1;
        if (child > 0 && ::read(pipe[0], &ms, sizeof ms) == sizeof ms)
            times.push_back(ms);
        ::close(pipe[0]);
        ::close(pipe[1]);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
    }
    std::sort(times.begin(), times.end());
    return times;
}

void ReportFirstKeystrokes() {
    for (const bool prebuilt : {false, true}) {
        const std::vector<double> times = FirstKeystrokes(prebuilt, 9);
        if (times.empty())
            continue;
        std::printf("First keystroke (\"f\"), %s: median %.3f ms, range %.3f-%.3f ms over %zu "
                    "processes\n",
                    prebuilt ? "index built on a worker as the window shows"
                             : "index built at the keystroke",
                    times[times.size() / 2], times.front(), times.back(), times.size());
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Before any benchmark touches the index, in processes of their own.
    ReportFirstKeystrokes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
