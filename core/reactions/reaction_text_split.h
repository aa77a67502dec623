#pragma once

#include <string_view>
#include <vector>

namespace nuklidor {

// The pieces a typed process is cut into before any name is read. Only
// ASCII characters and whole UTF-8 sequences are cut at, so valid UTF-8
// stays valid in every piece.

// Without the spaces at either end: ASCII, the ideographic space and the
// no-break space.
std::string_view Trimmed(std::string_view text);
bool StartsWithSpace(std::string_view text);
// Where the last space of any of those kinds begins; npos for none.
std::size_t LastSpace(std::string_view text);

// Split at every occurrence of any of the separators.
std::vector<std::string_view> SplitAt(std::string_view text,
                                      std::initializer_list<std::string_view> separators);
// At each arrow: "→", "->", "-->", "=>", "⟶", "⟹", "⇒", "⇾", "=" and the
// full-width "＝".
std::vector<std::string_view> SplitAtArrows(std::string_view text);
// At each "+" (or "＋"), except the charge of an "e+" or "β+" standing as a
// term of its own.
std::vector<std::string_view> SplitAtPluses(std::string_view text);

// A term of a sum and the sign before it ("" for the first).
struct SignedPiece {
    std::string_view sign; // "+", "−", "-" …
    std::string_view text;
    bool Minus() const { return !sign.empty() && sign != "+" && sign != "\uff0b"; }
};
// At each plus and minus that joins terms: "−" (U+2212), a hyphen or en
// dash with a space on each side, "+" and "＋". A sign that is a charge
// ("β−", "2β−", "e−", "β+") and the hyphen of a name ("Fe−56") stay in
// their piece.
std::vector<SignedPiece> SplitAtSigns(std::string_view text);

// The sign a text ends on with nothing after it ("Fe-56 −"); empty for
// none.
std::string_view DanglingSign(std::string_view text);

} // namespace nuklidor
