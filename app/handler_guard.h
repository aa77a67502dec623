#pragma once

#include <QApplication>

#include <functional>

namespace nuklidor {

// Runs an event handler; whatever it raises ends in the error display and
// the event loop goes on. Exceptions must never cross Qt's own frames.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);

// The application object, with a last boundary for anything raised inside
// an event that no handler guard saw.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace nuklidor
