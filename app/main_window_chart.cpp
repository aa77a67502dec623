// The chart of nuclides beside the main window: opened from the menu,
// choosing through the same path as the name box's list.
#include "handler_guard.h"
#include "labelled_box.h"
#include "main_window.h"
#include "nuclide_chart_window.h"
#include "nuclide_completer.h"
#include "screen_placement.h"

namespace nuklidor {

// Built at the first opening, so start-up pays nothing for it; one window,
// shown again and raised at each later opening.
void TFrmMain::MnuNuclideChartClick() {
    const bool first = chartWindow_ == nullptr;
    if (first) {
        chartWindow_ = new NuclideChartWindow(*printJob_, this);
        connect(chartWindow_, &NuclideChartWindow::NuclideChosen, this,
                [this](int nuclide) { RunGuarded(this, [&] { ChooseFromChart(nuclide); }); });
        connect(this, &TFrmMain::NuclideChosen, chartWindow_,
                [this](int nuclide, int) { chartWindow_->SetChosen(nuclide); });
        connect(this, &TFrmMain::LanguageChosen, chartWindow_, &NuclideChartWindow::SetChinese);
        chartWindow_->SetChinese(FChinese);
        if (chosenNuclide_ >= 0)
            chartWindow_->SetChosen(chosenNuclide_);
    }
    chartWindow_->show();
    if (first)
        PlaceBeside(*chartWindow_, *this);
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

// The name is the one the name box's list gives the same nuclide.
void TFrmMain::ChooseFromChart(int nuclide) {
    EditNameNuclideChosen(nuclide, ChosenNuclideName(Box(BoxId::Name)->font(), nuclide, FChinese));
}

} // namespace nuklidor
