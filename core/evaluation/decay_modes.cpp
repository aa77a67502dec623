/*
 * Parses NUBASE's decay field into DecayMode entries and turns a mode code into its printed
 * symbol. DecayReader walks the field with one cursor: All skips blanks and ';' between entries,
 * and One reads a mode, then a relation or '?', then an intensity with an optional '#' and
 * uncertainty, then a bracketed feeding note. Any deviation throws DecayFieldError naming the
 * field and a position counted from 1. DecayModeSymbol reads the code left to right, mapping β,
 * capture, α and cluster digits to their symbols.
 */
#include "decay_modes.h"

#include <algorithm>

namespace nuklidor {

namespace {

bool IsModeChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-';
}

// Includes 'e' and signs so an intensity in exponent form, "5.44e-5", is read whole.
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-' || c == '+';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUncertaintyChar(char c) {
    return IsDigit(c) || c == '.' || c == '+' || c == '-';
}

// "gs=0,m=100": the states fed and their intensities.
bool IsFeeding(std::string_view note) {
    while (true) {
        const std::size_t equals = note.find('=');
        const std::size_t comma = note.find(',');
        const std::size_t end = comma == std::string_view::npos ? note.size() : comma;
        if (equals == 0 || equals >= end || equals + 1 == end)
            return false;
        for (char c : note.substr(equals + 1, end - equals - 1))
            if (!IsDigit(c) && c != '.')
                return false;
        if (comma == std::string_view::npos)
            return true;
        note.remove_prefix(comma + 1);
    }
}

// Reads the field left to right; each step takes what it knows or fails.
class DecayReader {
public:
    explicit DecayReader(std::string_view field) : text_(field) {}

    std::vector<DecayMode> All() {
        // Entries are parted by ';' (the file has an empty one, ";;") or,
        // after a '?', by a blank alone.
        std::vector<DecayMode> modes;
        SkipSeparators();
        while (at_ < text_.size()) {
            // Separators include blanks, so the blank after a '?' entry ends it just as ';' would.
            modes.push_back(One());
            SkipSeparators();
        }
        return modes;
    }

private:
    DecayMode One() {
        DecayMode decay;
        // Mode characters include signs and digits, so "B-2n" and "24Ne+26Ne" are each read as one
        // mode.
        decay.mode = Take(IsModeChar);
        if (decay.mode.empty())
            Fail("has no decay mode");
        SkipBlanks();
        // A '?' right after the mode means the intensity is unknown; nothing more of the entry is
        // read.
        if (Next('?')) {
            decay.relation = '?';
            return decay;
        }
        if (at_ == text_.size() || std::string_view("=~<>").find(text_[at_]) == npos)
            Fail("has no intensity after the mode");
        decay.relation = text_[at_++];
        SkipBlanks();
        // A '?' after the relation, as in "B-=?", likewise replaces the relation.
        if (Next('?')) {
            decay.relation = '?';
            return decay;
        }
        decay.intensity = Take(IsNumberChar);
        // Must begin with a digit; signs and 'e' are accepted only after it.
        if (decay.intensity.empty() || !IsDigit(decay.intensity.front()))
            Fail("has an intensity that is not a number");
        decay.estimated = Next('#');
        // "30", or "+18-8" where the uncertainty is not the same both ways.
        if (at_ + 1 < text_.size() && text_[at_] == ' ' &&
            (IsDigit(text_[at_ + 1]) || text_[at_ + 1] == '+')) {
            ++at_;
            decay.uncertainty = Take(IsUncertaintyChar);
        }
        if (Next('[')) {
            // The note runs to the first ']' and is kept without its brackets.
            const std::size_t close = text_.find(']', at_);
            if (close == npos)
                Fail("has a note without its ']'");
            decay.feeding = std::string(text_.substr(at_, close - at_));
            if (!IsFeeding(decay.feeding))
                Fail("has a note in brackets that is not key=intensity, …");
            at_ = close + 1;
        }
        return decay;
    }

    // Stops at the first rejected character and may return an empty string; each caller decides
    // whether that is an error.
    std::string Take(bool (*accepts)(char)) {
        const std::size_t from = at_;
        while (at_ < text_.size() && accepts(text_[at_]))
            ++at_;
        return std::string(text_.substr(from, at_ - from));
    }
    bool Next(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void SkipSeparators() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ';'))
            ++at_;
    }
    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }
    [[noreturn]] void Fail(const char* why) const {
        // The position is at_ + 1, counted from one.
        throw DecayFieldError("decay field \"" + std::string(text_) + "\" " + why + " at " +
                              std::to_string(at_ + 1));
    }

    static constexpr std::size_t npos = std::string_view::npos;
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<DecayMode> ParseDecayModes(std::string_view field) {
    return DecayReader(field).All();
}

std::string DecayModeSymbol(std::string_view mode) {
    static constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                    "⁵", "⁶", "⁷", "⁸", "⁹"};
    // NUBASE's "B+" is β⁺ decay and electron capture together; "EC" capture
    // alone, "e+" positron emission alone.
    if (mode == "EC+B+")
        return "ε+β⁺";
    std::string symbol;
    for (std::size_t i = 0; i < mode.size(); ++i) {
        const std::string_view rest = mode.substr(i);
        if (rest.starts_with("B-")) {
            symbol += "β⁻";
            // Skips the second letter of each two-letter code; the loop's increment skips past it.
            ++i;
        } else if (rest.starts_with("B+")) {
            // Alone B+ is "ε/β⁺"; inside a longer code it is bracketed, so "B+p" gives "(ε/β⁺)p".
            symbol += mode == "B+" ? "ε/β⁺" : "(ε/β⁺)";
            ++i;
        } else if (rest.starts_with("EC")) {
            symbol += "ε";
            ++i;
        } else if (rest.starts_with("e+")) {
            symbol += "e⁺";
            ++i;
        } else if (mode[i] == 'A' && mode != "IS") {
            symbol += "α";
        } else if (IsDigit(mode[i])) {
            // A cluster's mass number ("14C", "24Ne") is a superscript; a
            // count of particles ("2p", "3n") stays as it is.
            std::size_t end = i;
            while (end < mode.size() && IsDigit(mode[end]))
                ++end;
            // An element symbol after the digits, and nothing after it but a
            // second cluster: "24Ne+26Ne".
            std::size_t letters = end;
            if (letters < mode.size() && mode[letters] >= 'A' && mode[letters] <= 'Z') {
                ++letters;
                while (letters < mode.size() && mode[letters] >= 'a' && mode[letters] <= 'z')
                    ++letters;
            }
            // A cluster needs an uppercase symbol followed by the end or by '+' and a digit; in
            // "2B-" the 'B' is followed by '-', so 2 stays plain and "B-" becomes β⁻ next, giving
            // "2β⁻".
            const bool cluster =
                letters > end &&
                (letters == mode.size() ||
                 (mode[letters] == '+' && letters + 1 < mode.size() && IsDigit(mode[letters + 1])));
            for (std::size_t d = i; d < end; ++d)
                symbol += cluster ? kSuperscripts[mode[d] - '0'] : std::string(1, mode[d]);
            if (cluster)
                symbol += mode.substr(end, letters - end);
            // Set to one before the next unread character, since the loop's increment follows.
            i = (cluster ? letters : end) - 1;
        } else {
            // Other characters are copied as they are: "B-SF" gives "β⁻SF".
            symbol += mode[i];
        }
    }
    return symbol;
}

} // namespace nuklidor
