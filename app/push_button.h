#pragma once

#include <QPushButton>

namespace nuklidor {

// A push button that Return and keypad Enter press while it has the focus,
// as Space does. It is never a default button: a key pressed while another
// control has the focus does not reach it.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace nuklidor
