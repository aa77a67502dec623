/*
 * Turns a chosen state or a balanced process into one whole answer string in text, CSV or JSON,
 * and frames the table of every state. NuclideAnswer and ProcessAnswer share one CSV layout: query
 * and kind, then the table's columns, then one column per reaction row name, then the working.
 * Each fills its own part and leaves the other's cells empty, so the single row from AnswersHeader
 * heads a mixed batch. Report answers split the report into label and value at each line's first
 * colon. The table needs TableHeader, then TableLine with `first` true only for the first row,
 * then TableFooter, because the JSON array's brackets and commas are spread across the three.
 */
#include "answer_text.h"

#include "chosen_state.h"
#include "csv_text.h"
#include "json_text.h"
#include "nuclide_sheet.h"
#include "state_table.h"

#include <utility>
#include <vector>

namespace nuklidor {

namespace {

// The working's lines in one CSV cell, as a spreadsheet shows a cell of
// several lines.
constexpr std::string_view kReactionWorkingColumn = "ReactionWorking";

// An Integer's text goes out bare, as a JSON number. A Mark is true when its text is non-empty and
// false when it is empty. Text becomes a JSON string, or null when it is empty.
std::string JsonCell(const TableCell& cell) {
    switch (cell.kind) {
    case CellKind::Integer:
        return cell.text;
    case CellKind::Mark:
        return cell.text.empty() ? "false" : "true";
    case CellKind::Text:
        break;
    }
    return cell.text.empty() ? "null" : JsonString(cell.text);
}

// Pairs each cell with the header at the same index, so `cells` must not have more entries than
// TableHeaders. The keys come out in the header order.
std::string JsonTableObject(const std::vector<TableCell>& cells) {
    const std::vector<std::string>& headers = TableHeaders();
    std::string json = "{";
    for (std::size_t i = 0; i < cells.size(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(headers[i]) + ":" + JsonCell(cells[i]);
    return json + "}";
}

// Tabs and line breaks would split a tab-separated row.
std::string TabField(std::string_view text) {
    std::string field(text);
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

// Keeps only each cell's text, because a CSV field has no kind.
std::vector<std::string> CellTexts(const std::vector<TableCell>& cells) {
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (const TableCell& cell : cells)
        texts.push_back(cell.text);
    return texts;
}

// Joins with LF and adds no trailing break, so {"a", "b"} gives "a\nb".
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

// Gives "[]" for no texts.
std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string json = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(texts[i]);
    return json + "]";
}

// "计算的粒子名称Name:铁-56 Fe-56" is label and value at the first colon;
// the labels hold no other.
std::vector<std::pair<std::string, std::string>> ReportLines(const std::string& report) {
    // Each LF-ended line becomes a pair. A line with no colon keeps its whole text as the label
    // and gets an empty value, so "A:1\nB" gives (A, "1") and (B, ""). A final LF adds no empty
    // pair because the loop stops at the report's end.
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos)
            end = report.size();
        const std::string line = report.substr(start, end - start);
        const std::size_t colon = line.find(':');
        lines.emplace_back(line.substr(0, colon),
                           colon == std::string::npos ? "" : line.substr(colon + 1));
        // Steps past the LF. On the last line `end` is the size, so `start` passes the end and the
        // loop stops.
        start = end + 1;
    }
    return lines;
}

} // namespace

// The column order here must match the field order that NuclideAnswer and ProcessAnswer build:
// query, kind, the table's headers, the reaction row names, then the working.
std::string AnswersHeader(OutputFormat format) {
    if (format != OutputFormat::Csv)
        return {};
    std::vector<std::string> headers{"query", "kind"};
    for (const std::string& header : TableHeaders())
        headers.push_back(header);
    for (const std::string_view name : kReactionRowNames)
        headers.emplace_back(name);
    headers.emplace_back(kReactionWorkingColumn);
    return CsvRow(headers);
}

std::string AnswerSeparator(OutputFormat format) {
    return format == OutputFormat::Text ? "\n" : "";
}

std::string NuclideAnswer(std::string_view query, std::size_t stateRow, OutputFormat format,
                          bool chinese) {
    if (format == OutputFormat::Text)
        return NuclideSheetBlock(BuildNuclideSheet(stateRow, chinese)) + "\n";
    // Text has already returned above, so the table row is built only for CSV and JSON.
    const std::vector<TableCell> cells = TableRow(stateRow, chinese);
    if (format == OutputFormat::Csv) {
        std::vector<std::string> fields{std::string(query), "nuclide"};
        for (const TableCell& cell : cells)
            fields.push_back(cell.text);
        // Pads with empty fields, one per reaction row name plus one for the working column, so
        // the row is as long as the AnswersHeader row.
        fields.resize(fields.size() + std::size(kReactionRowNames) + 1);
        return CsvRow(fields);
    }
    // JSON gives the sheet's sections and rows, then the same table row under "figures".
    const NuclideSheet sheet = BuildNuclideSheet(stateRow, chinese);
    std::string json = "{\"query\":" + JsonString(query) +
                       ",\"kind\":\"nuclide\",\"language\":" + JsonString(chinese ? "zh" : "en") +
                       ",\"heading\":" + JsonString(sheet.heading) + ",\"sections\":[";
    for (std::size_t s = 0; s < sheet.sections.size(); ++s) {
        const SheetSection& section = sheet.sections[s];
        json += (s == 0 ? "" : ",") + std::string("{\"name\":") + JsonString(section.name) +
                ",\"title\":" + JsonString(section.title) + ",\"rows\":[";
        for (std::size_t r = 0; r < section.rows.size(); ++r) {
            const SheetRow& row = section.rows[r];
            json += (r == 0 ? "" : ",") + std::string("{\"name\":") + JsonString(row.name) +
                    ",\"label\":" + JsonString(row.label) + ",\"value\":" + JsonString(row.value) +
                    ",\"working\":" + JsonString(row.working) + "}";
        }
        json += "]}";
    }
    return json + "],\"legend\":" + JsonString(sheet.legend) +
           ",\"citation\":" + JsonString(sheet.citation) +
           ",\"figures\":" + JsonTableObject(cells) + "}\n";
}

std::string ProcessAnswer(std::string_view query, const ReactionSheet& sheet, OutputFormat format) {
    if (format == OutputFormat::Text)
        return ReactionSheetBlock(sheet) + "\n";
    if (format == OutputFormat::Csv) {
        std::vector<std::string> fields{std::string(query), "process"};
        // Leaves every table column empty, since a process has no state figures.
        fields.resize(fields.size() + TableHeaders().size());
        // Fills one cell for each reaction row name in that fixed order. If the sheet has no row
        // of that name, the cell stays empty. If a name appears twice, the last matching row's
        // value is the one kept.
        for (const std::string_view name : kReactionRowNames) {
            std::string value;
            for (const ReactionRow& row : sheet.rows)
                if (row.name == name)
                    value = row.value;
            fields.push_back(std::move(value));
        }
        fields.push_back(JoinedLines(sheet.working));
        return CsvRow(fields);
    }
    // The language comes from the sheet itself, since this function takes no language parameter.
    std::string json = "{\"query\":" + JsonString(query) + ",\"kind\":\"process\",\"language\":" +
                       JsonString(sheet.chinese ? "zh" : "en") + ",\"rows\":[";
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const ReactionRow& row = sheet.rows[r];
        json += (r == 0 ? "" : ",") + std::string("{\"name\":") + JsonString(row.name) +
                ",\"label\":" + JsonString(row.label) + ",\"value\":" + JsonString(row.value) + "}";
    }
    return json + "],\"working\":" + JsonStrings(sheet.working) +
           ",\"citation\":" + JsonString(sheet.citation) + "}\n";
}

