#pragma once

class QWidget;

namespace nuklidor {

// Lets screen readers see the chart: the chart is a list whose one item is
// the cell under the keyboard cursor, named with its nuclide's names and
// figures. Installed once, at the first chart.
void InstallNuclideChartAccessibility();

// Announces the cell under the cursor as the focused item with its new
// name; a screen reader reads it out.
void NotifyChartCursorMoved(QWidget* chart);

} // namespace nuklidor
