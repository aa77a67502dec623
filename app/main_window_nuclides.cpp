// The name box's list of nuclides and the evaluation's figures in the
// status bar.
#include "box_binding.h"
#include "handler_guard.h"
#include "labelled_box.h"
#include "main_window.h"
#include "nuclide_completer.h"
#include "nuclide_data.h"
#include "nuclide_energies.h"
#include "nuclide_isomers.h"
#include "nuclide_name_index.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "product_notice.h"
#include "state_loading.h"

#include <QCompleter>
#include <QLabel>
#include <QTimer>

#include <optional>

namespace nuklidor {

// The completer is made at the first keystroke, so start-up pays nothing;
// the name index is built on a worker thread as soon as the window is up,
// so the first keystroke does not wait for it. Every box's change shows
// again whether the boxes still hold the chosen atom's results.
void TFrmMain::ConnectNameBox() {
    LabelledBox* name = Box(BoxId::Name);
    connect(name, &QLineEdit::textEdited, this, &TFrmMain::EditNameTextEdited);
    QTimer::singleShot(0, this, [] { NuclideNameIndex::StartBuilding(); });
    for (const BoxBinding& row : kBoxBindings)
        connect(Box(row.box), &QLineEdit::textChanged, this, &TFrmMain::ShowNuclideNotice);
}

QStringList TFrmMain::BoxTexts() const {
    QStringList texts;
    for (const BoxBinding& row : kBoxBindings)
        texts << Box(row.box)->text();
    return texts;
}

QCompleter* TFrmMain::NameCompleter() const {
    return nuclideCompleter_ != nullptr ? nuclideCompleter_->Completer() : nullptr;
}

void TFrmMain::EditNameTextEdited(const QString& text) {
    if (nuclideCompleter_ == nullptr) {
        nuclideCompleter_ = new NuclideCompleter(Box(BoxId::Name));
        connect(nuclideCompleter_, &NuclideCompleter::Chosen, this,
                [this](int nuclide, const QString& chosen, int state) {
                    RunGuarded(this, [&] { EditNameNuclideChosen(nuclide, chosen, state); });
                });
        // Until the next keystroke, which brings back the usual notice.
        connect(nuclideCompleter_, &NuclideCompleter::SeveralFit, this,
                [this](const QString& notice) {
                    StatusPanel2->setText(notice);
                    StatusPanel2->setToolTip(notice);
                });
    }
    nuclideCompleter_->Refill(text, FChinese);
}

// Loads the nuclide and runs the Einstein total at once, so no result box
// keeps the previous atom's figures.
void TFrmMain::EditNameNuclideChosen(int nuclide, const QString& name, int state) {
    const auto row = static_cast<std::size_t>(nuclide);
    chosenNuclide_ = nuclide;
    chosenState_ = state >= 0 ? state : static_cast<int>(GroundStateRow(row));
    chosenName_ = name;
    chosenResults_.clear();
    LoadState(calculator_, static_cast<std::size_t>(chosenState_), name.toStdString());
    BtnCalcEClick();
    chosenResults_ = BoxTexts();
    chosenDeltaE_ = Record().DeltaE;
    ShowNuclideNotice();
    emit NuclideChosen(chosenNuclide_, chosenState_);
}

// The figures stay while the name box holds the chosen nuclide's name; the
// usual notice returns as soon as it holds anything else. Our DeltaE stands
// beside them only while every box still shows what the choice computed.
void TFrmMain::ShowNuclideNotice() {
    const bool chosen = chosenNuclide_ >= 0 && Box(BoxId::Name)->text() == chosenName_;
    if (!chosen) {
        StatusPanel2->setText(UsualNotice());
        StatusPanel2->setToolTip({});
        return;
    }
    // The record holds the chosen state's own mass, an isomer's included, so
    // our DeltaE stands beside that state's B.
    const bool ours = !chosenResults_.isEmpty() && chosenResults_ == BoxTexts();
    const QString figures =
        QString::fromUtf8(NuclideFiguresText(static_cast<std::size_t>(chosenState_), FChinese,
                                             ours ? std::optional(chosenDeltaE_) : std::nullopt));
    StatusPanel2->setText(figures);
    // The whole line again where a narrow window cuts it, and why the two
    // figures differ.
    StatusPanel2->setToolTip(
        ours ? figures + u'\n' + QString::fromUtf8(NuclideDifferenceNote(FChinese)) : figures);
}

} // namespace nuklidor
