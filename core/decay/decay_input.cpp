/*
 * Reads what the user types: a sample of nuclides with amounts, a list of times, and branchings
 * that replace NUBASE's. Entries are split on ';' or newlines, and times also on ','. Names are
 * resolved by LookUpNuclide, numbers by ReadNumber and units by the tables below. Every fault
 * throws DecayInputError with its kind and the offending text, and DecayInputMessage turns that
 * into Chinese or English. Amounts become atoms through the state's atomic mass or decay constant,
 * and times become seconds.
 */
#include "decay_input.h"

#include "decay_chain.h"
#include "decimal_text.h"
#include "nuclide_isomers.h"
#include "nuclide_lifetimes.h"
#include "nuclide_lookup.h"
#include "state_figures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace nuklidor {

namespace {

// Beyond these the figures lose meaning long before long double does.
constexpr long double kMostAtoms = 1e60L;
// Set a little above 1e24 years of 31556926.08 s each.
constexpr long double kLongestSeconds = 1.000001e24L * 31556926.08L;
constexpr std::size_t kMostSteps = 1000;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Every separator ends a part, so "a;;b" gives "a", "" and "b", and a trailing separator leaves an
// empty last part. Callers skip the empty parts.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(Trimmed(text.substr(begin, i - begin)));
            begin = i + 1;
        }
    return parts;
}

// A plain decimal number with an optional exponent; the typed minus sign
// U+2212 counts as '-'.
long double ReadNumber(std::string_view text, std::string_view entry) {
    std::string plain(text);
    // U+2212 takes three bytes in UTF-8, and each occurrence is replaced by one '-'.
    for (std::size_t at; (at = plain.find("\xE2\x88\x92")) != std::string::npos;)
        plain.replace(at, 3, "-");
    long double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // The whole text must be consumed, so "1,5" fails. from_chars accepts "nan" and "inf", which
    // the NaN and finiteness tests turn away.
    if (plain.empty() || stop != end || error == std::errc::invalid_argument || std::isnan(value))
        throw DecayInputError(DecayInputFault::NotANumber, std::string(entry));
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
        throw DecayInputError(DecayInputFault::OutOfRange, std::string(entry));
    // Any leading minus is refused. A negative value is reported as Negative, and "-0" as not a
    // number, since its value is not below 0.
    if (value < 0 || plain.front() == '-')
        throw DecayInputError(value < 0 ? DecayInputFault::Negative : DecayInputFault::NotANumber,
                              std::string(entry));
    return value;
}

// A number and the unit after it: "1 g", "1e9y", "20 h".
std::pair<std::string_view, std::string_view> NumberAndUnit(std::string_view text) {
    std::size_t unitStart = text.size();
    // The unit is what follows the last digit, '.' or space. "1e9y" gives "1e9" and "y", "20 h"
    // gives "20" and "h", and "5" gives no unit.
    while (unitStart > 0) {
        const char c = text[unitStart - 1];
        if ((c >= '0' && c <= '9') || c == '.' || c == ' ')
            break;
        --unitStart;
    }
    // "1e9": the 'e' belongs to the number when a digit follows it.
    std::string_view unit = Trimmed(text.substr(unitStart));
    std::string_view number = Trimmed(text.substr(0, unitStart));
    return {number, unit};
}

struct AmountUnit {
    std::string_view name;
    enum Kind { Atoms, Moles, Grams, Becquerels } kind;
    // Converts to grams for masses and becquerels for activities. Both micro signs and 'u' are
    // listed, so each spelling is accepted.
    long double factor;
};
constexpr std::array<AmountUnit, 20> kAmountUnits{{
    {"atoms", AmountUnit::Atoms, 1},
    {"atom", AmountUnit::Atoms, 1},
    {"个原子", AmountUnit::Atoms, 1},
    {"mol", AmountUnit::Moles, 1},
    {"kg", AmountUnit::Grams, 1e3L},
    {"g", AmountUnit::Grams, 1},
    {"mg", AmountUnit::Grams, 1e-3L},
    {"µg", AmountUnit::Grams, 1e-6L},
    {"μg", AmountUnit::Grams, 1e-6L},
    {"ug", AmountUnit::Grams, 1e-6L},
    {"ng", AmountUnit::Grams, 1e-9L},
    {"Bq", AmountUnit::Becquerels, 1},
    {"kBq", AmountUnit::Becquerels, 1e3L},
    {"MBq", AmountUnit::Becquerels, 1e6L},
    {"GBq", AmountUnit::Becquerels, 1e9L},
    {"TBq", AmountUnit::Becquerels, 1e12L},
    {"Ci", AmountUnit::Becquerels, kBecquerelsPerCurie},
    {"mCi", AmountUnit::Becquerels, kBecquerelsPerCurie * 1e-3L},
    {"µCi", AmountUnit::Becquerels, kBecquerelsPerCurie * 1e-6L},
    {"uCi", AmountUnit::Becquerels, kBecquerelsPerCurie * 1e-6L},
}};

