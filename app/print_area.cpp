#include "print_area.h"

#include "print_area_text.h"
#include "utf8_text.h"

#include <QMimeData>
#include <QTextCursor>

namespace nuklidor {

PrintArea::PrintArea(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Memo"));
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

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

} // namespace

// Looking for word boundaries in a line that has none takes time growing
// with the square of its length: a pasted megabyte would freeze the window
// for a minute. Such text is wrapped anywhere instead, until the area is
// cleared.
void PrintArea::PrepareFor(QStringView text) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && HasVeryLongWord(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void PrintArea::Clear() {
    clear();
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void PrintArea::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        PrepareFor(source->text());
    QPlainTextEdit::insertFromMimeData(source);
}

void PrintArea::AddLine(const std::string& line) {
    const QString added = FromUtf8Exactly(TextToAddAsLine(toPlainText().toStdString(), line));
    PrepareFor(added);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    setTextCursor(cursor);
}

} // namespace nuklidor
