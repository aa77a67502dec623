#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

namespace nuklidor::testing {

// What a modal message box showed before the test closed it.
struct CapturedBox {
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QString copied; // what Ctrl+C put on the clipboard
    bool fitsScreen = false;
};

// Watches every dialog the application shows. One that appears while no
// test expects it fails the running test at once with its text and is
// closed, so that no test can wait on a box nobody closes.
void InstallDialogWatcher();

// Runs `action`; the first dialog it shows is handed to `whileOpen` inside
// the dialog's own event loop, and closed afterwards if `whileOpen` left it
// open. Any further dialog is unexpected. Returns whether a dialog appeared.
bool WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& whileOpen);

// Runs `action`; if it opens a message box, records it, presses Ctrl+C,
// then closes it with OK. Returns nothing when no box appeared.
std::optional<CapturedBox> CaptureMessageBox(const std::function<void()>& action);

// While one of these lives, dialogs are the caller's business and the
// watcher leaves them alone.
class DialogsExpected {
public:
    DialogsExpected();
    ~DialogsExpected();
    DialogsExpected(const DialogsExpected&) = delete;
    DialogsExpected& operator=(const DialogsExpected&) = delete;
};

} // namespace nuklidor::testing
