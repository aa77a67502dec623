// Printing through the real window against a private print server whose
// capturing printer keeps each job's PDF.
#include "print_fixture.h"

#include <QFontMetricsF>
#include <QTextCursor>
#include <QTimer>

#include <optional>

namespace nuklidor::testing {
namespace {

using namespace std::chrono_literals;

class PrintTest : public PrintServerTest {
protected:
    static QStringList TextLines(const CapturedJob& job) {
        QString text = QString::fromStdString(PrivateCupsServer::PdfToText(job.bytes));
        text.remove(u'\f');
        QStringList lines = text.split(u'\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        return lines;
    }
};

TEST_F(PrintTest, OneJobTitledWithTheRecordsNameHoldsThePrintAreaInOrder) {
    server->AddCapturingPrinter("office", true);
    Click(window->BtnSample);
    Click(window->BtnCalcE);
    Click(window->BtnGetResult);
    window->Memo->moveCursor(QTextCursor::End);
    window->Memo->insertPlainText(QStringLiteral("手写的备注 typed note")); // as typed

    Type(BoxId::Name, QStringLiteral("not yet stored"));
    const QString before = MemoText();

    EXPECT_EQ(Print(), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u) << server->ErrorLogTail();
    EXPECT_EQ(jobs[0].bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(server->CompletedJobTitles(), std::vector<std::string>{"氢原子"});
    EXPECT_EQ(MemoText(), before); // a print never changes the print area

    QStringList lines = TextLines(jobs[0]);
    lines.removeAll(QString());
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("计算的粒子名称Name:氢原子"));
    EXPECT_EQ(lines[15], QStringLiteral("产生的能量DeltaE(J):-1.70313727455127E-14"));
    EXPECT_EQ(lines.last(), QStringLiteral("手写的备注 typed note"));
    EXPECT_EQ(PrivateCupsServer::PdfPageCount(jobs[0].bytes), 1u);
    EXPECT_EQ(server->JobCount(), 1u);
}

TEST_F(PrintTest, ALongPrintAreaSpansPagesWithNothingLostRepeatedOrAdded) {
    server->AddCapturingPrinter("office", true);
    Click(window->BtnClear);
    QStringList expected;
    for (int i = 1; i <= 250; ++i)
        expected << QStringLiteral("第%1行 line %1").arg(i);
    window->Memo->setPlainText(expected.join(u'\n'));
    Type(BoxId::Name, QStringLiteral("  long 名 %s  "));
    Click(window->BtnCalcPMassE); // stores the name

    EXPECT_EQ(Print(), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u) << server->ErrorLogTail();
    EXPECT_GE(PrivateCupsServer::PdfPageCount(jobs[0].bytes), 3u);
    QStringList printed = TextLines(jobs[0]);
    printed.removeAll(QString());
    EXPECT_EQ(printed, expected); // no page numbers, headers or repeats
    EXPECT_EQ(server->CompletedJobTitles(), std::vector<std::string>{"  long 名 %s  "});
}

TEST_F(PrintTest, AnEmptyPrintAreaStillMakesOneJob) {
    server->AddCapturingPrinter("office", true);
    Click(window->BtnClear);
    EXPECT_EQ(Print(), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u) << server->ErrorLogTail();
    EXPECT_EQ(server->JobCount(), 1u);
}

TEST_F(PrintTest, NoDefaultPrinterIsAnErrorUntilOneIsSet) {
    server->AddCapturingPrinter("office", false);
    server->ClearDefault();
    const QString before = MemoText();
    EXPECT_EQ(Print(), QStringLiteral("There is no default printer currently selected."));
    EXPECT_EQ(MemoText(), before);
    EXPECT_EQ(server->JobCount(), 0u);

    server->SetDefault("office"); // looked up again: no restart needed
    EXPECT_EQ(Print(), std::nullopt);
    EXPECT_EQ(WaitForJobs(1).size(), 1u) << server->ErrorLogTail();
}

TEST_F(PrintTest, AnUnreachablePrintServerMeansNoDefaultPrinter) {
    server->Kill(); // the socket stays: connections are refused at once
    EXPECT_EQ(Print(), QStringLiteral("There is no default printer currently selected."));
    EXPECT_EQ(MemoText(), QStringLiteral("就绪\n"));
}

TEST_F(PrintTest, APrinterThatRejectsJobsIsNotValid) {
    server->AddCapturingPrinter("office", true);
    EXPECT_EQ(Print(), std::nullopt);
    ASSERT_EQ(WaitForJobs(1).size(), 1u);

    server->RejectJobs("office");
    EXPECT_EQ(Print(), QStringLiteral("Printer selected is not valid."));
    server->AcceptJobs("office");
    EXPECT_EQ(Print(), std::nullopt);
    EXPECT_EQ(WaitForJobs(2).size(), 2u);
}

TEST_F(PrintTest, ASecondPrintDuringAJobIsRefusedAndTheFirstPrintsWhatItStartedWith) {
    server->AddCapturingPrinter("office", true);
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    window->Memo->setPlainText(lines.join(u'\n'));

    std::optional<QString> secondPrint;
    bool ran = false;
    QTimer::singleShot(0, window.get(), [&] {
        ran = true;
        const auto box = CaptureMessageBox([&] { Click(window->BtnPrint); });
        if (box)
            secondPrint = box->text;
        Click(window->BtnClear); // accepted while the job is produced
    });
    Click(window->BtnPrint); // an unexpected error box fails the test and is closed
    ASSERT_TRUE(ran) << "the event loop did not run during the job";
    EXPECT_EQ(secondPrint, QStringLiteral("Printing in progress."));
    EXPECT_EQ(MemoText(), QString());

    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    QStringList printed = TextLines(jobs[0]);
    printed.removeAll(QString());
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(server->JobCount(), 1u);
}

TEST_F(PrintTest, AStoppedQueueKeepsTheJobUntilItIsStartedAgain) {
    server->AddCapturingPrinter("office", true);
    server->StopQueue("office");
    EXPECT_EQ(Print(), std::nullopt); // accepted: it waits in the queue
    EXPECT_EQ(server->JobCount(), 1u);
    EXPECT_TRUE(server->CapturedJobs().empty());
    server->StartQueue("office");
    EXPECT_EQ(WaitForJobs(1).size(), 1u) << server->ErrorLogTail();
}

TEST_F(PrintTest, APrintServerGoneBetweenTwoPrintsIsReportedAndALaterOneWorks) {
    server->AddCapturingPrinter("office", true);
    EXPECT_EQ(Print(), std::nullopt);
    ASSERT_EQ(WaitForJobs(1).size(), 1u);
    const QString before = MemoText();

    server->Kill();
    EXPECT_EQ(Print(), QStringLiteral("Printer selected is not valid."));
    EXPECT_EQ(MemoText(), before);

    server.reset(); // a new server with the same default printer: the repair
    server.emplace();
    server->ApplyClientEnvironment();
    server->AddCapturingPrinter("office", true);
    EXPECT_EQ(Print(), std::nullopt);
    EXPECT_EQ(WaitForJobs(1).size(), 1u) << server->ErrorLogTail();
}

TEST_F(PrintTest, ADefaultPrinterRemovedAfterTheLookupIsNotValid) {
    server->AddCapturingPrinter("office", true);
    EXPECT_EQ(Print(), std::nullopt);
    ASSERT_EQ(WaitForJobs(1).size(), 1u);
    server->RemovePrinter("office");
    EXPECT_EQ(server->JobCount(), 0u); // the server forgets a removed queue's jobs
    EXPECT_EQ(Print(), QStringLiteral("Printer selected is not valid."));
    server->AddCapturingPrinter("office", true);
    EXPECT_EQ(Print(), std::nullopt);
    EXPECT_EQ(WaitForJobs(2).size(), 2u); // both documents reached a device
    EXPECT_EQ(server->CompletedJobTitles(), std::vector<std::string>{"未命名原子"});
}

// The document is made in a temporary folder before it goes to the server;
// when none can be made, the printer is not valid, no job is sent, and a
// later print is not refused as one still in progress.
TEST_F(PrintTest, NoRoomForTheDocumentIsAnInvalidPrinterAndLeavesNoJobInProgress) {
    server->AddCapturingPrinter("office", true);
    const QByteArray previous = qgetenv("TMPDIR");
    const bool hadPrevious = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", "/proc"); // a folder where not even root can make one
    const std::optional<QString> shown = Print();
    if (hadPrevious)
        qputenv("TMPDIR", previous);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(shown, QStringLiteral("Printer selected is not valid."));
    EXPECT_EQ(server->JobCount(), 0u);

    EXPECT_EQ(Print(), std::nullopt);
    EXPECT_EQ(WaitForJobs(1).size(), 1u);
}

// The text starts at the paper's top left corner, with no margin added, and
// is as wide on paper as on the screen at 96 pixels per inch (the window's
// 12 pixels are 9 points).
TEST_F(PrintTest, TheTextFillsThePageFromItsCornerAtItsScreenSize) {
    server->AddCapturingPrinter("office", true);
    const QString word = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    window->Memo->setPlainText(word + QStringLiteral("\n") + word);
    EXPECT_EQ(Print(), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const std::vector<PdfPage> pages = PrivateCupsServer::PdfLayout(jobs[0].bytes);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].words.size(), 2u);
    const PdfWord& first = pages[0].words[0];
    EXPECT_LT(first.xMin, 1.0) << "left margin";
    EXPECT_LT(first.yMin, 1.0) << "top margin";

    const double onScreen = QFontMetricsF(window->Memo->font()).horizontalAdvance(word) * 72 / 96;
    EXPECT_NEAR(first.xMax - first.xMin, onScreen, onScreen * 0.03) << "points wide";
    EXPECT_NEAR(pages[0].words[1].yMin - first.yMin,
                QFontMetricsF(window->Memo->font()).lineSpacing() * 72 / 96, 1.0)
        << "line pitch in points";
}

} // namespace
} // namespace nuklidor::testing
