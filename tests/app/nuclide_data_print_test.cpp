// The nuclide data window's block, added to the print area and printed
// through a private print server, read back from the page.
#include "nuclide_data_window.h"
#include "nuclide_energies.h"
#include "print_fixture.h"

namespace nuklidor::testing {
namespace {

class NuclideDataPrintTest : public PrintServerTest {};

TEST_F(NuclideDataPrintTest, TheAddedBlockPrintsWithThePrintArea) {
    server->AddCapturingPrinter("office", true);
    window->EditNameNuclideChosen(static_cast<int>(*FindNuclideRow(84, 210)),
                                  QStringLiteral("钋-210 Po-210"));
    window->MnuNuclideDataClick();
    ASSERT_NE(window->DataWindow(), nullptr);
    Click(window->BtnClear);
    Click(window->DataWindow()->BtnAddToPrintArea);

    EXPECT_EQ(Print(), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u) << server->ErrorLogTail();
    QString text = QString::fromStdString(PrivateCupsServer::PdfToText(jobs[0].bytes));
    text.remove(u'\f');
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    ASSERT_GT(lines.size(), 10) << text.toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("核素数据：钋-210 Po-210"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Q(α)：5407.531(71) keV"))) << text.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("半衰期：138.376(2) d = 1.195569(17)×10⁷ s")))
        << text.toStdString();
    // The citation may wrap on the page; its start and end are there.
    EXPECT_TRUE(text.contains(QStringLiteral("评价数据：AME2020"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("030001, 2021）"))) << text.toStdString();
}

} // namespace
} // namespace nuklidor::testing
