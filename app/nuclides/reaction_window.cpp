/*
 * Shows the energy balance of the process typed into one line. Each edit of the line, and each
 * change of language, builds a sheet in the core with BuildReactionSheet. The window then shows
 * either the sheet's message alone or its rows, working and citation. The row labels are made
 * once, in the order of kReactionRowNames, and Rebuild matches the sheet's rows to them by name.
 * BlockText builds the sheet afresh from the line's text instead of reading the labels. The button
 * and edit handlers run through RunGuarded.
 */
#include "reaction_window.h"

#include "figure_window_parts.h"
#include "handler_guard.h"
#include "reaction_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace nuklidor {

namespace {

// Takes the length from the std::string, so the text needs no terminating zero and is read as
// UTF-8.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the view's bytes as Latin-1, one character per byte, using its size because a string_view
// need not end in a zero.
QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void Embolden(QLabel* label) {
    // Starts from the label's own font, so only the weight changes.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

} // namespace

// Every row is made once and only its text changes as the user types, so
// a keystroke costs the core's balance and a few label updates.
ReactionWindow::ReactionWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(Name("FrmReaction"));
    resize(720, 640);
    auto* layout = new QVBoxLayout(this);
    caption_ = new QLabel(this);
    caption_->setObjectName(Name("ReactionCaption"));
    layout->addWidget(caption_);
    EditProcess = new QLineEdit(this);
    EditProcess->setObjectName(Name("EditProcess"));
    EditProcess->setClearButtonEnabled(true);
    caption_->setBuddy(EditProcess);
    layout->addWidget(EditProcess);
    message_ = FigureLabel(this);
    message_->setObjectName(Name("ReactionMessage"));
    layout->addWidget(message_);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(Name("ReactionFigures"));
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Made without a parent; setWidget below gives the page to the scroll area, which then owns
    // it.
    auto* page = new QWidget;
    page_ = page;
    page->setObjectName(Name("ReactionPage"));
    auto* grid = new QGridLayout(page);
    // The value column takes the spare width, so the label column stays as narrow as its texts.
    grid->setColumnStretch(1, 1);
    int line = 0;
    // Index i of labels_ and values_ is the row kReactionRowNames[i]; Rebuild relies on that
    // match.
    for (std::string_view name : kReactionRowNames) {
        auto* label = new QLabel(page);
        label->setObjectName(Name(name) + QStringLiteral("Label"));
        QLabel* value = FigureLabel(page);
        value->setObjectName(Name(name));
        label->setBuddy(value);
        grid->addWidget(label, line, 0, Qt::AlignTop);
        grid->addWidget(value, line++, 1);
        labels_ << label;
        values_ << value;
    }
    workingTitle_ = new QLabel(page);
    workingTitle_->setObjectName(Name("ReactionWorkingTitle"));
    Embolden(workingTitle_);
    // The working title and lines span both columns below the rows.
    grid->addWidget(workingTitle_, line++, 0, 1, 2);
    working_ = FigureLabel(page);
    working_->setObjectName(Name("ReactionWorking"));
    // Each working line stays whole; the scroll area absorbs a line wider than the window.
    working_->setWordWrap(false);
    grid->addWidget(working_, line++, 0, 1, 2);
    citation_ = FigureLabel(page);
    citation_->setObjectName(Name("ReactionCitation"));
    grid->addWidget(citation_, line++, 0, 1, 2);
    // The stretch row under the citation keeps the figures at the top when they are few.
    grid->setRowStretch(line, 1);
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);

    const FigureButtons buttons = AddFigureButtons(this, layout);
    BtnCopy = buttons.copy;
    BtnAddToPrintArea = buttons.addToPrintArea;
    BtnClose = buttons.close;

    // Tab goes from the line to the figures as they read, then the buttons.
    QList<QWidget*> order{EditProcess, message_};
    for (QLabel* value : values_)
        order << value;
    order << working_ << citation_ << BtnCopy << BtnAddToPrintArea << BtnClose;
    // Pairs each widget with the one before it: EditProcess→message_, message_→first value, and so
    // on to BtnClose.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // setText in ShowProcess also fires textChanged, so a process handed in is balanced at once.
    connect(EditProcess, &QLineEdit::textChanged, this,
            [this] { RunGuarded(this, [this] { Rebuild(); }); });
    connect(BtnCopy, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { CopyAll(); }); });
    connect(BtnAddToPrintArea, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { emit AddToPrintArea(BlockText()); }); });
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // ApplyTexts must run first, because Rebuild gives the working label workingTitle_'s text as
    // its accessible name.
    ApplyTexts();
    Rebuild();
    // Opened to type into: the line has the focus when the window shows.
    EditProcess->setFocus();
}

