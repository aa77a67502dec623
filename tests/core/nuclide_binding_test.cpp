// The evaluation's binding energy, worked out from the file's mass excesses.
#include "binding_energy.h"
#include "decimal_text.h"
#include "nuclide_energies.h"
#include "nuclide_line.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include "nuclide_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace nuklidor {
namespace {

// B of the nuclide's ground state, as every window shows it.
ExactFigure BindingOf(const NuclideEntry& entry) {
    return StateBindingEnergy(GroundStateRow(NuclideRowOf(entry)));
}

struct BindingRow {
    const char* name;
    int z, a;
    const char* keV;       // Z x 7288.971064 + N x 8071.31806 - excess, by hand
    double uncertaintyKeV; // sqrt(u^2 + (Z x 0.000013)^2 + (N x 0.00044)^2)
};

constexpr BindingRow kBindings[] = {
    {"neutron", 0, 1, "0", 0},
    {"hydrogen-1", 1, 1, "0", 0},
    {"helium-4", 2, 4, "28295.662378", 0.000893},
    {"carbon-12, exact mass", 6, 12, "92161.734744", 0.0026412},
    // 2 x 0.000013, 0.00044 and He-3's 0.00006: 0.00044483 rounds to (44).
    {"helium-3", 2, 3, "7718.041308", 0.00044483},
    {"iron-56", 26, 56, "492259.952464", 0.268325},
    {"uranium-238", 92, 238, "1801690.042648", 1.493383},
    {"lithium-3, estimated", 3, 3, "-6800.086808", 2000.0},
    {"oganesson-295, estimated", 118, 295, "2087352.882172", 655.006},
};

TEST(NuclideBinding, BindingEnergyFromTheMassExcesses) {
    for (const BindingRow& row : kBindings) {
        const NuclideEntry* entry = FindNuclide(row.z, row.a);
        ASSERT_NE(entry, nullptr) << row.name;
        const ExactFigure binding = BindingOf(*entry);
        EXPECT_EQ(DecimalText(binding.value), row.keV) << row.name;
        EXPECT_NEAR(static_cast<double>(DecimalValue(binding.uncertainty)), row.uncertaintyKeV,
                    row.uncertaintyKeV * 1e-4 + 1e-12)
            << row.name;
    }
}

// Every line of the file: B / A agrees with the file's own B/A column to
// the digits it prints, and so does its uncertainty. The evaluation worked
// from mass excesses before they were rounded to print, so half a printed
// digit of each excess, shared among A nucleons, is allowed on top.
TEST(NuclideBinding, AgreesWithTheFilesBindingPerNucleonOnEveryLine) {
    std::ifstream file(NUKLIDOR_MASS_FILE);
    ASSERT_TRUE(file) << NUKLIDOR_MASS_FILE;
    std::string line;
    int compared = 0;
    while (std::getline(file, line)) {
        NuclideEntry fromFile{};
        try {
            fromFile = ParseNuclideLine(line);
        } catch (const NuclideLineError&) {
            continue; // the header
        }
        if (fromFile.a == 1)
            continue;
        const NuclideEntry* entry = FindNuclide(fromFile.z, fromFile.a);
        ASSERT_NE(entry, nullptr);
        const ExactFigure perNucleonFigure = PerNucleon(BindingOf(*entry), entry->a);
        const auto perNucleon = static_cast<double>(DecimalValue(perNucleonFigure.value));
        const auto uncertainty = static_cast<double>(DecimalValue(perNucleonFigure.uncertainty));
        // The B/A and uncertainty columns as printed, '#' for the point.
        std::string value = line.substr(54, 13);
        std::string printedUncertainty = line.substr(68, 10);
        for (std::string* text : {&value, &printedUncertainty})
            for (char& c : *text)
                c = c == '#' ? '.' : c;
        const std::size_t point = value.find('.');
        const int decimals = point == std::string::npos
                                 ? 0
                                 : static_cast<int>(value.find_last_of("0123456789") - point);
        const double lastDigit = std::pow(10.0, -decimals);
        const auto printedHalfDigit = [](std::string_view text) {
            const std::size_t dot = text.find('.');
            return 0.5 * std::pow(10.0, dot == std::string_view::npos
                                            ? 0.0
                                            : -static_cast<double>(text.size() - dot - 1));
        };
        // The neutron's and hydrogen's excesses are printed to 5 and 6 decimals.
        const double excessRounding =
            (printedHalfDigit(entry->MassExcess()) + entry->n * 0.5e-5 + entry->z * 0.5e-6) /
            entry->a;
        const double excessUncertaintyRounding =
            printedHalfDigit(entry->MassExcessUncertainty()) / entry->a;
        const std::string name = NuclideEntryText(*entry, false);
        EXPECT_NEAR(perNucleon, std::strtod(value.c_str(), nullptr),
                    lastDigit * 0.5 + excessRounding + 1e-9)
            << name;
        EXPECT_NEAR(uncertainty, std::strtod(printedUncertainty.c_str(), nullptr),
                    lastDigit * 1.0 + excessUncertaintyRounding + 1e-9)
            << name;
        ++compared;
    }
    EXPECT_EQ(compared, 3556);
}

} // namespace
} // namespace nuklidor
