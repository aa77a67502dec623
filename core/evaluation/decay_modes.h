#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// One entry of NUBASE's decay field: "B-=82.7 3", "A~100", "SF<4.7e-9",
// "p ?", "IS=99.2742 10" (the isotopic abundance, not a decay).
struct DecayMode {
    std::string mode;         // as the file writes it: "B-", "A", "2B-", "IS"
    char relation = '=';      // '=', '~', '<', '>', or '?' when not measured
    std::string intensity;    // % as written, without the '#'; empty with '?'
    std::string uncertainty;  // in the intensity's last digit: "3", "+18-8"
    bool estimated = false;   // '#': from systematics
    std::string feeding = {}; // the note in brackets after it: "gs=0,m=100"
};

// The entries of a decay field, in order; raises DecayFieldError on
// anything else, so a damaged line never loses a decay silently. A note in
// brackets after an entry ("[gs=0,m=100]", the states the decay feeds) is
// kept with it.
std::vector<DecayMode> ParseDecayModes(std::string_view field);

class DecayFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The mode in the usual symbols: "β⁻", "α", "2β⁻", "β⁻n", "EC", "e⁺".
std::string DecayModeSymbol(std::string_view mode);

} // namespace nuklidor
