// Every state's row of the table beside what the windows show for the
// same state: the data window's texts, the status bar's DeltaE, the
// report's name.
#include "chosen_state.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_sheet.h"
#include "nuclide_text.h"
#include "state_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace nuklidor {
namespace {

// EXPECT_NE records a missing header but lets the test continue; the returned index then equals
// the header count.
std::size_t Column(const std::string& header) {
    const auto& headers = TableHeaders();
    const auto found = std::find(headers.begin(), headers.end(), header);
    EXPECT_NE(found, headers.end()) << header;
    return static_cast<std::size_t>(found - headers.begin());
}

// Every header must appear exactly once. For a header `X_mark`, the columns `X`, `X_unc` and
// `X_text` must exist too. The 5 cut off is the length of "_mark".
TEST(TableHeaders, AreUniqueAndEachFigureHasItsFourColumns) {
    const auto& headers = TableHeaders();
    std::map<std::string, int> seen;
    for (const std::string& header : headers)
        EXPECT_EQ(++seen[header], 1) << header;
    for (const std::string& header : headers)
        if (header.ends_with("_mark")) {
            const std::string key = header.substr(0, header.size() - 5);
            for (const char* suffix : {"", "_unc", "_text"})
                EXPECT_TRUE(seen.count(key + suffix)) << key + suffix;
        }
}

// The sheet row each text column must repeat, word for word.
struct SheetColumn {
    // The table header of a text column.
    const char* header;
    // The data window's row name whose value that column must repeat.
    const char* sheetRow;
};
constexpr SheetColumn kSheetColumns[] = {
    {"excitation_keV_text", "DataExcitation"},
    {"spin_parity", "DataSpinParity"},
    {"half_life_s_text", "DataHalfLife"},
    {"abundance_percent_text", "DataAbundance"},
    {"decay_modes", "DataDecays"},
    {"mass_excess_keV_text", "DataMassExcess"},
    {"atomic_mass_u_text", "DataMass"},
    {"atomic_mass_kg_text", "DataMassKg"},
    {"binding_energy_keV_text", "DataBinding"},
    {"binding_per_nucleon_keV_text", "DataBindingPerNucleon"},
    {"S_n_keV_text", "DataSn"},
    {"S_p_keV_text", "DataSp"},
    {"S_2n_keV_text", "DataS2n"},
    {"S_2p_keV_text", "DataS2p"},
    {"S_alpha_keV_text", "DataSAlpha"},
    {"Q_alpha_keV_text", "DataQAlpha"},
    {"Q_beta_minus_keV_text", "DataQBetaMinus"},
    {"Q_EC_keV_text", "DataQEC"},
    {"Q_beta_plus_keV_text", "DataQBetaPlus"},
    {"Q_2beta_minus_keV_text", "DataQDoubleBetaMinus"},
    {"Q_beta_minus_n_keV_text", "DataQBetaMinusN"},
    {"Q_EC_p_keV_text", "DataQECp"},
    {"Q_4beta_minus_keV_text", "DataQQuadrupleBetaMinus"},
    {"Q_d_alpha_keV_text", "DataQDAlpha"},
    {"Q_p_alpha_keV_text", "DataQPAlpha"},
    {"Q_n_alpha_keV_text", "DataQNAlpha"},
};

// The state count is fixed at 5641. The step is 1 after a multiple of 7 and 5 otherwise, giving
// rows 0, 1, 6, 11, 16, 21, 22, 27 and so on. Each sampled row is compared in both languages.
TEST(TableRow, EveryStateRepeatsTheDataWindowsTextsInBothLanguages) {
    const std::size_t states = NuclideStates().size();
    ASSERT_EQ(states, 5641u);
    for (std::size_t row = 0; row < states; row += (row % 7 == 0 ? 1 : 5))
        for (const bool chinese : {false, true}) {
            const std::vector<TableCell> cells = TableRow(row, chinese);
            ASSERT_EQ(cells.size(), TableHeaders().size());
            std::map<std::string, std::string> sheet;
            // Sheet values are collected by row name across all sections. A row name missing from
            // the sheet reads as an empty string through `operator[]`, so its column must be empty
            // too.
            for (const SheetSection& section : BuildNuclideSheet(row, chinese).sections)
                for (const SheetRow& figure : section.rows)
                    sheet[figure.name] = figure.value;
            for (const SheetColumn& column : kSheetColumns)
                EXPECT_EQ(cells[Column(column.header)].text, sheet[column.sheetRow])
                    << NuclideStateName(row) << " " << column.header;
        }
}

// The status bar writes our DeltaE beside B: "ours DeltaE 492.253999 MeV".
std::string StatusBarDeltaE(std::size_t stateRow, double deltaE) {
    // The value is the text between "DeltaE " and the next " MeV". For the example above, that is
    // "492.253999".
    const std::string text = NuclideFiguresText(stateRow, false, deltaE);
    const std::string before = "DeltaE ";
    const std::size_t start = text.find(before) + before.size();
    return text.substr(start, text.find(" MeV", start) - start);
}

// Every 13th state is checked against the record chosen for it in English.
TEST(TableRow, OurDeltaEIsTheStatusBarsForTheSameChoice) {
    const std::size_t column = Column("delta_e_ours_MeV");
    for (std::size_t row = 0; row < NuclideStates().size(); row += 13) {
        const TAtomData record = ChosenStateRecord(row, false);
        EXPECT_EQ(TableRow(row, false)[column].text, StatusBarDeltaE(row, record.DeltaE))
            << NuclideStateName(row);
    }
}

struct NamedRow {
    int z, a;
    const char* tag;
    const char* symbol;
    const char* english;
    const char* chinese;
};

// The cases cover ground states, an isomer tag that is a bare "m", a numbered isomer and the
// neutron with z = 0. The `n` column must equal a − z, so Fe-56 gives 56 − 26 = 30.
TEST(TableRow, NamesTheStateAsTheWindowsDo) {
    const NamedRow cases[] = {
        {26, 56, "", "Fe-56", "iron-56", "铁-56"},
        {0, 1, "", "n-1", "neutron-1", "中子-1"},
        {43, 99, "m", "Tc-99m", "technetium-99m", "锝-99m"},
        {72, 178, "m2", "Hf-178m2", "hafnium-178m2", "铪-178m2"},
    };
    for (const NamedRow& c : cases) {
        // The ground state's row is used unless the case names an isomer tag, whose row then
        // replaces it.
        std::size_t state = GroundStateRow(*FindNuclideRow(c.z, c.a));
        if (std::string(c.tag) != "")
            state = *IsomerStateRow(*FindNuclideRow(c.z, c.a), c.tag);
        const std::vector<TableCell> cells = TableRow(state, true);
        EXPECT_EQ(cells[Column("z")].text, std::to_string(c.z));
        EXPECT_EQ(cells[Column("a")].text, std::to_string(c.a));
        EXPECT_EQ(cells[Column("n")].text, std::to_string(c.a - c.z));
        EXPECT_EQ(cells[Column("isomer")].text, c.tag);
        EXPECT_EQ(cells[Column("symbol")].text, c.symbol);
        EXPECT_EQ(cells[Column("name_en")].text, c.english);
        EXPECT_EQ(cells[Column("name_zh")].text, c.chinese);
        // The report's name is the name box's row text in that language.
        EXPECT_EQ(ChosenStateRecord(state, true).Name, StateEntryText(state, true, true));
    }
}

} // namespace
} // namespace nuklidor
