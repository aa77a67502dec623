#pragma once

#include "binding_curve_axes.h"
#include "binding_curve_labels.h"
#include "nuclide_table.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace nuklidor {

// The binding energy per nucleon against A for every nuclide: measured
// masses as blue dots, estimated ones as orange rings, the chosen nuclide
// circled and named, the light nuclei and the iron peak labelled. Hover
// and click work as on the chart. Points and the mouse share one
// BindingCurveAxes.
class BindingCurveView : public QWidget {
    Q_OBJECT
public:
    explicit BindingCurveView(std::span<const NuclideEntry> nuclides, QWidget* parent = nullptr);

    BindingCurveAxes Axes() const { return BindingCurveAxes(width(), height()); }
    void SetChosen(int nuclide);
    int Chosen() const { return chosen_; }
    void SetChinese(bool chinese);
    // Where the chosen nuclide's name is drawn: clear of every point and of
    // the landmarks' names. Empty with nothing chosen.
    QRectF ChosenNameBox() const;
    // Draws the curve over the widget's own area; painting, export and
    // print all come here.
    void Draw(QPainter& painter) const;

signals:
    void NuclideChosen(int nuclide);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<int> NuclideNear(QPointF at) const;
    struct PlacedName {
        QString text;
        QPointF point;
        QRectF box;
    };
    CurveLabelPlacer Placer(const BindingCurveAxes& axes) const;
    std::vector<PlacedName> PlaceLandmarks(CurveLabelPlacer& placer, const BindingCurveAxes& axes,
                                           const QFont& font) const;
    void DrawAxes(QPainter& painter, const BindingCurveAxes& axes) const;
    void DrawPoints(QPainter& painter, const BindingCurveAxes& axes) const;
    void DrawLabels(QPainter& painter, const BindingCurveAxes& axes) const;
    void DrawChosen(QPainter& painter, const BindingCurveAxes& axes) const;
    void DrawUnchanging(QPainter& painter) const;

    std::span<const NuclideEntry> nuclides_;
    int chosen_ = -1;
    bool chinese_ = true;
    // Everything but the chosen nuclide's mark, drawn once for a size and
    // language: thousands of smoothed points are the cost of a repaint.
    QImage unchanging_;
};

} // namespace nuklidor
