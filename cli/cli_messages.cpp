/*
 * Builds the command line's message texts in Chinese or English: the places of items, the input
 * problems, the help and the version. EscapedText walks the typed text one UTF-8 sequence at a
 * time. It writes control characters, and bytes that start no well-formed sequence, as \xNN. Each
 * sequence or stray byte counts as one character against the limit. QuotedText wraps the escaped
 * text in curly quotes and cuts it after 80 characters.
 */
#include "cli_messages.h"

#include "input_lines.h"
#include "utf8_check.h"

namespace nuklidor {

namespace {

constexpr std::size_t kQuotedCharacters = 80;

// Writes two lowercase hex digits, so 0x1B gives "\x1b".
std::string Hex(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// The length of the well-formed sequence at `i`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // Tries lengths 1 to 4 and returns the shortest prefix that IsWellFormedUtf8 accepts. For C3
    // A9, length 1 fails and length 2 passes, so the result is 2. A lead byte whose sequence is
    // cut short by the text's end gives 0.
    for (std::size_t length = 1; length <= 4 && i + length <= text.size(); ++length)
        if (IsWellFormedUtf8(text.substr(i, length)))
            return length;
    return 0;
}

} // namespace

std::string QuotedText(std::string_view typed) {
    return "“" + EscapedText(typed, kQuotedCharacters) + "”";
}

// The limit is checked before each character, and only while text remains. So a text of exactly
// `limit` characters gets no "…", and a limit of 0 on a non-empty text gives just "…".
std::string EscapedText(std::string_view typed, std::size_t limit) {
    std::string quoted;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < typed.size();) {
        if (characters == limit) {
            quoted += "…";
            break;
        }
        const auto byte = static_cast<unsigned char>(typed[i]);
        const std::size_t length = SequenceLength(typed, i);
        // C0 and C1 controls and DEL; U+0080–U+009F are C2 80–C2 9F.
        const bool control =
            byte < 0x20 || byte == 0x7F ||
            (byte == 0xC2 && length == 2 && static_cast<unsigned char>(typed[i + 1]) < 0xA0);
        // A byte that starts no well-formed sequence is escaped on its own. A control sequence is
        // escaped byte by byte, so U+0085 (C2 85) becomes "\xc2\x85".
        if (length == 0 || control) {
            for (std::size_t k = 0; k < (length == 0 ? 1 : length); ++k)
                quoted += Hex(static_cast<unsigned char>(typed[i + k]));
            i += length == 0 ? 1 : length;
        } else {
            quoted.append(typed.substr(i, length));
            i += length;
        }
        // Each sequence or stray byte counts once, whether escaped or not and however many bytes
        // it has.
        ++characters;
    }
    return quoted;
}

// Gives "argument 3", or "第3个参数" in Chinese.
std::string ArgumentPlace(std::size_t position, bool chinese) {
    return chinese ? "第" + std::to_string(position) + "个参数"
                   : "argument " + std::to_string(position);
}

std::string LinePlace(std::size_t line, bool chinese) {
    return chinese ? "第" + std::to_string(line) + "行" : "line " + std::to_string(line);
}

std::string NotUtf8Message(std::string_view place, bool chinese) {
    return chinese ? std::string(place) + "不是UTF-8文本，已略过"
                   : std::string(place) + " is not UTF-8 text; left out";
}

// The number in the message comes from kLongestInputLine, so it always matches the limit that
// InputLines applies.
std::string TooLongMessage(std::string_view place, bool chinese) {
    const std::string limit = std::to_string(kLongestInputLine);
    return chinese ? std::string(place) + "超过" + limit + "字节，已略过"
                   : std::string(place) + " is longer than " + limit + " bytes; left out";
}

std::string SeeHelpText(bool chinese) {
    return chinese ? "（用法见 nuklidor-cli --help）" : " (see nuklidor-cli --help)";
}

// NUKLIDOR_VERSION_NAME is joined to the literals at compile time, so the build must define it as
// a string literal.
std::string VersionText() {
    return "nuklidor-cli (Nuklidor核能星盘) " NUKLIDOR_VERSION_NAME "\n";
}

