#pragma once

#include "cli_options.h"

#include <string>

namespace nuklidor {

// A sample, its times and the user's branchings as typed after --decay,
// --at and --branch.
struct DecayRequest {
    std::string sample;
    std::string times;
    std::string branchings;
};

// The sample's figures at each time, with its chain's equilibria, rules and
// notes. Raises DecayInputError for anything typed wrong, before a figure
// is formed.
std::string DecayAnswer(const DecayRequest& request, OutputFormat format, bool chinese);

} // namespace nuklidor
