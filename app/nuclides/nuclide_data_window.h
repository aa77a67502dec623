#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace nuklidor {

// The chosen nuclide's figures: identity, half-life and decays, mass,
// separation and decay energies, each with its uncertainty and, where it has
// one, its working as a tooltip. A window of its own beside the main window
// that owns no data: the core builds every line, the window lays them out.
// Every figure is a selectable label named after its row ("DataQAlpha").
class NuclideDataWindow : public QWidget {
    Q_OBJECT
public:
    explicit NuclideDataWindow(QWidget* parent);

    // Shows a state of NuclideStates(); -1 says how to choose one.
    void ShowState(int stateRow);
    void SetChinese(bool chinese);

    // The figures as the block of lines the print area takes.
    QString BlockText() const;

    QPushButton* BtnCopy = nullptr;
    QPushButton* BtnAddToPrintArea = nullptr;
    QPushButton* BtnClose = nullptr;

signals:
    void AddToPrintArea(const QString& block);

private:
    void Rebuild();
    void ApplyTexts();
    void CopyAll();
    void SetTabOrder(const QList<QWidget*>& figures);

    int state_ = -1;
    bool chinese_ = true;
    QLabel* heading_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

} // namespace nuklidor
