/*
 * Turns one state's NUBASE decay field into branch shares, as fractions, that sum to one over its
 * primary modes. BranchesOfState parses the field and drops the "IS" entries. ReadEntry gives each
 * mode a percent, an uncertainty and rules by its relation sign. CloseToHundred brings the primary
 * modes to 100 %, and each delayed-particle mode is then taken out of the primary mode it sits in.
 * Each mode left is split over the states it feeds, with DaughterOf naming each daughter.
 */
#include "decay_branches.h"

#include "concise_uncertainty.h"
#include "decay_mode_energies.h"
#include "decay_modes.h"
#include "decimal_text.h"
#include "nubase_texts.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace nuklidor {

namespace {

// Modes NUBASE counts inside a broader one of the same state: the β⁻n
// decays are among the β⁻ decays, capture and e⁺ among "B+".
struct Inclusion {
    std::string_view parent;
    std::string_view prefix;
};
constexpr std::array<Inclusion, 4> kInclusions{{
    {"B-", "B-"},
    {"B+", "B+"},
    {"B+", "EC"},
    {"B+", "e+"},
}};

// Gives the broader mode only when that mode is itself listed for the state. "B-n" beside a "B-"
// entry yields "B-". "B-n" with no "B-" entry, or "B-" itself, yields nothing and stays primary.
std::optional<std::string_view> ParentModeOf(std::string_view mode,
                                             const std::vector<DecayMode>& all) {
    for (const Inclusion& inclusion : kInclusions) {
        if (mode == inclusion.parent || !mode.starts_with(inclusion.prefix))
            continue;
        for (const DecayMode& other : all)
            if (other.mode == inclusion.parent)
                return inclusion.parent;
    }
    return std::nullopt;
}

// An intensity that does not parse counts as 0 %.
long double Percent(std::string_view text) {
    const std::optional<Decimal> value = ParseDecimal(text);
    return value ? DecimalValue(*value) : 0.0L;
}

// An uncertainty in the value's last digit, the larger limit of two.
long double PercentUncertainty(const DecayMode& mode) {
    std::string_view u = mode.uncertainty;
    long double largest = 0;
    // An asymmetric spread "+a-b" is read as both limits, and the larger is kept.
    if (u.starts_with('+')) {
        const std::size_t minus = u.find('-');
        for (std::string_view part : {u.substr(1, minus - 1), u.substr(minus + 1)})
            if (const auto d = PrintedUncertainty(mode.intensity, part))
                largest = std::max(largest, DecimalValue(*d));
        return largest;
    }
    const auto d = PrintedUncertainty(mode.intensity, u);
    return d ? DecimalValue(*d) : 0.0L;
}

std::optional<std::size_t> DaughterOf(std::size_t stateRow, std::string_view mode,
                                      std::string_view fedState) {
    // Z and A come from the ground nuclide, so a decay from an isomer reaches the same daughter
    // nuclide as one from the ground state.
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& nuclide = Nuclides()[state.ground];
    int z = nuclide.z, a = nuclide.a;
    if (mode != "IT") {
        const std::optional<ModeChange> change = ReadModeChange(mode);
        if (!change)
            return std::nullopt;
        // Z moves by the beta steps, then each emitted particle takes its Z and A times its count.
        // One particle of Z 2 and A 4 with no beta step takes 92/238 to 90/234.
        z += change->betaSteps;
        for (const ModeChange::Emitted& e : change->emitted) {
            z -= e.z * e.count;
            a -= e.a * e.count;
        }
    }
    const std::optional<std::size_t> row = FindNuclideRow(z, a);
    // A daughter the table lacks yields nothing, and BranchesOfState turns that into a branch to
    // the sink.
    if (!row)
        return std::nullopt;
    if (fedState.empty() || fedState == "gs")
        return GroundStateRow(*row);
    return IsomerStateRow(*row, fedState);
}

struct Entry {
    DecayMode mode;
    long double percent = 0;
    long double uncertainty = 0;
    std::vector<BranchRule> rules;
    // Marks a mode counted inside a broader listed one. Such entries hold shares of all decays and
    // stay out of the closing to 100 %.
    bool inside = false;
};

Entry ReadEntry(const DecayMode& mode, const std::vector<DecayMode>& all) {
    Entry e{mode, Percent(mode.intensity), PercentUncertainty(mode), {}, false};
    switch (mode.relation) {
    case '~':
        e.rules.push_back(BranchRule::Approximate);
        e.uncertainty = 0;
        break;
    case '<':
        e.rules.push_back(BranchRule::UpperBound);
        // "<14" becomes 7 with an uncertainty of 7.
        e.percent /= 2;
        e.uncertainty = e.percent;
        break;
    case '>':
        e.rules.push_back(BranchRule::LowerBound);
        e.uncertainty = 0;
        break;
    case '?':
        e.rules.push_back(BranchRule::NotMeasured);
        break;
    default:
        e.rules.push_back(BranchRule::AsWritten);
    }
    if (mode.estimated)
        e.rules.push_back(BranchRule::Estimated);
    e.inside = ParentModeOf(mode.mode, all).has_value();
    if (e.inside)
        e.rules.push_back(BranchRule::InsideParentMode);
    return e;
}

// The primary shares to 100 %: '?' entries take what is left, an excess is
// taken from the approximate or bounded entry, a shortfall scaled away.
void CloseToHundred(std::vector<Entry>& entries) {
    long double known = 0;
    int unmeasured = 0;
    // Only primary entries count toward 100 %. The delayed ones are already counted inside their
    // primary.
    for (const Entry& e : entries) {
        if (e.inside)
            continue;
        if (e.mode.relation == '?')
            ++unmeasured;
        else
            known += e.percent;
    }
    if (unmeasured > 0) {
        // With 60 % known and two '?' entries, each gets 20 %. Once the known shares reach 100 %,
        // they get 0.
        const long double rest = std::max(0.0L, 100 - known) / unmeasured;
        for (Entry& e : entries)
            if (!e.inside && e.mode.relation == '?')
                e.percent = rest;
        known += rest * unmeasured;
    }
    // An excess is first taken from the first '~' or '>' primary entry, if the others alone stay
    // within 100 %. A 80 with B- ~30 sums to 110, so B- becomes 20 and no scaling follows.
    if (known > 100) {
        auto loose = std::find_if(entries.begin(), entries.end(), [](const Entry& e) {
            return !e.inside && (e.mode.relation == '~' || e.mode.relation == '>');
        });
        if (loose != entries.end() && known - loose->percent <= 100) {
            loose->percent = 100 - (known - loose->percent);
            loose->rules.push_back(BranchRule::OverHundred);
            return;
        }
    }
    // Otherwise every primary share and uncertainty is scaled by 100/known, so a sum of 90 turns
    // 45 into 50. A sum of 0 is left alone.
    if (known > 0 && (known > 100 || known < 100)) {
        const BranchRule rule = known > 100 ? BranchRule::OverHundred : BranchRule::UnderHundred;
        for (Entry& e : entries) {
            if (e.inside)
                continue;
            e.percent *= 100 / known;
            e.uncertainty *= 100 / known;
            e.rules.push_back(rule);
        }
    }
}

} // namespace

