#pragma once

#include "cli_options.h"
#include "reaction_texts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace nuklidor {

// Each answer is formed whole before a byte of it is written, so a failed
// item never leaves half a line behind. `query` is the text as typed.

// What comes before the first answer: CSV's header row (the nuclides' and
// the processes' columns side by side, so a batch of both stays one
// table), nothing for text and JSON.
std::string AnswersHeader(OutputFormat format);
// Between two answers: a blank line in text.
std::string AnswerSeparator(OutputFormat format);

std::string NuclideAnswer(std::string_view query, std::size_t stateRow, OutputFormat format,
                          bool chinese);
std::string ProcessAnswer(std::string_view query, const ReactionSheet& sheet, OutputFormat format);

std::string ReportHeader(OutputFormat format);
std::string ReportAnswer(std::string_view query, std::size_t stateRow, OutputFormat format,
                         bool chinese);

// The table: a header row (CSV; tab-separated in text) or the opening of
// one JSON array, a row a state, and the array's close.
std::string TableHeader(OutputFormat format);
std::string TableLine(std::size_t stateRow, bool first, OutputFormat format, bool chinese);
std::string TableFooter(OutputFormat format);

} // namespace nuklidor
