/*
 * Reads the command-line arguments into CliOptions and records at most one usage problem, the
 * first found. A Parser holds the message language, the result so far and whether a command was
 * already set. Every error goes through Fail, which keeps only the first message and adds the help
 * hint. ParseCliOptions reads the arguments once, then checks the combinations after the loop.
 * Help or version clears any problem. Messages are worded in the `chinese` passed in; a --lang
 * sets only the options' language.
 */
#include "cli_options.h"

#include "cli_messages.h"

#include <string_view>

namespace nuklidor {

namespace {

struct FormatName {
    std::string_view name;
    OutputFormat format;
};
// Matched exactly and case-sensitively, so "CSV" is refused.
constexpr FormatName kFormats[] = {
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
    {"json", OutputFormat::Json},
};

struct LanguageName {
    std::string_view name;
    bool chinese;
};
// Matched exactly, like the format names.
constexpr LanguageName kLanguages[] = {{"zh", true}, {"en", false}};

struct Parser {
    bool chinese;
    ParsedOptions parsed;
    bool commandGiven = false;

    // Calls after the first are ignored, so the message describes the earliest problem in argument
    // order.
    void Fail(const std::string& chineseText, const std::string& englishText) {
        if (!parsed.problem)
            parsed.problem =
                UsageProblem{(chinese ? chineseText : englishText) + SeeHelpText(chinese)};
    }

    // The same command twice is harmless; two different ones are not.
    void SetCommand(CliCommand command) {
        // Chooses the wording of the clash message. It speaks of --decay when either the new
        // command or the earlier one is Decay.
        const bool involvesDecay =
            command == CliCommand::Decay || parsed.options.command == CliCommand::Decay;
        if (commandGiven && parsed.options.command != command)
            Fail(involvesDecay ? "--decay 与 --report、--table 不能同时使用"
                               : "--report 与 --table 不能同时使用",
                 involvesDecay ? "--decay and --report or --table cannot be given together"
                               : "--report and --table cannot be given together");
        commandGiven = true;
        // The later command replaces the earlier one even after a clash, but the clash is already
        // recorded as the problem.
        parsed.options.command = command;
    }

    // An unmatched name leaves the format unchanged and records the problem.
    void SetFormat(std::string_view value) {
        for (const FormatName& format : kFormats)
            if (value == format.name) {
                parsed.options.format = format.format;
                return;
            }
        Fail("--format 只接受 text、csv 或 json，而不是 " + QuotedText(value),
             "--format takes text, csv or json, not " + QuotedText(value));
    }

    void SetLanguage(std::string_view value) {
        for (const LanguageName& language : kLanguages)
            if (value == language.name) {
                parsed.options.chinese = language.chinese;
                return;
            }
        Fail("--lang 只接受 zh 或 en，而不是 " + QuotedText(value),
             "--lang takes zh or en, not " + QuotedText(value));
    }
};

} // namespace

ParsedOptions ParseCliOptions(const std::vector<std::string>& arguments, bool chinese) {
    Parser parser{chinese, {}};
    CliOptions& options = parser.parsed.options;
    bool help = false, version = false;
    bool itemsOnly = false;
    bool atGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Empty arguments, arguments not starting with '-', and everything after "--" are items. A
        // lone "-" is read as an option and is reported as unknown.
        if (itemsOnly || argument.empty() || argument.front() != '-') {
            options.items.push_back(argument);
            continue;
        }
        const std::string_view text = argument;
        // The option's name runs up to the first '='. "--format=csv" gives "--format" with the
        // value "csv", and "--format=" gives an empty value, which SetFormat refuses.
        const std::size_t equals = text.find('=');
        const std::string_view option = text.substr(0, equals);
        // An option's value follows it, or its '='.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (equals != std::string_view::npos)
                return text.substr(equals + 1);
            if (i + 1 < arguments.size())
                return std::string_view(arguments[++i]);
            parser.Fail(std::string(option) + " 后缺少取值",
                        std::string(option) + " needs a value");
            return std::nullopt;
        };
        const bool takesValue = option == "--format" || option == "--lang" || option == "--decay" ||
                                option == "--at" || option == "--branch";
        // Refuses a flag written with a value, such as "--report=x", and skips the rest of that
        // argument.
        if (equals != std::string_view::npos && !takesValue) {
            parser.Fail("选项 " + QuotedText(option) + " 不带取值",
                        "option " + QuotedText(option) + " takes no value");
            continue;
        }
        // A flag is compared as the whole argument; an option that takes a value is compared by
        // its name before '='.
        if (text == "--") {
            itemsOnly = true;
        } else if (text == "-h" || text == "--help") {
            help = true;
        } else if (text == "-V" || text == "--version") {
            version = true;
        } else if (text == "--report") {
            parser.SetCommand(CliCommand::Report);
        } else if (text == "--table") {
            parser.SetCommand(CliCommand::Table);
        } else if (option == "--decay") {
            parser.SetCommand(CliCommand::Decay);
            if (const auto v = value())
                options.decaySample = *v;
        } else if (option == "--at") {
            atGiven = true;
            if (const auto v = value())
                options.decayTimes = *v;
        } else if (option == "--branch") {
            // Also sets `atGiven`, so the check after the loop covers both --at and --branch.
            atGiven = true;
            if (const auto v = value())
                options.decayBranchings += std::string(*v) + ";";
        } else if (option == "--format") {
            if (const auto v = value())
                parser.SetFormat(*v);
        } else if (option == "--lang") {
            if (const auto v = value())
                parser.SetLanguage(*v);
        } else {
            parser.Fail("未知选项 " + QuotedText(text), "unknown option " + QuotedText(text));
        }
    }
    // Asking for help or the version is never a usage error.
    if (help || version) {
        parser.parsed.problem.reset();
        // Help wins when both help and version are asked for.
        options.command = help ? CliCommand::Help : CliCommand::Version;
        return parser.parsed;
    }
    // These checks run after the loop, so the order of the arguments does not matter to them.
    if (atGiven && options.command != CliCommand::Decay)
        parser.Fail("--at 与 --branch 只用于 --decay", "--at and --branch go with --decay");
    if (options.command == CliCommand::Decay && !options.items.empty())
        parser.Fail("--decay 不接受其他名称或过程", "--decay takes no other names or processes");
    if (options.command == CliCommand::Table && !options.items.empty())
        parser.Fail("--table 不接受名称或过程", "--table takes no names or processes");
    return parser.parsed;
}

} // namespace nuklidor
