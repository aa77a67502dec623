// Drawing the chart: cells, magic numbers, labels, marks, axes and legend,
// all placed by the view's one ChartGeometry.
#include "chart_painting.h"
#include "nuclide_chart_cell_text.h"
#include "nuclide_chart_view.h"
#include "nuclide_elements.h"
#include "nuclide_lifetimes.h"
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
// Cell sizes from which a cell names its nuclide, and then also gives the
// figures the colouring is about.
constexpr double kNameFromSize = 32.0;
constexpr double kFiguresFromSize = 46.0;
// Rows this far apart, or more, each carry their element's symbol and Z.
constexpr double kEveryRowFromSize = 14.0;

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

// Whatever lies on the chart is clipped to the plot area, so the axes and
// the legend beside it never cover a cell, at any zoom or pan.
void NuclideChartView::Draw(QPainter& painter) const {
    FillArea(painter, QRectF(0, 0, width(), height()), Qt::white);
    painter.save();
    painter.setClipRect(PlotArea(), Qt::IntersectClip);
    DrawCells(painter);
    DrawMagicLines(painter);
    DrawLabels(painter);
    DrawMarks(painter);
    painter.restore();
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

namespace {

// The three sizes of a cell's text, from its name's pixel size: the mass
// number raised and smaller, the figures smaller still but never below
// what can be read.
struct LabelFonts {
    QFont symbol;
    QFont mass;
    QFont figures;
};

LabelFonts FontsFor(const QFont& base, int namePixels) {
    LabelFonts fonts{base, base, base};
    fonts.symbol.setPixelSize(namePixels);
    fonts.mass.setPixelSize(std::max(7, namePixels * 3 / 5));
    fonts.figures.setPixelSize(std::max(8, namePixels * 10 / 27));
    return fonts;
}

} // namespace

const NuclideChartView::CellLabel& NuclideChartView::Label(int nuclide, int pixelSize) const {
    constexpr std::size_t kSizesKept = 6;
    auto kept = labels_.find(pixelSize);
    if (kept == labels_.end()) {
        if (labels_.size() >= kSizesKept)
            labels_.clear();
        kept = labels_.emplace(pixelSize, std::vector<CellLabel>(grid_->Count())).first;
    }
    CellLabel& label = kept->second[static_cast<std::size_t>(nuclide)];
    if (label.symbol.text().isEmpty()) {
        const NuclideEntry& entry = grid_->Nuclides()[static_cast<std::size_t>(nuclide)];
        const std::string_view symbol = kElements[entry.z].symbol;
        label.mass.setText(QString::number(entry.a));
        label.symbol.setText(
            QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
        for (const std::string& figure : ChartCellFigures(entry, colouring_, chinese_))
            label.figures.emplace_back(FromUtf8Exactly(figure));
        // Laid out now, each in its own font, so their sizes are known
        // before the first is drawn.
        const LabelFonts fonts = FontsFor(font(), pixelSize);
        label.mass.setTextFormat(Qt::PlainText);
        label.mass.prepare(QTransform(), fonts.mass);
        label.symbol.setTextFormat(Qt::PlainText);
        label.symbol.prepare(QTransform(), fonts.symbol);
        for (QStaticText& text : label.figures) {
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), fonts.figures);
        }
    }
    return label;
}

// ⁵⁶Fe from a size on, then also the colouring's figures beneath, each
// only where it fits the cell's width whole: a figure is never cut.
void NuclideChartView::DrawLabels(QPainter& painter) const {
    const double size = geometry_.CellSize();
    if (size < kNameFromSize)
        return;
    const bool withFigures = size >= kFiguresFromSize;
    // Whole pixel sizes, so the kept labels serve every zoom of one size.
    const int pixelSize = static_cast<int>(size * 0.27);
    const LabelFonts fonts = FontsFor(font(), pixelSize);
    const ChartCell first = geometry_.FirstVisible();
    const ChartCell last = geometry_.LastVisible();
    for (int z = first.z; z <= last.z; ++z)
        for (int n = first.n; n <= last.n; ++n) {
            const std::optional<int> nuclide = grid_->NuclideAt({z, n});
            if (!nuclide)
                continue;
            const CellLabel& label = Label(*nuclide, pixelSize);
            const PixelRect r = geometry_.CellRect({z, n});
            // Within the stable nuclides' frame, with a pixel either side.
            const int frame = stable_[static_cast<std::size_t>(*nuclide)]
                                  ? std::max(1, static_cast<int>(size / 10))
                                  : 0;
            const double room = r.Width() - 4 - 2 * frame;
            std::vector<const QStaticText*> figures;
            double figuresHeight = 0;
            if (withFigures)
                for (const QStaticText& figure : label.figures) {
                    const QSizeF extent = figure.size();
                    if (extent.width() > room)
                        continue;
                    figures.push_back(&figure);
                    figuresHeight += extent.height();
                }
            const QSizeF mass = label.mass.size();
            const QSizeF symbol = label.symbol.size();
            const double nameWidth = mass.width() + symbol.width();
            double top = (r.top + r.bottom - symbol.height() - figuresHeight) / 2;
            const double left = (r.left + r.right - nameWidth) / 2;
            painter.setPen(TextOn(colours_[static_cast<std::size_t>(*nuclide)]));
            painter.setFont(fonts.symbol);
            painter.drawStaticText(QPointF(left + mass.width(), top), label.symbol);
            painter.setFont(fonts.mass);
            // Raised: its top a little above the symbol's capitals.
            painter.drawStaticText(QPointF(left, top + symbol.height() * 0.05), label.mass);
            top += symbol.height();
            painter.setFont(fonts.figures);
            for (const QStaticText* figure : figures) {
                const QSizeF extent = figure->size();
                painter.drawStaticText(QPointF((r.left + r.right - extent.width()) / 2, top),
                                       *figure);
                top += extent.height();
            }
        }
}

