#pragma once

#include "nuclide_data.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nuklidor {

// A line of an evaluation's table that cannot be read; the message names the
// column and says why.
class DataLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A column of a fixed-width table: 0-based start, width and its name for
// messages.
struct FixedColumn {
    std::size_t start, width;
    const char* name;
};

[[noreturn]] void FailColumn(const FixedColumn& column, std::string_view field, const char* why);

// The column's text without the blanks around it; a line may end early where
// its trailing blanks were dropped.
std::string_view ColumnText(std::string_view line, const FixedColumn& column);

// A whole number, optionally negative.
int ColumnInteger(std::string_view line, const FixedColumn& column);

// A value and its uncertainty: decimal numbers with '.' or '#' (systematics)
// as the point, '*' or blanks for none. The uncertainty is never negative
// and both are estimated or neither.
TabulatedFigure ColumnFigure(std::string_view line, const FixedColumn& value,
                             const FixedColumn& uncertainty);

// Copies text into a fixed field of a table row, refusing what does not fit.
template <std::size_t Size>
void CopyField(char (&to)[Size], std::string_view text, const FixedColumn& column) {
    if (text.size() >= Size)
        FailColumn(column, text, "is longer than the table holds");
    // An empty view may hold no pointer at all.
    if (!text.empty())
        std::memcpy(to, text.data(), text.size());
    to[text.size()] = '\0';
}

} // namespace nuklidor
