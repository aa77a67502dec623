#include "print_job.h"

#include "calc_error.h"
#include "paged_text.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cups/cups.h>

#include <functional>
#include <memory>

namespace nuklidor {

namespace {

[[noreturn]] void RaiseNoDefaultPrinter() {
    throw CalcError("There is no default printer currently selected");
}

[[noreturn]] void RaisePrinterNotValid() {
    throw CalcError("Printer selected is not valid");
}

// The print system's client library, loaded at the first print: it brings
// some twenty libraries of its own that a start-up should not wait for.
struct CupsClient {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;

    static const CupsClient& Get() {
        static const CupsClient client = Load();
        return client;
    }
    bool Loaded() const { return getNamedDest && freeDests && printFile; }

private:
    static CupsClient Load() {
        QLibrary library(QStringLiteral("cups"), 2);
        CupsClient client;
        if (!library.load())
            return client;
        client.getNamedDest =
            reinterpret_cast<decltype(&cupsGetNamedDest)>(library.resolve("cupsGetNamedDest"));
        client.freeDests =
            reinterpret_cast<decltype(&cupsFreeDests)>(library.resolve("cupsFreeDests"));
        client.printFile =
            reinterpret_cast<decltype(&cupsPrintFile2)>(library.resolve("cupsPrintFile2"));
        return client;
    }
};

// Screen fonts are sized in pixels at 96 per inch; paper wants points.
QFont PaperFont(QFont font) {
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}

// Lays the text out and draws it on the full page, page after page,
// letting the event loop run between pages.
void RenderPages(PagedText& text, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        RaisePrinterNotValid();
    for (int index = 0; text.NextPage(); ++index) {
        QCoreApplication::processEvents(); // a new portion may have been laid out
        if (index > 0 && !printer.newPage())
            RaisePrinterNotValid();
        text.PaintPage(painter);
        QCoreApplication::processEvents();
    }
    painter.end();
}

// Hands the finished document to the print server as one job; a job the
// server does not accept is an error, never a silent success.
void SubmitJob(const QString& printerName, const QString& file, const QString& title) {
    const QByteArray printer = printerName.toUtf8();
    const QByteArray path = QFile::encodeName(file);
    const QByteArray name = title.toUtf8();
    // Sent as it is: the queue's own filters recognise the format.
    const int job = CupsClient::Get().printFile(CUPS_HTTP_DEFAULT, printer.constData(),
                                                path.constData(), name.constData(), 0, nullptr);
    if (job == 0)
        RaisePrinterNotValid();
}

} // namespace

QString PrintJob::DefaultPrinter() {
    if (printerName_.isEmpty()) {
        // Looked up again after a failed lookup; kept once found.
        const CupsClient& cups = CupsClient::Get();
        if (!cups.Loaded())
            RaiseNoDefaultPrinter(); // no print system on this machine
        std::unique_ptr<cups_dest_t, std::function<void(cups_dest_t*)>> dest(
            cups.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr),
            [&cups](cups_dest_t* d) { cups.freeDests(1, d); });
        if (!dest)
            RaiseNoDefaultPrinter();
        printerName_ = QString::fromUtf8(dest->name);
    }
    return printerName_;
}

void PrintJob::Print(const QTextDocument& document, const QFont& font, const QString& title) {
    if (inProgress_)
        throw CalcError("Printing in progress");
    // A snapshot: what is typed or cleared while the job is produced does
    // not reach this job.
    const QString text = document.toRawText();
    const QTextOption option = document.defaultTextOption();
    const QFont paperFont = PaperFont(font);
    Produce(title, [&](QPrinter& printer) {
        PagedText pages(text, paperFont, option, &printer,
                        QSizeF(printer.width(), printer.height()));
        RenderPages(pages, printer);
    });
}

void PrintJob::PrintPage(const PagePainter& paint, const QString& title) {
    if (inProgress_)
        throw CalcError("Printing in progress");
    Produce(title, [&](QPrinter& printer) {
        QPainter painter;
        if (!painter.begin(&printer))
            RaisePrinterNotValid();
        paint(painter, QRectF(0, 0, printer.width(), printer.height()));
        painter.end();
    });
}

void PrintJob::Produce(const QString& title, const std::function<void(QPrinter&)>& render) {
    const QString printerName = DefaultPrinter();
    const QScopedValueRollback busy(inProgress_, true);
    // Asking the print server for the paper takes a while; the window goes on.
    QCoreApplication::processEvents();

    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    QCoreApplication::processEvents();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setDocName(title);
    printer.setCreator(QCoreApplication::applicationName());
    if (!info.isNull())
        printer.setPageSize(info.defaultPageSize());

    QTemporaryDir folder;
    if (!folder.isValid())
        RaisePrinterNotValid();
    const QString file = folder.filePath(QStringLiteral("job.pdf"));
    printer.setOutputFileName(file);
    render(printer);
    SubmitJob(printerName, file, title);
}

} // namespace nuklidor
