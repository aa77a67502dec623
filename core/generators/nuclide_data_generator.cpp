// Build step: turns the evaluation's reaction tables, the energies of its
// mass file and NUBASE2020 into constant C++ tables beside the nuclide table.
//   nuclide_data_generator <mass.mas20> <rct1.mas20> <rct2.mas20>
//                          <nubase_4.mas20> <output.cpp> <expected nuclides>
// Any line that cannot be read, or a row that is not the next nuclide of the
// mass file, stops the build with the file's name and line number.
#include "energy_lines.h"
#include "generated_source.h"
#include "nubase_line.h"
#include "nuclide_elements.h"
#include "nuclide_line.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nuklidor;

struct Nuclide {
    int z, a;
};

// Stops the build: the file, its line, why, and the line itself.
struct LineFault {
    std::string message;
};

// Calls `read` for each line with its number; a fault names the line.
void ReadLines(const char* path, const std::function<void(std::size_t, const std::string&)>& read) {
    std::ifstream input(path, std::ios::binary);
    if (!input)
        throw LineFault{std::string(path) + ": cannot be opened"};
    std::string line;
    for (std::size_t number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        try {
            read(number, line);
        } catch (const std::runtime_error& error) {
            throw LineFault{std::string(path) + ":" + std::to_string(number) + ": " + error.what() +
                            "\n    " + line};
        }
    }
}

bool Blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

void CheckNext(const std::vector<Nuclide>& nuclides, std::size_t row, int z, int a) {
    if (row >= nuclides.size())
        throw std::runtime_error("more nuclides than the mass file has");
    if (nuclides[row].z != z || nuclides[row].a != a)
        throw std::runtime_error(
            "Z = " + std::to_string(z) + ", A = " + std::to_string(a) +
            " is not the mass file's next nuclide, Z = " + std::to_string(nuclides[row].z) +
            ", A = " + std::to_string(nuclides[row].a));
}

void CheckCount(const char* path, std::size_t read, std::size_t expected) {
    if (read != expected)
        throw LineFault{std::string(path) + ": " + std::to_string(read) + " nuclides read, " +
                        std::to_string(expected) + " expected"};
}

// The mass file's nuclides and their energies, after its column header.
void ReadMassFile(const char* path, std::vector<Nuclide>& nuclides,
                  std::vector<NuclideEnergies>& rows) {
    bool inData = false;
    ReadLines(path, [&](std::size_t, const std::string& line) {
        if (!inData) {
            inData = line.find("(micro-u)") != std::string::npos;
            return;
        }
        if (Blank(line))
            return;
        const NuclideEntry entry = ParseNuclideLine(line);
        const MassLineEnergies energies = ParseMassLineEnergies(line);
        nuclides.push_back({entry.z, entry.a});
        NuclideEnergies row{};
        row.massExcess = energies.massExcess;
        row.betaMinus = energies.betaMinus;
        rows.push_back(row);
    });
}

// A reaction table: rows after the first column header, the header repeated
// at each page, up to the page feed before the run summary. `store` takes
// each row's six energies.
void ReadReactionFile(const char* path, const std::vector<Nuclide>& nuclides,
                      const std::function<void(std::size_t, const ReactionLine&)>& store) {
    bool inData = false, ended = false;
    std::size_t row = 0;
    ReadLines(path, [&](std::size_t, const std::string& line) {
        if (ended || (!inData && !(inData = IsReactionHeader(line))) || IsReactionHeader(line))
            return;
        if (line.size() <= 1 || Blank(line.substr(1))) {
            ended = row > 0;
            return;
        }
        const ReactionLine reaction = ParseReactionLine(line);
        CheckNext(nuclides, row, reaction.z, reaction.a);
        if (reaction.symbol != kElements[reaction.z].symbol)
            throw std::runtime_error("element " + std::string(reaction.symbol) +
                                     " is not Z = " + std::to_string(reaction.z));
        store(row++, reaction);
    });
    CheckCount(path, row, nuclides.size());
}

