/*
 * Runs the command line: it parses the arguments, takes --lang or else the locale as the language,
 * and dispatches. A usage problem ends the run with kUsageError before anything is written to the
 * output. Help, version, table and decay each write once and end in Finish. Answer and Report pass
 * each item, from the arguments or from standard input, through a Session. The Session writes the
 * header before the first answer and a separator before each later one. It sends prefixed messages
 * to the error stream and remembers any failure, which Finish turns into the exit status.
 */
#include "cli_run.h"

#include "answer_text.h"
#include "cli_messages.h"
#include "cli_options.h"
#include "decay_answer.h"
#include "decay_input.h"
#include "input_lines.h"
#include "nuclide_data.h"
#include "typed_item.h"
#include "utf8_check.h"

#include <exception>
#include <string_view>
#include <variant>

namespace nuklidor {

namespace {

// A message is one line, however long or strange what it quotes.
constexpr std::size_t kLongestMessage = 400;

// `options_` is held by reference, so the options must outlive the Session. In RunCli they do.
class Session {
public:
    Session(const CliOptions& options, bool chinese, std::FILE* output, std::FILE* errors)
        : options_(options), chinese_(chinese), output_(output), errors_(errors) {}

    // Answers one typed item; `place` names it where its text cannot.
    void Answer(std::string_view typed, const std::string& place) {
        // Text that is not UTF-8 cannot be quoted, so it is reported by its place.
        if (!IsWellFormedUtf8(typed)) {
            Fail(NotUtf8Message(place, chinese_));
            return;
        }
        // Blanks around a name are no part of it; an empty line asks nothing.
        if (typed.find_first_not_of(" \t") == std::string_view::npos)
            return;
        // An exception from reading or formatting an item becomes one message quoting that item,
        // and the batch goes on with the next one.
        try {
            const bool report = options_.command == CliCommand::Report;
            const TypedItem item =
                report ? ReadTypedName(typed, chinese_) : ReadTypedItem(typed, chinese_);
            if (const auto* problem = std::get_if<ItemProblem>(&item)) {
                Fail(problem->message);
                return;
            }
            std::string answer;
            // Anything that is neither a problem nor a named state is taken as a process. If the
            // variant held something else, std::get would throw, and the catch below would report
            // it.
            if (const auto* named = std::get_if<NamedState>(&item))
                answer = report ? ReportAnswer(typed, named->stateRow, options_.format, chinese_)
                                : NuclideAnswer(typed, named->stateRow, options_.format, chinese_);
            else
                answer =
                    ProcessAnswer(typed, std::get<BalancedProcess>(item).sheet, options_.format);
            Write(answer);
        } catch (const std::exception& error) {
            Fail(QuotedText(typed) + ": " + error.what());
        }
    }

    void Fail(const std::string& message) {
        failed_ = true;
        // The message is escaped and cut at 400 characters, so it stays on one line.
        const std::string line = EscapedText(message, kLongestMessage) + "\n";
        // What was answered before the message shows above it.
        std::fflush(output_);
        std::fputs(("nuklidor-cli: " + line).c_str(), errors_);
        std::fflush(errors_);
    }

    // One whole answer at a time, the header before the first.
    void Write(const std::string& answer) {
        std::string text;
        // The header is written lazily, so a run where no item is answered writes no header.
        if (!headerWritten_) {
            text = options_.command == CliCommand::Report ? ReportHeader(options_.format)
                                                          : AnswersHeader(options_.format);
            headerWritten_ = true;
        } else {
            text = AnswerSeparator(options_.format);
        }
        text += answer;
        std::fwrite(text.data(), 1, text.size(), output_);
    }

