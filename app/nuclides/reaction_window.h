#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nuklidor {

// The energy balance of a typed reaction or decay: one line to type the
// process, the figures and the working below it, updated at each
// keystroke. A window of its own beside the main window that owns no data:
// the core reads, balances and words everything, the window lays it out.
// Every figure is a selectable label named after its row ("ReactionQ").
class ReactionWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReactionWindow(QWidget* parent);

    // Types a process in, as the data window's lines do: "Fe-56(n,γ)".
    void ShowProcess(const QString& process);
    void SetChinese(bool chinese);

    // The figures and the working as the block of lines the print area takes.
    QString BlockText() const;

    QLineEdit* EditProcess = nullptr;
    QPushButton* BtnCopy = nullptr;
    QPushButton* BtnAddToPrintArea = nullptr;
    QPushButton* BtnClose = nullptr;

signals:
    void AddToPrintArea(const QString& block);

private:
    void Rebuild();
    void ApplyTexts();
    void CopyAll();

    bool chinese_ = true;
    QLabel* caption_ = nullptr;
    QWidget* page_ = nullptr;
    QLabel* message_ = nullptr;
    QList<QLabel*> labels_;
    QList<QLabel*> values_;
    QLabel* workingTitle_ = nullptr;
    QLabel* working_ = nullptr;
    QLabel* citation_ = nullptr;
};

} // namespace nuklidor