// The two texts describe the same options and exit statuses. A change to the options must be made
// in both.
std::string HelpText(bool chinese) {
    if (chinese)
        return R"(用法：nuklidor-cli [选项] [名称或过程 ...]
      nuklidor-cli --report [选项] [名称 ...]
      nuklidor-cli --table [选项]
      nuklidor-cli --decay 样品 [--at 时间] [--branch 分支比] [选项]

在终端、管道或电子表格中给出与核能星盘窗口相同的数字。

  名称         核素或同核异能态，写法同名称框：Fe-56、56Fe、铁-56、iron-56、
               Tc-99m、⁹⁹ᵐTc；给出核素数据窗口的全部数字。
  过程         如 'd + t -> α + n'、'⁶Li(n,t)⁴He'、'U-238 α'：给出反应的能量账目。
  不带名称     从标准输入逐行读取名称或过程，逐行作答。

  --report     主窗口选定该核素后的16行结果报告
  --table      每个态（基态与同核异能态）一行：全部数字，
               数值与不确定度为精确的十进制文本，旁附窗口所示的简洁写法
  --decay S    样品随时间的衰变链：'U-238 1 g; Ra-226 2 mCi'，单位 atoms、mol、
               g（kg、mg、µg、ng）、Bq（kBq…TBq）、Ci（mCi、µCi）；给出各成员的原子数、
               质量、活度、已释放能量与功率，及平衡、所用规则与说明
  --at T       时间：'0, 20 h, 5 y, 1e9 y' 或范围 '1 d .. 1e9 y / 20'；
               NUBASE 的单位 ys … Yy，年取 365.2422 天；默认 '0, 1 d, 1 y, 1000 y'
  --branch B   用户的分支比，如 'Mo-99 β⁻ → Tc-99m 87.7 %'（可多次给出）
  --format F   text（默认）、csv（RFC 4180，首行为列名）或 json（每项一个对象）
  --lang L     zh 或 en；默认按 LC_ALL、LC_MESSAGES、LANG（以 zh 开头即为中文）
  -h, --help   显示本帮助
  -V, --version  显示版本

退出状态：0 全部作答；1 有名称不明、过程不平衡或输入行无法读取
（其余各项照常作答）；2 用法错误。
)";
    return R"(Usage: nuklidor-cli [options] [name or process ...]
       nuklidor-cli --report [options] [name ...]
       nuklidor-cli --table [options]
       nuklidor-cli --decay SAMPLE [--at TIMES] [--branch BRANCHING] [options]

The figures of the Nuklidor window from a terminal, a pipeline or a spreadsheet.

  name           a nuclide or isomer as the name box takes it: Fe-56, 56Fe,
                 iron-56, 铁-56, Tc-99m, ⁹⁹ᵐTc; prints the nuclide data window's figures
  process        such as 'd + t -> α + n', '⁶Li(n,t)⁴He', 'U-238 α':
                 prints the reaction's energy ledger
  no arguments   reads names or processes from standard input, one a line,
                 and answers each in turn

  --report       the main window's 16-line report once the nuclide is chosen
  --table        every state (ground states and isomers) as one row: each
                 value and uncertainty as exact decimal text, beside the
                 concise figure the window shows
  --decay S      the sample's decay chain in time: 'U-238 1 g; Ra-226 2 mCi',
                 in atoms, mol, g (kg, mg, µg, ng), Bq (kBq … TBq), Ci (mCi, µCi);
                 prints each member's atoms, mass, activity, the energy released
                 and the power, the equilibria, the rules applied and notes
  --at T         times: '0, 20 h, 5 y, 1e9 y' or a range '1 d .. 1e9 y / 20',
                 in NUBASE's units ys … Yy, a year 365.2422 d;
                 by default '0, 1 d, 1 y, 1000 y'
  --branch B     the user's branching, as 'Mo-99 β⁻ → Tc-99m 87.7 %' (may repeat)
  --format F     text (default), csv (RFC 4180, a header row) or json
                 (one object an item)
  --lang L       zh or en; by default from LC_ALL, LC_MESSAGES or LANG
                 (Chinese when it begins with zh)
  -h, --help     show this help
  -V, --version  show the version

Exit status: 0 when every item was answered; 1 when a name was unknown, a
process did not balance or a line could not be read (the other items are
still answered); 2 for a usage error.
)";
}

} // namespace nuklidor
