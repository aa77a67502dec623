// Printing print areas of any size through the real window against a
// private print server whose capturing printer keeps each job's PDF.
#include "print_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <fstream>
#include <optional>
#include <sstream>

namespace nuklidor::testing {
namespace {

using namespace std::chrono_literals;

class PrintScaleTest : public PrintServerTest {
protected:
    void SetUp() override {
        PrintServerTest::SetUp();
        server->AddCapturingPrinter("office", true);
    }

    // The printed text page by page.
    static QStringList Pages(const std::string& pdf) {
        QStringList pages = QString::fromStdString(PrivateCupsServer::PdfToText(pdf)).split(u'\f');
        if (!pages.isEmpty() && pages.last().isEmpty())
            pages.removeLast();
        return pages;
    }

    static QStringList NonEmptyLines(const QString& text) {
        QStringList lines = text.split(u'\n');
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        return lines;
    }
};

// The pages one layout of the whole text makes, as the area was printed
// before it was laid out a few pages at a time: the reference for any text
// short enough for that.
std::string PrintedAsOneLayout(const QTextDocument& area, const QFont& screenFont) {
    std::unique_ptr<QTextDocument> document(area.clone());
    QFont font = screenFont;
    font.setPointSizeF(screenFont.pixelSize() * 72.0 / 96.0);
    document->setDefaultFont(font);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("reference.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setPageSize(QPrinterInfo::printerInfo(QStringLiteral("office")).defaultPageSize());
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    const QSizeF page(printer.width(), printer.height());
    document->documentLayout()->setPaintDevice(&printer);
    document->setDocumentMargin(0);
    document->setPageSize(page);
    for (int index = 0; index < document->pageCount(); ++index) {
        if (index > 0)
            printer.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, index * page.height()), page);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    std::ifstream in(file.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(PrintScaleTest, MoreThanTenThousandReportsPrintEveryLineInOrder) {
    Click(window->ChkAutoClear);
    Click(window->BtnSample);
    Click(window->BtnCalcE);
    Click(window->BtnClear);
    Click(window->BtnGetResult);
    QString report = MemoText();
    report.chop(1);
    const QString nameLine = QStringLiteral("计算的粒子名称Name:氢原子");
    ASSERT_TRUE(report.startsWith(nameLine));
    // Each report named apart, so a lost, repeated or misplaced page shows.
    for (int i = 2; i <= 10050; ++i) {
        const QString numbered = QStringLiteral("计算的粒子名称Name:氢原子 %1").arg(i);
        window->Memo->AddLine(QString(report).replace(0, nameLine.size(), numbered).toStdString());
    }
    const QStringList expected = NonEmptyLines(MemoText());
    ASSERT_EQ(expected.size(), 10050 * 16);

    EXPECT_EQ(Print(), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1, 300s);
    ASSERT_EQ(jobs.size(), 1u) << server->ErrorLogTail();
    EXPECT_EQ(server->CompletedJobTitles(), std::vector<std::string>{"氢原子"});
    // One layout of it all would have run out of range at about 2,390 pages.
    EXPECT_GT(PrivateCupsServer::PdfPageCount(jobs[0].bytes), 2400u);
    const QStringList printed = NonEmptyLines(Pages(jobs[0].bytes).join(u'\n'));
    ASSERT_EQ(printed.size(), expected.size());
    EXPECT_TRUE(printed == expected);
    EXPECT_EQ(printed.last(), QStringLiteral("产生的能量DeltaE(J):-1.70313727455127E-14"));
}

// Lines of every length, some wrapping over page ends, in both wrap modes:
// the job holds the lines one layout of the whole text makes, on as many
// pages. Where no line wraps over a page end, each page holds the same
// lines too. (One layout of a long text carries a small offset on from
// where a wrapped line was pushed over a page end, and may then end a
// later page a line earlier.)
TEST_F(PrintScaleTest, PagesHoldWhatOneLayoutOfTheWholeTextPutsOnThem) {
    struct Case {
        const char* what;
        int lines;
        int mostWords; // per line
        bool veryLongWord;
    };
    const Case cases[] = {
        {"short lines", 3000, 1, false},
        {"lines of many words, wrapped at words", 1500, 120, false},
        {"a very long word, wrapped anywhere", 1500, 120, true},
    };
    int job = 0;
    for (const Case& c : cases) {
        QStringList lines;
        for (int i = 1; i <= c.lines; ++i) {
            const int words = (i * 37) % c.mostWords;
            lines << QStringLiteral("第%1行").arg(i) +
                         QStringLiteral(" word%1 单词").arg(i).repeated(words);
        }
        if (c.veryLongWord)
            lines[700] = QString(30000, u'w');
        window->Memo->setPlainText(lines.join(u'\n'));
        ASSERT_EQ(window->Memo->wordWrapMode(), c.veryLongWord
                                                    ? QTextOption::WrapAnywhere
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere)
            << c.what;
        const QStringList reference =
            Pages(PrintedAsOneLayout(*window->Memo->document(), window->Memo->font()));

        EXPECT_EQ(Print(), std::nullopt) << c.what;
        const std::vector<CapturedJob> jobs = WaitForJobs(++job, 120s);
        ASSERT_EQ(jobs.size(), static_cast<std::size_t>(job)) << server->ErrorLogTail();
        const QStringList printed = Pages(jobs.back().bytes);
        EXPECT_GT(printed.size(), 20) << c.what;
        EXPECT_LE(std::abs(printed.size() - reference.size()), c.mostWords == 1 ? 0 : 1) << c.what;
        EXPECT_TRUE(NonEmptyLines(printed.join(u'\n')) == NonEmptyLines(reference.join(u'\n')))
            << c.what;
        if (c.mostWords == 1) {
            EXPECT_TRUE(printed == reference) << c.what;
        }
    }
}

} // namespace
} // namespace nuklidor::testing
