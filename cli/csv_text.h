#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// A field as RFC 4180 writes it: quoted, inner quotes doubled, when it
// holds a comma, a quote, a line break or leading or trailing blanks
// (which spreadsheets would otherwise trim); as it is otherwise.
std::string CsvField(std::string_view text);

// The fields joined by commas, ended by CRLF as the RFC has it.
std::string CsvRow(const std::vector<std::string>& fields);

} // namespace nuklidor
