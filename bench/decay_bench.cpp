// Decay chains: the figures the owner set beside what is measured.
//   ²³⁸U's chain set up and evaluated at 100 times        floor 1 ms
//   one keystroke's work: sample and times read, chain,
//   figures with uncertainties at four times               floor 16 ms
//   every state of the table as a parent at 10 times       floor 2 s
//
//   build/bench/decay_bench
#include "decay_balance.h"
#include "decay_input.h"
#include "decay_solver.h"
#include "nuclide_data.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace nuklidor {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

template <typename Work> double BestOf(int runs, Work work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, Ms(Clock::now() - start));
    }
    return best;
}

volatile long double sink;

void Run() {
    const std::vector<long double> times = ReadTimes("1 ns .. 1e20 y / 99");
    const double uranium = BestOf(20, [&] {
        const auto sample = ReadSample("U-238 1 g");
        const DecayChain chain = ChainOfSample(sample);
        const auto initial = InitialAtoms(chain, sample);
        sink = AtomsAtTimes(chain, initial, times).back().back();
    });
    std::printf("U-238 chain, set up and 100 times:    %9.2f ms  (floor 1 ms)\n", uranium);

    const double keystroke = BestOf(20, [&] {
        const auto sample = ReadSample("U-238 1 g");
        const auto at = ReadTimes("0, 1 d, 5 y, 1e9 y");
        const DecayChain chain = ChainOfSample(sample);
        const auto initial = InitialAtoms(chain, sample);
        sink = EvaluateSampleAtTimes(chain, initial, at).back().watts;
    });
    std::printf("keystroke, U-238 with uncertainties:  %9.2f ms  (floor 16 ms)\n", keystroke);

    const std::vector<long double> ten = ReadTimes("1 ps .. 1e20 y / 9");
    const double every = BestOf(1, [&] {
        for (std::size_t s = 0; s < NuclideStates().size(); ++s) {
            const DecayChain chain = BuildDecayChain({s});
            std::vector<long double> initial(chain.members.size(), 0.0L);
            initial[chain.starts[0]] = 1;
            sink = AtomsAtTimes(chain, initial, ten).back().front();
        }
    });
    std::printf("every state as a parent at 10 times:  %9.2f ms  (floor 2000 ms)\n", every);
}

} // namespace
} // namespace nuklidor

int main() {
    nuklidor::Run();
}
