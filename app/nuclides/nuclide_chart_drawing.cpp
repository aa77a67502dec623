// Drawing the chart: cells, magic numbers, labels, marks, axes and legend,
// all placed by the view's one ChartGeometry.
#include "chart_painting.h"
#include "nuclide_chart_view.h"
#include "nuclide_elements.h"
#include "utf8_text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace nuklidor {

namespace {

constexpr std::array<int, 7> kMagicNumbers{2, 8, 20, 28, 50, 82, 126};
// Cell sizes from which a cell names its nuclide, and then also its B/A.
constexpr double kNameFromSize = 32.0;
constexpr double kBindingFromSize = 46.0;

// Text on a fill: black on light colours, white on dark ones.
QColor TextOn(const QColor& fill) {
    const double luma = 0.2126 * fill.red() + 0.7152 * fill.green() + 0.0722 * fill.blue();
    return luma > 128 ? Qt::black : Qt::white;
}

// The smallest of 1, 2, 5, 10, 20, 50 rows or columns whose labels,
// `spacing` pixels apart each, leave `room` pixels for each label.
int LabelStep(double spacing, double room) {
    for (const int step : {1, 2, 5, 10, 20, 50})
        if (spacing * step >= room)
            return step;
    return 100;
}

} // namespace

void NuclideChartView::Draw(QPainter& painter) const {
    FillArea(painter, QRectF(0, 0, width(), height()), Qt::white);
    DrawCells(painter);
    DrawMagicLines(painter);
    DrawLabels(painter);
    DrawMarks(painter);
    DrawAxes(painter);
    DrawLegend(painter);
}

// Only the rows and columns in view are visited, so the work follows the
// number of cells shown. Larger cells keep a pixel of white between them;
// stable nuclides are framed within their cells.
void NuclideChartView::DrawCells(QPainter& painter) const {
    const ChartCell first = geometry_.FirstVisible();
    const ChartCell last = geometry_.LastVisible();
    const int gap = geometry_.CellSize() >= 8 ? 1 : 0;
    for (int z = first.z; z <= last.z; ++z)
        for (int n = first.n; n <= last.n; ++n)
            if (const std::optional<int> nuclide = grid_->NuclideAt({z, n})) {
                const QRect r = ToQRect(geometry_.CellRect({z, n})).adjusted(0, 0, -gap, -gap);
                const QColor& fill = colours_[static_cast<std::size_t>(*nuclide)];
                painter.fillRect(r, fill);
                if (stable_[static_cast<std::size_t>(*nuclide)])
                    DrawStableOutline(painter, r, fill);
            }
}

// A frame in the colour the labels take on the fill, so it shows on light
// and dark colours alike: a pixel wide at fit, where the stable nuclides
// then draw the valley of stability as a line, and a tenth of the cell
// when zoomed in, leaving the fill and the label inside it.
void NuclideChartView::DrawStableOutline(QPainter& painter, const QRect& cell,
                                         const QColor& fill) const {
    const int width = std::max(1, static_cast<int>(geometry_.CellSize() / 10));
    // One ring-shaped area, the outer square less the inner one: a single
    // shape in an exported drawing.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(cell);
    ring.addRect(cell.adjusted(width, width, -width, -width));
    painter.fillPath(ring, TextOn(fill));
}

// Two lines bracket each magic row and column, over the nuclides it holds.
void NuclideChartView::DrawMagicLines(QPainter& painter) const {
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    for (const int magic : kMagicNumbers) {
        int lowZ = -1, highZ = -1, lowN = -1, highN = -1;
        for (int z = 0; z <= grid_->MaxZ(); ++z)
            if (magic <= grid_->MaxN() && grid_->NuclideAt({z, magic})) {
                lowZ = lowZ < 0 ? z : lowZ;
                highZ = z;
            }
        for (int n = 0; n <= grid_->MaxN(); ++n)
            if (magic <= grid_->MaxZ() && grid_->NuclideAt({magic, n})) {
                lowN = lowN < 0 ? n : lowN;
                highN = n;
            }
        if (lowZ >= 0) {
            const PixelRect low = geometry_.CellRect({lowZ, magic});
            const PixelRect high = geometry_.CellRect({highZ, magic});
            for (const int x : {low.left, low.right})
                painter.drawLine(x, high.top, x, low.bottom);
        }
        if (lowN >= 0) {
            const PixelRect low = geometry_.CellRect({magic, lowN});
            const PixelRect high = geometry_.CellRect({magic, highN});
            for (const int y : {low.top, low.bottom})
                painter.drawLine(low.left, y, high.right, y);
        }
    }
}

