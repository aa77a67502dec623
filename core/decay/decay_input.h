#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// What is wrong with a typed sample or list of times.
enum class DecayInputFault {
    Empty,        // nothing typed
    UnknownName,  // no one state of the table by that name
    NoAmount,     // a name without a number and unit
    NotANumber,   // "abc g", "1..2 y"
    Negative,     // "−1 g", "−5 y"
    OutOfRange,   // beyond what the figures hold
    UnknownUnit,  // "1 furlong"
    WrongUnit,    // an amount's unit for a time or the reverse
    NoActivity,   // Bq or Ci of a state that does not decay
    BadRange,     // "1 d .. 1 h / 10", a step count that is no whole number
    BadBranching, // over 100 %, or a mode the parent does not have
};

class DecayInputError : public std::runtime_error {
public:
    DecayInputError(DecayInputFault fault, std::string offending)
        : std::runtime_error(offending), fault_(fault), offending_(std::move(offending)) {}
    DecayInputFault Fault() const { return fault_; }
    const std::string& Offending() const { return offending_; }

private:
    DecayInputFault fault_;
    std::string offending_;
};

// What the user typed for one starting nuclide, in atoms.
struct SampleEntry {
    std::size_t state = 0;
    long double atoms = 0;
    std::string typed; // the entry as typed, for messages
};

// Entries separated by ';' or new lines, each a name in any form the name
// box takes, a number and a unit: "U-238 1 g; Ra-226 2 mCi". Units: atoms,
// mol, g (kg, mg, µg, ng), Bq (kBq … TBq), Ci (mCi, µCi). Raises
// DecayInputError naming the entry at fault.
std::vector<SampleEntry> ReadSample(std::string_view text);

// Times in seconds from "0", "20 h", "5 y", "1e9 y", lists of them
// separated by ',' or ';', and ranges "1 d .. 1e9 y / 20" (twenty steps,
// even in the logarithm, or in time where the range starts at 0). Units
// are NUBASE's, "ys" … "Yy", a year being 365.2422 days; "μs" and "µs" are
// read as "us". Raises DecayInputError.
std::vector<long double> ReadTimes(std::string_view text);

// A branching the user types: "Mo-99 β⁻ → Tc-99m 87.7 %" (also "->",
// NUBASE's letters "B-", and "%" left out). The share is checked against
// the parent's own modes when the chain is built.
struct TypedBranching {
    std::size_t parent = 0;
    std::string mode; // NUBASE's letters
    std::size_t daughter = 0;
    long double percent = 0;
    std::string typed;
};
std::vector<TypedBranching> ReadBranchings(std::string_view text);

// The fault in words, naming the offending text: "未知核素：「Xx-1」",
// "unknown nuclide: 'Xx-1'".
std::string DecayInputMessage(const DecayInputError& error, bool chinese);

// The mass of one atom of a state in grams, and the atoms of a mole (the
// reaction room keeps its own; neither room sees the other).
long double GramsPerAtom(std::size_t state);
inline constexpr long double kAtomsPerMole = 6.02214076e23L;
inline constexpr long double kBecquerelsPerCurie = 3.7e10L;

} // namespace nuklidor
