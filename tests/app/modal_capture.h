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

// Runs `action`; if it opens a message box, records it, presses Ctrl+C,
// then closes it with OK. Returns nothing when no box appeared.
std::optional<CapturedBox> CaptureMessageBox(const std::function<void()>& action);

// Runs `action` while `whileOpen` is called once the given modal dialog is
// up (for dialogs that are not message boxes).
void WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& whileOpen);

} // namespace nuklidor::testing
