#pragma once

#include "extended_real.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nuklidor {

// The atomic mass unit in keV, as the evaluation takes it.
inline constexpr long double kAtomicMassUnitKeV = 931494.10242L;

// What a state of NuclideStates() is. NUBASE letters its isomers m, n, p,
// q, r, x in turn; an "r" out of that run is a resonance (²⁸Si at
// 12541 keV), a level above the particle threshold, not an isomer.
enum class StateKind { Ground, Isomer, Resonance };
StateKind KindOfState(std::size_t stateRow);

// The state a typed tag names ("m", "m2", "n", "r") of a row of Nuclides(),
// as a row of NuclideStates(): "m" or "m1" is the first isomer, "m2" the
// second and so on, counting isomers only; a single other letter is
// NUBASE's own ("n", "p" … and "r" for a resonance).
std::optional<std::size_t> IsomerStateRow(std::size_t nuclideRow, std::string_view tag);

// How a state is named after its mass number wherever the program writes
// it: "" for a ground state, "m" for the first isomer, "m2", "m3" … for the
// later ones, as people write them (NUBASE's own letters n, p … are read
// too, but never written); a resonance keeps NUBASE's "r".
std::string IsomerTag(std::size_t stateRow);

// The tag as a superscript before the symbol: "¹⁷⁸ᵐ²Hf", "²⁸ʳSi", "²³⁸U".
std::string StateSymbolText(std::size_t stateRow);

// A state's name as the name box lists it: the ground state's
// ("锝-99 Tc-99", or "Tc-99 锝-99" with the symbol first) with the isomer's
// tag after each mass number: "锝-99m Tc-99m", "铪-178m2 Hf-178m2".
std::string StateEntryText(std::size_t stateRow, bool withChineseName, bool chineseFirst);

// After an isomer's row: its excitation energy with NUBASE's digits,
// " — 142.6836(11) keV"; a resonance says so.
std::string ExcitationNote(std::size_t stateRow, bool chinese = false);

// A state's atomic mass in u: the ground state's plus the excitation energy
// (1 u = 931494.10242 keV), formed in extended precision.
Extended StateMassInU(std::size_t stateRow);

} // namespace nuklidor
