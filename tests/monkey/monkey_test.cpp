// Random user actions on the real window, each checked against the
// calculator core driven on its own. A run is fixed by its seed, which is
// printed first; a failure names the seed, the action's index and the action.
//   NUKLIDOR_MONKEY_SEED     the seed (default 2022)
//   NUKLIDOR_MONKEY_ACTIONS  how many actions (default 5000)
#include "window_fixture.h"

#include "application_setup.h"
#include "atom_calculator.h"
#include "box_binding.h"
#include "calc_error.h"
#include "error_display.h"
#include "error_text.h"
#include "in_memory_boxes.h"
#include "interface_texts.h"
#include "modal_capture.h"
#include "number_text.h"
#include "print_area_text.h"
#include "utf8_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace nuklidor::testing {
namespace {

using namespace std::string_literals;

// The seed and the action count used when the environment variables are unset or empty.
constexpr std::uint64_t kDefaultSeed = 2022;
constexpr std::uint64_t kDefaultActions = 5000;

// ---------------------------------------------------------------- settings

struct Settings {
    std::uint64_t seed = kDefaultSeed;
    std::uint64_t actions = kDefaultActions;
    // Left empty when both variables are absent or valid; the test stops on anything else.
    std::string error; // a variable that is set but is no number
};

// An unset or empty variable leaves value at its default and returns true. std::from_chars into an
// unsigned type takes no sign, spaces or trailing text. For example, "12x" stops at 'x' and is
// refused, and a number too large gives result_out_of_range.
bool ReadNumber(const char* name, std::uint64_t& value, std::string& error) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return true;
    const std::string_view view(text);
    const auto [end, code] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (code != std::errc() || end != view.data() + view.size()) {
        error = std::string(name) + "='" + text + "' is not an unsigned decimal number";
        return false;
    }
    return true;
}

Settings ReadSettings() {
    Settings settings;
    // The action count is read only when the seed was good, so error names the first bad variable.
    if (ReadNumber("NUKLIDOR_MONKEY_SEED", settings.seed, settings.error))
        ReadNumber("NUKLIDOR_MONKEY_ACTIONS", settings.actions, settings.error);
    return settings;
}

// ---------------------------------------------------------------- randomness

// The engine's output is fixed by the standard; the distributions are not,
// so numbers are drawn by hand to keep a seed's run the same everywhere.
class Rng {
public:
    // std::mt19937_64 gives the same sequence for the same seed on every standard library.
    explicit Rng(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Bits() { return engine_(); }
    // The raw engine value modulo n, so any implementation draws the same numbers. n must not be
    // zero, and Pick must not be given an empty vector.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937_64 engine_;
};

// ---------------------------------------------------------------- texts

// What no number parser should take, and what a window should survive.
const std::vector<std::string>& HostileTexts() {
    // Built once, on first use, and returned by reference. Entries with "s" literals keep embedded
    // NUL bytes, which a plain C string would cut off.
    static const std::vector<std::string> texts = {
        "",
        " ",
        "   ",
        "\t",
        "\t1",
        "1\t",
        " \t ",
        "%s%n%x",
        "%d%p%%",
        "<b>x</b>",
        "<script>alert(1)</script>",
        "&amp;&lt;",
        "\\n",
        "\"'`",
        "\x01\x02\x1f",
        "\x7f",
        "\x1b[31m",
        "1\0"s + "2",
        "\0"s,
        "\n",
        "1\n",
        "1\r\n2",
        "\r",
        "１２",
        "１.５",
        "١٢",
        "١٫٥",
        "۱۲",
        "inf",
        "-inf",
        "INF",
        "-INF",
        "NAN",
        "nan",
        "NaN",
        "Infinity",
        "0x10",
        "0X1P3",
        "0b101",
        "1e-400",
        "1E4931",
        "1E4932",
        "1E4933",
        "1E400",
        "-1E400",
        "1E309",
        "1.7976931348623157E308",
        "1.7976931348623158E308",
        "1.7976931348623159E308",
        "1.79769313486232E308",
        "1E-5000",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "1,5",
        "1.5",
        "1٫5",
        "1 000",
        "1_000",
        "1'000",
        "+-1",
        "--1",
        "-+1",
        "++1",
        "1e+",
        "1e",
        "1E-",
        "e5",
        "E",
        ".",
        "-",
        "+",
        "-.",
        ".e1",
        "1..2",
        "1.2.3",
        "1,2,3",
        "1e5e5",
        "1e5.5",
        "0.5.",
        " - 1",
        "1 2",
        "١.٥",
        "中文文本",
        "氢原子",
        "未命名原子",
        "原子名称Name",
        "😀",
        "𝟙𝟚",
        "e\u0301",
        "\u202Eabc",
        "\u200B1",
        "1\u200B",
        "\u00A01",
        "1\u00A0",
        "\u20281",
        "1\u2029",
        "\uFEFF1",
        "\uFFFD",
        "\u3000"
        "1",
        "1\u3000",
        "ＩＮＦ",
        "−1",
        "1−2",
        "1·5",
        std::string(400, '0') + "1",
        "1" + std::string(400, '0'),
        "0." + std::string(400, '0') + "1",
        "1" + std::string(400, '0') + "E-400",
        "   -0   ",
        "-0",
        "+0.0e-0",
        "0E999999",
        "000000000000000000001234567890123456789",
        "123456789012345678901234567890",
        "9007199254740993",
        "18446744073709551616",
        "0.1",
        "-1.5E-10",
    };
    return texts;
}

// Long texts: a box or the print area has no length limit. The print area
// wraps its lines, and wrapping one line costs time that grows with the
// square of its length (a 1 MB line takes about a minute), so single long
// lines go only into the number boxes; the name and the print area get long
// texts made of short lines.
std::string ManyLines(std::size_t size, const std::string& line) {
    // Each line starts with the text's length so far. The first line of ManyLines(size, " line of
    // a long note") is "0 line of a long note\r\n", 23 characters, so the next line starts with
    // "23". The loop stops only after passing size, so the result can overshoot by one line; the
    // extra 64 reserved covers it.
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size)
        text += std::to_string(text.size()) + line + "\r\n";
    return text;
}