const NuclideChartView::CellLabel& NuclideChartView::Label(int nuclide, int pixelSize) const {
    constexpr std::size_t kSizesKept = 6;
    auto kept = labels_.find(pixelSize);
    if (kept == labels_.end()) {
        if (labels_.size() >= kSizesKept)
            labels_.clear();
        kept = labels_.emplace(pixelSize, std::vector<CellLabel>(grid_->Count())).first;
    }
    CellLabel& label = kept->second[static_cast<std::size_t>(nuclide)];
    if (label.name.text().isEmpty()) {
        const NuclideEntry& entry = grid_->Nuclides()[static_cast<std::size_t>(nuclide)];
        const std::string_view symbol = kElements[entry.z].symbol;
        label.name.setText(QString::number(entry.a) +
                           QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
        label.binding.setText(QString::number(BindingPerNucleonKeV(entry) / 1000.0, 'f', 3) +
                              (entry.estimated ? QStringLiteral("#") : QString()));
        for (QStaticText* text : {&label.name, &label.binding})
            text->setTextFormat(Qt::PlainText);
    }
    return label;
}

// Symbol and A from a size on, then also B/A in MeV, centred in the cell.
void NuclideChartView::DrawLabels(QPainter& painter) const {
    const double size = geometry_.CellSize();
    if (size < kNameFromSize)
        return;
    const bool withBinding = size >= kBindingFromSize;
    // Whole pixel sizes, so the kept labels serve every zoom of one size.
    const int pixelSize = static_cast<int>(size * 0.27);
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const ChartCell first = geometry_.FirstVisible();
    const ChartCell last = geometry_.LastVisible();
    for (int z = first.z; z <= last.z; ++z)
        for (int n = first.n; n <= last.n; ++n) {
            const std::optional<int> nuclide = grid_->NuclideAt({z, n});
            if (!nuclide)
                continue;
            const CellLabel& label = Label(*nuclide, pixelSize);
            const PixelRect r = geometry_.CellRect({z, n});
            const QSizeF name = label.name.size();
            const QSizeF binding = withBinding ? label.binding.size() : QSizeF();
            const double top = (r.top + r.bottom - name.height() - binding.height()) / 2;
            painter.setPen(TextOn(colours_[static_cast<std::size_t>(*nuclide)]));
            painter.drawStaticText(QPointF((r.left + r.right - name.width()) / 2, top), label.name);
            if (withBinding)
                painter.drawStaticText(
                    QPointF((r.left + r.right - binding.width()) / 2, top + name.height()),
                    label.binding);
        }
}

// The chosen nuclide in a thick black frame, the cursor in a dashed one.
void NuclideChartView::DrawMarks(QPainter& painter) const {
    const int frame = geometry_.CellSize() >= 8 ? 2 : 1;
    if (chosen_ >= 0) {
        const QRect r = ToQRect(geometry_.CellRect(grid_->CellOf(chosen_)));
        painter.setPen(QPen(Qt::black, frame * 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon(r.adjusted(-frame, -frame, frame, frame)));
    }
    if (hasFocus() || chosen_ < 0) {
        const QRect r = ToQRect(geometry_.CellRect(cursor_));
        painter.setPen(QPen(QColor(200, 0, 120), frame, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon(r.adjusted(-frame, -frame, frame, frame)));
    }
}

// Element symbols along Z at the left, N along the bottom, over white bands
// that hide cells panned beneath them.
void NuclideChartView::DrawAxes(QPainter& painter) const {
    const int plotBottom = height() - ChartGeometry::kAxisBottom;
    FillArea(painter, QRectF(0, 0, ChartGeometry::kAxisLeft, height()), Qt::white);
    FillArea(painter, QRectF(0, plotBottom, width(), ChartGeometry::kAxisBottom), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double size = geometry_.CellSize();
    const ChartCell first = geometry_.FirstVisible();
    const ChartCell last = geometry_.LastVisible();

    const int zStep = LabelStep(size, 13);
    for (int z = first.z; z <= last.z; ++z) {
        if (z % zStep != 0)
            continue;
        const PixelRect row = geometry_.CellRect({z, 0});
        const auto& symbol = kElements[static_cast<std::size_t>(z)].symbol;
        const QString text =
            QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
        painter.drawText(QRect(0, (row.top + row.bottom) / 2 - 8, ChartGeometry::kAxisLeft - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    const int nStep = LabelStep(size, 26);
    for (int n = first.n; n <= last.n; ++n) {
        if (n % nStep != 0)
            continue;
        const PixelRect column = geometry_.CellRect({0, n});
        painter.drawText(QRect((column.left + column.right) / 2 - 20, plotBottom + 2, 40, 16),
                         Qt::AlignCenter, QString::number(n));
    }
    painter.drawText(QRect(4, plotBottom + 2, ChartGeometry::kAxisLeft - 4, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("N"));
}

namespace {

struct Swatch {
    Rgb colour;
    QString text;
};

// Squares of colour, each with its text, in rows of `columns`.
void DrawSwatches(QPainter& painter, const std::vector<Swatch>& swatches, QPointF at,
                  double columnWidth, int columns) {
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const double x = at.x() + static_cast<double>(i % columns) * columnWidth;
        const double y = at.y() + static_cast<double>(i / columns) * 18;
        FillArea(painter, QRectF(x, y, 12, 12), ToQColor(swatches[i].colour));
        painter.drawText(QRectF(x + 15, y - 2, columnWidth - 15, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, swatches[i].text);
    }
}

// A horizontal colour scale with ticks at (position, label) pairs.
void DrawScale(QPainter& painter, const QRectF& bar, double (*colourAt)(double),
               const std::vector<std::pair<double, QString>>& ticks) {
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 20; ++i)
        gradient.setColorAt(i / 20.0, ToQColor(Viridis(colourAt(i / 20.0))));
    FillArea(painter, bar, gradient);
    for (const auto& [position, label] : ticks) {
        const double x = bar.left() + position * bar.width();
        painter.drawLine(QPointF(x, bar.bottom()), QPointF(x, bar.bottom() + 3));
        painter.drawText(QRectF(x - 18, bar.bottom() + 3, 36, 14), Qt::AlignCenter, label);
    }
}

} // namespace

// In the chart's empty lower right: the scale with its ticks, or the
// colours of the groups, with a text for each.
void NuclideChartView::DrawLegend(QPainter& painter) const {
    const bool twoRows =
        colouring_ == ChartColouring::HalfLife || colouring_ == ChartColouring::MainDecay;
    const double boxHeight = twoRows ? 78 : 60;
    const QRectF box(width() - 236, height() - ChartGeometry::kAxisBottom - 10 - boxHeight, 224,
                     boxHeight);
    FillArea(painter, box, QColor(255, 255, 255, 230));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF title(box.left() + 8, box.top() + 2, box.width() - 16, 16);
    const QRectF bar(box.left() + 12, box.top() + 20, box.width() - 24, 14);
    const auto say = [this](const char* chinese, const char* english) {
        return QString::fromUtf8(chinese_ ? chinese : english);
    };
    switch (colouring_) {
    case ChartColouring::BindingPerNucleon: {
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                         say("每核子结合能 B/A (MeV)", "Binding energy per nucleon B/A (MeV)"));
        std::vector<std::pair<double, QString>> ticks;
        const double low = kBindingScaleLowKeV / 1000, high = kBindingScaleHighKeV / 1000;
        for (const double mev : {6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 8.8})
            ticks.emplace_back((mev - low) / (high - low),
                               (mev == 6.0 ? QStringLiteral("≤") : QString()) +
                                   QString::number(mev, 'f', 1));
        DrawScale(
            painter, bar, [](double t) { return t; }, ticks);
        return;
    }
    case ChartColouring::HalfLife: {
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                         say("半衰期 T½（对数标度）", "Half-life T½ (log scale)"));
        // 1 h = 3600 s, 1 y = 31556926 s, 1 My = 3.16×10¹³ s.
        const std::vector<std::pair<double, QString>> ticks{
            {HalfLifeScalePosition(-9), QStringLiteral("≤1 ns")},
            {HalfLifeScalePosition(-3), QStringLiteral("1 ms")},
            {HalfLifeScalePosition(std::log10(3600.0)), QStringLiteral("1 h")},
            {HalfLifeScalePosition(std::log10(31556926.08)), say("1 年", "1 y")},
            {HalfLifeScalePosition(std::log10(31556926.08e6)), QStringLiteral("1 My")},
        };
        DrawScale(
            painter, bar, [](double t) { return 1 - t; }, ticks);
        DrawSwatches(
            painter,
            {{kStableColour, FromUtf8Exactly(MainDecayShortName(MainDecay::Stable, chinese_))},
             {kUnknownColour, FromUtf8Exactly(MainDecayShortName(MainDecay::Unknown, chinese_))}},
            QPointF(bar.left(), bar.bottom() + 22), 100, 2);
        return;
    }
    case ChartColouring::MainDecay: {
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                         say("主要衰变方式", "Main decay mode"));
        std::vector<Swatch> swatches;
        for (const MainDecay decay : {MainDecay::BetaMinus, MainDecay::BetaPlusOrCapture,
                                      MainDecay::Alpha, MainDecay::Proton, MainDecay::Neutron,
                                      MainDecay::Fission, MainDecay::Stable, MainDecay::Unknown})
            swatches.push_back(
                {MainDecayColour(decay), FromUtf8Exactly(MainDecayShortName(decay, chinese_))});
        DrawSwatches(painter, swatches, QPointF(bar.left(), bar.top() + 2), 50, 4);
        return;
    }
    case ChartColouring::MeasuredOrEstimated:
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, say("原子质量", "Atomic mass"));
        DrawSwatches(painter,
                     {{kMeasuredColour, say("实测", "measured")},
                      {kEstimatedColour, say("估计 #", "estimated #")}},
                     QPointF(bar.left(), bar.top() + 1), 104, 2);
        return;
    }
}

} // namespace nuklidor
