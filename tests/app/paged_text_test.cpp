// Laying text out a few pages at a time where one layout of the whole text
// would run out of its fixed-point range: at a very high resolution, so a
// few hundred thousand characters are enough.
#include "calc_error.h"
#include "paged_text.h"
#include "private_cups_server.h"
#include "window_font.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuklidor::testing {
namespace {

constexpr int kDotsPerInch = 100000;
constexpr int kCharacters = 300000;

struct Printed {
    std::string pdf;
    int pages = 0;
    int pageHeight = 0;
    std::string error;
};

// `text` on pages of A4 at kDotsPerInch, in the paper font, wrapped anywhere.
Printed Print(const QString& text) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Printed printed;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printed.pageHeight = writer.height();
        QFont font = WindowFont();
        font.setPointSizeF(9);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        QPainter painter(&writer);
        PagedText pages(text, font, option, &writer, QSizeF(writer.width(), writer.height()));
        try {
            for (; pages.NextPage(); ++printed.pages) {
                if (printed.pages > 0)
                    writer.newPage();
                pages.PaintPage(painter);
            }
        } catch (const CalcError& error) {
            printed.error = error.what();
        }
    }
    printed.pdf = buffer.data().toStdString();
    return printed;
}

TEST(PagedTextTest, TextTallerThanOneLayoutCanHoldPrintsEveryLine) {
    QString text(kCharacters, u'x');
    for (int i = 100; i < kCharacters; i += 101)
        text[i] = QChar(QChar::ParagraphSeparator);
    const Printed printed = Print(text);
    EXPECT_EQ(printed.error, "");
    EXPECT_GT(static_cast<double>(printed.pages) * printed.pageHeight, double(1 << 25))
        << "one layout of it all would have run out of range";
    EXPECT_EQ(static_cast<int>(PrivateCupsServer::PdfPageCount(printed.pdf)), printed.pages);
    const std::string words = PrivateCupsServer::PdfToText(printed.pdf);
    EXPECT_EQ(std::count(words.begin(), words.end(), 'x'), text.count(u'x'));
}

TEST(PagedTextTest, ALineTallerThanALayoutCanHoldIsAClearErrorNotABlankPage) {
    const Printed printed = Print(QString(kCharacters, u'x'));
    EXPECT_EQ(printed.error, "A line of the print area is too long to print");
    EXPECT_EQ(printed.pages, 0);
}

// Around the length where one line's layout runs out of range: each line
// prints whole or is refused with the error, never printed with text
// missing.
TEST(PagedTextTest, ALineNearTheLayoutsLimitPrintsWholeOrNotAtAll) {
    bool printedOne = false;
    bool refusedOne = false;
    for (const int length : {200000, 240000, 265000, 280000, 290000, 295000}) {
        const Printed printed = Print(QString(length, u'x'));
        if (printed.error.empty()) {
            printedOne = true;
            const std::string words = PrivateCupsServer::PdfToText(printed.pdf);
            EXPECT_EQ(std::count(words.begin(), words.end(), 'x'), length)
                << "a line of " << length << " characters printed with text missing";
        } else {
            refusedOne = true;
            EXPECT_EQ(printed.error, "A line of the print area is too long to print") << length;
            EXPECT_EQ(printed.pages, 0) << length;
        }
    }
    EXPECT_TRUE(printedOne) << "the shortest line should print";
    EXPECT_TRUE(refusedOne) << "the longest line should be refused";
}

} // namespace
} // namespace nuklidor::testing