void ReactionWindow::ShowProcess(const QString& process) {
    EditProcess->setText(process);
}

void ReactionWindow::SetChinese(bool chinese) {
    // Re-applying the same language is skipped, which saves a full rebuild.
    if (chinese == chinese_)
        return;
    chinese_ = chinese;
    ApplyTexts();
    Rebuild();
}

QString ReactionWindow::BlockText() const {
    // Uses the current line and language, so the block matches what Rebuild last showed.
    return Utf8(
        ReactionSheetBlock(BuildReactionSheet(EditProcess->text().toStdString(), chinese_)));
}

void ReactionWindow::CopyAll() {
    QApplication::clipboard()->setText(BlockText());
}

void ReactionWindow::ApplyTexts() {
    const QString title = chinese_ ? QStringLiteral("反应能量") : QStringLiteral("Reaction energy");
    setWindowTitle(title);
    caption_->setText(chinese_ ? QStringLiteral("过程(&R)：") : QStringLiteral("P&rocess:"));
    EditProcess->setPlaceholderText(Utf8(ReactionHint(chinese_)));
    EditProcess->setAccessibleName(chinese_ ? QStringLiteral("过程") : QStringLiteral("Process"));
    workingTitle_->setText(chinese_ ? QStringLiteral("计算过程") : QStringLiteral("Working"));
    SetFigureButtonTexts({BtnCopy, BtnAddToPrintArea, BtnClose}, chinese_);
}

// While the text does not balance only the message changes: the figures'
// page is hidden whole, so a keystroke lays out one label, not the rows.
void ReactionWindow::Rebuild() {
    const ReactionSheet sheet = BuildReactionSheet(EditProcess->text().toStdString(), chinese_);
    message_->setText(Utf8(sheet.message));
    message_->setAccessibleName(Utf8(sheet.message));
    message_->setVisible(!sheet.balanced);
    page_->setVisible(sheet.balanced);
    // Copy and print area are only offered for a balanced sheet.
    BtnCopy->setEnabled(sheet.balanced);
    BtnAddToPrintArea->setEnabled(sheet.balanced);
    if (!sheet.balanced)
        return;
    for (qsizetype i = 0; i < values_.size(); ++i) {
        const std::string_view name = kReactionRowNames[i];
        const ReactionRow* found = nullptr;
        // There is no break, so if two sheet rows share a name, the last one is shown.
        for (const ReactionRow& row : sheet.rows)
            if (row.name == name)
                found = &row;
        // A row the sheet lacks is hidden with its old text left in place; it shows again once a
        // later sheet has it.
        labels_[i]->setVisible(found != nullptr);
        values_[i]->setVisible(found != nullptr);
        if (found == nullptr)
            continue;
        labels_[i]->setText(Utf8(found->label));
        values_[i]->setText(Utf8(found->value));
        // Read aloud as the figure with its label.
        values_[i]->setAccessibleName(Utf8(found->label + ": " + found->value));
    }
    std::string working;
    for (const std::string& line : sheet.working)
        working += (working.empty() ? "" : "\n") + line;
    working_->setText(Utf8(working));
    working_->setAccessibleName(workingTitle_->text());
    // Screen readers get the title as the name and the whole working as the description.
    working_->setAccessibleDescription(Utf8(working));
    // The citation is set on every balanced rebuild, so it follows the language.
    citation_->setText(Utf8(sheet.citation));
}

} // namespace nuklidor