// NUBASE's ground states, one a nuclide in the mass file's order, and the
// isomers after each; analogue states and states shown not to exist are
// left out.
std::vector<NuclideState> ReadNubase(const char* path, const std::vector<Nuclide>& nuclides) {
    std::vector<NuclideState> states;
    std::size_t grounds = 0;
    ReadLines(path, [&](std::size_t, const std::string& line) {
        if (line.starts_with('#'))
            return;
        const NubaseLine read = ParseNubaseLine(line);
        if (read.level == 0) {
            CheckNext(nuclides, grounds, read.z, read.a);
            ++grounds;
        } else if (grounds == 0 || nuclides[grounds - 1].z != read.z ||
                   nuclides[grounds - 1].a != read.a) {
            throw std::runtime_error("a state without its ground state before it");
        }
        if (read.level > 6 || read.nonExistent)
            return;
        NuclideState state = read.state;
        state.ground = static_cast<std::uint16_t>(grounds - 1);
        states.push_back(state);
    });
    CheckCount(path, grounds, nuclides.size());
    return states;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Figure(const TabulatedFigure& f) {
    return "{" + Quoted(f.Value()) + ", " + Quoted(f.Uncertainty()) + ", " +
           (f.estimated ? "true" : "false") + "}";
}

std::string TableSource(const std::vector<NuclideEnergies>& energies,
                        const std::vector<NuclideState>& states) {
    std::ostringstream out;
    out << "// Generated from the 2020 Atomic Mass Evaluation's mass.mas20, rct1.mas20,\n"
           "// rct2.mas20 and NUBASE2020's nubase_4.mas20 by nuclide_data_generator;\n"
           "// do not edit.\n"
           "#include \"nuclide_data.h\"\n\n"
           "#include <cstddef>\n\n"
           "namespace nuklidor {\n\nnamespace {\n\n"
           // Whole aligned 64 KiB blocks of their own, like the nuclide table:
           // nothing of them is mapped before their first use.
           "constexpr std::size_t kBlock = 65536;\n"
           "template <typename Row, std::size_t Count>\n"
           "struct alignas(kBlock) Table {\n"
           "    Row rows[Count];\n"
           "    char padding[kBlock - sizeof(Row[Count]) % kBlock];\n"
           "};\n\n"
           "constexpr Table<NuclideEnergies, "
        << energies.size() << "> kEnergies = {{\n";
    for (const NuclideEnergies& e : energies)
        out << "    {" << Figure(e.massExcess) << ", " << Figure(e.betaMinus) << ", "
            << Figure(e.twoNeutron) << ", " << Figure(e.twoProton) << ", " << Figure(e.alpha)
            << ", " << Figure(e.doubleBeta) << ", " << Figure(e.betaNeutron) << ", "
            << Figure(e.neutron) << ", " << Figure(e.proton) << ", " << Figure(e.captureProton)
            << ", " << Figure(e.quadrupleBeta) << ", " << Figure(e.deuteronAlpha) << ", "
            << Figure(e.protonAlpha) << ", " << Figure(e.neutronAlpha) << "},\n";
    out << "}, {}};\n\nconstexpr Table<NuclideState, " << states.size() << "> kStates = {{\n";
    for (const NuclideState& s : states)
        out << "    {" << s.ground << ", " << int{s.level} << ", "
            << (s.label ? "'" + std::string(1, s.label) + "'" : std::string("'\\0'")) << ", "
            << Figure(s.excitation) << ", " << Quoted(s.HalfLife()) << ", "
            << Quoted(s.HalfLifeUnit()) << ", " << Quoted(s.HalfLifeUncertainty()) << ", "
            << Quoted(s.SpinParity()) << ", " << Quoted(s.Decays()) << ", " << Quoted(s.Origin())
            << ", " << (s.orderUncertain ? "true" : "false") << ", "
            << (s.orderReversed ? "true" : "false") << "},\n";
    out << "}, {}};\n\n} // namespace\n\n"
           "std::span<const NuclideEnergies> NuclideEnergyRows() {\n"
           "    return kEnergies.rows;\n}\n\n"
           "std::span<const NuclideState> NuclideStates() {\n    return kStates.rows;\n}\n\n"
           "} // namespace nuklidor\n";
    return out.str();
}

int Generate(char** paths, std::size_t expectedCount) {
    const char* const massPath = paths[0];
    const char* const rct1Path = paths[1];
    const char* const rct2Path = paths[2];
    const char* const nubasePath = paths[3];
    const char* const outputPath = paths[4];
    std::vector<Nuclide> nuclides;
    std::vector<NuclideEnergies> energies;
    std::vector<NuclideState> states;
    try {
        ReadMassFile(massPath, nuclides, energies);
        CheckCount(massPath, nuclides.size(), expectedCount);
        ReadReactionFile(rct1Path, nuclides, [&](std::size_t row, const ReactionLine& line) {
            NuclideEnergies& e = energies[row];
            e.twoNeutron = line.energies[0];
            e.twoProton = line.energies[1];
            e.alpha = line.energies[2];
            e.doubleBeta = line.energies[3];
            e.captureProton = line.energies[4];
            e.betaNeutron = line.energies[5];
        });
        ReadReactionFile(rct2Path, nuclides, [&](std::size_t row, const ReactionLine& line) {
            energies[row].neutron = line.energies[0];
            energies[row].proton = line.energies[1];
            energies[row].quadrupleBeta = line.energies[2];
            energies[row].deuteronAlpha = line.energies[3];
            energies[row].protonAlpha = line.energies[4];
            energies[row].neutronAlpha = line.energies[5];
        });
        states = ReadNubase(nubasePath, nuclides);
    } catch (const LineFault& fault) {
        std::cerr << fault.message << "\n";
        return 1;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return WriteGeneratedSource(outputPath, TableSource(energies, states));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: nuclide_data_generator <mass.mas20> <rct1.mas20> <rct2.mas20> "
                     "<nubase_4.mas20> <output.cpp> <expected nuclides>\n";
        return 2;
    }
    return Generate(argv + 1, std::stoul(argv[6]));
}
