#include "error_display.h"

#include "error_text.h"
#include "utf8_text.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace nuklidor {

namespace {

constexpr qsizetype kMaxLines = 24;
constexpr qsizetype kMaxLineLength = 120;
const QString kEllipsis = QStringLiteral("…");

QString ElidedLine(const QString& line) {
    if (line.size() <= kMaxLineLength)
        return line;
    const qsizetype half = kMaxLineLength / 2;
    return line.left(half) + kEllipsis + line.right(half);
}

} // namespace

QString ElidedForScreen(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > kMaxLines) {
        const qsizetype half = kMaxLines / 2;
        lines = lines.mid(0, half) + QStringList{kEllipsis} + lines.mid(lines.size() - half);
    }
    for (QString& line : lines)
        line = ElidedLine(line);
    return lines.join(QLatin1Char('\n'));
}

CopyableMessageBox::CopyableMessageBox(Icon icon, const QString& title, const QString& text,
                                       QWidget* parent)
    : QMessageBox(icon, title, ElidedForScreen(text), QMessageBox::Ok, parent), fullText_(text) {
    setTextFormat(Qt::PlainText);
}

QString CopyableMessageBox::CopiedText() const {
    const QString separator = QStringLiteral("---------------------------\n");
    QString copied = separator + windowTitle() + u'\n' + separator + fullText_ + u'\n' + separator;
    for (const QAbstractButton* button : buttons())
        copied += button->text().remove(u'&') + QStringLiteral("   ");
    return copied + u'\n' + separator;
}

void CopyableMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(CopiedText());
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void ShowError(QWidget* parent, const std::string& message) {
    CopyableMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                           FromUtf8Exactly(WithClosingPeriod(message)), parent);
    box.setObjectName(QStringLiteral("ErrorDisplay"));
    box.exec();
}

} // namespace nuklidor
