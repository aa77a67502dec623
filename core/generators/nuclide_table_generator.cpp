// Build step: turns the evaluation's mass file into a constant C++ table.
//   nuclide_table_generator <mass.mas20> <output.cpp> <expected line count>
// Any line that cannot be read stops the build with its line number.
#include "generated_source.h"
#include "nuclide_elements.h"
#include "nuclide_line.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nuklidor;

// The column header ends the file's preamble.
constexpr std::string_view kLastHeaderMark = "(micro-u)";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string TableSource(const std::vector<NuclideEntry>& entries) {
    std::ostringstream out;
    out << "// Generated from the 2020 Atomic Mass Evaluation's mass.mas20 by\n"
           "// nuclide_table_generator; do not edit.\n"
           "#include \"nuclide_table.h\"\n\n"
           "namespace nuklidor {\n\nnamespace {\n\n"
           // The table fills whole 64 KiB blocks of its own, aligned, so the
           // kernel's fault-around, which maps up to 64 KiB of a read-only
           // mapping around each page first touched at start-up, never maps
           // a page of it before the first lookup.
           "constexpr std::size_t kBlock = 65536;\n"
           "struct alignas(kBlock) Table {\n"
           "    NuclideEntry rows["
        << entries.size()
        << "];\n"
           "    char padding[kBlock - sizeof(NuclideEntry["
        << entries.size()
        << "]) % kBlock];\n"
           "};\n\n"
           "constexpr Table kTable = {{\n";
    for (const NuclideEntry& e : entries)
        out << "    {" << int{e.z} << ", " << int{e.n} << ", " << e.a << ", "
            << (e.estimated ? "true" : "false") << ", " << Quoted(e.Mass()) << ", "
            << Quoted(e.Uncertainty()) << ", " << Quoted(e.BindingPerNucleon()) << ", "
            << Quoted(e.MassExcess()) << ", " << Quoted(e.MassExcessUncertainty()) << "},\n";
    out << "}, {}};\n\n} // namespace\n\n"
           "std::span<const NuclideEntry> Nuclides() {\n    return kTable.rows;\n}\n\n"
           "} // namespace nuklidor\n";
    return out.str();
}

int Generate(const char* inputPath, const char* outputPath, std::size_t expectedCount) {
    std::ifstream input(inputPath, std::ios::binary);
    if (!input) {
        std::cerr << inputPath << ": cannot be opened\n";
        return 1;
    }
    std::vector<NuclideEntry> entries;
    std::set<std::pair<int, int>> seen;
    bool inData = false;
    std::size_t blankLineAt = 0;
    std::string line;
    for (std::size_t number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!inData) {
            inData = line.find(kLastHeaderMark) != std::string::npos;
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) {
            blankLineAt = blankLineAt == 0 ? number : blankLineAt;
            continue;
        }
        const auto fail = [&](const std::string& why) {
            std::cerr << inputPath << ":" << number << ": " << why << "\n    " << line << "\n";
            return 1;
        };
        if (blankLineAt != 0)
            return fail("data after the blank line " + std::to_string(blankLineAt));
        NuclideEntry entry;
        try {
            entry = ParseNuclideLine(line);
        } catch (const NuclideLineError& error) {
            return fail(error.what());
        }
        if (NuclideLineSymbol(line) != kElements[entry.z].symbol)
            return fail("element " + std::string(NuclideLineSymbol(line)) +
                        " is not Z = " + std::to_string(entry.z));
        if (!seen.emplace(entry.z, entry.a).second)
            return fail("the nuclide is listed twice");
        entries.push_back(entry);
    }
    if (!inData) {
        std::cerr << inputPath << ": the column header ending in " << kLastHeaderMark
                  << " was not found\n";
        return 1;
    }
    if (entries.size() != expectedCount) {
        std::cerr << inputPath << ": " << entries.size() << " nuclides read, " << expectedCount
                  << " expected\n";
        return 1;
    }
    return WriteGeneratedSource(outputPath, TableSource(entries));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: nuclide_table_generator <mass.mas20> <output.cpp> <expected count>\n";
        return 2;
    }
    return Generate(argv[1], argv[2], std::stoul(argv[3]));
}
