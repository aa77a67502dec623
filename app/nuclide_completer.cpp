/*
 * Shows the nuclides that match the text in a line edit as a popup list, and reports the one the
 * user picks. Refill gets the matching table rows from FindNuclides and hands them to
 * NuclideListModel, which the completer shows without filtering. On the first Refill it also fills
 * a per-element flag saying whether the box's font can draw each Chinese name. The model keeps a
 * pointer to that flag array, not a copy. A click, or Enter on a highlighted row, emits Chosen
 * with the table row and the row's edit-role name.
 */
#include "nuclide_completer.h"

#include "nuclide_elements.h"
#include "nuclide_lookup.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace nuklidor {

// Each UCS-4 code point is tested with inFontUcs4, and one missing glyph makes the whole name
// undrawable. z is used as an index into kElements without a check, so it must be in range.
bool ChineseNameDrawable(const QFont& font, int z) {
    const QFontMetrics metrics(font);
    const QString name = QString::fromUtf8(kElements[static_cast<std::size_t>(z)].chinese);
    for (const char32_t c : name.toUcs4())
        if (!metrics.inFontUcs4(c))
            return false;
    return true;
}

// nuclide indexes Nuclides() without a check. With the box's font this gives the same text as the
// model's EditRole for that row, because both pass the same drawability test to NuclideEntryText.
QString ChosenNuclideName(const QFont& font, int nuclide) {
    const NuclideEntry& entry = Nuclides()[static_cast<std::size_t>(nuclide)];
    return QString::fromUtf8(NuclideEntryText(entry, ChineseNameDrawable(font, entry.z)));
}

// Swapping the rows inside beginResetModel and endResetModel tells the popup that every old index
// is gone, so it reads rowCount and data again.
void NuclideListModel::SetRows(std::vector<std::uint16_t> rows,
                               const std::array<bool, 119>* chineseDrawable) {
    beginResetModel();
    rows_ = std::move(rows);
    chineseDrawable_ = chineseDrawable;
    endResetModel();
}

// A flat list: only the invisible root has rows.
int NuclideListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// An invalid or out-of-range index gives an empty QVariant. A null flag array counts every Chinese
// name as drawable. The display text adds " #" for estimated masses but the edit role does not, so
// the name emitted on a choice never carries the mark.
QVariant NuclideListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::uint16_t row = rows_[static_cast<std::size_t>(index.row())];
    const NuclideEntry& entry = Nuclides()[row];
    const bool chinese = chineseDrawable_ == nullptr || (*chineseDrawable_)[entry.z];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(NuclideEntryText(entry, chinese)) +
               (entry.estimated ? QStringLiteral(" #") : QString());
    case Qt::EditRole:
        return QString::fromUtf8(NuclideEntryText(entry, chinese));
    // The index into Nuclides() that Chosen reports.
    case NuclideRole:
        return int{row};
    default:
        return {};
    }
}

// The completer and the model are children of this object, and this object is a child of the box,
// so all three are destroyed with the box.
NuclideCompleter::NuclideCompleter(QLineEdit* box)
    : QObject(box), box_(box), completer_(new QCompleter(this)),
      model_(new NuclideListModel(this)) {
    completer_->setObjectName(QStringLiteral("NuclideCompleter"));
    completer_->setModel(model_);
    // The rows are already the matches; the completer shows them all. It is
    // attached to the box without QLineEdit::setCompleter, so neither
    // highlighting a row nor choosing one writes into the box by itself.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(10);
    completer_->setWidget(box);
    completer_->popup()->setObjectName(QStringLiteral("NuclidePopup"));
    // An invalid index is ignored, so only a real row emits Chosen.
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    emit Chosen(index.data(NuclideListModel::NuclideRole).toInt(),
                                index.data(Qt::EditRole).toString());
            });
}

// The glyph check runs on the first call and never again, since glyphsChecked_ is never reset. A
// later change to the box's font is therefore not seen.
void NuclideCompleter::Refill(const QString& typed) {
    std::vector<std::uint16_t> rows = FindNuclides(typed.toStdString());
    if (!glyphsChecked_) {
        for (std::size_t z = 0; z < chineseDrawable_.size(); ++z)
            chineseDrawable_[z] = ChineseNameDrawable(box_->font(), static_cast<int>(z));
        glyphsChecked_ = true;
    }
    model_->SetRows(std::move(rows), &chineseDrawable_);
    // When nothing matches, the popup is hidden rather than opened empty.
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    completer_->complete();
    // No row is current until the user moves to one, so Enter alone never
    // chooses the first row.
    completer_->popup()->selectionModel()->clear();
}

} // namespace nuklidor
