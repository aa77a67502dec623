#pragma once

#include <QString>

class QFont;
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

    bool InProgress() const { return inProgress_; }

private:
    QString DefaultPrinter();

    QString printerName_; // found at the first print and kept
    bool inProgress_ = false;
};

} // namespace nuklidor
