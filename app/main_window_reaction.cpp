// The reaction window beside the main window: opened from the menu,
// following the interface language, adding its ledger to the print area.
#include "main_window.h"
#include "print_area.h"
#include "reaction_window.h"

namespace nuklidor {

// Built at the first opening, so start-up pays nothing for it; one window,
// shown again and raised at each later opening.
void TFrmMain::MnuReactionClick() {
    if (reactionWindow_ == nullptr) {
        reactionWindow_ = new ReactionWindow(this);
        connect(this, &TFrmMain::LanguageChosen, reactionWindow_, &ReactionWindow::SetChinese);
        connect(reactionWindow_, &ReactionWindow::AddToPrintArea, this,
                [this](const QString& block) { Memo->AddLine(block.toStdString()); });
    }
    reactionWindow_->SetChinese(FChinese);
    reactionWindow_->show();
    reactionWindow_->raise();
    reactionWindow_->activateWindow();
}

// The data window's lines open their process here.
void TFrmMain::ShowReaction(const QString& process) {
    MnuReactionClick();
    reactionWindow_->ShowProcess(process);
}

} // namespace nuklidor
