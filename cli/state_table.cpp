/*
 * Forms the state table: a fixed sequence of columns and, for one nuclide state, a row of cells
 * that matches it. WalkColumns is the only description of that sequence. Walked by a RowBuilder
 * without a context it just collects header names, which TableHeaders keeps after its first call;
 * with a context it just makes cells, which is what TableRow does. Evaluated figures come from
 * lookups by state row and spread over four columns each. Text columns copy what the data window's
 * sheet shows for the same state, so the texts follow the chosen language.
 */
#include "state_table.h"

#include "binding_energy.h"
#include "chosen_state.h"
#include "concise_uncertainty.h"
#include "decay_modes.h"
#include "decimal_text.h"
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_lifetimes.h"
#include "nuclide_sheet.h"
#include "nuclide_table.h"
#include "state_figures.h"

#include <optional>
#include <string_view>

namespace nuklidor {

namespace {

// What every column of a state's row is formed from, worked out once.
struct RowContext {
    // Index of the state in NuclideStates(); the figure lookups take this index rather than the
    // state itself.
    std::size_t stateRow;
    const NuclideState& state;
    // The nuclide the state belongs to, found as Nuclides()[state.ground]; its z, n and a fill the
    // identity columns.
    const NuclideEntry& nuclide;
    // Built once per row in the interface language, then searched by name for each text column.
    NuclideSheet sheet;

    // The data window's text of a figure, "" where it shows none.
    std::string SheetValue(std::string_view name) const {
        // A linear search over all sections: the first row with the name wins, and a name the
        // sheet lacks yields an empty cell.
        for (const SheetSection& section : sheet.sections)
            for (const SheetRow& row : section.rows)
                if (row.name == name)
                    return row.value;
        return {};
    }
};

using FigureOf = std::optional<ExactFigure> (*)(const RowContext&);

// An evaluated figure as four columns: `key` (the value), key_unc, key_text
// (the window's own text), key_mark ('#').
struct FigureColumns {
    // Header prefix; the four columns are key, key_unc, key_text and key_mark.
    std::string_view key;
    // Name of the sheet row whose text fills key_text.
    std::string_view sheetRow;
    // Returns nothing when the state has no such figure, which leaves the value, uncertainty and
    // mark cells empty.
    FigureOf figure;
};

constexpr FigureColumns kIdentityFigures[] = {
    {"excitation_keV", "DataExcitation",
     [](const RowContext& c) -> std::optional<ExactFigure> {
         // A ground state has no excitation, so its excitation value columns stay empty.
         if (c.state.IsGround())
             return std::nullopt;
         return Exact(c.state.excitation);
     }},
};

constexpr FigureColumns kMassFigures[] = {
    {"mass_excess_keV", "DataMassExcess",
     [](const RowContext& c) -> std::optional<ExactFigure> { return StateMassExcess(c.stateRow); }},
    {"atomic_mass_u", "DataMass",
     [](const RowContext& c) -> std::optional<ExactFigure> { return StateAtomicMass(c.stateRow); }},
    {"atomic_mass_kg", "DataMassKg",
     [](const RowContext& c) -> std::optional<ExactFigure> { return StateMassKg(c.stateRow); }},
    {"binding_energy_keV", "DataBinding",
     [](const RowContext& c) -> std::optional<ExactFigure> {
         return StateBindingEnergy(c.stateRow);
     }},
};

constexpr FigureColumns kPerNucleonFigures[] = {
    {"binding_per_nucleon_keV", "DataBindingPerNucleon",
     [](const RowContext& c) -> std::optional<ExactFigure> {
         // The state's binding energy is passed to PerNucleon with the nuclide's mass number a.
         return PerNucleon(StateBindingEnergy(c.stateRow), c.nuclide.a);
     }},
};

struct EnergyColumns {
    std::string_view key;
    std::string_view sheetRow;
    EnergyKind kind;
};

constexpr EnergyColumns kEnergies[] = {
    {"S_n_keV", "DataSn", EnergyKind::NeutronSeparation},
    {"S_p_keV", "DataSp", EnergyKind::ProtonSeparation},
    {"S_2n_keV", "DataS2n", EnergyKind::TwoNeutronSeparation},
    {"S_2p_keV", "DataS2p", EnergyKind::TwoProtonSeparation},
    {"S_alpha_keV", "DataSAlpha", EnergyKind::AlphaSeparation},
    {"Q_alpha_keV", "DataQAlpha", EnergyKind::AlphaDecay},
    {"Q_beta_minus_keV", "DataQBetaMinus", EnergyKind::BetaMinusDecay},
    {"Q_EC_keV", "DataQEC", EnergyKind::ElectronCapture},
    {"Q_beta_plus_keV", "DataQBetaPlus", EnergyKind::BetaPlusDecay},
    {"Q_2beta_minus_keV", "DataQDoubleBetaMinus", EnergyKind::DoubleBetaMinusDecay},
    {"Q_beta_minus_n_keV", "DataQBetaMinusN", EnergyKind::BetaDelayedNeutron},
    {"Q_EC_p_keV", "DataQECp", EnergyKind::CaptureDelayedProton},
    {"Q_4beta_minus_keV", "DataQQuadrupleBetaMinus", EnergyKind::QuadrupleBetaMinusDecay},
    {"Q_d_alpha_keV", "DataQDAlpha", EnergyKind::DeuteronAlpha},
    {"Q_p_alpha_keV", "DataQPAlpha", EnergyKind::ProtonAlpha},
    {"Q_n_alpha_keV", "DataQNAlpha", EnergyKind::NeutronAlpha},
};
// Checks only that the counts agree; a kind listed twice with another left out would still pass.
static_assert(std::size(kEnergies) == kEnergyKindCount);

TableCell Integer(int value) {
    return {CellKind::Integer, std::to_string(value)};
}
TableCell Text(std::string text) {
    return {CellKind::Text, std::move(text)};
}
TableCell Mark(bool set) {
    return {CellKind::Mark, set ? "#" : ""};
}

// Headers and cells are made by the same walk over the same tables, so a
// cell can never stand under another column's name.
struct RowBuilder {
    // With context null only headers are made, and with headers null only cells; the two builders
    // in this file never set both.
    const RowContext* context = nullptr; // null: only the headers are made
    std::vector<std::string>* headers = nullptr;
    std::vector<TableCell>* cells = nullptr;

