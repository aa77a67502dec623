#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nuklidor {

// The first three nuclides a text fits, in the list's order, as a message
// names them: "Fe-56, Fe-54, Fe-57, …".
std::string FirstNuclideNames(const std::vector<std::uint16_t>& rows);

// What Enter on a text that fits several nuclides says, in the interface
// language: how many, the first of them, and that the list is for choosing.
std::string SeveralNuclidesNotice(const std::vector<std::uint16_t>& rows, bool chinese);

} // namespace nuklidor