SampleEntry ReadEntry(std::string_view entry) {
    // The name is all before the last number: "铁-56 Fe-56 2 g".
    std::size_t cut = entry.rfind(' ');
    std::string_view amount;
    // Step back over the unit when it stands apart from the number.
    if (cut != std::string_view::npos) {
        const std::string_view last = entry.substr(cut + 1);
        const bool unitAlone =
            !last.empty() && !(last.front() >= '0' && last.front() <= '9') && last.front() != '.';
        // A last word not starting with a digit or '.' is a unit standing apart, so the cut moves
        // back one word. "Fe-56 2 g" is cut before "2", while "Fe-56 2g" is cut before "2g". With
        // no earlier space, the entry has no amount.
        if (unitAlone) {
            const std::size_t before = entry.substr(0, cut).rfind(' ');
            cut = before;
        }
    }
    if (cut == std::string_view::npos)
        throw DecayInputError(DecayInputFault::NoAmount, std::string(entry));
    const std::string_view name = Trimmed(entry.substr(0, cut));
    amount = Trimmed(entry.substr(cut + 1));
    const NuclideLookup found = LookUpNuclide(name);
    if (name.empty() || !found.namedState)
        throw DecayInputError(DecayInputFault::UnknownName,
                              std::string(name.empty() ? entry : name));
    const auto split = NumberAndUnit(amount);
    const std::string_view numberText = split.first, unitText = split.second;
    const auto unit = std::find_if(kAmountUnits.begin(), kAmountUnits.end(),
                                   [&](const AmountUnit& u) { return u.name == unitText; });
    // "Fe-56 2" has no unit and is refused as missing its amount. A time unit is reported as the
    // wrong kind of unit.
    if (unitText.empty())
        throw DecayInputError(DecayInputFault::NoAmount, std::string(entry));
    if (unit == kAmountUnits.end())
        throw DecayInputError(IsTimeUnit(unitText) ? DecayInputFault::WrongUnit
                                                   : DecayInputFault::UnknownUnit,
                              std::string(entry));
    const long double number = ReadNumber(numberText, entry);
    const std::size_t state = *found.namedState;
    long double atoms = 0;
    switch (unit->kind) {
    case AmountUnit::Atoms:
        atoms = number;
        break;
    case AmountUnit::Moles:
        atoms = number * kAtomsPerMole;
        break;
    case AmountUnit::Grams:
        // 2 g of a state of 56 u is 2 / (56 × 1.6605e-24) ≈ 2.15e22 atoms.
        atoms = number * unit->factor / GramsPerAtom(state);
        break;
    case AmountUnit::Becquerels: {
        const std::vector<DecayBranch> branches = BranchesOfState(state);
        const HalfLifeRule rule = HalfLifeRuleOf(state);
        // Activity is λN, so N = A/λ. 1 kBq at λ 1e-3/s is 1e6 atoms. A state with no decay is
        // refused before the division.
        if (branches.empty() || rule == HalfLifeRule::Stable || rule == HalfLifeRule::Unknown)
            throw DecayInputError(DecayInputFault::NoActivity, std::string(entry));
        atoms = number * unit->factor / DecayConstantOf(state);
        break;
    }
    }
    // The negated test also refuses a NaN or infinite count.
    if (!(atoms <= kMostAtoms))
        throw DecayInputError(DecayInputFault::OutOfRange, std::string(entry));
    return {state, atoms, std::string(entry)};
}

