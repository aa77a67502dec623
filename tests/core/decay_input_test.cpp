/*
 * Checks the typed-input readers. ReadTimes turns a list or range of times into seconds, and
 * ReadSample turns nuclide-and-amount entries into atom counts. Bad text throws DecayInputError
 * carrying a fault. ExpectFaults runs any reader over failing cases, requiring that fault and
 * messages that quote the offending text.
 */
#include "decay_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nuklidor {
namespace {

// 365.2422 × 86400 s, the same year used by the chain tests.
constexpr long double kYear = 31556926.08L;

struct FaultCase {
    const char* typed;
    DecayInputFault fault;
};

// Each text is refused with its fault, and the message names it in both
// languages.
template <typename Read> void ExpectFaults(Read read, std::initializer_list<FaultCase> cases) {
    for (const FaultCase& c : cases) {
        try {
            read(c.typed);
            // This is reached only if read returned, which is itself the failure.
            ADD_FAILURE() << "read: " << c.typed;
        } catch (const DecayInputError& error) {
            EXPECT_EQ(error.Fault(), c.fault) << c.typed;
            // The English message must contain the offending text; the Chinese one must open a 「
            // quote.
            EXPECT_NE(DecayInputMessage(error, false).find(error.Offending()), std::string::npos);
            EXPECT_NE(DecayInputMessage(error, true).find("「"), std::string::npos);
        }
    }
}

TEST(DecayInput, TimesInNubaseUnitsListsAndRanges) {
    struct Case {
        const char* typed;
        std::vector<long double> seconds;
    };
    // A range a .. b / n gives n+1 points. 1 s .. 100 s / 2 expects ratios (1, 10, 100), while 0 s
    // .. 1 h / 4 expects equal steps of 900 s. "1 Yy" is 1e24 years.
    const Case cases[] = {
        {"0", {0}},
        {"20 h", {72000}},
        {"5 y", {5 * kYear}},
        {"1e9 y", {1e9L * kYear}},
        {"1 d, 5 y; 1e9y", {86400, 5 * kYear, 1e9L * kYear}},
        {"3 µs, 2 us, 7 ns", {3e-6L, 2e-6L, 7e-9L}},
        {"1 s .. 100 s / 2", {1, 10, 100}},
        {"0 s .. 1 h / 4", {0, 900, 1800, 2700, 3600}},
        {"1 Yy", {1e24L * kYear}},
    };
    for (const Case& c : cases) {
        const std::vector<long double> got = ReadTimes(c.typed);
        ASSERT_EQ(got.size(), c.seconds.size()) << c.typed;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_LE(std::fabs(got[i] - c.seconds[i]), 1e-15L * c.seconds[i]) << c.typed;
    }
}

TEST(DecayInput, BadTimesNameTheirFault) {
    // A range needs a start no later than its end and a whole, bounded step count after '/'. A
    // number with no unit, or with a unit of another kind, is refused.
    ExpectFaults([](const char* t) { ReadTimes(t); },
                 {
                     {"", DecayInputFault::Empty},
                     {" , ;", DecayInputFault::Empty},
                     {"-5 y", DecayInputFault::Negative},
                     {"\xE2\x88\x92"
                      "5 y",
                      DecayInputFault::Negative},
                     {"abc y", DecayInputFault::NotANumber},
                     {"nan y", DecayInputFault::NotANumber},
                     {"5", DecayInputFault::UnknownUnit},
                     {"5 fortnights", DecayInputFault::UnknownUnit},
                     {"5 g", DecayInputFault::WrongUnit},
                     {"1e30 Yy", DecayInputFault::OutOfRange},
                     {"1e99999 s", DecayInputFault::OutOfRange},
                     {"1 d .. 1 h / 10", DecayInputFault::BadRange},
                     {"1 s .. 1 h / 2.5", DecayInputFault::BadRange},
                     {"1 s .. 1 h / 100000", DecayInputFault::BadRange},
                     {"1 s .. 1 h", DecayInputFault::BadRange},
                 });
}

// 1 g of ⁶⁰Co is 1 / (59.933815536 u × 1.66053906660×10⁻²⁴ g) atoms; with
// T½ = 5.2714 y that is 4.18681500517×10¹³ Bq (computed apart, mpmath).
TEST(DecayInput, AmountsInEveryUnit) {
    // 1 g divided by one atom's mass, the mass in u times grams per u.
    const long double cobaltAtoms = 1 / (59.933815536L * 1.66053906660e-24L);
    struct Case {
        const char* typed;
        long double atoms;
    };
    // Activities convert through N = A·T½/ln 2. 1131.5716… Ci is 41868150051729.502 Bq divided by
    // 3.7e10 Bq per curie.
    const Case cases[] = {
        {"Co-60 1 g", cobaltAtoms},
        {"Co-60 1000 mg", cobaltAtoms},
        {"60Co 1e-3 kg", cobaltAtoms},
        {"钴-60 1e6 µg", cobaltAtoms},
        {"Co-60 1e9ng", cobaltAtoms},
        {"Co-60 41868150051729.502 Bq", cobaltAtoms},
        {"Co-60 41.868150051729502 TBq", cobaltAtoms},
        {"Co-60 1131.5716230197163 Ci", cobaltAtoms},
        {"Co-60 2 mol", 2 * kAtomsPerMole},
        {"Co-60 12345 atoms", 12345},
    };
    for (const Case& c : cases) {
        const auto sample = ReadSample(c.typed);
        ASSERT_EQ(sample.size(), 1u) << c.typed;
        EXPECT_LE(std::fabs(sample[0].atoms / c.atoms - 1), 1e-15L) << c.typed;
    }
    // Both ';' and a newline separate samples.
    const auto two = ReadSample("U-238 1 g; Tc-99m 1 MBq\nRa-226 1 mCi");
    EXPECT_EQ(two.size(), 3u);
}

TEST(DecayInput, BadSamplesNameTheirFault) {
    // Fe-56 has no decay, so an activity cannot become atoms. A format-like name is refused as an
    // unknown name.
    ExpectFaults([](const char* t) { ReadSample(t); },
                 {
                     {"", DecayInputFault::Empty},
                     {"Xx-999 1 g", DecayInputFault::UnknownName},
                     {"U-238", DecayInputFault::NoAmount},
                     {"U-238 g", DecayInputFault::NoAmount},
                     {"U-238 -1 g", DecayInputFault::Negative},
                     {"U-238 one g", DecayInputFault::NotANumber},
                     {"U-238 1 furlong", DecayInputFault::UnknownUnit},
                     {"U-238 1 y", DecayInputFault::WrongUnit},
                     {"Fe-56 1 Bq", DecayInputFault::NoActivity},
                     {"U-238 1e70 mol", DecayInputFault::OutOfRange},
                     {"U-238 1 g; %s%n 1 g", DecayInputFault::UnknownName},
                 });
}

} // namespace
} // namespace nuklidor
