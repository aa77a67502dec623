#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextOption>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace nuklidor {

// Plain text laid out on pages of one size, a few pages at a time. Each
// portion of lines is laid out on its own and starts with a line that one
// layout of the whole text puts at the top of a page, so the lines wrap and
// break into pages as there, yet no text is too long to lay out (the
// layout's positions are fixed-point numbers that run out after some 2,400
// pages at 1200 dots per inch) and the first page is ready at once.
class PagedText {
public:
    // `text` holds lines separated by paragraph separators (U+2029).
    PagedText(QString text, const QFont& font, const QTextOption& option, QPaintDevice* device,
              QSizeF page);
    ~PagedText();
    PagedText(const PagedText&) = delete;
    PagedText& operator=(const PagedText&) = delete;

    // Lays out what the next page needs; false once every page has been
    // painted. Throws CalcError for a line longer than a layout can hold.
    bool NextPage();
    // Paints the page NextPage() made ready, at the painter's origin.
    void PaintPage(QPainter& painter);

private:
    void LayOutNextPortion();

    QString text_;
    QFont font_;
    QTextOption option_;
    QPaintDevice* device_;
    QSizeF page_;

    qsizetype next_ = 0; // where the text not yet laid out starts
    std::unique_ptr<QTextDocument> portion_;
    int portionPage_ = -1; // page of the portion ready to paint
    int portionPages_ = 0; // pages of the portion to paint before the next
};

} // namespace nuklidor
