// The small readers and writers the command line rests on: RFC 4180 fields,
// JSON strings, the UTF-8 check, the quoting of typed text in messages and
// the reading of input lines.
#include "cli_messages.h"
#include "csv_text.h"
#include "input_lines.h"
#include "json_text.h"
#include "utf8_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace nuklidor {
namespace {

struct CsvCase {
    std::string text;
    std::string field;
};

// The cases fix the quoting rule. Comma, double quote, line feed, carriage return, or a leading or
// trailing space makes a field quoted, with inner quotes doubled: `say "hi"` becomes `"say
// ""hi"""`. Non-ASCII text, semicolons, percent signs and parentheses stay bare.
TEST(CsvField, QuotesExactlyWhatRfc4180AndSpreadsheetsNeed) {
    const CsvCase cases[] = {
        {"Fe-56", "Fe-56"},
        {"", ""},
        {"8790.3563(48) keV", "8790.3563(48) keV"},
        {"α 100%; SF 5.44(7)×10⁻⁵%", "α 100%; SF 5.44(7)×10⁻⁵%"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {" leading", "\" leading\""},
        {"trailing ", "\"trailing \""},
        {"\"", "\"\"\"\""},
    };
    for (const CsvCase& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// An empty last field leaves nothing after the final comma. An empty row is CRLF alone.
TEST(CsvRow, JoinsWithCommasAndEndsWithCrLf) {
    EXPECT_EQ(CsvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
    EXPECT_EQ(CsvRow({}), "\r\n");
}

struct JsonCase {
    std::string text;
    std::string literal;
};

TEST(JsonString, EscapesQuotesBackslashesAndControlsOnly) {
    const JsonCase cases[] = {
        {"", "\"\""},
        {"铁-56 Fe-56", "\"铁-56 Fe-56\""},
        {"a\"b", "\"a\\\"b\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"new\nline\ttab\rcr", "\"new\\nline\\ttab\\rcr\""},
        {std::string("nul\0", 4), "\"nul\\u0000\""},
        {"\x1b[31m", "\"\\u001b[31m\""},
        {"\x7f", "\"\\u007f\""},
        {"/", "\"/\""},
    };
    for (const JsonCase& c : cases)
        EXPECT_EQ(JsonString(c.text), c.literal);
}

struct Utf8Case {
    std::string bytes;
    bool wellFormed;
};

// Accepted sequences run up to U+10FFFF. Refused inputs include a NUL byte, lone or missing
// continuation bytes, overlong forms, surrogates, anything past U+10FFFF, and the bytes F5 to FF.
TEST(IsWellFormedUtf8, FollowsRfc3629) {
    const Utf8Case cases[] = {
        {"", true},
        {"Fe-56", true},
        {"铁-56", true},
        {"⁹⁹ᵐTc", true},
        {"\xF0\x9F\x98\x80", true}, // U+1F600
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"\xC3\xA9", true},         // é
        {std::string("\0", 1), false},
        {"\x80", false},             // a lone continuation byte
        {"\xC3", false},             // cut short
        {"\xE9\x93", false},         // 铁 cut short
        {"\xC0\xAF", false},         // overlong '/'
        {"\xC1\xBF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xF0\x80\x80\xAF", false}, // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"Fe\xFE-56", false},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(IsWellFormedUtf8(c.bytes), c.wellFormed) << ::testing::PrintToString(c.bytes);
}

struct QuotedCase {
    std::string typed;
    std::string quoted;
};

// Typed text is wrapped in curly quotes. Control bytes, both bytes of the encoded C1 CSI, and
// invalid bytes become `\xNN` in lowercase hex. printf specifiers pass as plain text. A 100-byte
// input is cut to 80 bytes followed by "…".
TEST(QuotedText, NothingTypedReachesTheTerminalAsAControl) {
    const QuotedCase cases[] = {
        {"Xx-999", "“Xx-999”"},
        {"铁-999", "“铁-999”"},
        {"\x1b[2J", "“\\x1b[2J”"},
        {"a\nb", "“a\\x0ab”"},
        {"a\rb", "“a\\x0db”"},
        {"\xC2\x9B"
         "31m",
         "“\\xc2\\x9b31m”"}, // C1's CSI
        {"bad\xFFtext", "“bad\\xfftext”"},
        {"%s%n%x", "“%s%n%x”"},
        {std::string(100, 'x'), "“" + std::string(80, 'x') + "…”"},
    };
    for (const QuotedCase& c : cases)
        EXPECT_EQ(QuotedText(c.typed), c.quoted);
}

struct LinesCase {
    std::string input;
    std::vector<std::string> lines; // "<too long>" for a refused line
};

std::vector<std::string> ReadAll(const std::string& input) {
    // `std::fclose` closes the stream when it goes out of scope, and the standard removes a
    // `tmpfile` once it is closed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), &std::fclose);
    std::fwrite(input.data(), 1, input.size(), stream.get());
    // The reader reads the raw descriptor, not the `FILE` buffer. The input must therefore be
    // flushed to the file, and `rewind` moves the shared offset back to 0.
    std::fflush(stream.get());
    std::rewind(stream.get());
    InputLines reader(fileno(stream.get()));
    std::vector<std::string> lines;
    std::size_t number = 0;
    for (InputLine line = reader.Next(); line.kind != InputLine::Kind::End; line = reader.Next()) {
        // Line numbers start at 1 and rise by one for every line, refused ones included.
        EXPECT_EQ(line.number, ++number);
        lines.push_back(line.kind == InputLine::Kind::TooLong ? "<too long>" : line.text);
    }
    return lines;
}

// A line of exactly `kLongestInputLine` bytes is accepted, even when followed by CRLF, because the
// dropped CR is not counted. One byte more refuses the whole line, and reading goes on after it.
// The 3 × 65536 + 17 = 196625-byte line is refused both mid-input and as the whole input. A final
// line without a line feed still counts, and empty input yields no lines.
TEST(InputLines, SplitsAtLineFeedsDropsCrAndRefusesOverlongLinesWhole) {
    const std::string atLimit(kLongestInputLine, 'a');
    const std::string pastLimit(kLongestInputLine + 1, 'b');
    const std::string huge(3 * 65536 + 17, 'c');
    const LinesCase cases[] = {
        {"", {}},
        {"Fe-56", {"Fe-56"}},
        {"Fe-56\n", {"Fe-56"}},
        {"Fe-56\r\nU-238\r\n", {"Fe-56", "U-238"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {atLimit + "\n", {atLimit}},
        {atLimit + "\r\n", {atLimit}},
        {pastLimit + "\nFe-56\n", {"<too long>", "Fe-56"}},
        {"x\n" + huge + "\ny", {"x", "<too long>", "y"}},
        {huge, {"<too long>"}},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(ReadAll(c.input), c.lines) << c.input.substr(0, 40);
}

} // namespace
} // namespace nuklidor
