#pragma once

#include <string>
#include <string_view>

namespace nuklidor {

// What the print area appends when a line is added to it, with "\n" as its
// line break: the area's last line is empty when the area is empty or ends
// with a break, and the line then goes there with one more break after it;
// otherwise a break comes first. Either way it is appended at the end and
// the caret is left after it. Line breaks in `line` may be "\r\n".
std::string TextToAddAsLine(std::string_view currentText, std::string_view line);
// The same, knowing only whether the area's last line is empty: all an area
// of any size needs to look at.
enum class LastLine { Empty, NotEmpty };
std::string TextToAddAsLine(LastLine last, std::string_view line);

} // namespace nuklidor
