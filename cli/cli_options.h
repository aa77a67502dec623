#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nuklidor {

enum class OutputFormat { Text, Csv, Json };

enum class CliCommand {
    Answer, // the sheet of each name, the ledger of each process
    Report, // the main window's report of each name
    Table,  // every state, one row each
    Decay,  // a sample's decay chain at some times
    Help,
    Version,
};

struct CliOptions {
    CliCommand command = CliCommand::Answer;
    OutputFormat format = OutputFormat::Text;
    // Unset: the locale decides.
    std::optional<bool> chinese;
    // Names or processes; none: read from standard input.
    std::vector<std::string> items;
    // --decay, --at, --branch: the sample, its times, typed branchings.
    std::string decaySample, decayTimes = "0, 1 d, 1 y, 1000 y", decayBranchings;
};

// What is wrong with the command line, said in the interface language.
struct UsageProblem {
    std::string message;
};

struct ParsedOptions {
    CliOptions options;
    std::optional<UsageProblem> problem;
};

// Reads the arguments after the program's name. Options and items may come
// in any order; "--" ends the options. `chinese` is the locale's choice,
// for the wording of a problem found before any --lang.
ParsedOptions ParseCliOptions(const std::vector<std::string>& arguments, bool chinese);

} // namespace nuklidor
