/*
 * Hosts the chart of nuclides and the binding-energy curve as two tabs of one top-level window,
 * with a colouring selector and buttons to export and print above them. CreateControls builds the
 * widgets with empty texts, and ApplyTexts then fills them in the chosen language, so the
 * constructor must call them in that order; SetChinese reruns ApplyTexts alone. Every output goes
 * through DrawShown, which scales the current tab from its widget size to a target size.
 * DrawTitled adds title and citation bands for PNG and SVG, while Print lays out its own bands on
 * the page. A nuclide chosen in either view leaves as the window's NuclideChosen, and SetChosen
 * passes the main window's choice down to both views.
 */
#include "nuclide_chart_window.h"

#include "binding_curve_view.h"
#include "calc_error.h"
#include "chart_painting.h"
#include "handler_guard.h"
#include "nuclide_chart_view.h"
#include "print_job.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuklidor {

namespace {

constexpr ChartWindowText kChartTab{"核素图", "Chart of Nuclides"};
constexpr ChartWindowText kCurveTab{"结合能曲线", "Binding Energy Curve"};
constexpr ChartWindowText kColourBy{"颜色表示：", "Colour by:"};
constexpr ChartWindowText kPng{"导出PNG…", "Export PNG…"};
constexpr ChartWindowText kSvg{"导出SVG…", "Export SVG…"};
constexpr ChartWindowText kPrint{"打印", "Print"};

// The colourings in the selector's order.
constexpr struct {
    ChartColouring colouring;
    // The item's text in each language; ApplyTexts finds it by the item's index, so the box's
    // items must stay in this array's order.
    ChartWindowText text;
} kColourings[] = {
    {ChartColouring::BindingPerNucleon, {"每核子结合能 B/A", "Binding energy per nucleon B/A"}},
    {ChartColouring::MeasuredOrEstimated, {"实测或估计的质量", "Measured or estimated mass"}},
    {ChartColouring::HalfLife, {"半衰期 T½（对数标度）", "Half-life T½ (log scale)"}},
    {ChartColouring::MainDecay, {"主要衰变方式", "Main decay mode"}},
};

// Every failed export write ends here, and the CalcError goes out of ExportPng or ExportSvg to
// whoever called them.
[[noreturn]] void RaiseCannotWrite(const QString& path) {
    throw CalcError("Cannot write " + path.toStdString());
}

} // namespace

QString ChartCitation() {
    return QStringLiteral("AME2020: W. J. Huang et al., Chin. Phys. C 45, 030002 (2021); "
                          "M. Wang et al., Chin. Phys. C 45, 030003 (2021)");
}

NuclideChartWindow::NuclideChartWindow(PrintJob& printJob, QWidget* parent)
    : QWidget(parent, Qt::Window), printJob_(printJob), grid_(Nuclides()) {
    setObjectName(QStringLiteral("FrmNuclideChart"));
    // ApplyTexts touches every control, so it can only run after CreateControls has made them all.
    CreateControls();
    ApplyTexts();
    resize(1000, 720);
    // The keyboard starts on the chart, ready for the arrow keys.
    chart_->setFocus();
}

NuclideChartWindow::~NuclideChartWindow() = default;

// Runs a member handler under RunGuarded, with this window given as the guard's widget.
void NuclideChartWindow::Run(void (NuclideChartWindow::*handler)()) {
    RunGuarded(this, [this, handler] { (this->*handler)(); });
}

void NuclideChartWindow::CreateControls() {
    chart_ = new NuclideChartView(grid_, this);
    curve_ = new BindingCurveView(Nuclides(), this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ChartTabs"));
    // Tab 0 is the chart and tab 1 the curve; ApplyTexts names them by these indices, and they
    // carry no text until it runs.
    tabs_->addTab(chart_, QString());
    tabs_->addTab(curve_, QString());

    colouringLabel_ = new QLabel(this);
    colouring_ = new QComboBox(this);
    colouring_->setObjectName(QStringLiteral("ChartColouring"));
    colouring_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    colouringLabel_->setBuddy(colouring_);
    for (const auto& row : kColourings)
        colouring_->addItem(QString(), static_cast<int>(row.colouring));
    png_ = new QPushButton(this);
    png_->setObjectName(QStringLiteral("BtnChartPng"));
    svg_ = new QPushButton(this);
    svg_->setObjectName(QStringLiteral("BtnChartSvg"));
    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("BtnChartPrint"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(colouringLabel_);
    controls->addWidget(colouring_);
    controls->addStretch(1);
    controls->addWidget(png_);
    controls->addWidget(svg_);
    controls->addWidget(print_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(tabs_, 1);

    connect(colouring_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the box has no current item; this check keeps kColourings from
        // being read at -1.
        if (index >= 0)
            chart_->SetColouring(kColourings[index].colouring);
    });
    connect(png_, &QPushButton::clicked, this,
            [this] { Run(&NuclideChartWindow::AskAndExportPng); });
    connect(svg_, &QPushButton::clicked, this,
            [this] { Run(&NuclideChartWindow::AskAndExportSvg); });
    connect(print_, &QPushButton::clicked, this, [this] { Run(&NuclideChartWindow::Print); });
    // The curve is not coloured: the selector serves the chart alone.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        // The title follows the tab shown, since Title reads the current tab's text.
        setWindowTitle(Title());
        const bool onChart = ShownView() == chart_;
        colouring_->setEnabled(onChart);
        colouringLabel_->setEnabled(onChart);
    });
    // Choices made in both views come out as this window's one signal.
    connect(chart_, &NuclideChartView::NuclideChosen, this, &NuclideChartWindow::NuclideChosen);
    connect(curve_, &BindingCurveView::NuclideChosen, this, &NuclideChartWindow::NuclideChosen);
}

