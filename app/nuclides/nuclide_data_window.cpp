/*
 * Shows one nuclide state's figures as a scrolling grid of labelled rows, with copy,
 * add-to-print-area and close buttons below. ShowState and SetChinese change the state or the
 * language and call Refresh. Refresh shows a hint when state_ is below zero, and otherwise builds
 * the state's sheet and hands it to ShowSheet. Row widgets are made once per name and kept in
 * sectionTitles_ and lines_, so later sheets reuse them. ShowSheet gathers placements, and Place
 * rebuilds the grid only when the widget order has changed. The buttons act on BlockText, the same
 * sheet as text, and an arrow on an energy's row emits OpenProcess with that row's process.
 */
#include "nuclide_data_window.h"

#include "figure_window_parts.h"
#include "handler_guard.h"
#include "nuclide_completer.h"
#include "nuclide_data.h"
#include "nuclide_sheet.h"
#include "nuclide_table.h"
#include "reaction_energy_process.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuklidor {

namespace {

// The size is passed explicitly, so the whole std::string is converted, including any embedded
// null bytes.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// Setting a label's text lays it out again; most texts stay as they were.
void SetText(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

} // namespace

NuclideDataWindow::NuclideDataWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(Name("FrmNuclideData"));
    resize(640, 720);
    auto* layout = new QVBoxLayout(this);
    heading_ = FigureLabel(this);
    heading_->setObjectName(Name("DataHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(Name("DataFigures"));
    scroll_->setWidgetResizable(true);
    // The scroll area is kept out of the focus chain, so Tab moves through the figures themselves.
    scroll_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll_, 1);
    page_ = new QWidget;
    page_->setObjectName(Name("DataPage"));
    grid_ = new QGridLayout(page_);
    // Column 1, the values, takes the spare width; the labels in column 0 and the arrows in column
    // 2 keep their natural size.
    grid_->setColumnStretch(1, 1);
    hint_ = FigureLabel(page_);
    hint_->setObjectName(Name("DataNoNuclide"));
    legend_ = FigureLabel(page_);
    legend_->setObjectName(Name("DataLegend"));
    citation_ = FigureLabel(page_);
    citation_->setObjectName(Name("DataCitation"));
    for (QLabel* label : {hint_, legend_, citation_})
        label->hide();
    scroll_->setWidget(page_);

    const FigureButtons buttons = AddFigureButtons(this, layout);
    BtnCopy = buttons.copy;
    BtnAddToPrintArea = buttons.addToPrintArea;
    BtnClose = buttons.close;

    connect(BtnCopy, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { CopyAll(); }); });
    connect(BtnAddToPrintArea, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { emit AddToPrintArea(BlockText()); }); });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // This first Refresh fills the texts and the grid for whatever state_ starts at.
    Refresh();
}

void NuclideDataWindow::ShowState(int stateRow) {
    // The same state again does nothing, so choosing the shown nuclide once more rebuilds nothing.
    if (stateRow == state_)
        return;
    state_ = stateRow;
    Refresh();
}

void NuclideDataWindow::SetChinese(bool chinese) {
    if (chinese == chinese_)
        return;
    chinese_ = chinese;
    Refresh();
}

bool NuclideDataWindow::ChineseNameDrawable() const {
    // Callers check state_ >= 0 first, since this indexes NuclideStates() with it.
    const NuclideState& state = NuclideStates()[static_cast<std::size_t>(state_)];
    return nuklidor::ChineseNameDrawable(heading_->font(), Nuclides()[state.ground].z);
}

QString NuclideDataWindow::BlockText() const {
    // Below zero no state is shown, and the text is the same no-nuclide notice that the window
    // displays.
    if (state_ < 0)
        return Utf8(NoNuclideText(chinese_));
    return Utf8(NuclideSheetBlock(
        BuildNuclideSheet(static_cast<std::size_t>(state_), chinese_, ChineseNameDrawable())));
}

void NuclideDataWindow::CopyAll() {
    QApplication::clipboard()->setText(BlockText());
}

void NuclideDataWindow::ApplyTexts() {
    SetFigureButtonTexts({BtnCopy, BtnAddToPrintArea, BtnClose}, chinese_);
    // Adding and copying are enabled only while a state is shown.
    BtnAddToPrintArea->setEnabled(state_ >= 0);
    BtnCopy->setEnabled(state_ >= 0);
}

void NuclideDataWindow::Refresh() {
    // The texts come first, so the buttons' enabled state follows state_ before the grid changes.
    ApplyTexts();
    if (state_ < 0)
        ShowNoNuclide();
    else
        ShowSheet(
            SheetWithProcesses(static_cast<std::size_t>(state_), chinese_, ChineseNameDrawable()));
}

QLabel* NuclideDataWindow::SectionTitle(const QString& name) {
    // The map entry is filled on first use, so each section name gets one bold label that later
    // sheets reuse; the name is also its object name.
    QLabel*& title = sectionTitles_[name];
    if (title == nullptr) {
        title = new QLabel(page_);
        title->setObjectName(name);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }
    return title;
}

NuclideDataWindow::FigureLine& NuclideDataWindow::Line(const QString& name) {
    // Makes a row's label, value and arrow together on first use; a line whose value is set
    // already has all three.
    FigureLine& line = lines_[name];
    if (line.value == nullptr) {
        line.label = new QLabel(page_);
        line.label->setObjectName(name + QStringLiteral("Label"));
        line.value = FigureLabel(page_);
        line.value->setObjectName(name);
        line.label->setBuddy(line.value);
        line.open = new QToolButton(page_);
        line.open->setObjectName(name + QStringLiteral("Reaction"));
        line.open->setText(QStringLiteral("→"));
        line.open->setAutoRaise(true);
        // Shown only where the row is an energy's: Place shows what it places.
        line.open->hide();
        // The click reads lines_[name].process when pressed, not when connected, so the arrow
        // opens whatever process the latest sheet stored under that name.
        connect(line.open, &QToolButton::clicked, this, [this, name] {
            RunGuarded(this, [&] { emit OpenProcess(lines_[name].process); });
        });
    }
    return line;
}

