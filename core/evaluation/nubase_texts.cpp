/*
 * Formats a state's NUBASE quantities as display text. Digit notation comes from the Printed… and
 * ScientificFigure helpers, and Decimal arithmetic converts times to seconds. HalfLifeText reads a
 * state's row and separates out the relation, the '#' mark and any limit found in the uncertainty
 * column. It writes the value in the file's unit and, unless that unit is seconds, again in
 * seconds through SecondsText. FeedingOf splits a decay's bracketed note into pairs, and
 * FeedingText words them.
 */
#include "nubase_texts.h"

#include "concise_uncertainty.h"
#include "decimal_text.h"
#include "nuclide_lifetimes.h"

#include <optional>

namespace nuklidor {

namespace {

// Picks one of the two wordings for the chosen language.
std::string Say(const char* chinese, const char* english, bool inChinese) {
    return inChinese ? chinese : english;
}

// "<", ">" or "≈" for NUBASE's '<', '>' and '~'.
std::string RelationText(char relation) {
    // Any character other than '~' is copied as written.
    return relation == '~' ? "≈" : std::string(1, relation);
}

// '=' is not a relation here; only these three carry meaning before a number.
bool IsRelation(char c) {
    return c == '<' || c == '>' || c == '~';
}

// A plain uncertainty ("0.6", "3") or limits above and below ("+18-8").
bool IsUncertainty(std::string_view text) {
    // "" is not an uncertainty, so callers read it as none. Text with a relation or a '#' fails,
    // since only digits, '.', '+' and '-' pass.
    if (text.empty())
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'))
            return false;
    return true;
}

// "2.6019" has five, "0.0310" three.
int SignificantDigits(std::string_view text) {
    // Leading zeros and the point are skipped, while zeros after the first nonzero digit count;
    // text with no nonzero digit counts as 1.
    int digits = 0;
    for (char c : text)
        if ((c >= '1' && c <= '9') || (c == '0' && digits > 0))
            ++digits;
    return digits > 0 ? digits : 1;
}

// The figure before the point alone, "2.6019" as 2.6019, to compare the
// leading digits of two numbers.
Decimal Mantissa(Decimal value) {
    // Worked example: 348 has its leading place at 2, so it is shifted by −2 to give 3.48.
    return Shifted(value, -LeadingPlace(value));
}

// A time of the file in seconds, as HalfLifeText says: `number` is the
// value as written, `uncertainty` a plain one or "".
std::string SecondsText(std::string_view number, std::string_view uncertainty,
                        std::string_view unit, std::string_view relation, std::string_view mark) {
    // An unreadable or zero value gives "", which HalfLifeText takes to mean that no seconds are
    // shown.
    const std::optional<Decimal> value = ParseDecimal(number);
    if (!value || IsZero(*value))
        return {};
    // An empty uncertainty means a zero spread. If PrintedUncertainty yields nothing, `decimals`
    // below stays 0.
    const std::optional<Decimal> spread = uncertainty.empty()
                                              ? std::optional<Decimal>(Decimal{})
                                              : PrintedUncertainty(number, uncertainty);
    // An uncertainty finer than the value's last digit writes the value
    // with zeros to it: those digits count too.
    const int decimals = spread && spread->decimals > value->decimals ? spread->decimals : 0;
    // For example, "5.8" with a spread of two decimals is written as "5.80", which counts three
    // digits.
    int digits = SignificantDigits(DecimalText(*value, decimals));
    const Decimal seconds = Product(*value, TimeUnitInSeconds(unit));
    // Worked example: 5.8 m is 348 s, and its mantissa 3.48 is below 5.8, so two digits become
    // three and the result is 3.48×10².
    if (IsNegative(Mantissa(seconds) - Mantissa(*value)))
        ++digits;
    // A zero spread stays zero, and no uncertainty is then written in seconds.
    const Decimal secondsSpread =
        spread && !IsZero(*spread) ? Product(*spread, TimeUnitInSeconds(unit)) : Decimal{};
    // The uncertainty is given many digits, so that the value's own count
    // sets the place and the uncertainty is rounded there.
    return std::string(relation) + ScientificFigure(seconds, secondsSpread, 18, digits, mark) +
           " s";
}

// For example, a limit of "<30" in "ns" gives "<30 ns"; its '#' follows the value.
std::string LimitText(const ColumnTime& limit) {
    return RelationText(limit.relation) + PrintedValue(limit.number) +
           (limit.estimated ? "#" : "") + " " + TimeUnitText(limit.unit);
}

} // namespace

// A zero uncertainty shows the value alone. TableDecimal throws std::logic_error if the
// uncertainty text is not a decimal.
std::string ExcitationText(const TabulatedFigure& excitation) {
    const std::string figure = IsZero(TableDecimal(excitation.Uncertainty()))
                                   ? PrintedValue(excitation.Value())
                                   : PrintedFigure(excitation.Value(), excitation.Uncertainty());
    return figure + (excitation.estimated ? "#" : "");
}

std::string TimeUnitText(std::string_view unit) {
    return unit == "us" ? "μs" : std::string(unit);
}

std::string HalfLifeText(std::size_t stateRow, bool chinese) {
    const NuclideState& state = NuclideStates()[stateRow];
    const std::string_view value = state.HalfLife();
    std::string_view uncertainty = state.HalfLifeUncertainty();
    // An uncertainty from systematics carries its own '#'.
    const bool uncertaintyEstimated = uncertainty.ends_with('#');
    if (uncertaintyEstimated)
        uncertainty.remove_suffix(1);
    // A limit may stand in the uncertainty's column, with or without a value.
    const std::optional<ColumnTime> limit = !uncertainty.empty() && IsRelation(uncertainty.front())
                                                ? ReadColumnTime(uncertainty)
                                                : std::nullopt;
    // A limit is shown in brackets. Other text that is no plain uncertainty is shown there
    // verbatim, while a plain uncertainty adds nothing.
    const std::string limitNote = limit ? " (" + LimitText(*limit) + ")"
                                  : uncertainty.empty() || IsUncertainty(uncertainty)
                                      ? std::string()
                                      : " (" + std::string(uncertainty) + ")";
    // Only the stable case keeps the limit note; a particle-unbound state never carries one.
    if (value == "stbl")
        return Say("稳定", "stable", chinese) + limitNote;
    if (value == "p-unst")
        return Say("粒子不稳定", "particle-unbound", chinese);
    // With no value there is nothing to print but the limit, converted to seconds without a
    // spread.
    if (value.empty()) {
        if (!limit)
            return Say("未知", "not known", chinese);
        const std::string mark = limit->estimated ? "#" : "";
        std::string text = LimitText(*limit);
        if (limit->unit != "s")
            text += " = " + SecondsText(limit->number, "", limit->unit,
                                        RelationText(limit->relation), mark);
        return text;
    }

    std::string_view number = value;
    std::string relation;
    // `number` cannot be empty here, since the empty value has already returned.
    if (IsRelation(number.front())) {
        relation = RelationText(number.front());
        number.remove_prefix(1);
    }
    const bool estimated = number.ends_with('#') || uncertaintyEstimated;
    if (number.ends_with('#'))
        number.remove_suffix(1);
    const std::string mark = estimated ? "#" : "";
    // The value is treated as measured only if the uncertainty is plain and PrintedFigure makes
    // text of the pair; otherwise the value is shown alone.
    const bool measured = IsUncertainty(uncertainty) && !PrintedFigure(number, uncertainty).empty();
    std::string text = relation +
                       (measured ? PrintedFigure(number, uncertainty) : PrintedValue(number)) +
                       mark + " " + TimeUnitText(state.HalfLifeUnit()) + limitNote;
    if (state.HalfLifeUnit() == "s")
        return text;
    // Limits above and below have no one figure in seconds: the value alone.
    const bool plain = measured && !uncertainty.starts_with('+');
    const std::string seconds =
        SecondsText(number, plain ? uncertainty : "", state.HalfLifeUnit(), relation, mark);
    // An empty conversion leaves the file's own figure alone.
    return seconds.empty() ? text : text + " = " + seconds;
}

std::string BranchingText(const DecayMode& mode) {
    std::string figure = mode.uncertainty.empty() ? PrintedValue(mode.intensity)
                                                  : PrintedFigure(mode.intensity, mode.uncertainty);
    // If the helpers give no text, the intensity and uncertainty are shown as written, so a
    // branching is never dropped.
    if (figure.empty())
        figure = mode.intensity + (mode.uncertainty.empty() ? "" : "(" + mode.uncertainty + ")");
    return figure + (mode.estimated ? "#" : "");
}

std::vector<std::pair<std::string, std::string>> FeedingOf(const DecayMode& mode) {
    std::vector<std::pair<std::string, std::string>> fed;
    std::string_view note = mode.feeding;
    // Splits on commas: "gs=0,m=100" gives ("gs","0") and ("m","100"). An item without '=' is
    // skipped, including the empty one after a trailing comma.
    while (!note.empty()) {
        const std::size_t comma = note.find(',');
        const std::string_view item = note.substr(0, comma);
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            fed.emplace_back(item.substr(0, equals), item.substr(equals + 1));
        // After the last item there is no comma, so the note becomes empty and the loop ends.
        note = comma == std::string_view::npos ? std::string_view() : note.substr(comma + 1);
    }
    return fed;
}

std::string FeedingText(const DecayMode& mode, bool chinese) {
    const auto fed = FeedingOf(mode);
    if (fed.empty())
        return {};
    std::string text = Say("（", " (", chinese);
    for (std::size_t i = 0; i < fed.size(); ++i) {
        const auto& [state, intensity] = fed[i];
        // "gs" and "m" get words; any other key is shown as written after "to".
        const std::string name = state == "gs"  ? Say("至基态", "to the ground state", chinese)
                                 : state == "m" ? Say("至同核异能态", "to the isomer", chinese)
                                                : Say("至", "to ", chinese) + state;
        text += (i == 0 ? "" : Say("，", ", ", chinese)) + name + " " + intensity + "%";
    }
    return text + Say("）", ")", chinese);
}

} // namespace nuklidor
