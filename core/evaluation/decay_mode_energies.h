#pragma once

#include "decimal_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuklidor {

// What a mode of NUBASE's decay field does to the nucleus, read from its
// letters: "B-2n" is β⁻ then two neutrons, "B+pA" capture then a proton
// and an α, "14C" a cluster, "2B-" two β⁻. Fission, the internal
// transition and NUBASE's joined modes ("24Ne+26Ne") lead to no one
// nucleus and are not read.
struct ModeChange {
    int betaSteps = 0;     // +1 per β⁻, −1 per capture or β⁺
    bool positron = false; // e⁺ alone: capture's energy less 2mₑc²
    struct Emitted {
        int z, a, count;
    };
    std::vector<Emitted> emitted; // particles and clusters, in order
};
std::optional<ModeChange> ReadModeChange(std::string_view mode);

// A mode NUBASE's legend names: β decays and captures with what they emit,
// particles, clusters, IT, fission and the isotopic abundance "IS".
bool IsNubaseMode(std::string_view mode);

// The energy a mode of a state releases by the masses, keV: the
// evaluation's own figure where it tabulates it (Q(α), Q(β⁻), S(p) …, with
// its correlations), otherwise formed from the mass excesses in quadrature:
// Q(β⁻2n) = Δ(parent) − Δ(daughter) − 2Δ(n). A single emission is given as
// its separation energy, S(p) = −Q. Nothing where a nucleus is not in the
// evaluation or the mode leads to no one nucleus.
struct ModeEnergy {
    std::string symbol; // "Q(β⁻2n)", "S(p)"
    ExactFigure figure;
    bool separation = false;  // open where the figure is negative
    bool asTabulated = false; // the table's own figure, with its digits
};
std::optional<ModeEnergy> ModeEnergyOf(std::size_t stateRow, std::string_view mode);

// Whether the masses allow the mode: forbidden only where they forbid it by
// more than twice the uncertainty; within that, not excluded.
enum class MassVerdict { Allowed, NotExcluded, Forbidden };
MassVerdict VerdictOf(const ModeEnergy& energy);

} // namespace nuklidor