void NuclideChartWindow::SetChinese(bool chinese) {
    chinese_ = chinese;
    ApplyTexts();
}

void NuclideChartWindow::ApplyTexts() {
    tabs_->setTabText(0, kChartTab.In(chinese_));
    tabs_->setTabText(1, kCurveTab.In(chinese_));
    setWindowTitle(Title());
    colouringLabel_->setText(kColourBy.In(chinese_));
    // Relies on the box holding exactly the rows of kColourings, in order, as CreateControls added
    // them.
    for (int i = 0; i < colouring_->count(); ++i)
        colouring_->setItemText(i, kColourings[i].text.In(chinese_));
    png_->setText(kPng.In(chinese_));
    svg_->setText(kSvg.In(chinese_));
    print_->setText(kPrint.In(chinese_));
    chart_->setAccessibleName(kChartTab.In(chinese_));
    curve_->setAccessibleName(kCurveTab.In(chinese_));
    // The views also receive the language, for the texts they draw themselves.
    chart_->SetChinese(chinese_);
    curve_->SetChinese(chinese_);
}

// The tab shown and the program, as the window, the printed page and the
// exported drawing are titled.
QString NuclideChartWindow::Title() const {
    // Correct only after ApplyTexts has named the tabs; before that the tab text is empty.
    return tabs_->tabText(tabs_->currentIndex()) + QStringLiteral(" - Nuklidor核能星盘");
}

void NuclideChartWindow::SetChosen(int nuclide) {
    chart_->SetChosen(nuclide);
    curve_->SetChosen(nuclide);
}

QWidget* NuclideChartWindow::ShownView() const {
    return tabs_->currentWidget();
}

// What is shown, scaled from the view's size to `size`.
void NuclideChartWindow::DrawShown(QPainter& painter, QSize size) const {
    const QWidget* view = ShownView();
    painter.save();
    // Each axis is scaled on its own from the view's widget size, so the views always paint in
    // their own coordinates. A 500×345 view drawn at 1000×690 is scaled by 2 both ways; a target
    // of another shape stretches the picture.
    painter.scale(static_cast<double>(size.width()) / view->width(),
                  static_cast<double>(size.height()) / view->height());
    // Any view but the chart is taken to be the curve, since the window has only these two tabs.
    if (view == chart_)
        chart_->Draw(painter);
    else
        curve_->Draw(painter);
    painter.restore();
}

// The title above the picture and the evaluation cited below it, each on
// a band of its own, so an exported picture says what it shows and where
// its figures come from wherever it ends up.
void NuclideChartWindow::DrawTitled(QPainter& painter, QSize size) const {
    // For a 1512-high target the band is max(20, 1512/30) = 50, the title font is 50*11/20 = 27 px
    // and the citation font 50*9/20 = 22 px; the floors of 10 and 9 px hold on small targets.
    const int band = ExportTextBand(size);
    QFont font = painter.font();
    font.setPixelSize(std::max(10, band * 11 / 20));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The whole target is filled white here, so the SVG, which starts with no background, gets one
    // just as the PNG does.
    FillArea(painter, QRectF(QPointF(0, 0), size), Qt::white);
    painter.drawText(QRect(8, 0, size.width() - 16, band), Qt::AlignLeft | Qt::AlignVCenter,
                     Title());
    painter.save();
    // The picture sits between the bands: shifted down by one band, with the height less both
    // bands.
    painter.translate(0, band);
    DrawShown(painter, QSize(size.width(), size.height() - 2 * band));
    painter.restore();
    font.setPixelSize(std::max(9, band * 9 / 20));
    painter.setFont(font);
    painter.drawText(QRect(8, size.height() - band, size.width() - 16, band),
                     Qt::AlignLeft | Qt::AlignVCenter, ChartCitation());
}

