/*
 * Keeps the chart widget's state and turns input into changes of it. The constructor fills the
 * per-nuclide stable flags and colours, both indexed by table position, which the drawing code
 * reads on every paint. Mouse, wheel, pinch and keys all zoom, pan or hit-test through the one
 * geometry_, then call update() to repaint. Every cursor move goes through MoveCursorTo, which
 * skips empty cells, keeps the cell in view, emits CursorMoved and tells screen readers. Printable
 * keys build up a typed name that is looked up and jumped to, and a pause longer than
 * kTypeAheadPauseMs starts a new name.
 */
#include "nuclide_chart_view.h"

#include "chart_painting.h"
#include "nuclide_chart_accessible.h"
#include "nuclide_chart_text.h"
#include "nuclide_lookup.h"
#include "utf8_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace nuklidor {

namespace {

// Scale per wheel notch or key press. One notch is 120 units of angleDelta, so a notch up
// multiplies the cell size by 1.25 and a notch down by 1/1.25 = 0.8.
constexpr double kZoomStep = 1.25;
// Typing that pauses longer than this starts a new name.
constexpr qint64 kTypeAheadPauseMs = 1200;

} // namespace

NuclideChartView::NuclideChartView(const ChartGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(&grid), geometry_(grid, 640, 480, kMargins) {
    setObjectName(QStringLiteral("NuclideChartView"));
    setFocusPolicy(Qt::StrongFocus);
    // Draw fills the whole widget with white first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
    // Stability does not depend on the colouring, so it is worked out once; colours_ is rebuilt in
    // SetColouring.
    stable_.reserve(grid_->Count());
    for (const NuclideEntry& entry : grid_->Nuclides())
        stable_.push_back(IsStableNuclide(NuclideRowOf(entry)));
    // Fills colours_ for the default colouring, so DrawCells can index it from the first paint.
    SetColouring(colouring_);
    InstallNuclideChartAccessibility();
}

NuclideChartView::~NuclideChartView() = default;

void NuclideChartView::SetColouring(ChartColouring colouring) {
    colouring_ = colouring;
    colours_.clear();
    colours_.reserve(grid_->Count());
    for (const NuclideEntry& entry : grid_->Nuclides())
        colours_.push_back(ToQColor(CellColour(entry, colouring)));
    // Cached labels carry the old colouring's figures, so they must be laid out again.
    labels_.clear();
    update();
}

void NuclideChartView::SetChinese(bool chinese) {
    // Only a real change of language drops the laid-out labels; setting the same language keeps
    // them.
    if (chinese != chinese_)
        labels_.clear();
    chinese_ = chinese;
    update();
}

QRect NuclideChartView::PlotArea() const {
    // Ends one pixel before PlotRight and PlotBottom, so it never overlaps LegendArea, which
    // starts at PlotRight.
    return QRect(QPoint(kMargins.left, 0), QPoint(static_cast<int>(geometry_.PlotRight()) - 1,
                                                  static_cast<int>(geometry_.PlotBottom()) - 1));
}

QRect NuclideChartView::LegendArea() const {
    return QRect(QPoint(static_cast<int>(geometry_.PlotRight()), 0),
                 QPoint(width() - 1, static_cast<int>(geometry_.PlotBottom()) - 1));
}

void NuclideChartView::SetChosen(int nuclide) {
    // An index outside the table, such as -1, clears the mark and leaves the cursor where it is.
    if (nuclide < 0 || static_cast<std::size_t>(nuclide) >= grid_->Count()) {
        chosen_ = -1;
        update();
        return;
    }
    chosen_ = nuclide;
    // MoveCursorTo repaints and emits CursorMoved, so nothing more is needed here.
    MoveCursorTo(grid_->CellOf(nuclide));
}

int NuclideChartView::CursorNuclide() const {
    // -1 when the cursor's cell holds no nuclide in the grid.
    return grid_->NuclideAt(cursor_).value_or(-1);
}

void NuclideChartView::FitChart() {
    geometry_.Fit();
    update();
}

void NuclideChartView::ZoomAtCentre(double factor) {
    // Zooms about the middle of the plot area, not of the widget, so the legend band does not pull
    // the zoom point aside.
    geometry_.ZoomAbout(factor, (geometry_.PlotLeft() + geometry_.PlotRight()) / 2.0,
                        geometry_.PlotBottom() / 2.0);
    update();
}

void NuclideChartView::MoveCursorTo(ChartCell cell) {
    // A cell without a nuclide leaves the cursor unmoved and sends no signal.
    if (!grid_->NuclideAt(cell))
        return;
    cursor_ = cell;
    geometry_.KeepInView(cell);
    update();
    emit CursorMoved(CursorNuclide());
    NotifyChartCursorMoved(this);
}

// The name box's own matching: the nuclide the text names outright
// ("deuterium"), else the first it would list. A zoomed chart brings the
// cell to its centre, where the eye looks for it, not to an edge.
bool NuclideChartView::TypeAhead(const QString& text) {
    // Before the first keystroke the timer is invalid, so the name also starts empty.
    if (!typedAt_.isValid() || typedAt_.elapsed() > kTypeAheadPauseMs)
        typed_.clear();
    typedAt_.start();
    typed_ += text;
    const NuclideLookup found = LookUpNuclide(typed_.toStdString());
    std::optional<int> row;
    if (found.named)
        row = *found.named;
    else if (!found.rows.empty())
        row = found.rows.front();
    // When nothing matches, the key is still taken as handled and the cursor stays where it is.
    if (!row)
        return true;
    const ChartCell cell = grid_->CellOf(*row);
    // Centring is only done when zoomed in past fit; at fit every cell is already in view.
    if (geometry_.CellSize() > geometry_.FitCellSize())
        geometry_.CentreOn(cell);
    MoveCursorTo(cell);
    return true;
}

bool NuclideChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowTooltip(help->pos(), help->globalPos());
        // Returning true stops QWidget from handling the tooltip itself.
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is this step's change in scale, so 1 + value multiplies the cell
            // size. For example, 0.1 zooms in by 10% about the fingers.
            geometry_.ZoomAbout(1.0 + gesture->value(), gesture->position().x(),
                                gesture->position().y());
            update();
            return true;
        }
    }
    return QWidget::event(event);
}