std::vector<DecayBranch> BranchesOfState(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    std::vector<DecayMode> modes;
    try {
        // A field that cannot be parsed leaves the state with no branches, and the chain then
        // treats it as an end.
        modes = ParseDecayModes(state.Decays());
    } catch (const DecayFieldError&) {
        return {};
    }
    // NUBASE writes the isotopic abundance as "IS" in this field. It is not a decay and must take
    // no share.
    std::erase_if(modes, [](const DecayMode& m) { return m.mode == "IS"; });
    std::vector<Entry> entries;
    for (const DecayMode& mode : modes)
        entries.push_back(ReadEntry(mode, modes));
    CloseToHundred(entries);

    // A primary branch keeps what its delayed branches do not take; where
    // they take more than it has ("B+=100;B+p~100;B+2p<14") they are scaled
    // to its share.
    for (Entry& e : entries) {
        if (e.inside)
            continue;
        const auto delayedOf = [&](const Entry& inner) {
            // EC and e+ are not subtracted, because they are skipped below. Subtracting them would
            // leave their share nowhere.
            return inner.inside && ParentModeOf(inner.mode.mode, modes) == e.mode.mode &&
                   inner.mode.mode != "EC" && inner.mode.mode != "e+";
        };
        long double delayed = 0;
        for (const Entry& inner : entries)
            if (delayedOf(inner))
                delayed += inner.percent;
        // In the example, B+p is 100 and B+2p is 7 after halving. Their 107 exceeds B+'s 100, so
        // they are scaled by 100/107 to about 93.5 and 6.5. B+ keeps 0 and is dropped below.
        if (delayed > e.percent) {
            for (Entry& inner : entries)
                if (delayedOf(inner)) {
                    inner.percent *= e.percent / delayed;
                    inner.uncertainty *= e.percent / delayed;
                    inner.rules.push_back(BranchRule::OverHundred);
                }
            delayed = e.percent;
        }
        e.percent -= delayed;
    }

    std::vector<DecayBranch> branches;
    for (const Entry& e : entries) {
        // Capture and e⁺ beside "B+" lead where "B+" leads.
        if (e.inside && (e.mode.mode == "EC" || e.mode.mode == "e+"))
            continue;
        const auto fed = FeedingOf(e.mode);
        const std::vector<std::pair<std::string, std::string>> states =
            fed.empty() ? std::vector<std::pair<std::string, std::string>>{{"", "100"}} : fed;
        // The note gives the states' parts of the mode, sometimes as shares of
        // all decays ("IT=98.6;[gs=0,m=98.6]"): taken relative to their sum.
        long double fedTotal = 0;
        for (const auto& item : states)
            fedTotal += Percent(item.second);
        for (const auto& [fedState, fedPercent] : states) {
            // Each state's part is its figure over the sum of the figures. With gs=0 and m=98.6,
            // the isomer takes the whole mode and the ground state's zero part is skipped.
            const long double part = fedTotal > 0 ? Percent(fedPercent) / fedTotal : 0;
            if (part <= 0)
                continue;
            // The share goes from percent to a fraction, split by the part. The daughter stays the
            // sink unless DaughterOf finds one.
            DecayBranch branch{e.mode.mode, kFissionSink, e.percent / 100 * part,
                               e.uncertainty / 100 * part, e.rules};
            const std::optional<std::size_t> daughter = DaughterOf(stateRow, e.mode.mode, fedState);
            if (daughter)
                branch.daughter = *daughter;
            else
                branch.rules.push_back(BranchRule::Sink);
            if (branch.share > 0)
                branches.push_back(std::move(branch));
        }
    }
    return branches;
}

