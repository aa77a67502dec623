#include "typed_item.h"

#include "cli_messages.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lookup.h"
#include "nuclide_lookup_texts.h"
#include "nuclide_table.h"
#include "reaction_ledger.h"
#include "reaction_text_split.h"

namespace nuklidor {

namespace {

std::string SymbolName(std::size_t nuclideRow) {
    const NuclideEntry& entry = Nuclides()[nuclideRow];
    return std::string(kElements[entry.z].symbol) + "-" + std::to_string(entry.a);
}

ItemProblem NameProblem(std::string_view typed, const NuclideLookup& lookup, bool chinese) {
    const std::string quoted = QuotedText(typed);
    if (lookup.named) {
        const std::string ground = SymbolName(*lookup.named);
        const std::string tag = "“" + EscapedText(lookup.isomer, 8) + "”";
        return {chinese ? quoted + "：NUBASE2020未列出" + ground + "的同核异能态" + tag
                        : quoted + ": NUBASE2020 lists no isomeric state " + tag + " of " + ground};
    }
    if (lookup.rows.empty())
        return {chinese ? "不认识的核素名称或过程：" + quoted
                        : "unknown nuclide name or process: " + quoted};
    const std::string candidates = FirstNuclideNames(lookup.rows);
    const std::string count = std::to_string(lookup.rows.size());
    return {chinese
                ? quoted + "不是唯一一个核素的名称，它可指" + count + "个核素（" + candidates + "）"
                : quoted + " names no single nuclide: it fits " + count + " (" + candidates + ")"};
}

// A text the reader turns down only because it is no process at all: a
// single word it does not know, or a name with no mode after it. Such a
// text was meant as a name.
bool MeantAsName(std::string_view typed, const ProcessReport& report) {
    switch (report.problem) {
    case ProcessProblem::Empty:
        return true;
    case ProcessProblem::UnknownMode:
        return report.subject.empty();
    case ProcessProblem::UnknownName:
        return typed.find(report.subject) != std::string_view::npos &&
               report.subject.size() + 2 >= typed.size();
    default:
        return false;
    }
}

// The element whose symbol the text is exactly, case and all.
std::optional<int> ElementOfSymbol(std::string_view symbol) {
    for (std::size_t z = 0; z < kElements.size(); ++z)
        if (kElements[z].symbol == symbol)
            return static_cast<int>(z);
    return std::nullopt;
}

// "Fe-56 −" is a process left unfinished, not the name it begins with,
// though the name box's folding would find the name in it.
std::optional<ItemProblem> UnfinishedProcess(std::string_view typed, bool chinese) {
    const std::string_view sign = DanglingSign(typed);
    if (sign.empty())
        return std::nullopt;
    const ProcessReport report{ProcessProblem::DanglingSign, std::string(sign), 0, 0, {}};
    return ItemProblem{QuotedText(typed) + (chinese ? "：" : ": ") + ProblemText(report, chinese)};
}

} // namespace

std::optional<std::size_t> StateOfSymbolName(std::string_view typed) {
    const std::size_t dash = typed.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> z = ElementOfSymbol(typed.substr(0, dash));
    std::string_view rest = typed.substr(dash + 1);
    int a = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 3 && rest[digits] >= '0' && rest[digits] <= '9')
        a = a * 10 + (rest[digits++] - '0');
    const std::string_view tag = rest.substr(digits);
    if (!z || digits == 0 || rest[0] == '0')
        return std::nullopt;
    const std::optional<std::size_t> nuclide = FindNuclideRow(*z, a);
    if (!nuclide)
        return std::nullopt;
    if (tag.empty())
        return GroundStateRow(*nuclide);
    // Only the tag the table writes for the state: m, m2 … for an isomer,
    // NUBASE's letter for a resonance ("Si-28r").
    const std::optional<std::size_t> state = IsomerStateRow(*nuclide, tag);
    if (!state || IsomerTag(*state) != tag)
        return std::nullopt;
    return state;
}

TypedItem ReadTypedName(std::string_view typed, bool chinese) {
    if (std::optional<ItemProblem> problem = UnfinishedProcess(typed, chinese))
        return *problem;
    if (const std::optional<std::size_t> state = StateOfSymbolName(typed))
        return NamedState{*state};
    const NuclideLookup lookup = LookUpNuclide(typed);
    if (lookup.namedState)
        return NamedState{*lookup.namedState};
    return NameProblem(typed, lookup, chinese);
}

TypedItem ReadTypedItem(std::string_view typed, bool chinese) {
    if (std::optional<ItemProblem> problem = UnfinishedProcess(typed, chinese))
        return *problem;
    if (const std::optional<std::size_t> state = StateOfSymbolName(typed))
        return NamedState{*state};
    const NuclideLookup lookup = LookUpNuclide(typed);
    if (lookup.namedState)
        return NamedState{*lookup.namedState};
    ReactionSheet sheet = BuildReactionSheet(typed, chinese);
    if (sheet.balanced)
        return BalancedProcess{std::move(sheet)};
    const LedgerResult ledger = LedgerOfText(typed);
    if (MeantAsName(typed, ledger.report))
        return NameProblem(typed, lookup, chinese);
    return ItemProblem{QuotedText(typed) + (chinese ? "：" : ": ") + sheet.message};
}

} // namespace nuklidor
