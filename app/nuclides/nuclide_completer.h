#pragma once

#include "nuclide_elements.h"
#include "nuclide_lookup.h"

#include <QAbstractListModel>
#include <QObject>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCompleter;
class QFont;
class QLineEdit;

namespace nuklidor {

// Whether a font, with its fallbacks, has a glyph for every character of
// the element's Chinese name; if not, the symbol stands in for it in names.
bool ChineseNameDrawable(const QFont& font, int z);

// The name a nuclide takes when chosen in a box with this font, as the
// list's rows give it in the interface language: "铁-56 Fe-56" ("Fe-56
// 铁-56" in English), or "Rf-267" where the Chinese name cannot be drawn.
QString ChosenNuclideName(const QFont& font, int nuclide, bool chinese);

// The nuclides that match the name box's text, as rows for the completer:
// the display shows "铁-56 Fe-56" ("Fe-56 铁-56" in English) with a '#'
// after estimated masses, for a typed isomer a note that the table holds
// ground states only, and for a particle's name the particle beside its
// atom ("氢-1 H-1 — 质子"); the edit role holds the name the record takes,
// the user role the table row.
class NuclideListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void SetRows(NuclideLookup lookup, const std::array<bool, kElementCount>* chineseDrawable,
                 bool chinese);
    const std::vector<std::uint16_t>& Rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    static constexpr int NuclideRole = Qt::UserRole;
    static constexpr int StateRole = Qt::UserRole + 1; // -1: the ground state

private:
    std::vector<std::uint16_t> rows_;
    // Each row's state in NuclideStates() when an isomer is asked for and the
    // nuclide has it; -1 for a ground state.
    std::vector<int> states_;
    const std::array<bool, kElementCount>* chineseDrawable_ = nullptr;
    bool chinese_ = true;
    std::string isomer_;
    std::optional<std::size_t> particle_; // of kNuclearParticles, named beside its atom
};

// Offers the nuclides of the mass table as the user types in a line edit,
// through Qt's completer popup. Typing only lists; a nuclide is chosen by a
// click on a row, Enter on a row highlighted with the arrow keys, or Enter
// while the list is open on a text that is the whole name of one nuclide or
// isomer ("Fe-56", "Tc-99m", "neutron", "proton"). Enter on a text that fits
// several leaves the list open and says so.
// The line edit's text is never changed by the list itself.
class NuclideCompleter : public QObject {
    Q_OBJECT
public:
    explicit NuclideCompleter(QLineEdit* box);

    QCompleter* Completer() const { return completer_; }
    // Lists what matches the text, or hides the list when nothing does; the
    // rows lead with the interface's language.
    void Refill(const QString& typed, bool chinese);

signals:
    // A nuclide chosen, with its isomer's row in NuclideStates() (-1: the
    // ground state).
    void Chosen(int nuclide, const QString& name, int state);
    // Enter on a text that fits several nuclides: what to tell the user.
    void SeveralFit(const QString& notice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(std::size_t stateRow);

    QLineEdit* box_;
    QCompleter* completer_;
    NuclideListModel* model_;
    std::array<bool, kElementCount> chineseDrawable_{};
    bool glyphsChecked_ = false;
    bool chinese_ = true;
    // The state (row of NuclideStates()) the typed text names in full, if
    // one; Enter chooses it.
    std::optional<std::size_t> namedState_;
};

} // namespace nuklidor
