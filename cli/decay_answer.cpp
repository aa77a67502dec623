/*
 * Turns a decay request into one answer as text, CSV or JSON. Work parses the sample, times and
 * branchings, builds the chain and evaluates it at the requested times once. The three writers
 * only format the resulting Worked record, so an input fault is raised before any output is
 * formed. The text answer uses the interface language's labels and DecayFigure with uncertainties.
 * CSV and JSON keep English keys and write numbers through Plain, while nuclide names and notes
 * still follow the chosen language.
 */
#include "decay_answer.h"

#include "csv_text.h"
#include "decay_balance.h"
#include "decay_input.h"
#include "decay_texts.h"
#include "json_text.h"

#include <charconv>
#include <stdexcept>

namespace nuklidor {

namespace {

// Both literals stay C strings until one is chosen, and only the chosen one is copied into the
// returned string.
std::string Say(const char* chinese, const char* english, bool inChinese) {
    return inChinese ? chinese : english;
}

// A number for a machine: fifteen significant digits, '.' whatever the locale.
std::string Plain(long double value) {
    // Sixty-four bytes hold a 15-digit general form with its sign and exponent. The general style
    // drops trailing zeros, so 1.0/3 gives 0.333333333333333 and 1e20 gives 1e+20.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

// Everything the three writers need: the built chain, the starting atom count of each chain
// member, and one SampleFigures per requested time.
struct Worked {
    DecayChain chain;
    std::vector<long double> initial;
    std::vector<SampleFigures> times;
};

Worked Work(const DecayRequest& request) {
    const std::vector<SampleEntry> sample = ReadSample(request.sample);
    const std::vector<long double> times = ReadTimes(request.times);
    std::vector<UserBranching> typed;
    // Typed branchings arrive as percents and are stored as fractions, so 12.5 becomes 0.125.
    for (const TypedBranching& b : ReadBranchings(request.branchings))
        typed.push_back({b.parent, b.mode, b.daughter, b.percent / 100});
    Worked worked;
    // Only an invalid_argument from chain building is recast, as a BadBranching fault that quotes
    // the whole --branch text. Faults from the three readers above propagate unchanged.
    try {
        worked.chain = ChainOfSample(sample, typed);
    } catch (const std::invalid_argument&) {
        throw DecayInputError(DecayInputFault::BadBranching, request.branchings);
    }
    worked.initial = InitialAtoms(worked.chain, sample);
    worked.times = EvaluateSampleAtTimes(worked.chain, worked.initial, times);
    return worked;
}

// None leaves the switch, so it and any value not listed reach the final return and print as no
// equilibrium.
std::string EquilibriumName(Equilibrium kind, bool chinese) {
    switch (kind) {
    case Equilibrium::Secular:
        return Say("长期平衡", "secular", chinese);
    case Equilibrium::Transient:
        return Say("暂时平衡", "transient", chinese);
    case Equilibrium::None:
        break;
    }
    return Say("无平衡", "none", chinese);
}

// The sections come in this order: a heading with the data source, one series-energy line per
// chain start, a tab-separated table per time, then pairs, branches, the rules used and notes.
std::string TextAnswer(const DecayRequest& request, const Worked& w, bool chinese) {
    const DecayChain& chain = w.chain;
    std::string text = Say("衰变：", "Decay of ", chinese) + request.sample + " — " +
                       DecaySourceText(chinese) + "\n";
    for (std::size_t start : chain.starts)
        text += Say("全系列释放能量（", "Energy of the whole series from ", chinese) +
                MemberName(chain.members[start], chinese) + Say("）：", ": ", chinese) +
                DecayFigure(SeriesEnergyMeV(chain, start)) + " MeV\n";
    for (const SampleFigures& f : w.times) {
        text += "\nt = " + SecondsText(f.seconds) + "\n";
        text +=
            Say("  核素\t原子数\t质量/g\t物质的量/mol\t活度/Bq\t活度/Ci\t活度占比\t累计衰变数\n",
                "  nuclide\tatoms\tmass/g\tamount/mol\tactivity/Bq\tactivity/Ci\tshare of "
                "activity\tdecays so far\n",
                chinese);
        for (const MemberFigures& m : f.members) {
            // A member with zero atoms and zero decays at this time is left out of the text table
            // only; CSV and JSON still list it.
            if (m.atoms == 0 && m.decays == 0)
                continue;
            text += "  " + MemberName(chain.members[m.member], chinese) + "\t" +
                    DecayFigure(m.atoms, m.atomsUncertainty) + "\t" + DecayFigure(m.grams) + "\t" +
                    DecayFigure(m.moles) + "\t" +
                    DecayFigure(m.becquerels, m.becquerelsUncertainty) + "\t" +
                    DecayFigure(m.curies) + "\t" + DecayFigure(m.activityShare * 100, 0, 4) +
                    " %\t" + DecayFigure(m.decays) + "\n";
        }
        text += Say("  总活度：", "  total activity: ", chinese) +
                DecayFigure(f.becquerels, f.becquerelsUncertainty) + " Bq\n";
        text += Say("  已释放能量：", "  energy released so far: ", chinese) +
                DecayFigure(f.energyJoules) + " J = " + DecayFigure(f.energyMeV) + " MeV" +
                Say("（其中α与IT：", " (α and IT: ", chinese) +
                DecayFigure(f.alphaAndTransitionJoules) + " J)\n";
        text += Say("  功率：", "  power: ", chinese) + DecayFigure(f.watts, f.wattsUncertainty) +
                " W = " + DecayFigure(f.wattsPerKilogram) + " W/kg" +
                Say("（其中α与IT：", " (α and IT: ", chinese) +
                DecayFigure(f.alphaAndTransitionWatts) + " W)\n";
    }
    text += Say("\n母核—子核\n", "\nParent–daughter pairs\n", chinese);
    for (const PairFigures& p : PairsOf(chain)) {
        text += "  " + MemberName(chain.members[p.parent], chinese) + " → " +
                MemberName(chain.members[p.daughter], chinese) + ": " +
                EquilibriumName(p.kind, chinese) +
                Say("；子核活度峰值于 ", "; daughter's peak activity at ", chinese) +
                SecondsText(p.peakSeconds);
        // The ratio and the time to reach 99 % of it are printed only for secular or transient
        // pairs. A pair without equilibrium shows just its peak time.
        if (p.kind != Equilibrium::None)
            text += Say("；平衡比 ", "; equilibrium ratio ", chinese) + DecayFigure(p.ratio) +
                    Say("，达99%需 ", ", 99 % of it after ", chinese) + SecondsText(p.seconds99);
        text += "\n";
    }
    text += Say("\n分支\n", "\nBranches\n", chinese);
    // One line per link, so a parent with two decay branches gets two lines.
    for (const ChainMember& m : chain.members)
        for (const ChainLink& link : m.links)
            text += "  " + MemberName(m, chinese) + " → " +
                    MemberName(chain.members[link.to], chinese) + ": " +
                    LinkLabel(m, link, chinese) + "\n";
    const auto counts = BranchRuleCounts(chain);
    text += Say("\n所用规则（分支数）\n", "\nRules applied (branches)\n", chinese);
    // counts is indexed by BranchRule's numeric value, and rules applied to no branch are skipped.
    for (std::size_t r = 0; r < kBranchRuleCount; ++r)
        if (counts[r] > 0)
            text += "  " + std::to_string(counts[r]) + " × " +
                    BranchRuleText(static_cast<BranchRule>(r), chinese) + "\n";
    text += Say("\n说明\n", "\nNotes\n", chinese);
    for (const std::string& note : DecayNotes(chain, chinese))
        text += "  " + note + "\n";
    return text;
}

// Machine-readable rows: for each time, one row per member, zero members included, then a total
// row. Both kinds carry all 18 header columns. Member rows leave the seven energy and power
// columns empty, and total rows leave atoms, mass, amount, share and decays empty. The total's
// curies are derived here from its becquerels.
std::string CsvAnswer(const Worked& w, bool chinese) {
    std::string text = CsvRow({"seconds", "nuclide", "atoms", "atoms_uncertainty", "grams", "moles",
                               "becquerels", "becquerels_uncertainty", "curies", "activity_share",
                               "decays", "energy_joules", "energy_mev", "alpha_it_joules", "watts",
                               "watts_uncertainty", "watts_per_kilogram", "alpha_it_watts"});
    for (const SampleFigures& f : w.times) {
        // Only the nuclide column and the total row's label follow the interface language; the
        // header row stays English.
        for (const MemberFigures& m : f.members)
            text +=
                CsvRow({Plain(f.seconds), MemberName(w.chain.members[m.member], chinese),
                        Plain(m.atoms), Plain(m.atomsUncertainty), Plain(m.grams), Plain(m.moles),
                        Plain(m.becquerels), Plain(m.becquerelsUncertainty), Plain(m.curies),
                        Plain(m.activityShare), Plain(m.decays), "", "", "", "", "", "", ""});
        text += CsvRow({Plain(f.seconds), Say("合计", "total", chinese), "", "", "", "",
                        Plain(f.becquerels), Plain(f.becquerelsUncertainty),
                        Plain(f.becquerels / kBecquerelsPerCurie), "", "", Plain(f.energyJoules),
                        Plain(f.energyMeV), Plain(f.alphaAndTransitionJoules), Plain(f.watts),
                        Plain(f.wattsUncertainty), Plain(f.wattsPerKilogram),
                        Plain(f.alphaAndTransitionWatts)});
    }
    return text;
}

// The JSON is built as one line by concatenation. Names, the source and notes go through
// JsonString, numbers go through Plain unquoted, and each list puts a comma before every element
// except its first.
std::string JsonAnswer(const DecayRequest& request, const Worked& w, bool chinese) {
    const DecayChain& chain = w.chain;
    std::string text = "{\"sample\":" + JsonString(request.sample) +
                       ",\"source\":" + JsonString(DecaySourceText(chinese)) + ",\"series\":[";
    for (std::size_t i = 0; i < chain.starts.size(); ++i)
        text += std::string(i ? "," : "") +
                "{\"nuclide\":" + JsonString(MemberName(chain.members[chain.starts[i]], chinese)) +
                ",\"mev\":" + Plain(SeriesEnergyMeV(chain, chain.starts[i])) + "}";
    text += "],\"times\":[";
    for (std::size_t t = 0; t < w.times.size(); ++t) {
        const SampleFigures& f = w.times[t];
        // Each time object opens its members array here; the closing bracket of that array starts
        // the totals that are appended after the loop.
        text += std::string(t ? "," : "") + "{\"seconds\":" + Plain(f.seconds) + ",\"members\":[";
        for (std::size_t i = 0; i < f.members.size(); ++i) {
            const MemberFigures& m = f.members[i];
            text += std::string(i ? "," : "") +
                    "{\"nuclide\":" + JsonString(MemberName(chain.members[m.member], chinese)) +
                    ",\"atoms\":" + Plain(m.atoms) +
                    ",\"atoms_uncertainty\":" + Plain(m.atomsUncertainty) +
                    ",\"grams\":" + Plain(m.grams) + ",\"moles\":" + Plain(m.moles) +
                    ",\"becquerels\":" + Plain(m.becquerels) +
                    ",\"becquerels_uncertainty\":" + Plain(m.becquerelsUncertainty) +
                    ",\"curies\":" + Plain(m.curies) +
                    ",\"activity_share\":" + Plain(m.activityShare) +
                    ",\"decays\":" + Plain(m.decays) + "}";
        }
        text += "],\"becquerels\":" + Plain(f.becquerels) +
                ",\"becquerels_uncertainty\":" + Plain(f.becquerelsUncertainty) +
                ",\"energy_joules\":" + Plain(f.energyJoules) +
                ",\"energy_mev\":" + Plain(f.energyMeV) +
                ",\"alpha_it_joules\":" + Plain(f.alphaAndTransitionJoules) +
                ",\"watts\":" + Plain(f.watts) +
                ",\"watts_uncertainty\":" + Plain(f.wattsUncertainty) +
                ",\"watts_per_kilogram\":" + Plain(f.wattsPerKilogram) +
                ",\"alpha_it_watts\":" + Plain(f.alphaAndTransitionWatts) + "}";
    }
    text += "],\"notes\":[";
    const auto notes = DecayNotes(chain, chinese);
    for (std::size_t i = 0; i < notes.size(); ++i)
        text += std::string(i ? "," : "") + JsonString(notes[i]);
    // The only newline in the answer ends it, so one answer is one line of output.
    return text + "]}\n";
}

} // namespace

std::string DecayAnswer(const DecayRequest& request, OutputFormat format, bool chinese) {
    // Work runs before the format is chosen, so a faulty request fails the same way in every
    // format. Text also serves any format value not listed.
    const Worked worked = Work(request);
    switch (format) {
    case OutputFormat::Csv:
        return CsvAnswer(worked, chinese);
    case OutputFormat::Json:
        return JsonAnswer(request, worked, chinese);
    case OutputFormat::Text:
        break;
    }
    return TextAnswer(request, worked, chinese);
}

} // namespace nuklidor