long double ReadTime(std::string_view text) {
    const auto [numberText, unitText] = NumberAndUnit(text);
    // A bare number is accepted only as 0; any other figure needs a unit.
    if (unitText.empty()) {
        const long double value = ReadNumber(numberText, text);
        if (value != 0)
            throw DecayInputError(DecayInputFault::UnknownUnit, std::string(text));
        return 0;
    }
    std::string unit(unitText);
    if (unit == "µs" || unit == "μs")
        unit = "us";
    if (!IsTimeUnit(unit)) {
        // An amount unit given as a time is reported apart from an unknown unit.
        const bool amount = std::any_of(kAmountUnits.begin(), kAmountUnits.end(),
                                        [&](const AmountUnit& u) { return u.name == unit; });
        throw DecayInputError(amount ? DecayInputFault::WrongUnit : DecayInputFault::UnknownUnit,
                              std::string(text));
    }
    const long double seconds = ReadNumber(numberText, text) * TimeUnitSeconds(unit);
    if (!(seconds <= kLongestSeconds))
        throw DecayInputError(DecayInputFault::OutOfRange, std::string(text));
    return seconds;
}

void ReadRange(std::string_view item, std::vector<long double>& times) {
    const std::size_t dots = item.find("..");
    // The slash is sought after the dots, and a range without one is refused. Each bound is read
    // by ReadTime with its own unit.
    const std::size_t slash = item.find('/', dots);
    if (slash == std::string_view::npos)
        throw DecayInputError(DecayInputFault::BadRange, std::string(item));
    const long double from = ReadTime(Trimmed(item.substr(0, dots)));
    const long double to = ReadTime(Trimmed(item.substr(dots + 2, slash - dots - 2)));
    const long double steps = ReadNumber(Trimmed(item.substr(slash + 1)), item);
    if (!(to > from) || steps < 1 || steps > kMostSteps || steps != std::floor(steps))
        throw DecayInputError(DecayInputFault::BadRange, std::string(item));
    const auto count = static_cast<std::size_t>(steps);
    for (std::size_t i = 0; i <= count; ++i) {
        const long double part = static_cast<long double>(i) / static_cast<long double>(count);
        // count steps give count + 1 times, spaced evenly on a log scale when from > 0: 1 s .. 100
        // s / 2 gives 1, 10 and 100 s. From 0 the spacing is linear: 0 .. 10 s / 2 gives 0, 5 and
        // 10 s. The last time is set to `to` exactly.
        times.push_back(i == count ? to
                        : from > 0 ? from * std::pow(to / from, part)
                                   : from + (to - from) * part);
    }
}

// The decay modes as people type them, to NUBASE's letters.
struct ModeName {
    std::string_view typed, nubase;
};
constexpr std::array<ModeName, 12> kModeNames{{
    {"β⁻", "B-"},
    {"β-", "B-"},
    {"b-", "B-"},
    {"β⁺", "B+"},
    {"β+", "B+"},
    {"b+", "B+"},
    {"ε", "EC"},
    {"α", "A"},
    {"a", "A"},
    {"it", "IT"},
    {"ec", "EC"},
    {"sf", "SF"},
}};

