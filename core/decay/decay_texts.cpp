/*
 * Turns a decay chain and its figures into text for the user, in Chinese or English as the
 * caller's flag chooses. DecayFigure is the number writer the rest lean on. It brings a value and
 * its uncertainty to one decimal place through ToDecimal and hands the exact decimals to the
 * concise or scientific writers. SecondsText, LinkLabel and DecayNotes build on it and on
 * MemberName, the only one here that knows the fission sink.
 */
#include "decay_texts.h"

#include "concise_uncertainty.h"
#include "decay_modes.h"
#include "decimal_text.h"
#include "nubase_texts.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"

#include <cmath>
#include <cstdint>
#include <set>

namespace nuklidor {

namespace {

// Both texts are literals, and the one chosen is copied into the returned string.
std::string Say(const char* chinese, const char* english, bool inChinese) {
    return inChinese ? chinese : english;
}

// The value with 17 significant digits as an exact decimal, and an
// uncertainty to the same place (zero where it lies below it).
Decimal ToDecimal(long double value, int power) {
    // In two factors: 10^(16 − power) alone leaves long double's range
    // for the smallest counts.
    const int shift = 16 - power;
    // shift = 16 − power puts the leading digit sixteen places above the units: 95.58 with power 1
    // gives shift 15 and units 95 580 000 000 000 000, seventeen digits at 15 decimals.
    const long double scaled = value * std::pow(10.0L, static_cast<long double>(shift / 2)) *
                               std::pow(10.0L, static_cast<long double>(shift - shift / 2));
    return {static_cast<std::int64_t>(std::llround(scaled)), shift};
}

} // namespace

std::string DecaySourceText(bool chinese) {
    return Say("半衰期与分支比：NUBASE2020；质量与Q值：AME2020",
               "half-lives and branchings NUBASE2020, masses and Q values AME2020", chinese);
}

std::string MemberName(const ChainMember& member, bool chinese) {
    if (member.state == kFissionSink)
        return Say("裂变等（产物不追踪）", "fission and others (products not followed)", chinese);
    return StateSymbolText(member.state);
}

std::string DecayFigure(long double value, long double uncertainty, int digits) {
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return "—";
    // The place of the leading digit: 0.0123 gives −2, and 95.58 gives 1.
    const int power = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // An uncertainty larger than the value sets the place of both digits.
    const int place = uncertainty > std::fabs(value)
                          ? static_cast<int>(std::floor(std::log10(uncertainty)))
                          : power;
    // One below the digits shown would read as "(0)".
    const bool shown = uncertainty > std::fabs(value) * std::pow(10.0L, -digits);
    const Decimal spread = shown ? ToDecimal(uncertainty, place) : Decimal{};
    // The value and the spread share one place, so the spread's digits line up with the value's
    // last ones.
    const Decimal exact = ToDecimal(value, place);
    // Figures a reader takes in at a glance stay plain: "95.58", "0.1234".
    if (power >= -3 && power < 5)
        return IsZero(spread) ? ConciseFigure(RoundedToPlace(exact, power + 1 - digits), {})
                              : ConciseFigure(exact, spread);
    return ScientificFigure(exact, spread, 2, digits);
}

std::string SecondsText(long double seconds) {
    struct Unit {
        const char* name;
        long double seconds;
    };
    // 31556926.08 s is 365.2422 days of 86400 s; "m" here is minutes.
    static constexpr Unit kUnits[] = {{"y", 31556926.08L}, {"d", 86400}, {"h", 3600},
                                      {"m", 60},           {"s", 1},     {"ms", 1e-3L},
                                      {"μs", 1e-6L},       {"ns", 1e-9L}};
    // Zero and negative times read as "0 s" without a search.
    if (seconds <= 0)
        return "0 s";
    for (const Unit& unit : kUnits)
        if (seconds >= unit.seconds || unit.seconds == 1e-9L) {
            const std::string inUnit = DecayFigure(seconds / unit.seconds) + " " + unit.name;
            // Only a time already shown in seconds leaves out the "= … s" echo.
            return unit.seconds == 1 ? inUnit : inUnit + " = " + DecayFigure(seconds) + " s";
        }
    return DecayFigure(seconds) + " s";
}

std::array<int, kBranchRuleCount> BranchRuleCounts(const DecayChain& chain) {
    std::array<int, kBranchRuleCount> counts{};
    for (const ChainMember& m : chain.members)
        for (const ChainLink& link : m.links)
            for (BranchRule rule :
                 std::set<BranchRule>(link.branch.rules.begin(), link.branch.rules.end()))
                ++counts[static_cast<std::size_t>(rule)];
    return counts;
}

std::vector<std::string> DecayNotes(const DecayChain& chain, bool chinese) {
    // The notes come in a fixed order: missing half-lives member by member, then one line listing
    // the undecided isomer feedings, the sink, the β note that is always added, and last the
    // chain's own notes.
    std::vector<std::string> notes;
    std::string unfed;
    for (const ChainMember& m : chain.members) {
        if (m.state == kFissionSink)
            continue;
        // A state that lists no decay modes gets no such note.
        if (m.halfLife == HalfLifeRule::Unknown && !NuclideStates()[m.state].Decays().empty())
            notes.push_back(MemberName(m, chinese) +
                            Say("：NUBASE2020未给半衰期，视为不再衰变",
                                ": NUBASE2020 gives no half-life; taken as not decaying", chinese));
        for (const ChainLink& link : m.links) {
            const std::size_t daughter = chain.members[link.to].state;
            // Links to the sink, isomeric transitions and daughters already in an excited state
            // raise no question of which state is fed.
            if (daughter == kFissionSink || link.branch.mode == "IT" ||
                !NuclideStates()[daughter].IsGround())
                continue;
            bool typed = false;
            for (BranchRule rule : link.branch.rules)
                typed = typed || rule == BranchRule::UserTyped;
            // It matters where the isomer lives long enough to be counted.
            const auto isomer = IsomerStateRow(NuclideStates()[daughter].ground, "m");
            // λ above 0.69 s⁻¹ is a half-life under ln 2 / 0.69 ≈ 1.005 s, about the 1 s the note
            // names. Such an isomer is left out, and so is any link the user typed.
            if (typed || !isomer ||
                (HalfLifeRuleOf(*isomer) != HalfLifeRule::Stable &&
                 DecayConstantOf(*isomer) > 0.69L))
                continue;
            // The separator goes before every entry but the first.
            unfed += std::string(unfed.empty() ? "" : Say("，", ", ", chinese)) +
                     MemberName(m, chinese) + " " + DecayModeSymbol(link.branch.mode) + " → " +
                     StateSymbolText(*isomer);
        }
    }
    if (!unfed.empty())
        notes.push_back(
            Say("NUBASE2020未说明这些衰变是否馈入同核异能态（半衰期≥1 s），均取至基态：",
                "NUBASE2020 does not say whether these decays feed the isomer (half-life ≥ 1 s); "
                "all are taken to the ground state: ",
                chinese) +
            unfed +
            Say("。可输入分支比，如“Mo-99 β⁻ → Tc-99m 87.7 %”",
                ". A branching can be typed, as 'Mo-99 β⁻ → Tc-99m 87.7 %'", chinese));
    // Only the last member is checked for the sink.
    if (chain.members.back().state == kFissionSink)
        notes.push_back(Say("裂变与无法追踪的分支汇入同一终点：其原子数计入，其能量不计入",
                            "fission and branches that cannot be followed end in one sink: "
                            "their atoms are counted, their energy is not",
                            chinese));
    notes.push_back(
        Say("β衰变的Q值包含反中微子带走的能量，沉积的热量较少；α与同核异能跃迁的份额另列",
            "β decays' Q includes the antineutrinos' share, so the heat deposited is "
            "less; the α and IT share is given apart",
            chinese));
    for (const std::string& note : chain.notes)
        notes.push_back(note);
    return notes;
}

std::string LinkLabel(const ChainMember& parent, const ChainLink& link, bool chinese) {
    // The share and its uncertainty are fractions, shown as percents to four significant figures.
    std::string label =
        DecayModeSymbol(link.branch.mode) + " " +
        DecayFigure(link.branch.share * 100, link.branch.shareUncertainty * 100, 4) + " %";
    if (parent.state != kFissionSink)
        label += " (T½ " + HalfLifeText(parent.state, chinese) + ")";
    // The typed mark is added once for each UserTyped rule on the link.
    for (BranchRule rule : link.branch.rules)
        if (rule == BranchRule::UserTyped)
            label += Say("（用户输入）", " (typed)", chinese);
    return label;
}

} // namespace nuklidor
