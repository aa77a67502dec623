#include "input_lines.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace nuklidor {

bool InputLines::Fill() {
    if (atEnd_)
        return false;
    start_ = end_ = 0;
    ssize_t got = 0;
    do
        got = read(descriptor_, buffer_, sizeof buffer_);
    while (got < 0 && errno == EINTR);
    // An error reading ends the input as its end does.
    if (got <= 0) {
        atEnd_ = true;
        return false;
    }
    end_ = static_cast<std::size_t>(got);
    return true;
}

InputLine InputLines::Next() {
    std::string text;
    bool tooLong = false;
    bool any = false;
    for (;;) {
        if (start_ == end_ && !Fill())
            break;
        any = true;
        const char* from = buffer_ + start_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
        const std::size_t length =
            newline != nullptr ? static_cast<std::size_t>(newline - from) : end_ - start_;
        // Past the limit the rest of the line is only skipped; one byte more
        // than the limit is kept so that a line of exactly the limit ending
        // in CR still fits once the CR is dropped.
        if (!tooLong) {
            if (text.size() + length > kLongestInputLine + 1) {
                tooLong = true;
                text.clear();
                text.shrink_to_fit();
            } else {
                text.append(from, length);
            }
        }
        start_ += length;
        if (newline != nullptr) {
            ++start_;
            break;
        }
    }
    if (!any)
        return {InputLine::Kind::End, {}, lineNumber_};
    ++lineNumber_;
    if (!tooLong && !text.empty() && text.back() == '\r')
        text.pop_back();
    if (tooLong || text.size() > kLongestInputLine)
        return {InputLine::Kind::TooLong, {}, lineNumber_};
    return {InputLine::Kind::Text, std::move(text), lineNumber_};
}

} // namespace nuklidor
