// Writes every chain of the table with its solution, for a checker of its
// own in high precision: per starting state a line "chain <state> <n>",
// the decay constants, the feeding rates, then per time the atoms from one
// atom of the start.
#include "decay_chain.h"
#include "decay_solver.h"
#include "nuclide_data.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    using namespace nuklidor;
    std::vector<long double> times;
    for (int i = 1; i < argc; ++i)
        times.push_back(std::strtold(argv[i], nullptr));
    const std::size_t states = NuclideStates().size();
    for (std::size_t s = 0; s < states; ++s) {
        const DecayChain chain = BuildDecayChain({s});
        const std::size_t n = chain.members.size();
        if (n < 2)
            continue;
        std::printf("chain %zu %zu %zu\n", s, n, chain.starts[0]);
        for (const ChainMember& m : chain.members)
            std::printf("%.21Lg ", m.decayConstant);
        std::printf("\n");
        for (std::size_t j = 0; j < n; ++j)
            for (const ChainLink& link : chain.members[j].links)
                std::printf("%zu %zu %.21Lg\n", j, link.to, link.branch.share);
        std::printf("end\n");
        std::vector<long double> initial(n, 0.0L);
        initial[chain.starts[0]] = 1;
        for (long double t : times) {
            const std::vector<long double> atoms = AtomsAt(chain, initial, t);
            std::printf("t %.21Lg", t);
            for (long double a : atoms)
                std::printf(" %.21Lg", a);
            std::printf("\n");
        }
    }
}
