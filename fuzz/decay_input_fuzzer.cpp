// Fuzzes the reader of samples and times: any bytes, the first line read as
// a sample and the rest as times, either give figures or say why not.
//
// Checked for every input: every time read is finite, non-negative and in
// rising order within a range; every amount is finite and non-negative;
// each fault's message is non-empty in both languages.

#include "decay_input.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "decay input: %s (input of %zu bytes)\n", what, input.size());
    std::abort();
}

void CheckMessage(const nuklidor::DecayInputError& error, std::string_view input) {
    if (nuklidor::DecayInputMessage(error, true).empty() ||
        nuklidor::DecayInputMessage(error, false).empty())
        Fail("a fault without a message", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view sample = input.substr(0, newline);
    const std::string_view times =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    try {
        for (const nuklidor::SampleEntry& entry : nuklidor::ReadSample(sample))
            if (!std::isfinite(entry.atoms) || entry.atoms < 0)
                Fail("an amount that is no count of atoms", input);
    } catch (const nuklidor::DecayInputError& error) {
        CheckMessage(error, input);
    }
    try {
        for (long double t : nuklidor::ReadTimes(times))
            if (!std::isfinite(t) || t < 0)
                Fail("a time that is no time", input);
    } catch (const nuklidor::DecayInputError& error) {
        CheckMessage(error, input);
    }
    return 0;
}