std::string ReportHeader(OutputFormat format) {
    // Text and JSON answers carry their own labels, so only CSV needs a header.
    if (format != OutputFormat::Csv)
        return {};
    // The labels are the report's own, taken from any state's report.
    std::vector<std::string> headers{"query"};
    for (auto& [label, value] : ReportLines(ChosenStateReport(0, true)))
        headers.push_back(label);
    return CsvRow(headers);
}

std::string ReportAnswer(std::string_view query, std::size_t stateRow, OutputFormat format,
                         bool chinese) {
    const std::string report = ChosenStateReport(stateRow, chinese);
    // The report already ends each line with LF, so no newline is added.
    if (format == OutputFormat::Text)
        return report;
    const auto lines = ReportLines(report);
    if (format == OutputFormat::Csv) {
        // The values keep the report's line order. They line up with ReportHeader's labels only
        // while this state's report has the same lines, in the same order, as state 0's.
        std::vector<std::string> fields{std::string(query)};
        for (const auto& [label, value] : lines)
            fields.push_back(value);
        return CsvRow(fields);
    }
    // Gives both the label and value pairs and the whole report text.
    std::string json = "{\"query\":" + JsonString(query) + ",\"kind\":\"report\",\"lines\":[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        json += (i == 0 ? "" : ",") + std::string("{\"label\":") + JsonString(lines[i].first) +
                ",\"value\":" + JsonString(lines[i].second) + "}";
    return json + "],\"text\":" + JsonString(report) + "}\n";
}

// JSON only opens the array here, and the rows carry their own keys.
std::string TableHeader(OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return CsvRow(TableHeaders());
    case OutputFormat::Json:
        return "[\n";
    case OutputFormat::Text:
        break;
    }
    std::string line;
    for (const std::string& header : TableHeaders())
        line += (line.empty() ? "" : "\t") + header;
    return line + "\n";
}

std::string TableLine(std::size_t stateRow, bool first, OutputFormat format, bool chinese) {
    const std::vector<TableCell> cells = TableRow(stateRow, chinese);
    switch (format) {
    case OutputFormat::Csv:
        return CsvRow(CellTexts(cells));
    case OutputFormat::Json:
        // Writes a comma and newline before every row except the first, so the rows form one valid
        // array between "[\n" and "\n]\n".
        return (first ? "" : ",\n") + JsonTableObject(cells);
    case OutputFormat::Text:
        break;
    }
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i == 0 ? "" : "\t") + TabField(cells[i].text);
    return line + "\n";
}

// Closes the JSON array. CSV and text have no closing row.
std::string TableFooter(OutputFormat format) {
    return format == OutputFormat::Json ? "\n]\n" : "";
}

} // namespace nuklidor
