#pragma once

#include "nuclide_elements.h"

#include <QAbstractListModel>
#include <QObject>

#include <array>
#include <cstdint>
#include <vector>

class QCompleter;
class QFont;
class QLineEdit;

namespace nuklidor {

// Whether a font, with its fallbacks, has a glyph for every character of
// the element's Chinese name; if not, the symbol stands in for it in names.
bool ChineseNameDrawable(const QFont& font, int z);

// The name a nuclide takes when chosen in a box with this font, as the
// list's rows give it: "铁-56 Fe-56", or "Rf-267" where the Chinese name
// cannot be drawn.
QString ChosenNuclideName(const QFont& font, int nuclide);

// The nuclides that match the name box's text, as rows for the completer:
// the display shows "铁-56 Fe-56" with a '#' after estimated masses, the
// edit role holds the name the record takes, the user role the table row.
class NuclideListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void SetRows(std::vector<std::uint16_t> rows,
                 const std::array<bool, kElementCount>* chineseDrawable);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    static constexpr int NuclideRole = Qt::UserRole;

private:
    std::vector<std::uint16_t> rows_;
    const std::array<bool, kElementCount>* chineseDrawable_ = nullptr;
};

// Offers the nuclides of the mass table as the user types in a line edit,
// through Qt's completer popup. Typing only lists; a nuclide is chosen by a
// click on a row, or Enter on a row highlighted with the arrow keys. The
// line edit's text is never changed by the list itself.
class NuclideCompleter : public QObject {
    Q_OBJECT
public:
    explicit NuclideCompleter(QLineEdit* box);

    QCompleter* Completer() const { return completer_; }
    // Lists what matches the text, or hides the list when nothing does.
    void Refill(const QString& typed);

signals:
    void Chosen(int nuclide, const QString& name);

private:
    QLineEdit* box_;
    QCompleter* completer_;
    NuclideListModel* model_;
    std::array<bool, kElementCount> chineseDrawable_{};
    bool glyphsChecked_ = false;
};

} // namespace nuklidor
