#include "reaction_state_names.h"

#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_table.h"

#include <array>
#include <string_view>

namespace nuklidor {

namespace {

// The tag's letters and digits raised: "m2" is "ᵐ²".
std::string SuperscriptTag(std::string_view tag) {
    static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                                 "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string raised;
    for (char c : tag) {
        if (c >= '0' && c <= '9')
            raised += kDigits[static_cast<std::size_t>(c - '0')];
        else if (c == 'm')
            raised += "ᵐ";
        else
            raised += c;
    }
    return raised;
}

} // namespace

std::string StateSymbolText(std::size_t stateRow) {
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    std::string text = NuclideSymbolText(nuclide.z, nuclide.a);
    const std::string tag = IsomerTag(stateRow);
    if (tag.empty())
        return text;
    // The element's symbol is the text's ASCII tail, after the raised A.
    std::size_t symbol = text.size();
    while (symbol > 0 && static_cast<unsigned char>(text[symbol - 1]) < 0x80)
        --symbol;
    return text.insert(symbol, SuperscriptTag(tag));
}

std::string StateTypedName(std::size_t stateRow) {
    const NuclideEntry& nuclide = Nuclides()[NuclideStates()[stateRow].ground];
    if (nuclide.z == 0)
        return "n";
    return std::string(kElements[nuclide.z].symbol) + "-" + std::to_string(nuclide.a) +
           IsomerTag(stateRow);
}

} // namespace nuklidor
