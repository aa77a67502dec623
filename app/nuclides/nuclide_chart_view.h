#pragma once

#include "nuclide_chart_colours.h"
#include "nuclide_chart_geometry.h"
#include "nuclide_chart_grid.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPoint>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace nuklidor {

// The chart of nuclides, drawn with QPainter: a cell per nuclide, N across
// and Z up, coloured as chosen, with the magic numbers, the element symbols
// and a legend. The mouse and the keyboard move a cell cursor, zoom and
// pan; a click or Enter chooses a nuclide. Every figure and name comes from
// the core; painting and hit-testing share one ChartGeometry.
class NuclideChartView : public QWidget {
    Q_OBJECT
public:
    explicit NuclideChartView(const ChartGrid& grid, QWidget* parent = nullptr);
    ~NuclideChartView() override;

    const ChartGrid& Grid() const { return *grid_; }
    const ChartGeometry& Geometry() const { return geometry_; }
    ChartColouring Colouring() const { return colouring_; }
    void SetColouring(ChartColouring colouring);
    void SetChinese(bool chinese);
    bool IsChinese() const { return chinese_; }

    // The nuclide chosen in the main window, marked and kept in view; the
    // cursor moves to it. -1 for none.
    void SetChosen(int nuclide);
    int Chosen() const { return chosen_; }
    int CursorNuclide() const;

    void FitChart();
    void ZoomAtCentre(double factor);

    // The bands around the plot: the Z axis with the element symbols at
    // the left, N below, the legend at the right, where no cell is drawn.
    static constexpr ChartMargins kMargins{58, 22, 172};
    // The legend's band, right of the plot area.
    QRect LegendArea() const;
    QRect PlotArea() const;
    // The chosen nuclide's marker, as large at fit as zoomed in: a square
    // of at least this many pixels, with cross-hairs along its row and
    // column to the plot's edges.
    static constexpr int kChosenMarkerSize = 18;

    // Draws the chart as shown, over the widget's own area; painting,
    // export and print all come here.
    void Draw(QPainter& painter) const;

signals:
    void NuclideChosen(int nuclide);
    void CursorMoved(int nuclide);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveCursorTo(ChartCell cell);
    bool TypeAhead(const QString& text);
    void ShowTooltip(QPoint at, QPoint global);

    void DrawCells(QPainter& painter) const;
    void DrawStableOutline(QPainter& painter, const QRect& cell, const QColor& fill) const;
    void DrawMagicLines(QPainter& painter) const;
    void DrawLabels(QPainter& painter) const;
    void DrawMarks(QPainter& painter) const;
    void DrawAxes(QPainter& painter) const;
    void DrawLegend(QPainter& painter) const;

    // A cell's label: the mass number raised before the symbol, as charts
    // write ⁵⁶Fe, and below them the figures the colouring is about.
    struct CellLabel {
        QStaticText mass;
        QStaticText symbol;
        std::vector<QStaticText> figures;
    };
    const CellLabel& Label(int nuclide, int pixelSize) const;

    const ChartGrid* grid_;
    ChartGeometry geometry_;
    // Cell labels laid out once for each font size they were drawn at, a
    // few sizes kept: laying out text is most of a repaint's cost at high
    // zoom, and zooming goes back and forth. A new colouring or language
    // lays them out again.
    mutable std::map<int, std::vector<CellLabel>> labels_;
    ChartColouring colouring_ = ChartColouring::BindingPerNucleon;
    std::vector<QColor> colours_; // by position in the table
    std::vector<bool> stable_;    // by position in the table
    bool chinese_ = true;
    int chosen_ = -1;
    ChartCell cursor_{26, 30}; // iron-56 until something is chosen
    QPoint pressedAt_;
    QPoint draggedTo_;
    bool pressed_ = false;
    bool dragging_ = false;
    QString typed_;
    QElapsedTimer typedAt_;
};

} // namespace nuklidor
