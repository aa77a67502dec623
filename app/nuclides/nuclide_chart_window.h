#pragma once

#include "nuclide_chart_grid.h"

#include <QSize>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;

namespace nuklidor {

struct ChartWindowText {
    const char* chinese;
    const char* english;
    QString In(bool isChinese) const { return QString::fromUtf8(isChinese ? chinese : english); }
};

class BindingCurveView;
class NuclideChartView;
class PrintJob;

// The chart of nuclides and the binding-energy curve, as two tabs of one
// window beside the main one. It owns no data and computes nothing: it
// shows the table, passes a chosen nuclide on, and exports or prints what
// it shows.
class NuclideChartWindow : public QWidget {
    Q_OBJECT
public:
    NuclideChartWindow(PrintJob& printJob, QWidget* parent);
    ~NuclideChartWindow() override;

    void SetChinese(bool chinese);
    // The nuclide the main window chose: marked on both tabs.
    void SetChosen(int nuclide);

    NuclideChartView* Chart() const { return chart_; }
    BindingCurveView* Curve() const { return curve_; }
    QTabWidget* Tabs() const { return tabs_; }
    QComboBox* ColouringBox() const { return colouring_; }

    // The tab shown under its title and over the evaluation's citation,
    // the whole drawn at `size` (what is shown, scaled to it).
    void ExportPng(const QString& path, QSize size) const;
    void ExportSvg(const QString& path) const;
    // The height of the title's and the citation's bands at a size.
    static int ExportTextBand(QSize size);
    // The tab shown on one page under a title, with the evaluation cited.
    void Print();

    // "核素图 - Nuklidor核能星盘": the tab shown and the program.
    QString Title() const;

signals:
    void NuclideChosen(int nuclide);

private:
    void CreateControls();
    void ApplyTexts();
    void AskAndExportPng();
    void AskAndExportSvg();
    QString AskExportPath(const ChartWindowText& caption, const QString& filter,
                          const QString& extension);
    void DrawTitled(QPainter& painter, QSize size) const;
    QWidget* ShownView() const;
    void DrawShown(QPainter& painter, QSize size) const;
    void Run(void (NuclideChartWindow::*handler)());

    PrintJob& printJob_;
    ChartGrid grid_;
    bool chinese_ = true;
    QTabWidget* tabs_ = nullptr;
    NuclideChartView* chart_ = nullptr;
    BindingCurveView* curve_ = nullptr;
    QLabel* colouringLabel_ = nullptr;
    QComboBox* colouring_ = nullptr;
    QPushButton* png_ = nullptr;
    QPushButton* svg_ = nullptr;
    QPushButton* print_ = nullptr;
};

// The line each printed chart ends with.
QString ChartCitation();

// A file name typed without the extension gets it: "chart" → "chart.png".
QString WithExtension(const QString& path, const QString& extension);

} // namespace nuklidor
