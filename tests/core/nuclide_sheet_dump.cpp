// Writes every figure of the nuclide data sheet of every state, one line a
// figure: state row, Z, A, isomer letter ("-" for a ground state), the
// figure's name, its text. The checker beside it reads the evaluation's
// files on its own and compares.
#include "nuclide_data.h"
#include "nuclide_sheet.h"
#include "nuclide_table.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace nuklidor;
    const bool chinese = argc > 1 && std::string(argv[1]) == "zh";
    const auto states = NuclideStates();
    for (std::size_t row = 0; row < states.size(); ++row) {
        const NuclideState& state = states[row];
        const NuclideEntry& nuclide = Nuclides()[state.ground];
        const std::string label = state.label ? std::string(1, state.label) : "-";
        for (const SheetSection& section : BuildNuclideSheet(row, chinese).sections)
            for (const SheetRow& figure : section.rows)
                std::printf("%zu\t%d\t%d\t%s\t%s\t%s\n", row, nuclide.z, nuclide.a, label.c_str(),
                            figure.name.c_str(), figure.value.c_str());
    }
    return 0;
}
