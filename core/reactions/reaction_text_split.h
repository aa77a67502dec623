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

} // namespace nuklidor
