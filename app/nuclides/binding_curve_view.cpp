/*
 * Plots every nuclide on a BindingCurveAxes sized to the widget, along with the axes, a key, the
 * landmark names, and a ring and name for the chosen nuclide. Everything except the chosen
 * nuclide's mark is cached in an image. The image is rebuilt when the widget's size in device
 * pixels changes or the language is set, so a new choice only repaints the ring and name on top.
 * Names are placed with a fresh CurveLabelPlacer on each pass: first every point is reserved, then
 * the landmarks are placed, then the chosen name. For that reason ChosenNameBox repeats the
 * landmark placement to reach the same box that painting gets. Hover and left-button release find
 * the nearest point within a pick radius.
 */
#include "binding_curve_view.h"

#include "nuclide_completer.h"

#include "binding_curve_labels.h"
#include "chart_painting.h"
#include "nuclide_chart_colours.h"
#include "nuclide_chart_text.h"
#include "nuclide_text.h"
#include "utf8_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace nuklidor {

namespace {

// Distance in pixels within which hover and click find a point, passed to
// BindingCurveAxes::NuclideNear.
constexpr double kPickRadius = 6.0;
// Radius of every plotted point. Name placement keeps names one more pixel clear of it.
constexpr double kDotRadius = 1.8;
// A chosen nuclide's ring.
constexpr double kRingRadius = 6.0;

// Labelled always: the light nuclei the curve is known by, and iron-56 for
// its peak (nickel-62, a hair higher, sits beside it).
constexpr std::array<const char*, 5> kLandmarks{"H-2", "He-4", "C-12", "O-16", "Fe-56"};

} // namespace

