#pragma once

#include <string>
#include <string_view>

namespace nuklidor {

// What a name the reader does not know was likely meant as: a Latin letter
// typed for the Greek one ("a" for α), or a word one slip away from a
// particle's or mode's name ("gama"). Empty when nothing is close.
std::string SuggestedParticle(std::string_view typed);
std::string SuggestedMode(std::string_view typed);

} // namespace nuklidor
