#include "paged_text.h"

#include "calc_error.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace nuklidor {

namespace {

// A portion starts with this many lines, at most: some three pages, laid
// out in a few hundredths of a second.
constexpr int kPortionLines = 200;
constexpr qsizetype kPortionChars = 16 * 1024;

// Layout positions are fixed-point numbers with 26 bits before the point;
// a portion stays inside, at any resolution. A single line up to some
// 1,900 pages at 1200 dots per inch still prints.
constexpr double kLayoutLimit = 0.8 * (1 << 25);

[[noreturn]] void RaiseTooLong() {
    throw CalcError("A line of the print area is too long to print");
}

// Where a laid-out line starts, from the top of its document.
double LineTop(const QTextLayout& layout, int line) {
    return layout.position().y() + layout.lineAt(line).y();
}

// A laid-out portion that wrapped past the fixed-point range gives itself
// away: its lines no longer fit the height it claims.
void CheckLayoutHeight(const QTextDocument& portion) {
    const double height = portion.documentLayout()->documentSize().height();
    double lines = 0;
    double firstLineHeight = 0;
    for (QTextBlock block = portion.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        lines += layout->lineCount();
        if (firstLineHeight == 0 && layout->lineCount() > 0)
            firstLineHeight = layout->lineAt(0).height();
    }
    const double needed = lines * firstLineHeight;
    if (!(height > 0) || needed >= kLayoutLimit || height >= kLayoutLimit || needed > 2 * height)
        RaiseTooLong();
}

// The last page, after the first, that starts with the start of a line and
// with nothing before it reaching into the page; the line's position goes
// to `line`. 0 when there is none. (A line may overhang a page end by a
// little rather than move to the next page.)
int LastCleanPageStart(const QTextDocument& portion, double pageHeight, int* line) {
    for (QTextBlock block = portion.lastBlock(); block != portion.firstBlock();
         block = block.previous()) {
        const QTextLayout* layout = block.layout();
        const QTextLayout* before = block.previous().layout();
        if (layout->lineCount() == 0 || before->lineCount() == 0)
            continue;
        const double top = LineTop(*layout, 0);
        const int page = static_cast<int>(std::floor(top / pageHeight + 0.5));
        const int last = before->lineCount() - 1;
        const double endBefore = LineTop(*before, last) + before->lineAt(last).height();
        const double pageTop = page * pageHeight;
        if (page > 0 && std::abs(top - pageTop) < 1 && endBefore <= pageTop + 1) {
            *line = block.position();
            return page;
        }
    }
    return 0;
}

} // namespace

PagedText::PagedText(QString text, const QFont& font, const QTextOption& option,
                     QPaintDevice* device, QSizeF page)
    : text_(std::move(text)), font_(font), option_(option), device_(device), page_(page) {}

PagedText::~PagedText() = default;

bool PagedText::NextPage() {
    if (portion_ && portionPage_ + 1 < portionPages_) {
        ++portionPage_;
        return true;
    }
    if (portion_ && next_ >= text_.size())
        return false;
    LayOutNextPortion();
    portionPage_ = 0;
    return portionPages_ > 0;
}

// Lays out the lines from next_ on and decides how many of their pages to
// paint: all of them at the end of the text, else those before the last
// page that starts cleanly with the start of a line. The next portion
// begins with that line at the top of its first page, where one layout of
// the whole text puts it too. A portion with no such page is taken again
// with more lines.
void PagedText::LayOutNextPortion() {
    int lines = kPortionLines;
    qsizetype chars = kPortionChars;
    for (;;) {
        qsizetype end = next_;
        bool atEnd = false;
        for (int taken = 0; taken < lines && end - next_ < chars; ++taken) {
            const qsizetype separator = text_.indexOf(QChar::ParagraphSeparator, end);
            if (separator < 0) {
                atEnd = true;
                break;
            }
            end = separator + 1;
        }
        atEnd = atEnd || end >= text_.size();

        portion_ = std::make_unique<QTextDocument>();
        portion_->setUndoRedoEnabled(false);
        portion_->documentLayout()->setPaintDevice(device_);
        portion_->setDocumentMargin(0);
        portion_->setDefaultFont(font_);
        portion_->setDefaultTextOption(option_);
        portion_->setPageSize(page_);
        portion_->setPlainText(atEnd ? text_.mid(next_) : text_.mid(next_, end - 1 - next_));
        const int pages = portion_->pageCount();
        CheckLayoutHeight(*portion_);
        int split = 0;

        if (atEnd) {
            portionPages_ = pages;
            next_ = text_.size();
            return;
        }
        const int page = LastCleanPageStart(*portion_, page_.height(), &split);
        if (page > 0) {
            portionPages_ = page;
            next_ += split;
            return;
        }
        lines *= 2;
        chars *= 2;
    }
}

void PagedText::PaintPage(QPainter& painter) {
    const double top = portionPage_ * page_.height();
    painter.save();
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, top), page_);
    context.palette.setColor(QPalette::Text, Qt::black);
    portion_->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace nuklidor
