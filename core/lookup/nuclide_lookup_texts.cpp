/*
 * Builds the notice shown when a typed name fits several nuclides. It gives their count and the
 * first three names, with "…" when there are more.
 */
#include "nuclide_lookup_texts.h"

#include "nuclide_table.h"
#include "nuclide_text.h"

namespace nuklidor {

namespace {

constexpr std::size_t kNamedNuclides = 3;

} // namespace

std::string FirstNuclideNames(const std::vector<std::uint16_t>& rows) {
    std::string names;
    // Five rows give "A, B, C, …", while the count in the notice still says 5.
    for (std::size_t i = 0; i < rows.size() && i < kNamedNuclides; ++i)
        names += (i == 0 ? "" : ", ") + NuclideEntryText(Nuclides()[rows[i]], false);
    if (rows.size() > kNamedNuclides)
        names += ", …";
    return names;
}

std::string SeveralNuclidesNotice(const std::vector<std::uint16_t>& rows, bool chinese) {
    const std::string count = std::to_string(rows.size());
    const std::string names = FirstNuclideNames(rows);
    return chinese
               ? "此名称可指" + count + "个核素（" + names + "），请在列表中选择一个"
               : "This name fits " + count + " nuclides (" + names + "): choose one in the list";
}

} // namespace nuklidor
