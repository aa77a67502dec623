/*
 * Makes Return and keypad Enter click the focused button; other keys, or Enter with a modifier,
 * keep the base handling.
 */
#include "push_button.h"

#include <QKeyEvent>

namespace nuklidor {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier; masking it out keeps it unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key presses once, as Space does.
    if (!event->isAutoRepeat() && isEnabled())
        click();
}

} // namespace nuklidor