    void Flush() { std::fflush(output_); }
    bool Failed() const { return failed_; }

private:
    const CliOptions& options_;
    bool chinese_;
    std::FILE* output_;
    std::FILE* errors_;
    bool headerWritten_ = false;
    bool failed_ = false;
};

// States are numbered from 0. Row 0 is marked as the first, so JSON puts no comma before it. With
// no states, only the header and footer are written.
void WriteTable(const CliOptions& options, bool chinese, std::FILE* output) {
    std::string text = TableHeader(options.format);
    const std::size_t states = NuclideStates().size();
    for (std::size_t row = 0; row < states; ++row) {
        text += TableLine(row, row == 0, options.format, chinese);
        // Written in blocks: the whole table is some megabytes.
        if (text.size() > (1u << 16)) {
            std::fwrite(text.data(), 1, text.size(), output);
            text.clear();
        }
    }
    text += TableFooter(options.format);
    std::fwrite(text.data(), 1, text.size(), output);
}

// Declared here because WriteDecay, defined first, ends in it.
int Finish(std::FILE* output, std::FILE* errors, bool failed, bool chinese);

// A fault in what was typed is reported as any item's is, and nothing is
// computed from it.
int WriteDecay(const CliOptions& options, bool chinese, std::FILE* output, std::FILE* errors) {
    const DecayRequest request{options.decaySample, options.decayTimes, options.decayBranchings};
    // All three texts are checked before anything is computed. A bad --at or --branch value is
    // still reported under the place "--decay".
    for (const std::string* typed : {&request.sample, &request.times, &request.branchings})
        if (!IsWellFormedUtf8(*typed)) {
            std::fputs(("nuklidor-cli: " + NotUtf8Message("--decay", chinese) + "\n").c_str(),
                       errors);
            return Finish(output, errors, true, chinese);
        }
    try {
        const std::string answer = DecayAnswer(request, options.format, chinese);
        std::fwrite(answer.data(), 1, answer.size(), output);
        return Finish(output, errors, false, chinese);
    } catch (const DecayInputError& error) {
        // The input error's message goes through the same escaping and 400-character cut as an
        // item's message.
        const std::string line =
            EscapedText(DecayInputMessage(error, chinese), kLongestMessage) + "\n";
        std::fputs(("nuklidor-cli: " + line).c_str(), errors);
        return Finish(output, errors, true, chinese);
    }
}

int Finish(std::FILE* output, std::FILE* errors, bool failed, bool chinese) {
    // A write error makes the status kSomeItemFailed even when every item was answered.
    if (std::fflush(output) != 0 || std::ferror(output)) {
        std::fputs(chinese ? "nuklidor-cli：无法写出结果\n"
                           : "nuklidor-cli: the answers could not be written\n",
                   errors);
        return kSomeItemFailed;
    }
    return failed ? kSomeItemFailed : kAllAnswered;
}

} // namespace

int RunCli(const std::vector<std::string>& arguments, bool localeChinese, std::FILE* input,
           std::FILE* output, std::FILE* errors) {
    const ParsedOptions parsed = ParseCliOptions(arguments, localeChinese);
    const CliOptions& options = parsed.options;
    // A --lang value overrides the locale's choice.
    const bool chinese = options.chinese.value_or(localeChinese);
    if (parsed.problem) {
        std::fputs(("nuklidor-cli: " + EscapedText(parsed.problem->message, kLongestMessage) + "\n")
                       .c_str(),
                   errors);
        return kUsageError;
    }
    switch (options.command) {
    case CliCommand::Help:
        std::fputs(HelpText(chinese).c_str(), output);
        return Finish(output, errors, false, chinese);
    case CliCommand::Version:
        std::fputs(VersionText().c_str(), output);
        return Finish(output, errors, false, chinese);
    case CliCommand::Table:
        WriteTable(options, chinese, output);
        return Finish(output, errors, false, chinese);
    case CliCommand::Decay:
        return WriteDecay(options, chinese, output, errors);
    case CliCommand::Answer:
    case CliCommand::Report:
        break;
    }
    Session session(options, chinese, output, errors);
    if (!options.items.empty()) {
        // Items are numbered from 1 among the items only, so in "--format csv Fe-56 x" the item
        // Fe-56 is argument 1.
        for (std::size_t i = 0; i < options.items.size(); ++i)
            session.Answer(options.items[i], ArgumentPlace(i + 1, chinese));
        return Finish(output, errors, session.Failed(), chinese);
    }
    // With no items, names or processes are read from standard input, one per line.
    InputLines lines(fileno(input));
    for (InputLine line = lines.Next(); line.kind != InputLine::Kind::End; line = lines.Next()) {
        const std::string place = LinePlace(line.number, chinese);
        if (line.kind == InputLine::Kind::TooLong)
            session.Fail(TooLongMessage(place, chinese));
        else
            session.Answer(line.text, place);
        // Each answer goes out as soon as it is made, for a program that
        // writes a line and waits for its answer.
        session.Flush();
    }
    return Finish(output, errors, session.Failed(), chinese);
}

} // namespace nuklidor
