#include "error_display.h"

#include "error_text.h"
#include "utf8_text.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>

namespace nuklidor {

namespace {

const QString kEllipsis = QStringLiteral("…");

// Room taken around the text: the icon and margins beside it; the title
// bar, the button row and margins above and below it.
constexpr int kChromeWidth = 100;
constexpr int kChromeHeight = 130;

// A box widens up to half the screen before it wraps its text, and never
// wraps narrower than that: the narrowest lines its text can get.
int NarrowestLineWidth(QSize available) {
    return std::max(std::min(available.width() / 2, 500) - kChromeWidth, 40);
}

// The widest a box grows for a long word: 1000 pixels, or the screen's
// width on a screen no wider than 1024.
int WidestLineWidth(QSize available) {
    const int box =
        available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000);
    return std::max(box - kChromeWidth, 40);
}

// A word wider than the widest box would run out of sight: broken into
// lines of that width, it stays whole on screen.
QString WithLongWordsBroken(const QString& text, const QFont& font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList paragraphs;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QString broken;
        qsizetype from = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const qsizetype end = line.textStart() + line.textLength();
            if (end < paragraph.size() && !paragraph[end - 1].isSpace() &&
                !paragraph[end].isSpace()) {
                broken += paragraph.mid(from, end - from) + u'\n';
                from = end;
            }
        }
        layout.endLayout();
        paragraphs << broken + paragraph.mid(from);
    }
    return paragraphs.join(u'\n');
}

// The rows `text` takes when wrapped at `width`, counted no further than
// `most` + 1.
int RowsOf(const QString& text, const QFont& font, int width, int most) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int rows = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int paragraphRows = 0;
        for (QTextLine line = layout.createLine(); line.isValid() && rows + paragraphRows <= most;
             line = layout.createLine()) {
            line.setLineWidth(width);
            ++paragraphRows;
        }
        layout.endLayout();
        rows += std::max(paragraphRows, 1); // an empty line still takes a row
        if (rows > most)
            break;
    }
    return rows;
}

// The first `head` and the last `tail` characters around the ellipsis,
// with no surrogate pair cut in two.
QString Around(const QString& text, qsizetype head, qsizetype tail) {
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    qsizetype tailStart = text.size() - tail;
    if (tailStart < text.size() && text[tailStart].isLowSurrogate())
        ++tailStart;
    return text.left(head) + kEllipsis + text.mid(tailStart);
}

} // namespace

QString ElidedForScreen(const QString& text, const QFont& font, QSize available) {
    const int narrowest = NarrowestLineWidth(available);
    const int widest = WidestLineWidth(available);
    const QFontMetrics metrics(font);
    const int most = std::max((available.height() - kChromeHeight) / metrics.lineSpacing(), 3);
    // However thin its glyphs, a row holds no more characters than pixels:
    // a longer text never fits, and is never laid out whole.
    const qsizetype longest = qsizetype{most} * narrowest;
    const auto shown = [&](const QString& candidate) {
        return WithLongWordsBroken(candidate, font, widest);
    };
    const auto fits = [&](const QString& candidate) {
        return RowsOf(candidate, font, narrowest, most) <= most;
    };
    if (text.size() <= longest) {
        QString whole = shown(text);
        if (fits(whole))
            return whole;
    }
    qsizetype kept = 0;
    qsizetype tooMany = std::min(text.size(), longest) + 1;
    while (tooMany - kept > 1) {
        const qsizetype trying = kept + (tooMany - kept) / 2;
        if (fits(shown(Around(text, trying - trying / 2, trying / 2))))
            kept = trying;
        else
            tooMany = trying;
    }
    return shown(Around(text, kept - kept / 2, kept / 2));
}

CopyableMessageBox::CopyableMessageBox(Icon icon, const QString& title, const QString& text,
                                       QWidget* parent)
    : QMessageBox(icon, title, QString(), QMessageBox::Ok, parent), fullText_(text) {
    setTextFormat(Qt::PlainText);
    // The program's own boxes keep their button's text whatever language
    // Qt's own dialogs speak.
    button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // Measured with the font of the box's text, on the screen the box is
    // centred on: its parent's.
    const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label != nullptr ? label->font() : this->font();
    const QScreen* screen = parent != nullptr ? parent->screen() : this->screen();
    setText(ElidedForScreen(text, font, screen->availableGeometry().size()));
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
