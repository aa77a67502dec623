/*
 * Turns NUBASE codes and marks into explanatory text in Chinese or English. Each code's wording
 * sits in a constexpr table of Words, and Find searches a table in order. ModeMeaning words a
 * decay mode by trying three things in turn: the whole code, then a leading decay followed by an
 * optional count and an emitted particle, then a leading count followed by a particle or a
 * cluster. If none matches, it falls back to the raw code. The public functions collect notes into
 * a vector and join them with JoinedNotes.
 */
#include "nubase_legend.h"

#include <algorithm>
#include <array>
#include <span>

namespace nuklidor {

namespace {

// One code with its wording in both languages; `key` is compared exactly and case-sensitively.
struct Words {
    std::string_view key;
    const char* chinese;
    const char* english;
};

// Picks one of the two wordings; the result is a new std::string, so callers can append to it.
std::string Say(const Words& words, bool chinese) {
    return chinese ? words.chinese : words.english;
}

// NUBASE2020's codes for the origin of an excitation energy.
constexpr std::array kOrigins = {
    Words{"MD", "由质量双线（质谱）测定", "from a mass doublet (mass spectrometry)"},
    Words{"RQ", "由反应Q值得出", "from a reaction Q-value"},
    Words{"AD", "由α衰变能得出", "from an α-decay energy"},
    Words{"BD", "由β衰变能得出", "from a β-decay energy"},
    Words{"IT", "由同核异能跃迁（γ射线）能量得出", "from the isomeric transition's γ-ray energy"},
    Words{"p", "由质子衰变能得出", "from a proton-decay energy"},
    Words{"2p", "由双质子衰变能得出", "from a two-proton-decay energy"},
};

// The decay that starts a mode, and what is emitted after it.
constexpr std::array kModeStarts = {
    Words{"B-", "β⁻衰变", "β⁻ decay"},
    Words{"B+", "β⁺衰变和/或电子俘获", "β⁺ decay and/or electron capture"},
    Words{"EC", "电子俘获", "electron capture"},
    Words{"e+", "正电子发射", "positron emission"},
};
// The particles that may follow a leading decay or a count; ModeMeaning looks the remainder of the
// code up here.
constexpr std::array kEmissions = {
    Words{"A", "α粒子", "an α particle"}, Words{"p", "质子", "a proton"},
    Words{"n", "中子", "a neutron"},      Words{"d", "氘核", "a deuteron"},
    Words{"t", "氚核", "a triton"},       Words{"SF", "自发裂变", "fission"},
};
// Looked up before kModeStarts. "EC+B+" begins with "EC", but its remainder "+B+" names no
// emission, so without this table it would reach the raw-code fallback.
constexpr std::array kWholeModes = {
    Words{"A", "α衰变", "α decay"},
    Words{"IT", "同核异能跃迁", "internal transition"},
    Words{"SF", "自发裂变", "spontaneous fission"},
    Words{"p", "发射质子", "proton emission"},
    Words{"n", "发射中子", "neutron emission"},
    Words{"d", "发射氘核", "deuteron emission"},
    Words{"2B-", "双β⁻衰变", "double β⁻ decay"},
    Words{"2B+", "双β⁺衰变和/或双电子俘获", "double β⁺ decay and/or double electron capture"},
    Words{"2EC", "双电子俘获", "double electron capture"},
    Words{"EC+B+", "电子俘获与β⁺衰变", "electron capture and β⁺ decay"},
};

// Returns the first entry whose key equals `key`, or nullptr when none does.
const Words* Find(std::span<const Words> table, std::string_view key) {
    for (const Words& words : table)
        if (words.key == key)
            return &words;
    return nullptr;
}

// Worked example: "B-2n" is not a whole mode; it starts with "B-", the count is "2" and the
// remainder "n" is found, so the English reads "β⁻ decay followed by 2× a neutron".
std::string ModeMeaning(std::string_view mode, bool chinese) {
    if (const Words* whole = Find(kWholeModes, mode))
        return Say(*whole, chinese);
    // A start that matches but whose remainder names no emission does not return; the loop goes on
    // to the other starts and then to the count parsing below.
    for (const Words& start : kModeStarts) {
        if (!mode.starts_with(start.key))
            continue;
        std::string_view rest = mode.substr(start.key.size());
        // A bare decay code. Only the English wording of "B+" adds the file's own code, because
        // its wording covers two processes.
        if (rest.empty())
            return Say(start, chinese) + (start.key == "B+" && !chinese ? " (NUBASE's B+)" : "");
        std::string count;
        // A run of the digits 2–9 is the count. A '0' or '1' stops the run, so the remainder then
        // names no emission.
        while (!rest.empty() && rest.front() >= '2' && rest.front() <= '9') {
            count += rest.front();
            rest.remove_prefix(1);
        }
        if (const Words* emitted = Find(kEmissions, rest))
            return chinese ? Say(start, true) + "后发射" + count + (count.empty() ? "" : "个") +
                                 Say(*emitted, true)
                           : Say(start, false) + " followed by " +
                                 (count.empty() ? Say(*emitted, false)
                                                : count + "× " + Say(*emitted, false));
    }
    // A count of particles ("2p", "3n") or a cluster ("14C", "24Ne").
    std::size_t digits = 0;
    // Counts the leading digits. "2p" gives 1 digit and the remainder "p", which is worded as
    // "emission of 2× a proton".
    while (digits < mode.size() && mode[digits] >= '0' && mode[digits] <= '9')
        ++digits;
    // At least one digit must lead and something must follow. A code that is all digits, or has no
    // leading digit, goes to the fallback.
    if (digits > 0 && digits < mode.size()) {
        const std::string_view rest = mode.substr(digits);
        if (const Words* emitted = Find(kEmissions, rest))
            return chinese
                       ? "发射" + std::string(mode.substr(0, digits)) + "个" + Say(*emitted, true)
                       : "emission of " + std::string(mode.substr(0, digits)) + "× " +
                             Say(*emitted, false);
        // The remainder names no particle ("14C" leaves "C"), so the whole code is treated as a
        // cluster and shown by its symbol.
        return chinese ? "发射" + DecayModeSymbol(mode) + "集团"
                       : "emission of a " + DecayModeSymbol(mode) + " cluster";
    }
    // An unknown code is still shown verbatim, so nothing in the field is hidden.
    return chinese ? "NUBASE2020的衰变方式" + std::string(mode)
                   : "NUBASE2020's decay mode " + std::string(mode);
}

} // namespace

// An unknown origin code is still shown, with its code.
std::string ExcitationOriginText(std::string_view origin, bool chinese) {
    const Words* words = Find(kOrigins, origin);
    const std::string code(origin);
    if (words == nullptr)
        return chinese ? "激发能来源：NUBASE2020代码" + code
                       : "excitation energy: NUBASE2020's origin code " + code;
    return chinese ? "激发能" + Say(*words, true) + "（" + code + "）"
                   : "excitation energy " + Say(*words, false) + " (" + code + ")";
}

// Each mark is tested on its own, so one spin can yield several notes, always in this order; a
// spin with no marks gives "".
std::string SpinParityDescription(std::string_view spinParity, bool chinese) {
    std::vector<std::string> parts;
    if (spinParity.find('(') != std::string_view::npos)
        parts.push_back(chinese ? "括号：依据较弱的论证" : "in brackets: from weak arguments");
    if (spinParity.find('*') != std::string_view::npos)
        parts.push_back(chinese ? "*：直接测量" : "*: directly measured");
    if (spinParity.find('#') != std::string_view::npos)
        parts.push_back(chinese ? "#：由系统学估计" : "#: estimated from systematics");
    if (spinParity.find("T=") != std::string_view::npos)
        parts.push_back(chinese ? "T=：同位旋" : "T=: isospin");
    return JoinedNotes(parts, chinese);
}

// Mode meanings come first and relation notes after. `add` drops exact duplicates, so several '~'
// entries give one "about". "IS" is skipped because it is an abundance, not a decay.
std::string DecayModesLegend(const std::vector<DecayMode>& modes, bool chinese) {
    std::vector<std::string> parts;
    const auto add = [&parts](std::string part) {
        if (std::find(parts.begin(), parts.end(), part) == parts.end())
            parts.push_back(std::move(part));
    };
    for (const DecayMode& mode : modes)
        if (mode.mode != "IS")
            add(DecayModeSymbol(mode.mode) + (chinese ? "：" : ": ") +
                ModeMeaning(mode.mode, chinese));
    for (const DecayMode& mode : modes) {
        // '=' adds no note.
        if (mode.relation == '~')
            add(chinese ? "≈：约" : "≈: about");
        if (mode.relation == '?')
            add(chinese ? "?：已观测到，强度未测" : "?: observed, intensity not measured");
        if (mode.relation == '<' || mode.relation == '>')
            add(chinese ? "< >：上限或下限" : "< >: an upper or lower bound");
        if (mode.estimated)
            add(chinese ? "#：由系统学估计" : "#: estimated from systematics");
    }
    return JoinedNotes(parts, chinese);
}

std::string JoinedNotes(const std::vector<std::string>& notes, bool chinese) {
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : (chinese ? "；" : "; ")) + note;
    return text;
}

// A fixed line, independent of any state.
std::string SheetLegend(bool chinese) {
    return chinese ? "图例：括号内为最后一位或两位的标准不确定度；#：由系统学估计而非测量；"
                     "激发能后的*：基态与同核异能态孰低尚不确定，&：次序与ENSDF相反；"
                     "自旋后的*：直接测量，括号：依据较弱的论证"
                   : "Legend: the uncertainty in brackets counts the last digits; #: estimated "
                     "from systematics, not measured; * after an excitation energy: which of "
                     "ground state and isomer lies lower is uncertain, &: order reversed from "
                     "ENSDF; * after a spin: directly measured, brackets: weak arguments";
}

} // namespace nuklidor