int NuclideChartWindow::ExportTextBand(QSize size) {
    // At least 20, otherwise a thirtieth of the height: a 720-high view gives 24.
    return std::max(20, size.height() / 30);
}

void NuclideChartWindow::ExportPng(const QString& path, QSize size) const {
    // Format_RGB32 has no alpha, and the fill makes every pixel start white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawTitled(painter, size);
    // The painter must end before saving, so that all the drawing is in the image when it is
    // written.
    painter.end();
    if (!image.save(path, "PNG"))
        RaiseCannotWrite(path);
}

void NuclideChartWindow::ExportSvg(const QString& path) const {
    const QSize view = ShownView()->size();
    // The SVG keeps the view's own size, one unit per pixel, with both bands added: a 1000×690
    // view gives 1000×(690 + 2×23) = 1000×736.
    const QSize size(view.width(), view.height() + 2 * ExportTextBand(view));
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    // The view box equals the size, so the painter's coordinates are the SVG's user units.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(Title());
    svg.setDescription(ChartCitation());
    QPainter painter;
    // begin fails when the generator cannot start its output, and end reports a failed finish;
    // both raise the same error naming the path.
    if (!painter.begin(&svg))
        RaiseCannotWrite(path);
    DrawTitled(painter, size);
    if (!painter.end())
        RaiseCannotWrite(path);
}

QString WithExtension(const QString& path, const QString& extension) {
    const QString dotted = QLatin1Char('.') + extension;
    // The check ignores case: "chart" becomes "chart.png", "Chart.PNG" is kept as it is, and
    // "chart.v2" becomes "chart.v2.png".
    return path.endsWith(dotted, Qt::CaseInsensitive) ? path : path + dotted;
}

QString NuclideChartWindow::AskExportPath(const ChartWindowText& caption, const QString& filter,
                                          const QString& extension) {
    QFileDialog dialog(this, caption.In(chinese_), QString(), filter);
    dialog.setObjectName(QStringLiteral("ChartExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    // An empty result means the dialog was cancelled or chose no file, and both export handlers
    // test for it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The dialog adds the extension only to a name without a dot in it;
    // "chart.v2" is still meant as a PNG or SVG.
    return WithExtension(dialog.selectedFiles().constFirst(), extension);
}

void NuclideChartWindow::AskAndExportPng() {
    const QString path = AskExportPath(kPng, QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
    if (!path.isEmpty()) {
        // The PNG is drawn at twice the view's size, with the bands computed on the doubled size:
        // a 500×345 view gives 1000×690, plus 2×23, so 1000×736.
        const QSize view = ShownView()->size() * 2;
        ExportPng(path, QSize(view.width(), view.height() + 2 * ExportTextBand(view)));
    }
}

void NuclideChartWindow::AskAndExportSvg() {
    const QString path = AskExportPath(kSvg, QStringLiteral("SVG (*.svg)"), QStringLiteral("svg"));
    if (!path.isEmpty())
        ExportSvg(path);
}

// The title above, the citation below, the picture as large as the page's
// width allows between them, its proportions kept.
void NuclideChartWindow::Print() {
    // The title is read once, before the page callback, so the page and the job are given the same
    // text.
    const QString title = Title();
    printJob_.PrintPage(
        [&](QPainter& painter, const QRectF& page) {
            // A sixteenth of the page width is kept as the margin on all four sides.
            const double margin = page.width() / 16;
            const QRectF inner = page.adjusted(margin, margin, -margin, -margin);
            QFont font = painter.font();
            font.setPointSizeF(12);
            painter.setFont(font);
            // One line is 1.5 times the height of the 12-point font; three of them are reserved,
            // for the title, the citation and the gaps.
            const double line = painter.fontMetrics().height() * 1.5;
            painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter, title);
            font.setPointSizeF(8);
            painter.setFont(font);
            const QSize view = ShownView()->size();
            // One scale serves both axes, so the picture keeps its proportions; it fits the width
            // and the height left after three lines. For an inner area of 700×1000, a line of 30
            // and a 1000×690 view, min(0.7, 910/690 ≈ 1.32) = 0.7, giving a 700×483 picture.
            const double scale =
                std::min(inner.width() / view.width(), (inner.height() - 3 * line) / view.height());
            // The size is truncated to whole units, because DrawShown takes a QSize.
            const QSize picture(static_cast<int>(view.width() * scale),
                                static_cast<int>(view.height() * scale));
            painter.save();
            painter.translate(inner.left(), inner.top() + line);
            DrawShown(painter, picture);
            painter.restore();
            // The citation starts 0.2 of a line below the picture, in the 8-point font already
            // set.
            painter.drawText(QRectF(inner.left(), inner.top() + line * 1.2 + picture.height(),
                                    inner.width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter, ChartCitation());
        },
        title);
}

} // namespace nuklidor