void NuclideChartView::ShowTooltip(QPoint at, QPoint global) {
    const std::optional<int> nuclide = geometry_.NuclideAtPixel(at.x(), at.y());
    if (!nuclide) {
        // The tooltip is hidden over empty cells and the margins.
        QToolTip::hideText();
        return;
    }
    const NuclideEntry& entry = grid_->Nuclides()[static_cast<std::size_t>(*nuclide)];
    // The cell's rectangle bounds the tooltip, so leaving the cell hides it.
    QToolTip::showText(global, FromUtf8Exactly(ChartCellDescription(entry, chinese_)), this,
                       ToQRect(geometry_.CellRect(grid_->CellOf(*nuclide))));
}

void NuclideChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}

void NuclideChartView::resizeEvent(QResizeEvent*) {
    // Read before resizing: a chart at or below fit is fitted again to the new size, while a
    // zoomed chart keeps its zoom.
    const bool fitted = geometry_.CellSize() <= geometry_.FitCellSize();
    geometry_.Resize(width(), height());
    if (fitted)
        geometry_.Fit();
}

void NuclideChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A press only records the point; the release decides between a click and a drag.
    pressed_ = true;
    dragging_ = false;
    pressedAt_ = draggedTo_ = event->position().toPoint();
}

void NuclideChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_)
        return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    // Small moves within startDragDistance still count as a click. Once past that distance,
    // dragging stays on until the release.
    if (!dragging_ && (at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    // Pans by the step since the last move, not since the press, so the moves add up to the whole
    // drag.
    geometry_.Pan(at.x() - draggedTo_.x(), at.y() - draggedTo_.y());
    draggedTo_ = at;
    update();
}

void NuclideChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    // A drag ends without choosing a nuclide.
    if (dragging_)
        return;
    const QPoint at = event->position().toPoint();
    if (const std::optional<int> nuclide = geometry_.NuclideAtPixel(at.x(), at.y())) {
        MoveCursorTo(grid_->CellOf(*nuclide));
        emit NuclideChosen(*nuclide);
    }
}

// Ctrl and the wheel zoom about the mouse; the wheel alone pans.
void NuclideChartView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        geometry_.ZoomAbout(std::pow(kZoomStep, angle.y() / 120.0), event->position().x(),
                            event->position().y());
    } else {
        const QPoint pixels = event->pixelDelta();
        // A notch without pixel deltas gives 120 angle units, halved to a pan of 60 pixels.
        const QPoint step = pixels.isNull() ? angle / 2 : pixels;
        geometry_.Pan(step.x(), step.y());
    }
    update();
    event->accept();
}

void NuclideChartView::keyPressEvent(QKeyEvent* event) {
    // Taken before the switch, so that within a typing pause minus and 0 become part of the name
    // instead of zooming.
    const bool typing = typedAt_.isValid() && typedAt_.elapsed() <= kTypeAheadPauseMs;
    // If the grid's Move lands on an empty cell, MoveCursorTo leaves the cursor where it is.
    const auto move = [this](ChartMove m) { MoveCursorTo(grid_->Move(cursor_, m)); };
    switch (event->key()) {
    case Qt::Key_Left:
        return move(ChartMove::Left);
    case Qt::Key_Right:
        return move(ChartMove::Right);
    case Qt::Key_Up:
        return move(ChartMove::Up);
    case Qt::Key_Down:
        return move(ChartMove::Down);
    case Qt::Key_PageUp:
        return move(ChartMove::TenUp);
    case Qt::Key_PageDown:
        return move(ChartMove::TenDown);
    case Qt::Key_Home:
        return move(ChartMove::RowStart);
    case Qt::Key_End:
        return move(ChartMove::RowEnd);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CursorNuclide() >= 0)
            emit NuclideChosen(CursorNuclide());
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomAtCentre(kZoomStep);
    case Qt::Key_Minus:
        // Within a typed name a hyphen belongs to the name.
        if (!typing)
            return ZoomAtCentre(1 / kZoomStep);
        break;
    case Qt::Key_0:
        if (!typing)
            return FitChart();
        break;
    default:
        break;
    }
    const QString text = event->text();
    // Ctrl combinations are not typing. Non-printable and empty text go on to QWidget.
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        TypeAhead(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void NuclideChartView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Announces the current cell on focus, so a screen reader says where the cursor is.
    NotifyChartCursorMoved(this);
}

void NuclideChartView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Repaints so the dashed cursor frame goes away, unless no nuclide is chosen.
    update();
}

} // namespace nuklidor
