// The command line as typed: options in any order, their values after a
// blank or '=', "--" before items that look like options, and every usage
// problem refused with a message in the interface language.
#include "cli_options.h"
#include "interface_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuklidor {
namespace {

// `chinese` stays `std::nullopt` when no `--lang` is given.
struct OptionsCase {
    std::vector<std::string> arguments;
    CliCommand command;
    OutputFormat format;
    std::optional<bool> chinese;
    std::vector<std::string> items;
};

// The table fixes these rules. A repeated `--report` is accepted. `--` turns every later argument
// into an item, even one that looks like an option. `-h` wins over an unknown option after it.
// `--version` keeps its items. An empty argument is an item, not an error.
TEST(ParseCliOptions, ReadsEveryFormOfEveryOption) {
    using C = CliCommand;
    using F = OutputFormat;
    const OptionsCase cases[] = {
        {{}, C::Answer, F::Text, std::nullopt, {}},
        {{"Fe-56"}, C::Answer, F::Text, std::nullopt, {"Fe-56"}},
        {{"Fe-56", "d + t -> α + n"},
         C::Answer,
         F::Text,
         std::nullopt,
         {"Fe-56", "d + t -> α + n"}},
        {{"--format", "csv", "U-238"}, C::Answer, F::Csv, std::nullopt, {"U-238"}},
        {{"U-238", "--format=json"}, C::Answer, F::Json, std::nullopt, {"U-238"}},
        {{"--format=text"}, C::Answer, F::Text, std::nullopt, {}},
        {{"--lang", "zh", "铁-56"}, C::Answer, F::Text, true, {"铁-56"}},
        {{"--lang=en"}, C::Answer, F::Text, false, {}},
        {{"--report", "Fe-56"}, C::Report, F::Text, std::nullopt, {"Fe-56"}},
        {{"--report", "--report"}, C::Report, F::Text, std::nullopt, {}},
        {{"--table", "--format", "csv"}, C::Table, F::Csv, std::nullopt, {}},
        {{"--", "--table", "-x"}, C::Answer, F::Text, std::nullopt, {"--table", "-x"}},
        {{"--help"}, C::Help, F::Text, std::nullopt, {}},
        {{"-h", "--bogus"}, C::Help, F::Text, std::nullopt, {}},
        {{"-V"}, C::Version, F::Text, std::nullopt, {}},
        {{"--version", "Fe-56"}, C::Version, F::Text, std::nullopt, {"Fe-56"}},
        {{""}, C::Answer, F::Text, std::nullopt, {""}},
    };
    for (const OptionsCase& c : cases) {
        // The `false` selects English messages; none of these cases should produce one.
        const ParsedOptions parsed = ParseCliOptions(c.arguments, false);
        const std::string shown = ::testing::PrintToString(c.arguments);
        // Google Test evaluates the streamed message only on failure, so `problem` is dereferenced
        // only when it is set. ASSERT stops at the first refused case.
        ASSERT_FALSE(parsed.problem) << shown << ": " << parsed.problem->message;
        EXPECT_EQ(parsed.options.command, c.command) << shown;
        EXPECT_EQ(parsed.options.format, c.format) << shown;
        EXPECT_EQ(parsed.options.chinese, c.chinese) << shown;
        EXPECT_EQ(parsed.options.items, c.items) << shown;
    }
}

// `english` and `chinese` are fragments that must appear somewhere in the message, not its whole
// text.
struct ProblemCase {
    std::vector<std::string> arguments;
    std::string english; // in the message
    std::string chinese;
};

// Each problem is refused in both languages, and every message points to `--help`. Values are
// shown in curly quotes. An empty value after `=` shows as empty quotes, and an escape byte is
// shown as the text `\x1b` rather than sent to the terminal.
TEST(ParseCliOptions, RefusesUsageProblemsNamingThem) {
    const ProblemCase cases[] = {
        {{"--bogus"}, "unknown option “--bogus”", "未知选项 “--bogus”"},
        {{"-x", "Fe-56"}, "unknown option “-x”", "未知选项 “-x”"},
        {{"--format"}, "--format needs a value", "--format 后缺少取值"},
        {{"--format", "xml"}, "--format takes text, csv or json, not “xml”", "“xml”"},
        {{"--format="}, "not “”", "“”"},
        {{"--lang", "fr"}, "--lang takes zh or en, not “fr”", "--lang 只接受 zh 或 en"},
        {{"--lang"}, "--lang needs a value", "--lang 后缺少取值"},
        {{"--report=yes"}, "option “--report” takes no value", "不带取值"},
        {{"--report", "--table"}, "--report and --table cannot be given together", "不能同时使用"},
        {{"--table", "Fe-56"}, "--table takes no names or processes", "--table 不接受"},
        {{"--format", "\x1b[2J"}, "not “\\x1b[2J”", "“\\x1b[2J”"},
    };
    for (const ProblemCase& c : cases)
        for (const bool chinese : {false, true}) {
            // Only the message language changes between the two passes; the arguments are the
            // same.
            const ParsedOptions parsed = ParseCliOptions(c.arguments, chinese);
            const std::string shown = ::testing::PrintToString(c.arguments);
            ASSERT_TRUE(parsed.problem) << shown;
            EXPECT_NE(parsed.problem->message.find(chinese ? c.chinese : c.english),
                      std::string::npos)
                << shown << ": " << parsed.problem->message;
            EXPECT_NE(parsed.problem->message.find("--help"), std::string::npos) << shown;
        }
}

// A null member means that environment variable is unset.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool chinese;
};

// LC_ALL is consulted first, then LC_MESSAGES, then LANG. An empty value counts as unset and
// passes on to the next. The first non-empty value decides: "C.UTF-8" in LC_ALL beats
// "zh_CN.UTF-8" in LANG. Any "zh" value is Chinese, including "zh_TW", the GB18030 encoding and
// bare "zh". When all three are unset or empty, the answer is not Chinese.
TEST(ChineseLocale, TheVariableThatDecidesMessagesDecides) {
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, false},
        {"C.UTF-8", nullptr, "zh_CN.UTF-8", false},
        {"zh_CN.UTF-8", nullptr, "en_GB.UTF-8", true},
        {"", "zh_TW.UTF-8", "en_US.UTF-8", true},
        {"", "", "zh_CN.GB18030", true},
        {"", "en_US.UTF-8", "zh_CN.UTF-8", false},
        {nullptr, nullptr, "zh", true},
        {nullptr, nullptr, "de_DE.UTF-8", false},
        {nullptr, nullptr, "POSIX", false},
        {"", "", "", false},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(ChineseLocale(c.lcAll, c.lcMessages, c.lang), c.chinese)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
}

} // namespace
} // namespace nuklidor
