#include "print_area.h"

#include "print_area_text.h"
#include "returned_memory.h"
#include "utf8_text.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

namespace nuklidor {

namespace {

// Longer runs without a blank are wrapped anywhere rather than at words.
constexpr qsizetype kLongestWord = 2000;

bool HasVeryLongWord(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord)
            return true;
    }
    return false;
}

// Marks a line that holds a very long word. The document deletes a line's
// mark with the line, so the count stays right however lines go away:
// typed over, merged, cleared or undone.
class LongWordMark : public QTextBlockUserData {
public:
    explicit LongWordMark(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~LongWordMark() override { --*count_; }
    LongWordMark(const LongWordMark&) = delete;
    LongWordMark& operator=(const LongWordMark&) = delete;

private:
    std::shared_ptr<int> count_;
};

} // namespace

PrintArea::PrintArea(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Memo"));
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Told of each change before the lines are laid out again.
    connect(document(), &QTextDocument::contentsChange, this, &PrintArea::NoteChange);
    // Clear is a button: right after it the focus is on the button, where
    // Ctrl+Z and Ctrl+Y would otherwise go nowhere. Where the area or a
    // box has the focus, the key is theirs.
    for (const auto& [keys, step] : {std::pair{QKeySequence::Undo, &PrintArea::UndoClearStep},
                                     std::pair{QKeySequence::Redo, &PrintArea::RedoClearStep}}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { (this->*step)(); });
    }
}

// The document outlives this part of the area: it must no longer call back.
PrintArea::~PrintArea() {
    disconnect(document(), nullptr, this, nullptr);
}

// Looking for word boundaries in a line that has none takes time growing
// with the square of its length: a pasted megabyte would freeze the window
// for a minute. While a line holds such a word the area wraps anywhere;
// once none is left it wraps at words again. Only the changed lines are
// looked at.
void PrintArea::NoteChange(int position, int removed, int added) {
    Q_UNUSED(removed);
    if (!changingByClearStep_)
        ForgetCleared();
    const QTextDocument* doc = document();
    QTextBlock block = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(std::min(position + added, doc->characterCount() - 1));
    while (block.isValid()) {
        const bool marked = block.userData() != nullptr;
        if (HasVeryLongWord(block.text()) != marked)
            block.setUserData(marked ? nullptr : new LongWordMark(longWordLines_));
        if (block == last)
            break;
        block = block.next();
    }
    const QTextOption::WrapMode mode =
        *longWordLines_ > 0 ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

// The document's own undo would keep every removed line with its layout
// and format; the plain text alone is enough to bring the lines back.
// A second Clear of the emptied area (a double click) keeps the text that
// the first one removed.
void PrintArea::Clear() {
    if (clearStep_ == ClearStep::CanRestore && document()->isEmpty())
        return;
    QString text = document()->toRawText();
    changingByClearStep_ = true;
    clear(); // the undo history of typing goes with the text
    NoteChange(0, 0, 0);
    changingByClearStep_ = false;
    clearedText_ = std::move(text);
    clearedText_.squeeze();
    clearStep_ = ClearStep::CanRestore;
    // The lines' layouts are let go once the events now queued have run.
    QTimer::singleShot(0, this, &ReturnFreedMemory);
}

// The raw text holds a paragraph separator between lines, which the
// cursor turns back into lines, and keeps the line separators inside a
// report as they were.
void PrintArea::RestoreCleared() {
    QTextDocument* doc = document();
    QTextCursor cursor(doc);
    changingByClearStep_ = true;
    doc->setUndoRedoEnabled(false);
    cursor.insertText(clearedText_);
    doc->setUndoRedoEnabled(true);
    changingByClearStep_ = false;
    setTextCursor(cursor);
    clearedText_.clear();
    clearedText_.squeeze();
    clearStep_ = ClearStep::CanClearAgain;
}

void PrintArea::ForgetCleared() {
    if (clearStep_ == ClearStep::None)
        return;
    clearStep_ = ClearStep::None;
    clearedText_.clear();
    clearedText_.squeeze();
}

bool PrintArea::UndoClearStep() {
    if (clearStep_ != ClearStep::CanRestore)
        return false;
    RestoreCleared();
    return true;
}

bool PrintArea::RedoClearStep() {
    if (clearStep_ != ClearStep::CanClearAgain)
        return false;
    Clear();
    return true;
}

void PrintArea::keyPressEvent(QKeyEvent* event) {
    if ((event == QKeySequence::Undo && UndoClearStep()) ||
        (event == QKeySequence::Redo && RedoClearStep())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The area's own menu offers the same step as the keys.
void PrintArea::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<const char*, bool (PrintArea::*)()> steps[] = {
        {"edit-undo", &PrintArea::UndoClearStep}, {"edit-redo", &PrintArea::RedoClearStep}};
    const bool offered[] = {clearStep_ == ClearStep::CanRestore,
                            clearStep_ == ClearStep::CanClearAgain};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(steps[i].first));
        if (action == nullptr || !offered[i])
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this,
                [this, step = steps[i].second] { (this->*step)(); });
    }
    menu->popup(event->globalPos());
}

// Only the end of the area is looked at. A report the program adds is no
// undo step, and the typing before it can no longer be undone either, as
// when the area is cleared: Ctrl+Z takes back what the user typed since
// the last report, never a report, and the area keeps no history of
// thousands of reports.
void PrintArea::AddLine(const std::string& line) {
    QTextDocument* doc = document();
    const int count = doc->characterCount(); // the text and one closing separator
    const bool lastLineEmpty =
        doc->lastBlock().length() == 1 || doc->characterAt(count - 2) == QChar::LineSeparator;
    const QString added = FromUtf8Exactly(
        TextToAddAsLine(lastLineEmpty ? LastLine::Empty : LastLine::NotEmpty, line));
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    doc->setUndoRedoEnabled(false); // also forgets the history so far
    cursor.insertText(added);
    doc->setUndoRedoEnabled(true);
    setTextCursor(cursor);
}

} // namespace nuklidor