const std::vector<std::string>& LongLines() {
    // Each Chinese character is three bytes in UTF-8, so the loop repeats "氢原子" (9 bytes) until it
    // reaches 100 KiB. That takes 11378 repeats, 102402 bytes.
    static const std::vector<std::string> texts = [] {
        constexpr std::size_t kSize = 100 * 1024;
        std::string chinese;
        while (chinese.size() < kSize)
            chinese += "氢原子";
        return std::vector<std::string>{
            std::string(kSize, 'x'),
            std::string(kSize, '1'),              // beyond even extended range
            "0." + std::string(kSize, '0') + "1", // underflows to zero
            std::string(kSize, ' ') + "1" + std::string(kSize, ' '),
            chinese,
        };
    }();
    return texts;
}

const std::vector<std::string>& LongParagraphs() {
    // Two texts of about 100 KiB made of short lines. The second mixes Chinese, a tab, a printf
    // directive and markup into every line.
    static const std::vector<std::string> texts = {
        ManyLines(100 * 1024, " line of a long note"),
        ManyLines(100 * 1024, " 氢原子的质量和能量\t%s<b>x</b>"),
    };
    return texts;
}

const std::string& HugeLine() {
    // One mebibyte of 'a' with a digit every 97th byte, the digit being the position modulo 10.
    // Positions 0, 97 and 194 hold '0', '7' and '4'.
    static const std::string text = [] {
        std::string t(1024 * 1024, 'a');
        for (std::size_t i = 0; i < t.size(); i += 97)
            t[i] = static_cast<char>('0' + i % 10);
        return t;
    }();
    return text;
}

const std::string& HugeParagraphs() {
    // Many short lines, for the name box and the print area, where one huge line would take too
    // long to wrap.
    static const std::string text = ManyLines(1024 * 1024, " a line of a very long note");
    return text;
}

const std::vector<std::string>& BoundaryNumbers() {
    // Texts used either as they are or with their point replaced by another separator.
    static const std::vector<std::string> numbers = {
        "1.7976931348623157E308",
        "-1.7976931348623157E308",
        "1.7976931348623158E308",
        "4.9406564584124654E-324",
        "2.4703282292062327E-324",
        "2.4703282292062328E-324",
        "2.2250738585072014E-308",
        "2.2250738585072009E-308",
        "1E308",
        "1E-308",
        "1E-320",
        "1E154",
        "1E-162",
        "1.18973149535723176502E4932",
        "1E4931",
        "1E-4950",
        "1E-4951",
        "0.1",
        "0.3",
        "9007199254740993",
        "1.00000000000000005",
        "0.999999999999999999",
        "999999999999999",
        "9999999999999999",
        "0.001",
        "0.000999999999999999",
        "1E15",
        "1E16",
        "1.67262192369E-27",
        "1.67492749804E-27",
        "9.1093837015E-31",
        "1.6735575E-27",
        "1.602176634E-19",
        "6.241509074E18",
        "299792458",
    };
    return numbers;
}

const std::vector<std::string>& Separators() {
    // The point, the comma and the Arabic decimal separator, which takes two bytes in UTF-8.
    static const std::vector<std::string> separators = {".", ",", "٫"};
    return separators;
}