std::string BranchRuleText(BranchRule rule, bool chinese) {
    struct Words {
        std::string_view chinese, english;
    };
    static constexpr std::array<Words, kBranchRuleCount> kWords{{
        {"按NUBASE2020所给", "as NUBASE2020 gives it"},
        {"缓发粒子分支计入其母模式（β⁻n在β⁻内），母模式只保留其余部分",
         "a delayed-particle branch is counted inside its parent mode (β⁻n inside β⁻); the plain "
         "branch keeps the rest"},
        {"“~”取其值，无不确定度", "'~' is taken at its figure, with no uncertainty"},
        {"“<”取上限的一半，不确定度为上限的一半",
         "'<' is taken at half the bound, with half the bound as its uncertainty"},
        {"“>”取其界限", "'>' is taken at the bound"},
        {"“?”平分其余分支留下的份额（无剩余则为0）",
         "'?' shares evenly what the other branches leave to 100 % (nothing if nothing is left)"},
        {"“#”估计值取其值", "an estimate '#' is taken at its figure"},
        {"分支比之和超过100%：近似值取其余；否则按比例缩放",
         "branchings summing over 100 %: the approximate one takes the rest, otherwise all are "
         "scaled to 100 %"},
        {"分支比之和不足100%：按比例放大到100%",
         "branchings summing under 100 %: all are scaled up to 100 %"},
        {"裂变（或合并的簇模式、表中没有的子核）汇入一个终点，碎片不再追踪：原子数计入，其能量因碎"
         "片未知不计入",
         "fission (or a joined cluster mode, or a daughter the table lacks) ends in one sink "
         "whose fragments are not followed: its atoms are counted, its energy, the fragments "
         "being unknown, is not"},
        {"用户输入的分支比", "the user's branching"},
    }};
    // The enumerator's value indexes the table, so its rows must keep the enum's order and count.
    const Words& words = kWords[static_cast<std::size_t>(rule)];
    return std::string(chinese ? words.chinese : words.english);
}

} // namespace nuklidor
