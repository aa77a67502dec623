#pragma once

#include <cstddef>
#include <string>

namespace nuklidor {

// No name or process is anywhere near this long; a longer line is refused
// whole and read away, so a stray megabyte never sits in memory.
inline constexpr std::size_t kLongestInputLine = 4096;

// One line of the input, without its line break (LF or CRLF).
struct InputLine {
    enum class Kind { Text, TooLong, End };
    Kind kind = Kind::End;
    std::string text;     // Kind::Text only
    std::size_t number{}; // counted from 1
};

// Reads lines of at most kLongestInputLine bytes from a file descriptor,
// in blocks of what is there: a line written down a pipe is answered
// while the writer waits, not when a block is full.
class InputLines {
public:
    explicit InputLines(int descriptor) : descriptor_(descriptor) {}
    InputLine Next();

private:
    bool Fill();

    int descriptor_;
    char buffer_[65536];
    std::size_t start_ = 0, end_ = 0;
    bool atEnd_ = false;
    std::size_t lineNumber_ = 0;
};

} // namespace nuklidor