bool IsPrintableAscii(const std::string& text) {
    // Works whether char is signed or not: bytes of 0x80 and above are either negative or above
    // 0x7e, so any non-ASCII text is refused.
    for (const char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

std::string Digits(Rng& rng, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + rng.Below(10));
    return digits;
}

std::string WithSeparator(std::string text, const std::string& separator) {
    // Only the first '.' is replaced. Texts without one, such as an exponent-only form, stay as
    // they are.
    const std::size_t at = text.find('.');
    if (at != std::string::npos)
        text.replace(at, 1, separator);
    return text;
}

double RandomFiniteDouble(Rng& rng) {
    for (;;) {
        // Random bits become a double, and the loop retries on infinities and NaNs. Spread by bit
        // pattern, most values are of very large or very small magnitude, and subnormals occur.
        const double value = std::bit_cast<double>(rng.Bits());
        if (std::isfinite(value))
            return value;
    }
}

// A number in one of the notations a user might type, mostly in the
// separator now in force.
std::string NumberText(Rng& rng, const std::string& usersSeparator) {
    // One time in eight, a separator is drawn from all three, possibly the user's own; otherwise
    // the user's separator is used.
    const std::string separator = rng.OneIn(8) ? rng.Pick(Separators()) : usersSeparator;
    // Half the time the sign is empty, a quarter '-' and a quarter '+'. Some of the cases below
    // ignore it.
    const char* signs[] = {"", "", "-", "+"};
    const std::string sign = signs[rng.Below(4)];
    switch (rng.Below(10)) {
    case 0:
        return sign + Digits(rng, 1 + rng.Below(20));
    case 1: {
        const std::string whole = Digits(rng, rng.Below(8));
        // With no whole digits, at least one fraction digit is forced, so the text is never a bare
        // separator. For example, "-" and "" with one digit give "-.7". With whole digits the
        // fraction may be empty, giving "12.".
        const std::string fraction = Digits(rng, (whole.empty() ? 1 : 0) + rng.Below(20));
        return sign + whole + separator + fraction;
    }
    case 2: {
        std::string text = sign + Digits(rng, 1);
        if (!rng.OneIn(3))
            text += separator + Digits(rng, 1 + rng.Below(17));
        text += rng.OneIn(2) ? "E" : "e";
        const char* exponentSigns[] = {"", "-", "+"};
        text += exponentSigns[rng.Below(3)];
        // The draws run left to right: one in four gives an exponent below 400; otherwise one in
        // twenty gives 4900 to 4999; the rest are below 40.
        const std::size_t exponent = rng.OneIn(4)    ? rng.Below(400)
                                     : rng.OneIn(20) ? 4900 + rng.Below(100)
                                                     : rng.Below(40);
        return text + std::to_string(exponent);
    }
    case 3: {
        char buffer[64];
        // The shortest text that reads back as the same double, with its point swapped for the
        // chosen separator.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, RandomFiniteDouble(rng)).ptr;
        return WithSeparator(std::string(buffer, end), separator);
    }
    case 4:
        return FormatReal(RandomFiniteDouble(rng));
    case 5: // the sizes of particles and their energies
        return sign + std::to_string(1 + rng.Below(9)) + separator + Digits(rng, rng.Below(12)) +
               "E-" + std::to_string(10 + rng.Below(25));
    case 6:
        return WithSeparator(rng.Pick(BoundaryNumbers()), separator);
    case 7:
        return std::string(rng.Below(4), ' ') + sign + Digits(rng, 1 + rng.Below(5)) +
               std::string(rng.Below(4), ' ');
    case 8:
        return rng.OneIn(3) ? sign + "0" : std::to_string(rng.Below(200));
    default:
        return FormatReal(static_cast<double>(rng.Below(1000)) /
                          static_cast<double>(1 + rng.Below(1000)));
    }
}

struct TypedText {
    std::string text;
    // Set for the long and hostile texts; it only feeds the hostile-text count.
    bool hostile = false;
};

enum class Target { NumberBox, NameBox, PrintArea };

// The draws are taken in this order on every call, which keeps a seed's run the same. The huge
// text comes one time in 2000, a long one one time in 120, and after those a number text 65 times
// in 100 for a number box or 30 for the others. All the rest are hostile texts.
TypedText TextFor(Rng& rng, Target target, const std::string& usersSeparator) {
    const bool numberBox = target == Target::NumberBox;
    if (rng.OneIn(2000))
        return {numberBox ? HugeLine() : HugeParagraphs(), true};
    if (rng.OneIn(120))
        return {rng.Pick(numberBox && rng.OneIn(2) ? LongLines() : LongParagraphs()), true};
    if (rng.Below(100) < (numberBox ? 65u : 30u))
        return {NumberText(rng, usersSeparator), false};
    return {rng.Pick(HostileTexts()), true};
}

// ---------------------------------------------------------------- actions

struct ButtonRow {
    const char* name;
    // A pointer to the window's member, applied to the live window with .* when the action is
    // performed.
    QPushButton* TFrmMain::*button;
    void (AtomCalculator::*command)(); // null: only the print area is touched
};

// BtnPrint is left out: no print server runs here.
const std::array<ButtonRow, 10> kButtons{{
    {"BtnCalcE", &TFrmMain::BtnCalcE, &AtomCalculator::CalcEinsteinTotal},
    {"BtnCalcPMassE", &TFrmMain::BtnCalcPMassE, &AtomCalculator::CalcProtonMassEnergy},
    {"BtnCalcNMassE", &TFrmMain::BtnCalcNMassE, &AtomCalculator::CalcNeutronMassEnergy},
    {"BtnCalcEMassE", &TFrmMain::BtnCalcEMassE, &AtomCalculator::CalcElectronMassEnergy},
    {"BtnCalcEdE", &TFrmMain::BtnCalcEdE, &AtomCalculator::CalcEinsteinTotal},
    {"BtnEJ2Eev", &TFrmMain::BtnEJ2Eev, &AtomCalculator::ConvertJoulesToElectronVolts},
    {"BtnEeV2EJ", &TFrmMain::BtnEeV2EJ, &AtomCalculator::ConvertElectronVoltsToJoules},
    {"BtnSample", &TFrmMain::BtnSample, &AtomCalculator::LoadSample},
    {"BtnGetResult", &TFrmMain::BtnGetResult, nullptr},
    {"BtnClear", &TFrmMain::BtnClear, nullptr},
}};
// Below(kCommandButtons) draws rows 0 to 6. The sample row, 7, also has a command but is drawn on
// its own.
constexpr std::size_t kCommandButtons = 7; // the rows that read the boxes
// These three indices must match the row order of kButtons.
constexpr std::size_t kSampleButton = 7;
constexpr std::size_t kGetResultButton = 8;
constexpr std::size_t kClearButton = 9;

// The separators the system may announce: a point, a comma, and one that
// takes two bytes in UTF-8.
const std::array<QLocale, 3>& Locales() {
    static const std::array<QLocale, 3> locales = {
        QLocale::c(),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return locales;
}

enum class Kind { TypeBox, TypeMemo, Click, AutoClear, Language, LocaleChange };

// How a text gets into a box or the print area.
enum class Entry {
    SetText,    // set by program, as any other widget would
    Keys,       // typed key by key after select-all and delete
    PasteOver,  // Ctrl+A, Ctrl+V
    PasteAtEnd, // End (Ctrl+End in the print area), Ctrl+V
    KeysAtEnd,  // print area only
};

// Which fields matter depends on kind. box, entry, text and hostile apply to typing, button to
// Click, chinese to Language and locale to LocaleChange.
struct Action {
    Kind kind = Kind::Click;
    BoxId box = BoxId::Name;
    Entry entry = Entry::SetText;
    std::string text;
    bool hostile = false;
    std::size_t button = 0;
    bool chinese = true;
    std::size_t locale = 0;
};

// A text for a failure message: cut to 60 characters, with control and
// invisible characters written as escapes.
std::string Quoted(const std::string& text) {
    // Counts UTF-16 units of the decoded text, not bytes.
    constexpr qsizetype kShown = 60;
    const QString whole = FromUtf8Exactly(text);
    std::string out = "\"";
    qsizetype i = 0;
    for (; i < whole.size() && i < kShown; ++i) {
        const QChar c = whole[i];
        const char16_t u = c.unicode();
        char escaped[16];
        if (u == u'\n')
            out += "\\n";
        else if (u == u'\r')
            out += "\\r";
        else if (u == u'\t')
            out += "\\t";
        else if (u == u'"' || u == u'\\')
            out += std::string("\\") + static_cast<char>(u);
        else if (u < 0x20 || u == 0x7f) {
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(u));
            out += escaped;
        } else if (u > 0x7f &&
                   (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control ||
                    c.category() == QChar::Separator_Line ||
                    c.category() == QChar::Separator_Paragraph ||
                    c.category() == QChar::Separator_Space)) {
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(u));
            out += escaped;
        } else if (c.isHighSurrogate() && i + 1 < whole.size()) {
            out += whole.mid(i, 2).toStdString();
            ++i;
        } else {
            out += QString(c).toStdString();
        }
    }
    out += '"';
    // When units remain, the original byte count is appended so a cut text can be told from a
    // short one.
    if (i < whole.size())
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

const char* EntryName(Entry entry) {
    switch (entry) {
    case Entry::SetText:
        return "set text of";
    case Entry::Keys:
        return "type into";
    case Entry::PasteOver:
        return "paste over";
    case Entry::PasteAtEnd:
        return "paste at the end of";
    case Entry::KeysAtEnd:
        return "type at the end of";
    }
    return "?";
}

// Gives the readable form of an action used in the context line, the history and failure messages.
std::string Describe(const Action& action) {
    switch (action.kind) {
    case Kind::TypeBox:
        return std::string(EntryName(action.entry)) + " " +
               std::string(BindingOf(action.box).boxName) + ": " + Quoted(action.text);
    case Kind::TypeMemo:
        return std::string(EntryName(action.entry)) + " Memo: " + Quoted(action.text);
    case Kind::Click:
        return std::string("click ") + kButtons[action.button].name;
    case Kind::AutoClear:
        return "click ChkAutoClear";
    case Kind::Language:
        return action.chinese ? "trigger MnuChinese" : "trigger MnuEnglish";
    case Kind::LocaleChange:
        return "locale change to " + Locales()[action.locale].name().toStdString();
    }
    return "?";
}

// ---------------------------------------------------------------- modal boxes

struct ShownBox {
    QString className;
    QString objectName;
    QString title;
    QString text;
    QString fullText;
    // Filled only on the Ctrl+C path, and copiedTaken tells an empty copy from none.
    QString copied; // only when the box was closed after Ctrl+C
    bool copiedTaken = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    // Starts true and is set false whenever the box had to be closed by force.
    bool closedByItsOwnKeys = true;
};

// Runs an action and closes every modal box it opens, the way a user would
// (OK clicked, Enter, Escape, or Ctrl+C first), recording what each showed.
// A nested loop with no modal box for very long means a hang: the run stops
// with the seed and the action rather than waiting forever.
class ModalCloser {
public:
    // The XOR gives this generator a stream of its own, different from the monkey's generator,
    // which gets the same seed. The way boxes are closed then takes no draws from the choice of
    // actions.
    explicit ModalCloser(std::uint64_t seed) : rng_(seed ^ 0x9E3779B97F4A7C15ull) {}

    std::vector<ShownBox> Run(const std::function<void()>& action, const std::string& context) {
        const DialogsExpected closedHere;
        std::vector<ShownBox> shown;
        std::uint64_t idleTicks = 0;
        // An interval-0 timer fires only while an event loop runs. The action runs in this thread,
        // so the timer fires within a nested loop the action enters, such as a message box's exec.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Idle ticks add up across the whole action and reset only when a box is found.
            // 5,000,000 ticks with no box count as a hang.
            if (modal == nullptr) {
                if (++idleTicks > kIdleTickLimit)
                    Abort("an event loop runs without any box", context);
                return;
            }
            idleTicks = 0;
            shown.push_back(Close(modal));
            // More than 100 boxes in one action counts as an endless series, also a hang.
            if (shown.size() > kBoxLimit)
                Abort("one box after another", context);
        });
        poll.start();
        // Runs synchronously; the boxes it opens are closed by the timer's handler while it waits.
        action();
        poll.stop();
        return shown;
    }

