#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace nuklidor {

struct NuclideSheet;

// The chosen nuclide's figures: identity, half-life and decays, mass,
// separation, decay and reaction energies, each with its uncertainty and,
// where it has one, its working or the meaning of its marks as a tooltip. A
// window of its own beside the main window that owns no data: the core
// builds every line, the window lays them out. Every figure is a selectable
// label named after its row ("DataQAlpha").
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
    // An energy's line asks for its process in the reaction window.
    void OpenProcess(const QString& process);

private:
    // A figure's two labels, made once and kept: a new choice only changes
    // their texts and, where the rows differ, their places.
    struct FigureLine {
        QLabel* label = nullptr;
        QLabel* value = nullptr;
        QToolButton* open = nullptr; // an energy's: its process in the reaction window
        QString process;
    };

    struct Placement {
        QWidget* widget;
        int row, column, span;
    };

    void Refresh();
    void Place(const QList<Placement>& placements);
    void ShowSheet(const NuclideSheet& sheet);
    void ShowNoNuclide();
    void ApplyTexts();
    void CopyAll();
    QLabel* SectionTitle(const QString& name);
    FigureLine& Line(const QString& name);
    void SetTabOrder(const QList<QWidget*>& figures);
    bool ChineseNameDrawable() const;

    int state_ = -1;
    bool chinese_ = true;
    QLabel* heading_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* citation_ = nullptr;
    QHash<QString, QLabel*> sectionTitles_;
    QHash<QString, FigureLine> lines_;
    QList<QWidget*> placed_;
    int stretchRow_ = 0;
};

} // namespace nuklidor
