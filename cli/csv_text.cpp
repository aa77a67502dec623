/*
 * Writes CSV: CsvRow joins fields with commas and ends the row with CRLF, passing each field
 * through CsvField, which returns plain text unchanged and otherwise wraps it in quotes.
 */
#include "csv_text.h"

namespace nuklidor {

std::string CsvField(std::string_view text) {
    const bool blankAtEdge = !text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                                               text.front() == '\t' || text.back() == '\t');
    if (!blankAtEdge && text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // Each inner quote is doubled, so a"b is written as "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += CsvField(fields[i]);
    }
    return row + "\r\n";
}

} // namespace nuklidor