private:
    static constexpr std::uint64_t kIdleTickLimit = 5'000'000;
    static constexpr std::size_t kBoxLimit = 100;

    // A hang cannot be undone by a test failure, so the process prints the context and aborts.
    [[noreturn]] static void Abort(const char* what, const std::string& context) {
        std::fprintf(stderr, "[ monkey   ] hang: %s; %s\n", what, context.c_str());
        std::fflush(stderr);
        std::abort();
    }

    ShownBox Close(QWidget* modal) {
        ShownBox box;
        box.className = QString::fromLatin1(modal->metaObject()->className());
        box.objectName = modal->objectName();
        box.title = modal->windowTitle();
        auto* messageBox = qobject_cast<QMessageBox*>(modal);
        // Any other modal widget is closed, or hidden when close leaves it visible, and marked as
        // not closed by its own keys.
        if (messageBox == nullptr) {
            modal->close();
            if (modal->isVisible())
                modal->hide();
            box.closedByItsOwnKeys = false;
            return box;
        }
        box.text = messageBox->text();
        box.icon = messageBox->icon();
        box.buttonCount = static_cast<int>(messageBox->buttons().size());
        if (auto* copyable = qobject_cast<CopyableMessageBox*>(messageBox))
            box.fullText = copyable->FullText();
        // The first button is taken as OK; a box with no buttons makes the click cases do nothing,
        // and the forced close below handles it.
        QAbstractButton* ok =
            messageBox->buttons().isEmpty() ? nullptr : messageBox->buttons().first();
        switch (rng_.Below(4)) {
        case 0:
            if (ok != nullptr)
                QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(messageBox, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(messageBox, Qt::Key_Escape);
            break;
        default:
            // The clipboard is cleared first, so what is read back can only have come from this
            // box's Ctrl+C.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(messageBox, Qt::Key_C, Qt::ControlModifier);
            box.copied = QGuiApplication::clipboard()->text();
            box.copiedTaken = true;
            if (ok != nullptr)
                QTest::mouseClick(ok, Qt::LeftButton);
            break;
        }
        // A box still visible after its own keys or click is closed with done and recorded as
        // such, which ShownAsError reports.
        if (messageBox->isVisible()) {
            box.closedByItsOwnKeys = false;
            messageBox->done(QMessageBox::Ok);
        }
        return box;
    }

    Rng rng_;
};

