#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nuklidor {

// Text as a message line may hold it: control characters and bytes that
// are not UTF-8 written as \xNN, so nothing typed can move the terminal's
// cursor or end the line; cut after `characters` characters with "…".
std::string EscapedText(std::string_view text, std::size_t characters);

// A typed text as a message quotes it: escaped, in quotes, cut after 80
// characters.
std::string QuotedText(std::string_view typed);

// Where an item came from, for a message: "Fe-56" is quoted, a line of the
// input is numbered, as is an argument that cannot be quoted.
std::string ArgumentPlace(std::size_t position, bool chinese);
std::string LinePlace(std::size_t line, bool chinese);

std::string NotUtf8Message(std::string_view place, bool chinese);
std::string TooLongMessage(std::string_view place, bool chinese);

// The first line of every usage problem's message ends with this hint.
std::string SeeHelpText(bool chinese);

std::string HelpText(bool chinese);
std::string VersionText();

} // namespace nuklidor
