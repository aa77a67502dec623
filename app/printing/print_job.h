#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QFont;
class QPainter;
class QPrinter;
class QTextDocument;

namespace nuklidor {

// Prints text on the system's default printer as one titled job, with no
// dialog, no margins added and no header, footer or page numbers.
class PrintJob {
public:
    // Lays out a snapshot of `document` page by page in `font` and hands the
    // pages to the default printer. The event loop runs between pages, so
    // the window stays usable; a second print meanwhile is refused.
    void Print(const QTextDocument& document, const QFont& font, const QString& title);

    // Prints one page that `paint` draws, given the painter and the page's
    // area in the printer's pixels, as one titled job the same way.
    using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;
    void PrintPage(const PagePainter& paint, const QString& title);

    bool InProgress() const { return inProgress_; }

private:
    QString DefaultPrinter();
    // Makes the document on the default printer's paper with `render` and
    // hands it to the print server.
    void Produce(const QString& title, const std::function<void(QPrinter&)>& render);

    QString printerName_; // found at the first print and kept
    bool inProgress_ = false;
};

} // namespace nuklidor