TypedBranching ReadBranching(std::string_view entry) {
    const auto fault = [&] {
        return DecayInputError(DecayInputFault::BadBranching, std::string(entry));
    };
    // The arrow is "→" in three UTF-8 bytes, or "->" when that is absent.
    std::size_t arrow = entry.find("\xE2\x86\x92");
    std::size_t arrowLength = 3;
    if (arrow == std::string_view::npos) {
        arrow = entry.find("->");
        arrowLength = 2;
    }
    if (arrow == std::string_view::npos)
        throw fault();
    const std::string_view left = Trimmed(entry.substr(0, arrow));
    std::string_view right = Trimmed(entry.substr(arrow + arrowLength));
    if (right.ends_with('%'))
        right = Trimmed(right.substr(0, right.size() - 1));
    // The mode is the last word on the left and the percent the last word on the right. "Mo-99 β⁻
    // → Tc-99m 87.7 %" gives "Mo-99", "β⁻", "Tc-99m" and 87.7.
    const std::size_t modeAt = left.rfind(' ');
    const std::size_t percentAt = right.rfind(' ');
    if (modeAt == std::string_view::npos || percentAt == std::string_view::npos)
        throw fault();
    const auto parent = LookUpNuclide(Trimmed(left.substr(0, modeAt))).namedState;
    const auto daughter = LookUpNuclide(Trimmed(right.substr(0, percentAt))).namedState;
    if (!parent || !daughter)
        throw DecayInputError(DecayInputFault::UnknownName, std::string(entry));
    std::string mode(left.substr(modeAt + 1));
    for (const ModeName& name : kModeNames) {
        std::string lower = mode;
        // Only ASCII letters are lowered, so "B-" matches "b-" while "β⁻" must match as typed. A
        // mode matching no row passes through unchanged.
        for (char& c : lower)
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower == name.typed || mode == name.typed)
            mode = name.nubase;
    }
    const long double percent = ReadNumber(Trimmed(right.substr(percentAt + 1)), entry);
    // A negative percent has already failed in ReadNumber; here a percent above 100 is refused.
    if (percent > 100)
        throw fault();
    return {*parent, mode, *daughter, percent, std::string(entry)};
}

} // namespace

std::vector<TypedBranching> ReadBranchings(std::string_view text) {
    std::vector<TypedBranching> branchings;
    // Unlike a sample or a time list, empty text gives no branchings rather than an error.
    for (std::string_view entry : Split(text, ";\n"))
        if (!entry.empty())
            branchings.push_back(ReadBranching(entry));
    return branchings;
}

long double GramsPerAtom(std::size_t state) {
    // The atomic mass in u times the atomic mass constant in grams.
    return DecimalValue(StateAtomicMass(state).value) * 1.66053906660e-24L;
}

std::vector<SampleEntry> ReadSample(std::string_view text) {
    std::vector<SampleEntry> sample;
    for (std::string_view entry : Split(text, ";\n"))
        if (!entry.empty())
            sample.push_back(ReadEntry(entry));
    if (sample.empty())
        throw DecayInputError(DecayInputFault::Empty, std::string(text));
    return sample;
}

std::vector<long double> ReadTimes(std::string_view text) {
    std::vector<long double> times;
    for (std::string_view item : Split(text, ",;\n")) {
        if (item.empty())
            continue;
        if (item.find("..") != std::string_view::npos)
            ReadRange(item, times);
        else
            times.push_back(ReadTime(item));
    }
    if (times.empty())
        throw DecayInputError(DecayInputFault::Empty, std::string(text));
    return times;
}

std::string DecayInputMessage(const DecayInputError& error, bool chinese) {
    struct Words {
        std::string_view chinese, english;
    };
    static constexpr std::array<Words, 11> kWords{{
        {"没有输入", "nothing typed"},
        {"未知核素", "unknown nuclide"},
        {"缺少数量和单位（如“1 g”）", "an amount and unit are missing (as in '1 g')"},
        {"不是数字", "not a number"},
        {"不能为负", "must not be negative"},
        {"超出数值范围", "beyond the range of the figures"},
        {"未知单位（数量用 atoms、mol、g、Bq、Ci；时间用 NUBASE 的单位 ys … Yy）",
         "unknown unit (amounts in atoms, mol, g, Bq, Ci; times in NUBASE's units ys … Yy)"},
        {"单位不符（数量与时间的单位不同）", "a unit that does not fit (amount against time)"},
        {"该状态不衰变，没有活度", "this state does not decay and has no activity"},
        {"范围应写作“1 d .. 1e9 y / 20”，由小到大，步数为1至1000的整数",
         "a range is written '1 d .. 1e9 y / 20', rising, with 1 to 1000 whole steps"},
        {"分支比应写作“Mo-99 β⁻ → Tc-99m 87.7 %”，不超过该模式的份额",
         "a branching is written 'Mo-99 β⁻ → Tc-99m 87.7 %', within its mode's share"},
    }};
    // The fault's enumerator value indexes the table, so its rows must follow DecayInputFault's
    // order.
    const Words& words = kWords[static_cast<std::size_t>(error.Fault())];
    return chinese ? std::string(words.chinese) + "：「" + error.Offending() + "」"
                   : std::string(words.english) + ": '" + error.Offending() + "'";
}

} // namespace nuklidor
