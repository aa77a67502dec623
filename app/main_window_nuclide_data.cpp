// The nuclide data window, opened from the Nuclide menu, following the name
// box's choice and the interface language.
#include "labelled_box.h"
#include "main_window.h"
#include "nuclide_data_window.h"
#include "nuclide_energies.h"
#include "print_area.h"

namespace nuklidor {

// A choice loads the record, which writes the chosen name into the name
// box; the windows that follow are told of each new choice then.
void TFrmMain::FollowNameBoxChoice() {
    connect(Box(BoxId::Name), &QLineEdit::textChanged, this, [this] {
        if (chosenNuclide_ == followedNuclide_)
            return;
        followedNuclide_ = chosenNuclide_;
        emit NuclideChosen(chosenNuclide_);
    });
}

void TFrmMain::MnuNuclideDataClick() {
    if (dataWindow_ == nullptr) {
        dataWindow_ = new NuclideDataWindow(this);
        connect(this, &TFrmMain::NuclideChosen, dataWindow_, [this](int nuclide) {
            dataWindow_->ShowState(
                static_cast<int>(GroundStateRow(static_cast<std::size_t>(nuclide))));
        });
        connect(this, &TFrmMain::LanguageChosen, dataWindow_, &NuclideDataWindow::SetChinese);
        connect(dataWindow_, &NuclideDataWindow::AddToPrintArea, this,
                [this](const QString& block) { Memo->AddLine(block.toStdString()); });
    }
    dataWindow_->SetChinese(FChinese);
    dataWindow_->ShowState(chosenNuclide_ >= 0 ? static_cast<int>(GroundStateRow(
                                                     static_cast<std::size_t>(chosenNuclide_)))
                                               : -1);
    dataWindow_->show();
    dataWindow_->raise();
    dataWindow_->activateWindow();
}

} // namespace nuklidor
