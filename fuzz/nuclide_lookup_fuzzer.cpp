// Fuzzes the folding of typed names and the nuclide lookup: any bytes, as a
// paste can bring them, give a folded text and rows that keep their promises.
//
// Checked for every input: text that is not UTF-8 folds to nothing and finds
// nothing; folded text is UTF-8 with no ASCII capital, blank, dash, bracket
// or '#'; the rows are table rows, each listed once; a nuclide named in full
// is among the rows, and the state it names is one of that nuclide's; an
// isomer tag is one the lookup knows; a particle's atom is named and leads.

#include "nuclear_particle_names.h"
#include "nuclide_data.h"
#include "nuclide_lookup.h"
#include "nuclide_table.h"
#include "typed_text_folding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "nuclide lookup: %s (input of %zu bytes)\n", what, input.size());
    std::abort();
}

void CheckFolded(std::string_view input, const std::string& folded) {
    if (!nuklidor::IsUtf8(folded))
        Fail("folded text is not UTF-8", input);
    if (!nuklidor::IsUtf8(input) && !folded.empty())
        Fail("text that is not UTF-8 folds to something", input);
    for (const char c : folded) {
        if (c >= 'A' && c <= 'Z')
            Fail("a capital survives folding", input);
        if (std::string_view(" \t\r\n-#()[]{}").find(c) != std::string_view::npos)
            Fail("a separator survives folding", input);
    }
}

void CheckLookup(std::string_view input, const nuklidor::NuclideLookup& lookup) {
    const std::size_t rows = nuklidor::Nuclides().size();
    std::vector<bool> seen(rows, false);
    for (const std::uint16_t row : lookup.rows) {
        if (row >= rows)
            Fail("a row past the table", input);
        if (seen[row])
            Fail("a row listed twice", input);
        seen[row] = true;
    }
    if (!nuklidor::IsUtf8(input) && !lookup.rows.empty())
        Fail("text that is not UTF-8 finds rows", input);
    if (lookup.named && !seen[*lookup.named])
        Fail("the nuclide named in full is not listed", input);
    if (lookup.namedState &&
        (!lookup.named || *lookup.namedState >= nuklidor::NuclideStates().size() ||
         nuklidor::NuclideStates()[*lookup.namedState].ground != *lookup.named))
        Fail("the state named is not the named nuclide's", input);
    const std::string_view tag = lookup.isomer;
    const bool knownTag =
        tag.empty() ||
        (tag.size() == 1 && std::string_view("mnpqrx").find(tag[0]) != std::string_view::npos) ||
        (tag.size() == 2 && tag[0] == 'm' && tag[1] >= '0' && tag[1] <= '9');
    if (!knownTag)
        Fail("an unknown isomer tag", input);
    if (!tag.empty() && lookup.rows.empty())
        Fail("an isomer tag with nothing listed", input);
    if (lookup.particle &&
        (*lookup.particle >= nuklidor::kNuclearParticles.size() || !lookup.namedState ||
         lookup.rows.empty() || lookup.rows.front() != *lookup.named))
        Fail("a particle named without its atom first", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckFolded(input, nuklidor::FoldedTypedText(input));
    CheckLookup(input, nuklidor::LookUpNuclide(input));
    return 0;
}
