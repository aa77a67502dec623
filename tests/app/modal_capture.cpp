/*
 * Routes every dialog the application shows through one application-wide event filter. While any
 * DialogsExpected scope lives, dialogs are left alone. When WithModal has armed a handler, the
 * first dialog's handler is queued to run inside that dialog's own event loop, and the dialog is
 * rejected afterwards if it is still visible. Any other dialog fails the running test and is
 * closed. The shared state is a function-local static, so every helper here sees the same armed
 * handler and scope count. CaptureMessageBox builds on WithModal to read a message box, copy it,
 * check its fit on screen and press OK.
 */
#include "modal_capture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace nuklidor::testing {

namespace {

struct WatchState {
    // The first dialog consumes and clears this, so any second dialog takes the unexpected path.
    std::function<void(QWidget*)> armed; // for the next dialog, then cleared
    // A counter rather than a flag, so DialogsExpected scopes may nest.
    int expectedScopes = 0;
};

WatchState& State() {
    static WatchState state;
    return state;
}

// A message box gives its text(). Other dialogs join their non-empty labels, so labels "A" and "B"
// give "A | B".
QString DialogText(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
        return box->text();
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(QStringLiteral(" | "));
}

void CloseLater(QDialog* dialog) {
    // Queued, so the dialog is closed from the event loop and not from inside the event filter's
    // Show handling.
    QMetaObject::invokeMethod(
        dialog, [dialog] { dialog->done(QDialog::Rejected); }, Qt::QueuedConnection);
}

void DialogShown(QDialog* dialog) {
    WatchState& state = State();
    // Any positive count of DialogsExpected scopes leaves the dialog entirely to the caller.
    if (state.expectedScopes > 0)
        return;
    if (!state.armed) {
        ADD_FAILURE() << "unexpected dialog \"" << dialog->windowTitle().toStdString()
                      << "\": " << DialogText(*dialog).toStdString();
        CloseLater(dialog);
        return;
    }
    // Handed over once the dialog's own event loop runs.
    QPointer<QDialog> guarded(dialog);
    QMetaObject::invokeMethod(
        dialog,
        [guarded, handler = std::exchange(state.armed, nullptr)] {
            if (guarded.isNull())
                return;
            handler(guarded.data());
            if (!guarded.isNull() && guarded->isVisible()) {
                ADD_FAILURE() << "the test left the dialog \""
                              << guarded->windowTitle().toStdString() << "\" open";
                guarded->done(QDialog::Rejected);
            }
        },
        Qt::QueuedConnection);
}

class DialogWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* dialog = qobject_cast<QDialog*>(object);
            if (dialog != nullptr && dialog->isWindow())
                DialogShown(dialog);
        }
        // Returning false lets the Show event reach the dialog as usual.
        return false;
    }
};

} // namespace

void InstallDialogWatcher() {
    // The filter is parented to the application instance, so it lives as long as the application
    // does. Each call adds another filter.
    QCoreApplication::instance()->installEventFilter(
        new DialogWatcher(QCoreApplication::instance()));
}

bool WithModal(const std::function<void()>& action,
               const std::function<void(QWidget*)>& whileOpen) {
    bool appeared = false;
    // The handler captures appeared and whileOpen by reference. It runs only while action() has
    // not returned, because the dialog's loop runs inside it.
    State().armed = [&](QWidget* dialog) {
        appeared = true;
        whileOpen(dialog);
    };
    action();
    // Disarms the handler when action showed no dialog, so it cannot fire for a later, unrelated
    // one.
    State().armed = nullptr;
    return appeared;
}

std::optional<CapturedBox> CaptureMessageBox(const std::function<void()>& action) {
    std::optional<CapturedBox> captured;
    // The clipboard is cleared first, so copied stays empty if Ctrl+C copies nothing.
    QGuiApplication::clipboard()->clear();
    WithModal(action, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            ADD_FAILURE() << "a dialog that is not a message box: "
                          << modal->windowTitle().toStdString();
            return;
        }
        CapturedBox c;
        c.objectName = box->objectName();
        c.title = box->windowTitle();
        c.text = box->text();
        c.icon = box->icon();
        c.buttonCount = static_cast<int>(box->buttons().size());
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        c.copied = QGuiApplication::clipboard()->text();
        const QRect screen = box->screen()->availableGeometry();
        c.fitsScreen = box->width() <= screen.width() && box->height() <= screen.height();
        captured = c;
        // Closing goes through the OK button, so a box without one cannot be captured this way.
        box->button(QMessageBox::Ok)->click();
    });
    return captured;
}

DialogsExpected::DialogsExpected() {
    ++State().expectedScopes;
}

DialogsExpected::~DialogsExpected() {
    --State().expectedScopes;
}

} // namespace nuklidor::testing
