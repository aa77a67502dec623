// The nuclide data window, opened from the Nuclide menu, following the name
// box's choice (ground state or isomer) and the interface language.
#include "labelled_box.h"
#include "main_window.h"
#include "nuclide_data_window.h"
#include "print_area.h"
#include "screen_placement.h"

namespace nuklidor {

void TFrmMain::MnuNuclideDataClick() {
    const bool first = dataWindow_ == nullptr;
    if (first) {
        dataWindow_ = new NuclideDataWindow(this);
        connect(this, &TFrmMain::NuclideChosen, dataWindow_,
                [this](int, int state) { dataWindow_->ShowState(state); });
        connect(this, &TFrmMain::LanguageChosen, dataWindow_, &NuclideDataWindow::SetChinese);
        connect(dataWindow_, &NuclideDataWindow::AddToPrintArea, this,
                [this](const QString& block) { Memo->AddLine(block.toStdString()); });
        connect(dataWindow_, &NuclideDataWindow::OpenProcess, this, &TFrmMain::ShowReaction);
    }
    dataWindow_->SetChinese(FChinese);
    dataWindow_->ShowState(chosenState_);
    dataWindow_->show();
    if (first)
        PlaceBeside(*dataWindow_, *this);
    dataWindow_->raise();
    dataWindow_->activateWindow();
}

} // namespace nuklidor
