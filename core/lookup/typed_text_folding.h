#pragma once

#include <string>
#include <string_view>

namespace nuklidor {

// Typed or pasted text folded the way it is matched against names: Unicode
// compatibility folding (NFKC: full-width letters and digits to ASCII,
// superscript digits to digits, the ideographic space to a space), then
// lower case, with every space, dash, line break, control and invisible
// format character (zero-width space, byte order mark, soft hyphen) left
// out, and brackets, quotes, underscores, the stops of a sentence and the
// '#' of a copied list row left out too; a point or comma between digits
// stays, since "Fe-5.6" is no Fe-56. A run of digits loses its leading zeros. Text that is not
// valid UTF-8 folds to "", which matches nothing. UTF-8 in and out.
std::string FoldedTypedText(std::string_view typed);

// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// The same without the lower case, for the one place where case tells names
// apart: "n" is the neutron, "N" nitrogen.
std::string FoldedTypedTextKeepingCase(std::string_view typed);

} // namespace nuklidor