// The chosen nuclide: a black square, white-edged to show on any colour,
// never smaller than kChosenMarkerSize, and cross-hairs along its row and
// column to the plot's edges, so it is found at a glance even at fit. The
// keyboard cursor in a dashed frame.
void NuclideChartView::DrawMarks(QPainter& painter) const {
    const int frame = geometry_.CellSize() >= 8 ? 2 : 1;
    if (chosen_ >= 0) {
        const QRect cell = ToQRect(geometry_.CellRect(grid_->CellOf(chosen_)));
        const int side = std::max(kChosenMarkerSize, cell.width() + 2 * frame + 2);
        QRect marker(0, 0, side, side);
        marker.moveCenter(cell.center());
        const QRect plot = PlotArea();
        const QColor hair(0, 0, 0, 150);
        const int x = cell.center().x();
        const int y = cell.center().y();
        painter.fillRect(QRect(QPoint(plot.left(), y), QPoint(marker.left() - 1, y)), hair);
        painter.fillRect(QRect(QPoint(marker.right() + 1, y), QPoint(plot.right(), y)), hair);
        painter.fillRect(QRect(QPoint(x, plot.top()), QPoint(x, marker.top() - 1)), hair);
        painter.fillRect(QRect(QPoint(x, marker.bottom() + 1), QPoint(x, plot.bottom())), hair);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolygon(QPolygon(marker.adjusted(1, 1, -1, -1)));
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolygon(QPolygon(marker.adjusted(1, 1, -1, -1)));
    }
    if (hasFocus() || chosen_ < 0) {
        const QRect r = ToQRect(geometry_.CellRect(cursor_));
        painter.setPen(QPen(QColor(200, 0, 120), frame, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon(r.adjusted(-frame, -frame, frame, frame)));
    }
}

// Each labelled row's element symbol and Z at the left, every row once
// the rows are far enough apart; N along the bottom.
void NuclideChartView::DrawAxes(QPainter& painter) const {
    const int plotBottom = static_cast<int>(geometry_.PlotBottom());
    const int axisLeft = kMargins.left;
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double size = geometry_.CellSize();
    const ChartCell first = geometry_.FirstVisible();
    const ChartCell last = geometry_.LastVisible();

    // Symbols and numbers in two columns, each right-aligned, so the
    // numbers stand by the cells and line up.
    constexpr int kSymbolColumn = 24;
    const int zStep = size >= kEveryRowFromSize ? 1 : LabelStep(size, kEveryRowFromSize);
    for (int z = first.z; z <= last.z; ++z) {
        if (z % zStep != 0)
            continue;
        const PixelRect row = geometry_.CellRect({z, 0});
        const int middle = (row.top + row.bottom) / 2;
        if (middle < 0 || middle >= plotBottom)
            continue;
        const auto& symbol = kElements[static_cast<std::size_t>(z)].symbol;
        painter.drawText(QRect(0, middle - 8, kSymbolColumn, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
        painter.drawText(QRect(kSymbolColumn, middle - 8, axisLeft - kSymbolColumn - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(z));
    }
    const int nStep = LabelStep(size, 26);
    const QRect plot = PlotArea();
    for (int n = first.n; n <= last.n; ++n) {
        if (n % nStep != 0)
            continue;
        const PixelRect column = geometry_.CellRect({0, n});
        const int middle = (column.left + column.right) / 2;
        if (middle < plot.left() || middle > plot.right())
            continue;
        painter.drawText(QRect(middle - 20, plotBottom + 2, 40, 16), Qt::AlignCenter,
                         QString::number(n));
    }
    painter.drawText(QRect(4, plotBottom + 2, axisLeft - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Z \u2191  N \u2192"));
}

namespace {

struct Swatch {
    Rgb colour;
    QString text;
};

constexpr int kSwatch = 12;
constexpr int kLegendLine = 18;

// Squares of colour one under another, each with its text beside it;
// returns the height used.
int DrawSwatches(QPainter& painter, const std::vector<Swatch>& swatches, QPoint at, int width) {
    int y = at.y();
    for (const Swatch& swatch : swatches) {
        FillArea(painter, QRectF(at.x(), y, kSwatch, kSwatch), ToQColor(swatch.colour));
        painter.drawText(QRect(at.x() + kSwatch + 6, y - 2, width - kSwatch - 6, kSwatch + 4),
                         Qt::AlignLeft | Qt::AlignVCenter, swatch.text);
        y += kLegendLine;
    }
    return y - at.y();
}

// An upright colour scale, the high end at the top, with ticks at
// (position, label) pairs to its right; returns the height used.
int DrawScale(QPainter& painter, const QRect& bar, double (*colourAt)(double),
              const std::vector<std::pair<double, QString>>& ticks) {
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    for (int i = 0; i <= 20; ++i)
        gradient.setColorAt(i / 20.0, ToQColor(Viridis(colourAt(i / 20.0))));
    FillArea(painter, bar, gradient);
    for (const auto& [position, label] : ticks) {
        const double y = bar.bottom() + 1 - position * bar.height();
        painter.drawLine(QPointF(bar.right() + 1, y), QPointF(bar.right() + 4, y));
        painter.drawText(QRectF(bar.right() + 7, y - 7, 90, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
    }
    return bar.height();
}

} // namespace

// In its own band right of the plot, so it never covers a cell: the title
// (wrapped as the language needs), then the scale with its ticks or the
// colours of the groups, each with its text on a line of its own.
void NuclideChartView::DrawLegend(QPainter& painter) const {
    const QRect band = LegendArea().adjusted(10, 8, -4, 0);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const auto say = [this](const char* chinese, const char* english) {
        return QString::fromUtf8(chinese_ ? chinese : english);
    };
    const auto title = [&](const QString& text) {
        const QRect room(band.left(), band.top(), band.width(), 48);
        const QRect used =
            painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return used.bottom() + 8;
    };
    const int scaleHeight = std::clamp(band.height() - 120, 60, 220);
    switch (colouring_) {
    case ChartColouring::BindingPerNucleon: {
        const int top =
            title(say("每核子结合能 B/A (MeV)", "Binding energy per nucleon B/A (MeV)"));
        std::vector<std::pair<double, QString>> ticks;
        const double low = kBindingScaleLowKeV / 1000, high = kBindingScaleHighKeV / 1000;
        for (const double mev : {6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 8.8})
            ticks.emplace_back((mev - low) / (high - low),
                               (mev == 6.0 ? QStringLiteral("≤ ") : QString()) +
                                   QString::number(mev, 'f', 1));
        DrawScale(
            painter, QRect(band.left(), top, 16, scaleHeight), [](double t) { return t; }, ticks);
        return;
    }
    case ChartColouring::HalfLife: {
        const int top = title(say("半衰期 T½（对数标度）", "Half-life T½ (log scale)"));
        // NUBASE's own units, its year among them.
        const auto at = [](const char* unit) {
            return HalfLifeScalePosition(std::log10(static_cast<double>(TimeUnitSeconds(unit))));
        };
        const std::vector<std::pair<double, QString>> ticks{
            {at("ns"), QStringLiteral("≤ 1 ns")},
            {at("ms"), QStringLiteral("1 ms")},
            {at("h"), QStringLiteral("1 h")},
            {at("y"), say("1 年", "1 y")},
            {at("My"), QStringLiteral("1 My")},
            {HalfLifeScalePosition(17), QStringLiteral("≥ 10¹⁷ s")},
        };
        const int used = DrawScale(
            painter, QRect(band.left(), top, 16, scaleHeight), [](double t) { return 1 - t; },
            ticks);
        DrawSwatches(
            painter,
            {{kStableColour, FromUtf8Exactly(MainDecayShortName(MainDecay::Stable, chinese_))},
             {kUnknownColour, FromUtf8Exactly(MainDecayShortName(MainDecay::Unknown, chinese_))}},
            QPoint(band.left(), top + used + 16), band.width());
        return;
    }
    case ChartColouring::MainDecay: {
        const int top = title(say("主要衰变方式", "Main decay mode"));
        std::vector<Swatch> swatches;
        for (const MainDecay decay : {MainDecay::BetaMinus, MainDecay::BetaPlusOrCapture,
                                      MainDecay::Alpha, MainDecay::Proton, MainDecay::Neutron,
                                      MainDecay::Fission, MainDecay::Stable, MainDecay::Unknown})
            swatches.push_back(
                {MainDecayColour(decay), FromUtf8Exactly(MainDecayShortName(decay, chinese_))});
        DrawSwatches(painter, swatches, QPoint(band.left(), top), band.width());
        return;
    }
    case ChartColouring::MeasuredOrEstimated: {
        const int top = title(say("原子质量", "Atomic mass"));
        DrawSwatches(painter,
                     {{kMeasuredColour, say("实测", "measured")},
                      {kEstimatedColour, say("估计 #", "estimated #")}},
                     QPoint(band.left(), top), band.width());
        return;
    }
    }
}

} // namespace nuklidor
