/*
 * Reads fields from fixed-width table lines. ColumnText cuts a column and trims its blanks,
 * ColumnInteger and ColumnFigure check that text as a number, and DecimalText normalises a decimal
 * with '#' as the point. Every refusal goes through FailColumn, which throws DataLineError with
 * the column's name, the offending text and the reason.
 */
#include "fixed_columns.h"

#include <algorithm>

namespace nuklidor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// "-13717#" holds the value -13717 from systematics; "5407.5307" a measured
// one. Returns the text with '#' read as the point, and whether it was one.
std::string DecimalText(std::string_view field, const FixedColumn& column, bool& estimated) {
    std::string text(field);
    const std::size_t point = text.find_first_of(".#");
    // Only the first '.' or '#' counts as the point. "-13717#" becomes "-13717" with the trailing
    // '#' dropped, and "9#5" becomes "9.5"; both are estimated.
    estimated = point != std::string::npos && text[point] == '#';
    if (estimated) {
        if (point + 1 == text.size())
            text.pop_back();
        else
            text[point] = '.';
    }
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    const std::size_t dot = digits.find('.');
    const std::string_view whole = digits.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : digits.substr(dot + 1);
    // After an optional leading '-', the whole part needs at least one digit and a point needs
    // digits after it, so ".5", "5." and "-" are refused.
    if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction) ||
        (dot != std::string_view::npos && fraction.empty()))
        FailColumn(column, field, "is not a number");
    return text;
}

} // namespace

void FailColumn(const FixedColumn& column, std::string_view field, const char* why) {
    throw DataLineError(std::string(column.name) + " column \"" + std::string(field) + "\" " + why);
}

std::string_view ColumnText(std::string_view line, const FixedColumn& column) {
    // A line that ends before the column, as when its trailing blanks were dropped, reads as blank
    // rather than failing.
    if (line.size() <= column.start)
        return {};
    std::string_view field = line.substr(column.start, column.width);
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

int ColumnInteger(std::string_view line, const FixedColumn& column) {
    const std::string_view field = ColumnText(line, column);
    const bool negative = field.starts_with('-');
    const std::string_view digits = field.substr(negative ? 1 : 0);
    // At most four digits keeps the value within ±9999, so the sum below cannot overflow. A lone
    // '-' or a blank field is refused.
    if (digits.empty() || digits.size() > 4 || !AllDigits(digits))
        FailColumn(column, field, "is not an integer");
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return negative ? -value : value;
}

TabulatedFigure ColumnFigure(std::string_view line, const FixedColumn& value,
                             const FixedColumn& uncertainty) {
    TabulatedFigure figure{};
    const std::string_view valueField = ColumnText(line, value);
    const std::string_view uncertaintyField = ColumnText(line, uncertainty);
    // A blank or '*' value yields the default-constructed figure, and a stray uncertainty beside
    // it is an error.
    if (valueField.empty() || valueField == "*") {
        if (!uncertaintyField.empty())
            FailColumn(uncertainty, uncertaintyField, "is given for no value");
        return figure;
    }
    bool valueEstimated = false, uncertaintyEstimated = false;
    CopyField(figure.value, DecimalText(valueField, value, valueEstimated), value);
    // A given value needs an uncertainty, and one starting with '-' is refused before it is
    // parsed.
    if (uncertaintyField.empty() || uncertaintyField.starts_with('-'))
        FailColumn(uncertainty, uncertaintyField, "is not an uncertainty");
    CopyField(figure.uncertainty, DecimalText(uncertaintyField, uncertainty, uncertaintyEstimated),
              uncertainty);
    // "9#" with "0.5" fails here, because the value is from systematics but its uncertainty is
    // not.
    if (valueEstimated != uncertaintyEstimated)
        FailColumn(uncertainty, uncertaintyField, "is marked estimated unlike its value");
    figure.estimated = valueEstimated;
    return figure;
}

} // namespace nuklidor
