/*
 * Reads the energies out of fixed-width lines of the mass file and the reaction tables, each as a
 * value and uncertainty pair through ColumnFigure. Every failure raises DataLineError naming the
 * column. A mass line must carry a mass excess, but its beta-decay energy may be absent. A
 * reaction line yields A, Z, the element and six pairs laid out at a fixed stride.
 */
#include "energy_lines.h"

#include <algorithm>

namespace nuklidor {

namespace {

// mass.mas20: a1,i3,i5,i5,i5,1x,a3,a4,1x,f14.6,f12.6,f13.5,1x,f10.5,1x,a2,f13.5,f11.5,…
constexpr FixedColumn kMassExcess{28, 14, "mass excess"};
constexpr FixedColumn kMassExcessUncertainty{42, 12, "mass excess uncertainty"};
constexpr FixedColumn kBetaMinus{81, 13, "beta-decay energy"};
constexpr FixedColumn kBetaMinusUncertainty{94, 11, "beta-decay energy uncertainty"};

// rct1/rct2: a1,i3,1x,a3,i3,1x,6(f12.4,f10.4)
constexpr FixedColumn kReactionA{1, 3, "A"};
constexpr FixedColumn kReactionSymbol{5, 3, "element"};
constexpr FixedColumn kReactionZ{8, 3, "Z"};
// Each pair is 12 columns of energy and then 10 of uncertainty, so pair i starts at 12 + 22i: the
// sixth (i = 5) starts at 122 and ends before 144.
constexpr std::size_t kFirstEnergy = 12, kEnergyWidth = 12, kUncertaintyWidth = 10;
constexpr const char* kEnergyNames[6][2] = {
    {"first energy", "first energy uncertainty"}, {"second energy", "second energy uncertainty"},
    {"third energy", "third energy uncertainty"}, {"fourth energy", "fourth energy uncertainty"},
    {"fifth energy", "fifth energy uncertainty"}, {"sixth energy", "sixth energy uncertainty"},
};

} // namespace

MassLineEnergies ParseMassLineEnergies(std::string_view line) {
    MassLineEnergies energies;
    energies.massExcess = ColumnFigure(line, kMassExcess, kMassExcessUncertainty);
    if (!energies.massExcess.Present())
        FailColumn(kMassExcess, ColumnText(line, kMassExcess), "is missing");
    energies.betaMinus = ColumnFigure(line, kBetaMinus, kBetaMinusUncertainty);
    return energies;
}

bool IsReactionHeader(std::string_view line) {
    return line.find(" A  elt  Z ") != std::string_view::npos;
}

ReactionLine ParseReactionLine(std::string_view line) {
    ReactionLine result;
    result.a = ColumnInteger(line, kReactionA);
    result.z = ColumnInteger(line, kReactionZ);
    // The symbol is a view into `line`, so the result stays valid only while the caller's line
    // lives.
    result.symbol = ColumnText(line, kReactionSymbol);
    if (result.symbol.empty())
        FailColumn(kReactionSymbol, result.symbol, "is missing");
    for (std::size_t i = 0; i < result.energies.size(); ++i) {
        const std::size_t start = kFirstEnergy + i * (kEnergyWidth + kUncertaintyWidth);
        result.energies[i] =
            ColumnFigure(line, FixedColumn{start, kEnergyWidth, kEnergyNames[i][0]},
                         FixedColumn{start + kEnergyWidth, kUncertaintyWidth, kEnergyNames[i][1]});
    }
    // A line longer than 12 + 6 × 22 = 144 characters holds text beyond the last uncertainty
    // column and is refused.
    if (line.size() > kFirstEnergy + 6 * (kEnergyWidth + kUncertaintyWidth))
        FailColumn(FixedColumn{0, line.size(), "line"}, line.substr(kFirstEnergy),
                   "runs past the sixth energy");
    return result;
}

} // namespace nuklidor
