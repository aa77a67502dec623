// The name box's list of nuclides and the evaluation's figures in the
// status bar.
#include "handler_guard.h"
#include "labelled_box.h"
#include "main_window.h"
#include "nuclide_chart_window.h"
#include "nuclide_completer.h"
#include "nuclide_table.h"
#include "nuclide_text.h"
#include "product_notice.h"

#include <QCompleter>
#include <QLabel>

namespace nuklidor {

// The completer is made at the first keystroke, so start-up pays nothing.
void TFrmMain::ConnectNameBox() {
    LabelledBox* name = Box(BoxId::Name);
    connect(name, &QLineEdit::textEdited, this, &TFrmMain::EditNameTextEdited);
    connect(name, &QLineEdit::textChanged, this, &TFrmMain::ShowNuclideNotice);
}

QCompleter* TFrmMain::NameCompleter() const {
    return nuclideCompleter_ != nullptr ? nuclideCompleter_->Completer() : nullptr;
}

void TFrmMain::EditNameTextEdited(const QString& text) {
    if (nuclideCompleter_ == nullptr) {
        nuclideCompleter_ = new NuclideCompleter(Box(BoxId::Name));
        connect(nuclideCompleter_, &NuclideCompleter::Chosen, this,
                [this](int nuclide, const QString& chosen) {
                    RunGuarded(this, [&] { EditNameNuclideChosen(nuclide, chosen); });
                });
    }
    nuclideCompleter_->Refill(text);
}

void TFrmMain::EditNameNuclideChosen(int nuclide, const QString& name) {
    chosenNuclide_ = nuclide;
    chosenName_ = name;
    calculator_.LoadNuclide(Nuclides()[static_cast<std::size_t>(nuclide)], name.toStdString());
    ShowNuclideNotice();
    if (chartWindow_ != nullptr)
        chartWindow_->SetChosen(nuclide);
}

// The figures stay while the name box holds the chosen nuclide's name; the
// usual notice returns as soon as it holds anything else.
void TFrmMain::ShowNuclideNotice() {
    const bool chosen = chosenNuclide_ >= 0 && Box(BoxId::Name)->text() == chosenName_;
    StatusPanel2->setText(chosen ? QString::fromUtf8(NuclideFiguresText(
                                       Nuclides()[static_cast<std::size_t>(chosenNuclide_)]))
                                 : UsualNotice());
}

} // namespace nuklidor
