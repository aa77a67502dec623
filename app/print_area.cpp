#include "print_area.h"

#include "print_area_text.h"
#include "utf8_text.h"

#include <QTextCursor>

namespace nuklidor {

PrintArea::PrintArea(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("Memo"));
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void PrintArea::AddLine(const std::string& line) {
    const std::string added = TextToAddAsLine(toPlainText().toStdString(), line);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(FromUtf8Exactly(added));
    setTextCursor(cursor);
}

} // namespace nuklidor
