/*
 * Builds the text the print area appends for one line. The text-based overload only checks whether
 * the area is empty or ends in '\n' and hands over to the LastLine overload. That overload puts
 * the break before or after the line and first turns each "\r\n" in the line into "\n" through
 * WithPlainBreaks.
 */
#include "print_area_text.h"

namespace nuklidor {

namespace {

std::string WithPlainBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '\r' directly followed by '\n' is dropped; a lone '\r' is kept, e.g. "a\r\nb\rc"
        // gives "a\nb\rc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

} // namespace

std::string TextToAddAsLine(std::string_view currentText, std::string_view line) {
    const bool lastLineEmpty = currentText.empty() || currentText.back() == '\n';
    return TextToAddAsLine(lastLineEmpty ? LastLine::Empty : LastLine::NotEmpty, line);
}

std::string TextToAddAsLine(LastLine last, std::string_view line) {
    return last == LastLine::Empty ? WithPlainBreaks(line) + '\n' : '\n' + WithPlainBreaks(line);
}

} // namespace nuklidor
