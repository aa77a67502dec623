#include "handler_guard.h"

#include "box_binding.h"
#include "calc_error.h"
#include "error_display.h"

#include <QLineEdit>
#include <QScrollArea>

#include <exception>
#include <optional>

namespace nuklidor {

namespace {

// Once the message is read, the box whose text was at fault has the focus
// with its text selected, ready to be typed over.
void FocusFaultyBox(QWidget* parent, BoxId box) {
    if (parent == nullptr)
        return;
    auto* widget =
        parent->window()->findChild<QLineEdit*>(QString::fromUtf8(BindingOf(box).boxName));
    if (widget == nullptr || !widget->isVisible())
        return;
    for (QWidget* outer = widget->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(outer))
            scroller->ensureWidgetVisible(widget);
    }
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    widget->selectAll();
}

} // namespace

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
    std::string message;
    std::optional<BoxId> faultyBox;
    try {
        handler();
        return;
    } catch (const CalcError& error) {
        message = error.Message();
        if (const auto* from = dynamic_cast<const FromBox*>(&error))
            faultyBox = from->Box();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // A thrown value that is not an error is shown with an empty message.
    }
    ShowError(parent, message);
    if (faultyBox)
        FocusFaultyBox(parent, *faultyBox);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace nuklidor
