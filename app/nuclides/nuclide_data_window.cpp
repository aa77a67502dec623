#include "nuclide_data_window.h"

#include "handler_guard.h"
#include "nuclide_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace nuklidor {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// A figure the user can select and copy, and reach with Tab.
QLabel* FigureLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

} // namespace

NuclideDataWindow::NuclideDataWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(Name("FrmNuclideData"));
    resize(640, 720);
    auto* layout = new QVBoxLayout(this);
    heading_ = FigureLabel(QString(), this);
    heading_->setObjectName(Name("DataHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    layout->addWidget(heading_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(Name("DataFigures"));
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(scroll_, 1);

    auto* buttons = new QHBoxLayout;
    BtnCopy = new QPushButton(this);
    BtnCopy->setObjectName(Name("BtnCopy"));
    BtnAddToPrintArea = new QPushButton(this);
    BtnAddToPrintArea->setObjectName(Name("BtnAddToPrintArea"));
    BtnClose = new QPushButton(this);
    BtnClose->setObjectName(Name("BtnClose"));
    buttons->addStretch(1);
    buttons->addWidget(BtnCopy);
    buttons->addWidget(BtnAddToPrintArea);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);

    connect(BtnCopy, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { CopyAll(); }); });
    connect(BtnAddToPrintArea, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { emit AddToPrintArea(BlockText()); }); });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    Rebuild();
}

void NuclideDataWindow::ShowState(int stateRow) {
    if (stateRow == state_)
        return;
    state_ = stateRow;
    Rebuild();
}

void NuclideDataWindow::SetChinese(bool chinese) {
    if (chinese == chinese_)
        return;
    chinese_ = chinese;
    Rebuild();
}

QString NuclideDataWindow::BlockText() const {
    if (state_ < 0)
        return Utf8(NoNuclideText(chinese_));
    return Utf8(NuclideSheetBlock(BuildNuclideSheet(static_cast<std::size_t>(state_), chinese_)));
}

void NuclideDataWindow::CopyAll() {
    QApplication::clipboard()->setText(BlockText());
}

void NuclideDataWindow::ApplyTexts() {
    BtnCopy->setText(chinese_ ? QStringLiteral("复制全部(&C)") : QStringLiteral("&Copy all"));
    BtnAddToPrintArea->setText(chinese_ ? QStringLiteral("加入打印区(&P)")
                                        : QStringLiteral("Add to &print area"));
    BtnClose->setText(chinese_ ? QStringLiteral("关闭") : QStringLiteral("Close"));
    BtnAddToPrintArea->setEnabled(state_ >= 0);
    BtnCopy->setEnabled(state_ >= 0);
}

// The figures are laid out afresh for each state: a grid of label and
// value, a section title above each part.
void NuclideDataWindow::Rebuild() {
    ApplyTexts();
    auto* page = new QWidget;
    page->setObjectName(Name("DataPage"));
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    const QString title = chinese_ ? QStringLiteral("核素数据") : QStringLiteral("Nuclide data");
    if (state_ < 0) {
        heading_->setText(title);
        setWindowTitle(title);
        QLabel* hint = FigureLabel(Utf8(NoNuclideText(chinese_)), page);
        hint->setObjectName(Name("DataNoNuclide"));
        grid->addWidget(hint, 0, 0, 1, 2);
        grid->setRowStretch(1, 1);
        scroll_->setWidget(page);
        SetTabOrder({hint});
        return;
    }
    const NuclideSheet sheet = BuildNuclideSheet(static_cast<std::size_t>(state_), chinese_);
    heading_->setText(Utf8(sheet.heading));
    setWindowTitle(title + QStringLiteral(" — ") + Utf8(sheet.heading));
    int line = 0;
    QList<QWidget*> figures;
    for (const SheetSection& section : sheet.sections) {
        auto* sectionTitle = new QLabel(Utf8(section.title), page);
        sectionTitle->setObjectName(Utf8(section.name));
        QFont bold = sectionTitle->font();
        bold.setBold(true);
        sectionTitle->setFont(bold);
        grid->addWidget(sectionTitle, line++, 0, 1, 2);
        for (const SheetRow& row : section.rows) {
            auto* label = new QLabel(Utf8(row.label), page);
            label->setObjectName(Utf8(row.name) + QStringLiteral("Label"));
            QLabel* value = FigureLabel(Utf8(row.value), page);
            value->setObjectName(Utf8(row.name));
            // Read aloud as the figure with its label: a label's text is
            // its name to assistive tools.
            value->setAccessibleName(Utf8(row.label + ": " + row.value));
            label->setBuddy(value);
            if (!row.working.empty()) {
                value->setToolTip(Utf8(row.working));
                value->setAccessibleDescription(Utf8(row.working));
            }
            grid->addWidget(label, line, 0, Qt::AlignTop);
            grid->addWidget(value, line++, 1);
            figures << value;
        }
    }
    auto* citation = FigureLabel(Utf8(sheet.citation), page);
    citation->setObjectName(Name("DataCitation"));
    grid->addWidget(citation, line++, 0, 1, 2);
    grid->setRowStretch(line, 1);
    scroll_->setWidget(page);
    figures << citation;
    SetTabOrder(figures);
}

// Tab goes down the figures as they read, then to the buttons.
void NuclideDataWindow::SetTabOrder(const QList<QWidget*>& figures) {
    QWidget* previous = heading_;
    for (QWidget* next : figures + QList<QWidget*>{BtnCopy, BtnAddToPrintArea, BtnClose}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace nuklidor
