#pragma once

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace nuklidor {

// What the windows of figures (the nuclide data and the reaction energy)
// share: their figures and the row of buttons under them.

// A figure the user can select and copy, and reach with Tab.
QLabel* FigureLabel(QWidget* parent);

// Copy all, Add to print area and Close, at the right under the figures.
struct FigureButtons {
    QPushButton* copy;
    QPushButton* addToPrintArea;
    QPushButton* close;
};
FigureButtons AddFigureButtons(QWidget* window, QBoxLayout* layout);
void SetFigureButtonTexts(const FigureButtons& buttons, bool chinese);

} // namespace nuklidor
