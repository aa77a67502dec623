#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace nuklidor {

// The About box: created hidden at start-up and shown modally on demand,
// the same instance every time.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* AddLabel(const char* name, const QString& text, QRect geometry, bool wrap = false);
};

} // namespace nuklidor