// The span is held rather than copied, so the nuclide table must outlive the view. Opaque painting
// is valid because paintEvent covers the whole widget with the cached image.
BindingCurveView::BindingCurveView(std::span<const NuclideEntry> nuclides, QWidget* parent)
    : QWidget(parent), nuclides_(nuclides) {
    setObjectName(QStringLiteral("BindingCurveView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

// Any index outside the span, such as -1 or size(), clears the choice to -1. The cache is kept,
// because the chosen mark is drawn over it.
void BindingCurveView::SetChosen(int nuclide) {
    chosen_ = nuclide >= 0 && static_cast<std::size_t>(nuclide) < nuclides_.size() ? nuclide : -1;
    update();
}

// Emptying the cache makes the next paint redraw the axis titles, the key and the labels in the
// new language.
void BindingCurveView::SetChinese(bool chinese) {
    chinese_ = chinese;
    unchanging_ = QImage();
    update();
}

std::optional<int> BindingCurveView::NuclideNear(QPointF at) const {
    return Axes().NuclideNear(nuclides_, at.x(), at.y(), kPickRadius);
}

// Tooltip events are always consumed here: over a point the tooltip shows that nuclide, and
// elsewhere it is hidden. The Chinese name is checked against the tooltip's font, which can differ
// from the widget's font.
bool BindingCurveView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<int> nuclide = NuclideNear(help->pos()))
            QToolTip::showText(
                help->globalPos(),
                FromUtf8Exactly(ChartCellDescription(
                    nuclides_[static_cast<std::size_t>(*nuclide)], chinese_,
                    ChineseNameDrawable(QToolTip::font(),
                                        nuclides_[static_cast<std::size_t>(*nuclide)].z))),
                this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// Only a left release over a point chooses a nuclide; other buttons go to QWidget. The choice is
// only emitted, and chosen_ changes only through SetChosen.
void BindingCurveView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (const std::optional<int> nuclide = NuclideNear(event->position()))
        emit NuclideChosen(*nuclide);
}

// The image's pixel size is compared with size() times the ratio, so resizing, or moving to a
// screen with another ratio, rebuilds it. For example, a 400×300 widget at ratio 2 needs an
// 800×600 image. Setting the image's own ratio makes drawImage at 0,0 cover exactly the widget's
// logical area.
void BindingCurveView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (unchanging_.size() != size() * ratio) {
        unchanging_ = QImage(size() * ratio, QImage::Format_RGB32);
        unchanging_.setDevicePixelRatio(ratio);
        QPainter image(&unchanging_);
        DrawUnchanging(image);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, unchanging_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawChosen(painter, Axes());
}

// Paints straight onto the given painter without the cache, so export and print get the whole
// drawing. Antialiasing ends off, as DrawUnchanging leaves it.
void BindingCurveView::Draw(QPainter& painter) const {
    DrawUnchanging(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawChosen(painter, Axes());
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The order sets the layering: points first, then the axes and key over them, then the labels on
// top of everything.
void BindingCurveView::DrawUnchanging(QPainter& painter) const {
    const BindingCurveAxes axes = Axes();
    FillArea(painter, QRectF(0, 0, width(), height()), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawPoints(painter, axes);
    DrawAxes(painter, axes);
    DrawLabels(painter, axes);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void BindingCurveView::DrawAxes(QPainter& painter, const BindingCurveAxes& axes) const {
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(axes.PlotLeft(), axes.PlotBottom(), axes.PlotRight(), axes.PlotBottom());
    painter.drawLine(axes.PlotLeft(), axes.PlotTop(), axes.PlotLeft(), axes.PlotBottom());
    // Ticks along A fall at 0, 50, … 300: seven ticks, each with a 40 px wide number centred under
    // it.
    for (int a = 0; a <= 300; a += 50) {
        const double x = axes.X(a);
        painter.drawLine(QPointF(x, axes.PlotBottom()), QPointF(x, axes.PlotBottom() + 4));
        painter.drawText(QRectF(x - 20, axes.PlotBottom() + 5, 40, 14), Qt::AlignCenter,
                         QString::number(a));
    }
    // The zero line, the bound above it and the unbound below.
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    painter.drawLine(QPointF(axes.PlotLeft(), axes.Y(0)), QPointF(axes.PlotRight(), axes.Y(0)));
    painter.setPen(QPen(Qt::black, 1));
    // One tick per whole MeV, from kMinMeV to kMaxMeV, both truncated to int.
    for (int mev = static_cast<int>(BindingCurveAxes::kMinMeV);
         mev <= static_cast<int>(BindingCurveAxes::kMaxMeV); ++mev) {
        const double y = axes.Y(mev);
        painter.drawLine(QPointF(axes.PlotLeft() - 4, y), QPointF(axes.PlotLeft(), y));
        painter.drawText(QRectF(axes.PlotLeft() - 30, y - 7, 24, 14),
                         Qt::AlignRight | Qt::AlignVCenter,
                         // Figures write their minus as U+2212.
                         QString::number(mev).replace(u'-', QChar(0x2212)));
    }
    painter.drawText(
        QRectF(axes.PlotLeft(), axes.PlotBottom() + 20, axes.PlotRight() - axes.PlotLeft(), 16),
        Qt::AlignCenter, chinese_ ? QStringLiteral("质量数 A") : QStringLiteral("Mass number A"));
    // save and restore bracket the translate and rotate, so the key below is drawn in unrotated
    // coordinates.
    painter.save();
    painter.translate(14, (axes.PlotTop() + axes.PlotBottom()) / 2.0);
    painter.rotate(-90);
    painter.drawText(QRectF(-150, -8, 300, 16), Qt::AlignCenter,
                     chinese_ ? QStringLiteral("每核子结合能 B/A (MeV)")
                              : QStringLiteral("Binding energy per nucleon B/A (MeV)"));
    painter.restore();
    // What the two kinds of point mean.
    const double left = axes.PlotRight() - 170;
    const double top = axes.Y(2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(kMeasuredColour));
    painter.drawEllipse(QPointF(left, top), 3, 3);
    painter.setPen(QPen(ToQColor(kEstimatedColour), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(left, top + 16), 3, 3);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(left + 8, top + 4),
                     chinese_ ? QStringLiteral("实测质量") : QStringLiteral("measured mass"));
    painter.drawText(QPointF(left + 8, top + 20),
                     chinese_ ? QStringLiteral("估计质量 #") : QStringLiteral("estimated mass #"));
}

// Estimated first, so the measured points lie on top where they crowd.
void BindingCurveView::DrawPoints(QPainter& painter, const BindingCurveAxes& axes) const {
    painter.setPen(QPen(ToQColor(kEstimatedColour), 1.0));
    painter.setBrush(Qt::NoBrush);
    for (const NuclideEntry& entry : nuclides_)
        if (entry.estimated)
            painter.drawEllipse(QPointF(axes.PointX(entry), axes.PointY(entry)), kDotRadius,
                                kDotRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(kMeasuredColour));
    for (const NuclideEntry& entry : nuclides_)
        if (!entry.estimated)
            painter.drawEllipse(QPointF(axes.PointX(entry), axes.PointY(entry)), kDotRadius,
                                kDotRadius);
}

namespace {

// An 11-pixel copy of the widget's font, used by both landmark and chosen names so that measuring
// and drawing agree.
QFont LabelFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(11);
    return font;
}

// A thin line from a point to its name where the name had to stand off.
void DrawLeader(QPainter& painter, QPointF point, const QRectF& box) {
    // Clamping finds the point of the box nearest the dot; if the dot lies inside the box the gap
    // is zero. A Manhattan gap of up to 12 px (ring radius 6 plus 6) draws no line: a name 5 px to
    // the right and 4 px below gives 9, so no leader.
    const QPointF nearest(std::clamp(point.x(), box.left(), box.right()),
                          std::clamp(point.y(), box.top(), box.bottom()));
    const QPointF gap = nearest - point;
    if (gap.manhattanLength() <= kRingRadius + 6)
        return;
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 0.8));
    painter.drawLine(point, nearest);
    painter.restore();
}

} // namespace

// Every point marked for the names to keep clear of, and the landmarks'
// names placed: painting and the chosen nuclide's name start from the same.
std::vector<BindingCurveView::PlacedName>
BindingCurveView::PlaceLandmarks(CurveLabelPlacer& placer, const BindingCurveAxes& axes,
                                 const QFont& font) const {
    // Every point is reserved with radius kDotRadius + 1 before any name is placed, so no name
    // covers a point.
    for (const NuclideEntry& entry : nuclides_)
        placer.AddPoint(axes.PointX(entry), axes.PointY(entry), kDotRadius + 1);
    const QFontMetricsF metrics(font);
    std::vector<PlacedName> names;
    // Landmarks are matched by their Latin-only name. Each landmark scans the whole table, and the
    // names are placed in kLandmarks order.
    for (const char* landmark : kLandmarks)
        for (const NuclideEntry& entry : nuclides_) {
            const std::string name = NuclideEntryText(entry, false);
            if (name != landmark)
                continue;
            QString text = QString::fromStdString(name);
            // Only Fe-56 gets the extra words, so its box is measured with them.
            if (name == "Fe-56")
                text += chinese_ ? QStringLiteral(" 铁峰") : QStringLiteral(" iron peak");
            const QPointF point(axes.PointX(entry), axes.PointY(entry));
            // Widths are rounded up and given 2 px of room; heights are rounded up.
            const LabelBox box =
                placer.Place(point.x(), point.y(), std::ceil(metrics.horizontalAdvance(text)) + 2,
                             std::ceil(metrics.height()));
            names.push_back({text, point, QRectF(box.left, box.top, box.width, box.height)});
        }
    return names;
}

// The area names may use: the plot area, with 2 px kept free beside the left axis and above the
// bottom axis.
CurveLabelPlacer BindingCurveView::Placer(const BindingCurveAxes& axes) const {
    return CurveLabelPlacer(axes.PlotLeft() + 2, axes.PlotTop(), axes.PlotRight(),
                            axes.PlotBottom() - 2);
}

// A new placer on each call, so these boxes are the same ones ChosenNameBox computes.
void BindingCurveView::DrawLabels(QPainter& painter, const BindingCurveAxes& axes) const {
    const QFont font = LabelFont(this->font());
    painter.setFont(font);
    CurveLabelPlacer placer = Placer(axes);
    for (const PlacedName& name : PlaceLandmarks(placer, axes, font)) {
        DrawLeader(painter, name.point, name.box);
        painter.setPen(Qt::black);
        painter.drawText(name.box, Qt::AlignLeft | Qt::AlignVCenter, name.text);
    }
}

// Repeats the landmark placement on a new placer and throws the names away, keeping only the room
// they took. The chosen name therefore lands where painting puts it.
QRectF BindingCurveView::ChosenNameBox() const {
    if (chosen_ < 0)
        return {};
    const BindingCurveAxes axes = Axes();
    const QFont font = LabelFont(this->font());
    CurveLabelPlacer placer = Placer(axes);
    PlaceLandmarks(placer, axes, font);
    const NuclideEntry& chosen = nuclides_[static_cast<std::size_t>(chosen_)];
    // DrawChosen makes this same call, so the text measured here is the text drawn there.
    const QString text = FromUtf8Exactly(NuclideEntryText(chosen, true, chinese_));
    const QFontMetricsF metrics(font);
    // Clear of the ring as well as of the points.
    placer.AddPoint(axes.PointX(chosen), axes.PointY(chosen), kRingRadius + 2);
    const LabelBox box =
        placer.Place(axes.PointX(chosen), axes.PointY(chosen),
                     std::ceil(metrics.horizontalAdvance(text)) + 2, std::ceil(metrics.height()));
    return QRectF(box.left, box.top, box.width, box.height);
}

// A black ring and the name in the interface's order, placed where it
// covers no point and no other name.
void BindingCurveView::DrawChosen(QPainter& painter, const BindingCurveAxes& axes) const {
    // Used both over the cached image and from Draw, so it depends only on the axes and chosen_.
    if (chosen_ < 0)
        return;
    painter.setFont(LabelFont(font()));
    const NuclideEntry& chosen = nuclides_[static_cast<std::size_t>(chosen_)];
    const QPointF at(axes.PointX(chosen), axes.PointY(chosen));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, kRingRadius, kRingRadius);
    // Placement runs again on every paint that has a chosen nuclide.
    const QRectF box = ChosenNameBox();
    DrawLeader(painter, at, box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     FromUtf8Exactly(NuclideEntryText(chosen, true, chinese_)));
}

} // namespace nuklidor