// The grid holds the widgets of the sheet shown, in its order; a choice
// whose rows stand as the last one's leaves the grid as it is.
void NuclideDataWindow::Place(const QList<Placement>& placements) {
    QList<QWidget*> order;
    for (const Placement& placement : placements)
        order << placement.widget;
    if (order == placed_)
        return;
    for (QWidget* widget : std::as_const(placed_)) {
        grid_->removeWidget(widget);
        // Widgets that stay in the new order are only taken out and put back, not hidden and shown
        // again.
        if (!order.contains(widget))
            widget->hide();
    }
    // The old stretch row is cleared, and a new one goes one row below the last placement, which
    // keeps the rows packed at the top: a last row of 7 puts the stretch on row 8.
    grid_->setRowStretch(stretchRow_, 0);
    for (const Placement& placement : placements) {
        // Span 2 covers all three columns. Other widgets take their one cell, top-aligned except
        // in the value column.
        if (placement.span == 2)
            grid_->addWidget(placement.widget, placement.row, 0, 1, 3);
        else
            grid_->addWidget(placement.widget, placement.row, placement.column,
                             placement.column != 1 ? Qt::AlignTop : Qt::Alignment());
        placement.widget->show();
    }
    stretchRow_ = placements.isEmpty() ? 0 : placements.back().row + 1;
    grid_->setRowStretch(stretchRow_, 1);
    placed_ = order;
    QList<QWidget*> figures;
    for (const Placement& placement : placements)
        if (placement.widget->focusPolicy() & Qt::TabFocus)
            figures << placement.widget;
    SetTabOrder(figures);
}

void NuclideDataWindow::ShowNoNuclide() {
    const QString title = chinese_ ? QStringLiteral("核素数据") : QStringLiteral("Nuclide data");
    SetText(heading_, title);
    setWindowTitle(title);
    SetText(hint_, Utf8(NoNuclideText(chinese_)));
    // As throughout this file, the braces give the widget, row, column and span; the hint spans
    // the whole width on row 0.
    Place({{hint_, 0, 0, 2}});
}

void NuclideDataWindow::ShowSheet(const NuclideSheet& sheet) {
    const QString title = chinese_ ? QStringLiteral("核素数据") : QStringLiteral("Nuclide data");
    SetText(heading_, Utf8(sheet.heading));
    setWindowTitle(title + QStringLiteral(" — ") + Utf8(sheet.heading));
    QList<Placement> placements;
    int row = 0;
    for (const SheetSection& section : sheet.sections) {
        QLabel* sectionTitle = SectionTitle(Utf8(section.name));
        SetText(sectionTitle, Utf8(section.title));
        placements.push_back({sectionTitle, row++, 0, 2});
        for (const SheetRow& figure : section.rows) {
            // The line is found by the figure's name, so the same figure keeps its widgets from
            // one sheet to the next.
            const FigureLine& line = Line(Utf8(figure.name));
            SetText(line.label, Utf8(figure.label));
            SetText(line.value, Utf8(figure.value));
            // Read aloud as the figure with its label; its working or the
            // meaning of its marks is the description and the tooltip.
            const QString spoken = Utf8(figure.label + ": " + figure.value);
            if (line.value->accessibleName() != spoken)
                line.value->setAccessibleName(spoken);
            const QString working = Utf8(figure.working);
            // The tooltip and the description always change together, so comparing the tooltip
            // alone tells whether both need setting.
            if (line.value->toolTip() != working) {
                line.value->setToolTip(working);
                line.value->setAccessibleDescription(working);
            }
            placements.push_back({line.label, row, 0, 1});
            placements.push_back({line.value, row, 1, 1});
            if (!figure.process.empty()) {
                // line is held const, so the process is written through the map entry itself.
                FigureLine& withProcess = lines_[Utf8(figure.name)];
                withProcess.process = Utf8(figure.process);
                const QString open = chinese_
                                         ? QStringLiteral("在反应能量窗口中打开 %1：%2")
                                         : QStringLiteral("Open %1 in the reaction window: %2");
                const QString said = open.arg(Utf8(figure.label), withProcess.process);
                if (line.open->toolTip() != said) {
                    line.open->setToolTip(said);
                    line.open->setAccessibleName(said);
                }
                // Rows without a process get no arrow in column 2, and Place hides any arrow left
                // over from an earlier sheet.
                placements.push_back({line.open, row, 2, 1});
            }
            ++row;
        }
    }
    SetText(legend_, Utf8(sheet.legend));
    SetText(citation_, Utf8(sheet.citation));
    // The legend and the citation close the sheet on full-width rows.
    placements.push_back({legend_, row++, 0, 2});
    placements.push_back({citation_, row++, 0, 2});
    Place(placements);
}

// Tab goes down the figures as they read, then to the buttons.
void NuclideDataWindow::SetTabOrder(const QList<QWidget*>& figures) {
    // The chain starts at the heading and ends at the Close button.
    QWidget* previous = heading_;
    for (QWidget* next : figures + QList<QWidget*>{BtnCopy, BtnAddToPrintArea, BtnClose}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace nuklidor