    // make is called only when a context is present, so no lambda runs during the header walk.
    template <typename Make> void Column(std::string_view header, Make make) {
        if (headers != nullptr)
            headers->emplace_back(header);
        if (context != nullptr)
            cells->push_back(make(*context));
    }

    // The headers for a key such as S_n_keV are S_n_keV, S_n_keV_unc, S_n_keV_text and
    // S_n_keV_mark. Without a figure the value and uncertainty cells are empty and no mark is set,
    // yet the text cell still carries the sheet's text.
    void Figure(std::string_view key, const std::optional<ExactFigure>& figure, std::string text) {
        const std::string name(key);
        if (headers != nullptr)
            headers->insert(headers->end(), {name, name + "_unc", name + "_text", name + "_mark"});
        if (context == nullptr)
            return;
        cells->push_back(Text(figure ? DecimalText(figure->value) : ""));
        cells->push_back(Text(figure ? DecimalText(figure->uncertainty) : ""));
        cells->push_back(Text(std::move(text)));
        cells->push_back(Mark(figure && figure->estimated));
    }

    // In the header walk the figure function is not called, and an empty figure and text are
    // passed because Figure ignores them there.
    void Figures(std::span<const FigureColumns> figures) {
        for (const FigureColumns& columns : figures)
            Figure(columns.key, context != nullptr ? columns.figure(*context) : std::nullopt,
                   context != nullptr ? context->SheetValue(columns.sheetRow) : "");
    }
};

std::string NameWith(std::string_view element, const RowContext& c) {
    // Joins the element name, a hyphen, the mass number and the state's isomer tag, so element Co
    // with a = 60 gives Co-60 followed by the tag.
    return std::string(element) + "-" + std::to_string(c.nuclide.a) + IsomerTag(c.stateRow);
}

// Accepts digits and dots only. 12 and 0.5 pass, while an empty text, 12# or >5 do not, so such
// uncertainties are never turned into numbers.
bool IsPlainNumber(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}

// NUBASE's half-life in seconds, exactly: the value as written times its
// unit, a bound's sign beside it, its '#' apart.
struct HalfLifeSeconds {
    std::string bound;
    std::optional<Decimal> seconds, uncertainty;
    bool estimated = false;
};

// A leading >, < or ~ is removed into the bound, with ~ shown as ≈. A trailing # on the value or
// the uncertainty then sets estimated, so ~12# leaves bound ≈, value 12 and estimated set. If the
// value does not parse, seconds and uncertainty stay empty. Otherwise both are exact products with
// the unit's length in seconds, and the uncertainty is set only when it is plain and PrintedFigure
// of value and uncertainty is not empty.
HalfLifeSeconds HalfLifeInSeconds(const NuclideState& state) {
    HalfLifeSeconds result;
    std::string_view value = state.HalfLife();
    std::string_view uncertainty = state.HalfLifeUncertainty();
    if (uncertainty.ends_with('#')) {
        uncertainty.remove_suffix(1);
        result.estimated = true;
    }
    if (value.starts_with('>') || value.starts_with('<') || value.starts_with('~')) {
        result.bound = value.front() == '~' ? "≈" : std::string(1, value.front());
        value.remove_prefix(1);
    }
    if (value.ends_with('#')) {
        value.remove_suffix(1);
        result.estimated = true;
    }
    const std::optional<Decimal> figure = ParseDecimal(value);
    if (!figure)
        return result; // stable, particle-unbound, not known
    const Decimal unit = TimeUnitInSeconds(state.HalfLifeUnit());
    result.seconds = Product(*figure, unit);
    if (IsPlainNumber(uncertainty) && !PrintedFigure(value, uncertainty).empty())
        if (const std::optional<Decimal> spread = PrintedUncertainty(value, uncertainty))
            result.uncertainty = Product(*spread, unit);
    return result;
}

struct Abundance {
    std::optional<Decimal> percent, uncertainty;
};

Abundance AbundanceOf(const NuclideState& state) {
    // The abundance is the intensity of the first IS entry among the decay modes, and its
    // uncertainty is kept only when plain. A state without IS leaves both empty.
    for (const DecayMode& mode : ParseDecayModes(state.Decays()))
        if (mode.mode == "IS") {
            Abundance abundance{ParseDecimal(mode.intensity), std::nullopt};
            if (IsPlainNumber(mode.uncertainty))
                abundance.uncertainty = PrintedUncertainty(mode.intensity, mode.uncertainty);
            return abundance;
        }
    return {};
}

std::string OptionalDecimal(const std::optional<Decimal>& value) {
    return value ? DecimalText(*value) : "";
}

void WalkColumns(RowBuilder& b) {
    // c is null during the header walk; the order of the calls below is the column order.
    const RowContext* c = b.context;
    b.Column("z", [](const RowContext& r) { return Integer(r.nuclide.z); });
    b.Column("n", [](const RowContext& r) { return Integer(r.nuclide.n); });
    b.Column("a", [](const RowContext& r) { return Integer(r.nuclide.a); });
    b.Column("isomer", [](const RowContext& r) { return Text(IsomerTag(r.stateRow)); });
    b.Column("symbol",
             [](const RowContext& r) { return Text(NameWith(kElements[r.nuclide.z].symbol, r)); });
    b.Column("name_en",
             [](const RowContext& r) { return Text(NameWith(kElements[r.nuclide.z].english, r)); });
    b.Column("name_zh",
             [](const RowContext& r) { return Text(NameWith(kElements[r.nuclide.z].chinese, r)); });
    b.Figures(kIdentityFigures);
    b.Column("spin_parity",
             [](const RowContext& r) { return Text(r.SheetValue("DataSpinParity")); });

    // Parsed once per row and shared by the half-life columns. The lambdas capture it by
    // reference, which works because Column calls them before it returns.
    const HalfLifeSeconds halfLife = c != nullptr ? HalfLifeInSeconds(c->state) : HalfLifeSeconds{};
    b.Column("half_life_s",
             [&](const RowContext&) { return Text(OptionalDecimal(halfLife.seconds)); });
    b.Column("half_life_s_unc",
             [&](const RowContext&) { return Text(OptionalDecimal(halfLife.uncertainty)); });
    b.Column("half_life_s_bound", [&](const RowContext&) { return Text(halfLife.bound); });
    b.Column("half_life_s_text",
             [](const RowContext& r) { return Text(r.SheetValue("DataHalfLife")); });
    b.Column("half_life_s_mark", [&](const RowContext&) { return Mark(halfLife.estimated); });

    const Abundance abundance = c != nullptr ? AbundanceOf(c->state) : Abundance{};
    b.Column("abundance_percent",
             [&](const RowContext&) { return Text(OptionalDecimal(abundance.percent)); });
    b.Column("abundance_percent_unc",
             [&](const RowContext&) { return Text(OptionalDecimal(abundance.uncertainty)); });
    b.Column("abundance_percent_text",
             [](const RowContext& r) { return Text(r.SheetValue("DataAbundance")); });
    b.Column("decay_modes", [](const RowContext& r) { return Text(r.SheetValue("DataDecays")); });

    b.Figures(kMassFigures);
    // The delta-E text comes from the chosen-state record in the sheet's language.
    b.Column("delta_e_ours_MeV", [](const RowContext& r) {
        return Text(OurDeltaEMeV(ChosenStateRecord(r.stateRow, r.sheet.chinese)));
    });
    b.Figures(kPerNucleonFigures);

    for (const EnergyColumns& columns : kEnergies) {
        std::optional<ExactFigure> figure;
        std::string text;
        if (c != nullptr) {
            const StateEnergy energy = EnergyOfState(c->stateRow, columns.kind);
            // Only a figure with nothing missing fills the value columns; otherwise they stay
            // empty while the text column still shows the sheet's text.
            if (energy.missing == Missing::None)
                figure = energy.figure;
            text = c->SheetValue(columns.sheetRow);
        }
        b.Figure(columns.key, figure, std::move(text));
    }
}

} // namespace

const std::vector<std::string>& TableHeaders() {
    // Built on the first call by a header-only walk; later calls return the same vector, whose
    // size TableRow reserves because it makes one cell per header.
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> made;
        RowBuilder builder{nullptr, &made, nullptr};
        WalkColumns(builder);
        return made;
    }();
    return headers;
}

std::vector<TableCell> TableRow(std::size_t stateRow, bool chinese) {
    // stateRow must be an index into NuclideStates(), and the state's ground field picks its
    // nuclide.
    const NuclideState& state = NuclideStates()[stateRow];
    const RowContext context{stateRow, state, Nuclides()[state.ground],
                             BuildNuclideSheet(stateRow, chinese)};
    std::vector<TableCell> cells;
    cells.reserve(TableHeaders().size());
    RowBuilder builder{&context, nullptr, &cells};
    WalkColumns(builder);
    return cells;
}

} // namespace nuklidor
