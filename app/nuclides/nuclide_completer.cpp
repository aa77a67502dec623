#include "nuclide_completer.h"

#include "nuclear_particle_names.h"
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_isomers.h"
#include "nuclide_lookup.h"
#include "nuclide_lookup_texts.h"
#include "nuclide_table.h"
#include "nuclide_text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace nuklidor {

bool ChineseNameDrawable(const QFont& font, int z) {
    const QFontMetrics metrics(font);
    const QString name = QString::fromUtf8(kElements[static_cast<std::size_t>(z)].chinese);
    for (const char32_t c : name.toUcs4())
        if (!metrics.inFontUcs4(c))
            return false;
    return true;
}

QString ChosenNuclideName(const QFont& font, int nuclide, bool chinese) {
    const NuclideEntry& entry = Nuclides()[static_cast<std::size_t>(nuclide)];
    return QString::fromUtf8(NuclideEntryText(entry, ChineseNameDrawable(font, entry.z), chinese));
}

void NuclideListModel::SetRows(NuclideLookup lookup,
                               const std::array<bool, kElementCount>* chineseDrawable,
                               bool chinese) {
    beginResetModel();
    rows_ = std::move(lookup.rows);
    chineseDrawable_ = chineseDrawable;
    chinese_ = chinese;
    isomer_ = std::move(lookup.isomer);
    particle_ = lookup.particle;
    // An isomer the evaluation lists is offered itself; one it does not
    // leaves the ground state with the note.
    states_.assign(rows_.size(), -1);
    if (!isomer_.empty())
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (const auto state = IsomerStateRow(rows_[i], isomer_))
                states_[i] = static_cast<int>(*state);
    endResetModel();
}

int NuclideListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NuclideListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::uint16_t row = rows_[static_cast<std::size_t>(index.row())];
    const NuclideEntry& entry = Nuclides()[row];
    const bool chinese = chineseDrawable_ == nullptr || (*chineseDrawable_)[entry.z];
    const int state = states_[static_cast<std::size_t>(index.row())];
    if (state >= 0) {
        const auto stateRow = static_cast<std::size_t>(state);
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(StateEntryText(stateRow, chinese, chinese_) +
                                     ExcitationNote(stateRow));
        case Qt::EditRole:
            return QString::fromUtf8(StateEntryText(stateRow, chinese, chinese_));
        case NuclideRole:
            return int{row};
        case StateRole:
            return state;
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(NuclideEntryText(entry, chinese, chinese_)) +
               (entry.estimated ? QStringLiteral(" #") : QString()) +
               (isomer_.empty() ? QString()
                                : QString::fromUtf8(IsomerNotIncludedNote(isomer_, chinese_))) +
               // A particle's atom leads the list.
               (particle_ && index.row() == 0
                    ? QString::fromUtf8(ParticleNote(*particle_, chinese_))
                    : QString());
    case Qt::EditRole:
        return QString::fromUtf8(NuclideEntryText(entry, chinese, chinese_));
    case NuclideRole:
        return int{row};
    case StateRole:
        return -1;
    default:
        return {};
    }
}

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
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    emit Chosen(index.data(NuclideListModel::NuclideRole).toInt(),
                                index.data(Qt::EditRole).toString(),
                                index.data(NuclideListModel::StateRole).toInt());
            });
    // Seen before the completer's own filter, which would only close the
    // list on Enter when no row is highlighted.
    completer_->popup()->installEventFilter(this);
    // The focus stays in the box while the arrow keys move the highlighted
    // row, so a screen reader is told of each row as the focused item.
    connect(completer_->popup()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                QAbstractItemView* popup = completer_->popup();
                if (!QAccessible::isActive() || !current.isValid() || !popup->isVisible())
                    return;
                QAccessibleEvent focus(popup, QAccessible::Focus);
                focus.setChild(current.row());
                QAccessible::updateAccessibility(&focus);
            });
}

bool NuclideCompleter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != completer_->popup() || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter || completer_->popup()->currentIndex().isValid())
        return QObject::eventFilter(watched, event);
    if (namedState_) {
        completer_->popup()->hide();
        Choose(*namedState_);
        return true;
    }
    // The list stays for the user to choose from, rather than closing on
    // a text that chose nothing.
    if (model_->Rows().size() > 1) {
        emit SeveralFit(QString::fromUtf8(SeveralNuclidesNotice(model_->Rows(), chinese_)));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NuclideCompleter::Choose(std::size_t stateRow) {
    const NuclideState& state = NuclideStates()[stateRow];
    const NuclideEntry& entry = Nuclides()[state.ground];
    emit Chosen(int{state.ground},
                QString::fromUtf8(StateEntryText(stateRow, chineseDrawable_[entry.z], chinese_)),
                state.IsGround() ? -1 : static_cast<int>(stateRow));
}

void NuclideCompleter::Refill(const QString& typed, bool chinese) {
    NuclideLookup lookup = LookUpNuclide(typed.toStdString());
    if (!glyphsChecked_) {
        for (std::size_t z = 0; z < chineseDrawable_.size(); ++z)
            chineseDrawable_[z] = ChineseNameDrawable(box_->font(), static_cast<int>(z));
        glyphsChecked_ = true;
    }
    chinese_ = chinese;
    // An isomer NUBASE2020 does not list names no state: the user picks the
    // ground state's row after reading the note.
    const std::string isomer = lookup.isomer;
    namedState_ = lookup.namedState;
    model_->SetRows(std::move(lookup), &chineseDrawable_, chinese);
    if (model_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    // An isomer's note makes its rows wider than the box: the list widens
    // to the widest row beside the scroll bar. Other rows fit the box, and
    // measuring every row of a long list would cost each keystroke.
    if (isomer.empty()) {
        completer_->complete();
    } else {
        QAbstractItemView* popup = completer_->popup();
        QRect area = box_->rect();
        area.setWidth(std::max(area.width(), popup->sizeHintForColumn(0) +
                                                 popup->verticalScrollBar()->sizeHint().width() +
                                                 2 * popup->frameWidth() + 8));
        completer_->complete(area);
    }
    // No row is current until the user moves to one, so Enter alone never
    // chooses the first row.
    completer_->popup()->selectionModel()->clear();
}

} // namespace nuklidor