// ---------------------------------------------------------------- the model

// How the print area shows text put into it: "\r\n", "\r", "\n" and the
// paragraph separator each end a line, the line separator reads back as
// "\n" and a no-break space as a blank.
QString AsPrintAreaShows(QString text) {
    // "\r\n" is replaced first so it becomes one line end rather than two. For example,
    // "a\r\nb\rc" ends up "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'\r':
        case 0x2028:
        case 0x2029:
        // These two code points also read back as a line end.
        case 0xFDD0:
        case 0xFDD1:
            c = u'\n';
            break;
        case 0x00A0:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

// The calculator without a window, fed the same input as the window.
struct Model {
    // Fills its boxes with the calculator's texts at the start, which the first comparison expects
    // the new window to show.
    Model() { calculator.ShowAllBoxes(); }

    // The command's error message, if it raised one.
    std::optional<std::string> Run(void (AtomCalculator::*command)()) {
        // Only CalcError is turned into a message; any other exception passes out of the test
        // step.
        try {
            (calculator.*command)();
        } catch (const CalcError& error) {
            return error.Message();
        }
        return std::nullopt;
    }

    void AddReport() {
        // The report is built against the memo as it now stands, then run through the same mapping
        // the print area applies.
        const std::string current = memo.toStdString();
        memo +=
            AsPrintAreaShows(FromUtf8Exactly(TextToAddAsLine(current, calculator.ResultText())));
    }

    // The calculator writes into and reads from these in-memory boxes, which stand where the
    // window's boxes are.
    InMemoryBoxes boxes;
    AtomCalculator calculator{boxes};
    bool chinese = true;
    bool languageChosen = false; // the menu's checks are set on first use
    bool autoClear = true;
    // The print area is expected to open with one line already added to an empty text.
    QString memo = AsPrintAreaShows(FromUtf8Exactly(TextToAddAsLine("", "就绪")));
};

// ---------------------------------------------------------------- checks

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Prints the shortest exact text and the raw bits. For example, 0 prints as "0 (bits
// 0000000000000000)" and -0 as "-0 (bits 8000000000000000)".
std::string Exact(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::snprintf(end, static_cast<std::size_t>(buffer + sizeof buffer - end), " (bits %016llx)",
                  static_cast<unsigned long long>(Bits(value)));
    return buffer;
}

::testing::AssertionResult SameRecord(const TAtomData& shown, const TAtomData& expected) {
    // Names are compared first, so a name mismatch is reported before any field.
    if (shown.Name != expected.Name)
        return ::testing::AssertionFailure()
               << "Name: window " << Quoted(shown.Name) << ", core " << Quoted(expected.Name);
    for (const BoxBinding& row : kBoxBindings) {
        // Rows bound to no numeric field are skipped.
        if (row.field == nullptr)
            continue;
        const double a = shown.*row.field;
        const double b = expected.*row.field;
        // Fields are compared bit for bit, so 0 and -0 differ while two NaNs with the same bits
        // agree. The finiteness check then refuses any infinity or NaN that both sides share.
        if (Bits(a) != Bits(b))
            return ::testing::AssertionFailure() << "field of " << row.boxName << ": window "
                                                 << Exact(a) << ", core " << Exact(b);
        if (!std::isfinite(a))
            return ::testing::AssertionFailure()
                   << "field of " << row.boxName << " holds " << Exact(a);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameBoxes(const TFrmMain& window, const InMemoryBoxes& expected) {
    for (const BoxBinding& row : kBoxBindings) {
        // Every box is compared as UTF-8 text, including boxes with no numeric field.
        const std::string shown = window.Box(row.box)->text().toStdString();
        const std::string wanted = expected.Text(row.box);
        if (shown != wanted)
            return ::testing::AssertionFailure()
                   << row.boxName << " shows " << Quoted(shown) << ", core has " << Quoted(wanted);
    }
    return ::testing::AssertionSuccess();
}

// Figures written by the calculator are never the overflow or NaN texts.
::testing::AssertionResult NoInfinityShown(const InMemoryBoxes& boxes) {
    for (const BoxBinding& row : kBoxBindings) {
        if (row.field == nullptr)
            continue;
        const std::string text = boxes.Text(row.box);
        // A substring match, so the texts are refused anywhere in a box, not only as its whole
        // content.
        if (text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos)
            return ::testing::AssertionFailure() << row.boxName << " shows " << Quoted(text);
    }
    return ::testing::AssertionSuccess();
}

// The error display shortens only what would not fit the screen: a few
// lines of ordinary length are always shown whole. Shortened, it shows the
// text's start and end around an ellipsis, and less than the whole.
constexpr qsizetype kSurelyShownLines = 4;
constexpr qsizetype kSurelyShownLineLength = 120;

// Lines are split on "\n" and measured in UTF-16 units. For example, five short lines, or one line
// of 121 units, do not count as surely shown.
bool FitsUnshortened(const QString& text) {
    const QStringList lines = text.split(u'\n');
    if (lines.size() > kSurelyShownLines)
        return false;
    for (const QString& line : lines)
        if (line.size() > kSurelyShownLineLength)
            return false;
    return true;
}

// A word too wide for any box is broken into lines: compared without them.
QString WithoutLineBreaks(QString text) {
    return text.remove(u'\n');
}

// A shortened text is accepted when it is shorter than the whole text and its parts before and
// after the first ellipsis match the whole text's start and end. For example, "ab…gh" passes for
// "abcdefgh", but not for "abxgh", which is no longer than it.
bool ShownWholeOrShortenedToFit(const QString& shownText, const QString& wholeText) {
    const QString shown = WithoutLineBreaks(shownText);
    const QString text = WithoutLineBreaks(wholeText);
    if (shown == text)
        return true;
    const qsizetype cut = shown.indexOf(QStringLiteral("…"));
    return cut >= 0 && shown.size() < text.size() && text.startsWith(shown.left(cut)) &&
           text.endsWith(shown.mid(cut + 1));
}

::testing::AssertionResult ShownAsError(const ShownBox& box, const std::string& message) {
    // The expected text is the core's message after WithClosingPeriod, decoded from UTF-8. It must
    // be the box's full text exactly.
    const QString expected = FromUtf8Exactly(WithClosingPeriod(message));
    if (box.className != QStringLiteral("nuklidor::CopyableMessageBox") ||
        box.objectName != QStringLiteral("ErrorDisplay"))
        return ::testing::AssertionFailure() << "a " << box.className.toStdString() << " named "
                                             << box.objectName.toStdString() << " was shown";
    if (box.icon != QMessageBox::Critical || box.buttonCount != 1)
        return ::testing::AssertionFailure()
               << "icon " << box.icon << ", " << box.buttonCount << " buttons";
    if (box.title != QCoreApplication::applicationName())
        return ::testing::AssertionFailure() << "title " << Quoted(box.title.toStdString());
    if (!box.closedByItsOwnKeys)
        return ::testing::AssertionFailure() << "the box did not close with OK, Enter or Escape";
    if (box.fullText != expected)
        return ::testing::AssertionFailure() << "full text " << Quoted(box.fullText.toStdString())
                                             << ", expected " << Quoted(expected.toStdString());
    // A text that surely fits must be shown whole, apart from line breaks; a longer one may be
    // shortened.
    if (FitsUnshortened(expected) ? WithoutLineBreaks(box.text) != WithoutLineBreaks(expected)
                                  : !ShownWholeOrShortenedToFit(box.text, expected))
        return ::testing::AssertionFailure() << "shown text " << Quoted(box.text.toStdString())
                                             << " for " << Quoted(expected.toStdString());
    // contains, not equality: the copy may hold more than the message.
    if (box.copiedTaken && !box.copied.contains(expected))
        return ::testing::AssertionFailure()
               << "Ctrl+C copied " << Quoted(box.copied.toStdString());
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- the monkey

struct Counts {
    std::uint64_t actions = 0;
    std::uint64_t errorsShown = 0;
    std::uint64_t hostileTexts = 0;
    std::uint64_t commandsDone = 0;
};

// Drives the window and a Model with the same actions. After each action it compares boxes,
// record, print area, check box and captions.
class Monkey {
public:
    // The model starts with the separator the window was made with.
    Monkey(TFrmMain& window, std::uint64_t seed) : window_(window), rng_(seed), closer_(seed) {
        // The model's separator must match the window's, or the same typed number would parse
        // differently on the two sides.
        model_.calculator.SetNumberFormat(UsersNumberFormat());
    }

    Action Next() {
        Action action;
        // The roll is drawn before the print-area guard, so the draw order is the same whatever
        // the guard decides.
        const std::size_t roll = rng_.Below(100);
        // Past a million characters, half the actions become a Clear, so the print area stays in
        // bounds.
        if (model_.memo.size() > 1'000'000 && rng_.OneIn(2)) { // keep the print area in bounds
            action.kind = Kind::Click;
            action.button = kClearButton;
        } else if (roll < 34) {
            action.kind = Kind::TypeBox;
            // Relies on BoxId values running from 0 to kBoxCount−1.
            action.box = static_cast<BoxId>(rng_.Below(kBoxCount));
            TypedText typed =
                TextFor(rng_, action.box == BoxId::Name ? Target::NameBox : Target::NumberBox,
                        model_.calculator.Format().DecimalSeparator());
            action.text = std::move(typed.text);
            action.hostile = typed.hostile;
            // For boxes: set text 2 in 6, keys 1 in 6, paste over 2 in 6, paste at the end 1 in 6.
            const Entry entries[] = {Entry::SetText,   Entry::SetText,   Entry::Keys,
                                     Entry::PasteOver, Entry::PasteOver, Entry::PasteAtEnd};
            action.entry = entries[rng_.Below(std::size(entries))];
            // Key typing is kept to short printable ASCII; other texts are pasted instead.
            if (action.entry == Entry::Keys && !TypableByKeys(action.text))
                action.entry = Entry::PasteOver;
        } else if (roll < 42) {
            action.kind = Kind::TypeMemo;
            TypedText typed =
                TextFor(rng_, Target::PrintArea, model_.calculator.Format().DecimalSeparator());
            action.text = std::move(typed.text);
            action.hostile = typed.hostile;
            const Entry entries[] = {Entry::SetText, Entry::KeysAtEnd, Entry::PasteOver,
                                     Entry::PasteAtEnd};
            action.entry = entries[rng_.Below(std::size(entries))];
            if (action.entry == Entry::KeysAtEnd && !TypableByKeys(action.text))
                action.entry = Entry::PasteAtEnd;
        } else if (roll < 74) {
            action.kind = Kind::Click;
            action.button = rng_.Below(kCommandButtons);
        } else if (roll < 78) {
            action.kind = Kind::Click;
            action.button = kSampleButton;
        } else if (roll < 86) {
            action.kind = Kind::Click;
            action.button = kGetResultButton;
        } else if (roll < 89) {
            action.kind = Kind::Click;
            action.button = kClearButton;
        } else if (roll < 93) {
            action.kind = Kind::AutoClear;
        } else if (roll < 99) {
            action.kind = Kind::Language;
            action.chinese = rng_.OneIn(2);
        } else {
            action.kind = Kind::LocaleChange;
            action.locale = rng_.Below(Locales().size());
        }
        return action;
    }

    // Performs the action on the window and on the model, then compares.
    void Step(const Action& action, const std::string& context) {
        ++counts_.actions;
        std::optional<std::string> expectedError;
        // Set only where the core wrote every box: a command that raised no error, or a language
        // switch.
        bool boxesRewritten = false; // every box now holds what the calculator wrote
        const std::vector<ShownBox> shown =
            closer_.Run([&] { Perform(action, expectedError, boxesRewritten); }, context);
        // Let the window repaint with whatever it now holds.
        QCoreApplication::processEvents();

        counts_.errorsShown += shown.size();
        if (boxesRewritten && action.kind == Kind::Click)
            ++counts_.commandsDone;

        EXPECT_TRUE(window_.isVisible()) << "the window is gone";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal box stayed open";
        // A box appears only when the core raised an error, and exactly one appears then.
        EXPECT_EQ(shown.size(), expectedError ? 1u : 0u)
            << "boxes shown; the core's error: "
            << (expectedError ? Quoted(*expectedError) : "none")
            << (shown.empty() ? ""
                              : ", first shown: " + Quoted(shown.front().fullText.toStdString()));
        if (expectedError && shown.size() == 1) {
            EXPECT_TRUE(ShownAsError(shown.front(), *expectedError));
        }

        // Compared whether or not an error was raised: an error must change the record the same
        // way on both sides.
        EXPECT_TRUE(SameRecord(window_.Record(), model_.calculator.Record()));
        EXPECT_TRUE(SameBoxes(window_, model_.boxes));
        if (boxesRewritten) {
            EXPECT_TRUE(NoInfinityShown(model_.boxes));
        }
        EXPECT_EQ(window_.ChkAutoClear->isChecked(), model_.autoClear);
        CheckLanguage();
        const QString memo = window_.Memo->toPlainText();
        if (memo != model_.memo)
            ADD_FAILURE() << "print area: " << FirstDifference(memo, model_.memo);
        // Only after Get Result is the caret required to sit at the very end of the print area.
        if (action.kind == Kind::Click && action.button == kGetResultButton) {
            EXPECT_EQ(window_.Memo->textCursor().position(), memo.size())
                << "the caret is not after the report";
        }
    }

    const Counts& counts() const { return counts_; }

private:
    // The 64-character limit keeps key-by-key typing short.
    static bool TypableByKeys(const std::string& text) {
        return text.size() <= 64 && IsPrintableAscii(text);
    }

    void Perform(const Action& action, std::optional<std::string>& expectedError,
                 bool& boxesRewritten) {
        switch (action.kind) {
        case Kind::TypeBox:
            counts_.hostileTexts += action.hostile;
            TypeIntoBox(action);
            return;
        case Kind::TypeMemo:
            counts_.hostileTexts += action.hostile;
            TypeIntoMemo(action);
            return;
        case Kind::Click: {
            const ButtonRow& row = kButtons[action.button];
            // The core runs first so the window's state cannot leak into it.
            if (row.command != nullptr) {
                expectedError = model_.Run(row.command);
                // A failed command does not count as having rewritten the boxes.
                boxesRewritten = !expectedError;
            } else if (action.button == kGetResultButton) {
                if (model_.autoClear)
                    model_.memo.clear();
                model_.AddReport();
            } else {
                model_.memo.clear();
            }
            QTest::mouseClick(window_.*row.button, Qt::LeftButton);
            return;
        }
        case Kind::AutoClear:
            model_.autoClear = !model_.autoClear;
            QTest::mouseClick(window_.ChkAutoClear, Qt::LeftButton);
            return;
        case Kind::Language:
            model_.chinese = action.chinese;
            model_.languageChosen = true;
            // The window rewrites every box when the language changes; ShowAllBoxes does the same
            // on the model.
            model_.calculator.ShowAllBoxes();
            boxesRewritten = true;
            (action.chinese ? window_.MnuChinese : window_.MnuEnglish)->trigger();
            return;
        case Kind::LocaleChange: {
            const QLocale& locale = Locales()[action.locale];
            // The new default locale is set before the event is sent. sendEvent delivers
            // synchronously, so the window has applied the change before the model's format is set
            // to match.
            QLocale::setDefault(locale);
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(&window_, &change);
            model_.calculator.SetNumberFormat(NumberFormat(locale.decimalPoint().toStdString()));
            return;
        }
        }
    }

    void TypeIntoBox(const Action& action) {
        LabelledBox* box = window_.Box(action.box);
        const QString text = FromUtf8Exactly(action.text);
        switch (action.entry) {
        case Entry::SetText:
            box->setText(text);
            model_.boxes.SetText(action.box, action.text);
            return;
        case Entry::Keys:
            // Ctrl+A then Backspace empties the box, so the typed text is the whole new content.
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, text);
            model_.boxes.SetText(action.box, action.text);
            return;
        case Entry::PasteOver:
            QGuiApplication::clipboard()->setText(text);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            model_.boxes.SetText(action.box, action.text);
            return;
        case Entry::PasteAtEnd:
        // Only PasteAtEnd is chosen for boxes; the model appends the text to the box's current
        // content.
        case Entry::KeysAtEnd:
            QGuiApplication::clipboard()->setText(text);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            model_.boxes.SetText(action.box, model_.boxes.Text(action.box) + action.text);
            return;
        }
    }

    void TypeIntoMemo(const Action& action) {
        PrintArea* memo = window_.Memo;
        const QString text = FromUtf8Exactly(action.text);
        // Focus is given so the key clicks that follow reach the print area.
        memo->setFocus(Qt::MouseFocusReason);
        switch (action.entry) {
        case Entry::SetText:
            memo->setPlainText(text);
            model_.memo = AsPrintAreaShows(text);
            return;
        case Entry::Keys:
        case Entry::KeysAtEnd:
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(memo, text);
            // Key-typed text is short printable ASCII, so the print area shows it unchanged.
            model_.memo += text;
            return;
        case Entry::PasteOver:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            // An empty clipboard pastes nothing here: the selection stays.
            if (!text.isEmpty())
                model_.memo = AsPrintAreaShows(text);
            return;
        case Entry::PasteAtEnd:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            model_.memo += AsPrintAreaShows(text);
            return;
        }
    }

    void CheckLanguage() {
        EXPECT_EQ(window_.IsChinese(), model_.chinese);
        // The menu's checks are compared only after a language has been chosen once.
        if (model_.languageChosen) {
            EXPECT_EQ(window_.MnuChinese->isChecked(), model_.chinese);
            EXPECT_EQ(window_.MnuEnglish->isChecked(), !model_.chinese);
        }
        for (const BoxBinding& row : kBoxBindings) {
            const QString caption = QString::fromUtf8(BoxLabel(row.box, model_.chinese));
            EXPECT_EQ(window_.Box(row.box)->Caption(), caption) << row.boxName;
        }
        const std::pair<LanguageButton, QPushButton*> buttons[] = {
            {LanguageButton::CalcE, window_.BtnCalcE},
            {LanguageButton::CalcPMassE, window_.BtnCalcPMassE},
            {LanguageButton::CalcNMassE, window_.BtnCalcNMassE},
            {LanguageButton::CalcEMassE, window_.BtnCalcEMassE},
            {LanguageButton::CalcEdE, window_.BtnCalcEdE},
            {LanguageButton::GetResult, window_.BtnGetResult}};
        for (const auto& [key, button] : buttons)
            EXPECT_EQ(button->text(), QString::fromUtf8(ButtonCaption(key, model_.chinese)))
                << button->objectName().toStdString();
    }

    // The index of the first differing UTF-16 unit, with up to 40 units from there on each side.
    // Either side may end at that index.
    static std::string FirstDifference(const QString& shown, const QString& expected) {
        qsizetype at = 0;
        while (at < shown.size() && at < expected.size() && shown[at] == expected[at])
            ++at;
        std::ostringstream out;
        out << "window has " << shown.size() << " characters, expected " << expected.size()
            << "; they differ at " << at << ": window " << Quoted(shown.mid(at, 40).toStdString())
            << ", expected " << Quoted(expected.mid(at, 40).toStdString());
        return out.str();
    }

    TFrmMain& window_;
    // rng_ chooses the actions; closer_ chooses how boxes are closed, from its own stream.
    Rng rng_;
    ModalCloser closer_;
    Model model_;
    Counts counts_;
};

// The locale is the process's own; the run gives it back.
class LocaleRestorer {
public:
    // Captures the default locale at the start. It is restored even when FAIL ends the test early.
    LocaleRestorer() : locale_(QLocale()) {}
    ~LocaleRestorer() { QLocale::setDefault(locale_); }

private:
    QLocale locale_;
};

// The offscreen platform warns about every message box it shows; a run
// shows hundreds. Other messages pass on.
class QuietOffscreenWarnings {
public:
    // A message handler is a plain function pointer with no object, so the previous handler is
    // kept in a static.
    QuietOffscreenWarnings() { previous_ = qInstallMessageHandler(&Filter); }
    ~QuietOffscreenWarnings() { qInstallMessageHandler(previous_); }

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Only this exact message is dropped; every other one goes to the previous handler, if
        // there was one.
        if (message == QStringLiteral("This plugin does not support propagateSizeHints()"))
            return;
        if (previous_ != nullptr)
            previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

TEST_F(WindowTest, RandomUserActionsKeepTheWindowInStepWithTheCore) {
    const Settings settings = ReadSettings();
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    // Printed and flushed before the first action, so the seed shows even if the run aborts on a
    // hang.
    std::printf(
        "[ monkey   ] seed %llu, %llu actions (NUKLIDOR_MONKEY_SEED, NUKLIDOR_MONKEY_ACTIONS)\n",
        static_cast<unsigned long long>(settings.seed),
        static_cast<unsigned long long>(settings.actions));
    std::fflush(stdout);

    LocaleRestorer restoreLocale;
    QuietOffscreenWarnings quiet;
    Monkey monkey(*window, settings.seed);
    // Only the last 8 contexts are kept; older ones are dropped from the front.
    std::deque<std::string> recent; // the last few actions, for a failure's report
    for (std::uint64_t i = 0; i < settings.actions; ++i) {
        const Action action = monkey.Next();
        const std::string context = "seed " + std::to_string(settings.seed) + ", action #" +
                                    std::to_string(i) + ": " + Describe(action);
        recent.push_back(context);
        if (recent.size() > 8)
            recent.pop_front();
        SCOPED_TRACE(context);
        monkey.Step(action, context);
        // The run stops at the first failing action. Since FAIL returns from the test, later steps
        // never pile up more failures. With i counted from zero, i+1 actions end on the failing
        // one: a failure at action #41 is reproduced with 42 actions.
        if (HasFailure()) {
            std::string history;
            for (const std::string& line : recent)
                history += "  " + line + "\n";
            FAIL() << "stopped; reproduce with NUKLIDOR_MONKEY_SEED=" << settings.seed
                   << " NUKLIDOR_MONKEY_ACTIONS=" << i + 1 << "\nlast actions:\n"
                   << history;
        }
    }

    // The counts show how much of the run did real work, such as how many commands completed and
    // how many errors were shown.
    const Counts& counts = monkey.counts();
    std::printf("[ monkey   ] seed %llu: %llu actions run, %llu errors shown, %llu hostile texts "
                "tried, %llu commands completed\n",
                static_cast<unsigned long long>(settings.seed),
                static_cast<unsigned long long>(counts.actions),
                static_cast<unsigned long long>(counts.errorsShown),
                static_cast<unsigned long long>(counts.hostileTexts),
                static_cast<unsigned long long>(counts.commandsDone));
}

} // namespace
} // namespace nuklidor::testing
