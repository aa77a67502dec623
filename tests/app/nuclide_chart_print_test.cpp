// Printing the chart of nuclides against a private print server whose
// capturing printer keeps the job's PDF.
#include "nuclide_chart_window.h"
#include "print_fixture.h"

#include <QPushButton>

#include <algorithm>

namespace nuklidor::testing {
namespace {

class ChartPrintTest : public PrintServerTest {
protected:
    NuclideChartWindow* OpenChart() {
        window->MnuNuclideChart->trigger();
        NuclideChartWindow* chart = window->ChartWindow();
        if (chart != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
        }
        return chart;
    }
    // Clicks the chart's Print; returns the error shown, if any.
    std::optional<QString> PrintChart(NuclideChartWindow* chart) {
        auto* button = chart->findChild<QPushButton*>(QStringLiteral("BtnChartPrint"));
        EXPECT_NE(button, nullptr);
        const auto box = CaptureMessageBox([&] { Click(button); });
        return box ? std::optional<QString>(box->text) : std::nullopt;
    }
};

const PdfWord* Find(const PdfPage& page, const std::string& text) {
    const auto found = std::find_if(page.words.begin(), page.words.end(),
                                    [&](const PdfWord& w) { return w.text == text; });
    return found == page.words.end() ? nullptr : &*found;
}

// One page: the title at the top, the chart's own words (element symbols
// along Z, the legend) beneath it, the evaluation cited below the chart.
TEST_F(ChartPrintTest, OnePageHoldsTheTitleTheChartAndTheCitation) {
    server->AddCapturingPrinter("office", true);
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(PrintChart(chart), std::nullopt);
    const std::vector<CapturedJob> jobs = WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u) << server->ErrorLogTail();
    EXPECT_EQ(server->CompletedJobTitles(), std::vector<std::string>{"核素图 - Nuklidor核能星盘"});
    const std::vector<PdfPage> pages = PrivateCupsServer::PdfLayout(jobs[0].bytes);
    ASSERT_EQ(pages.size(), 1u);
    const std::string text = PrivateCupsServer::PdfToText(jobs[0].bytes);
    EXPECT_NE(text.find("AME2020: W. J. Huang et al., Chin. Phys. C 45, 030002 (2021); M. Wang "
                        "et al., Chin. Phys. C 45, 030003 (2021)"),
              std::string::npos)
        << text;

    const PdfWord* title = Find(pages[0], "核素图");
    const PdfWord* tin = Find(pages[0], "Sn"); // Z = 50, labelled at every zoom
    const PdfWord* legend = Find(pages[0], "B/A");
    const PdfWord* citation = Find(pages[0], "AME2020:");
    ASSERT_TRUE(title && tin && legend && citation) << text;
    EXPECT_LT(title->yMax, tin->yMin);
    EXPECT_LT(tin->yMax, citation->yMin);
    EXPECT_LT(legend->yMax, citation->yMin);
}

TEST_F(ChartPrintTest, NoDefaultPrinterIsShownAsForThePrintArea) {
    server->AddCapturingPrinter("office", false);
    server->ClearDefault();
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(PrintChart(chart), QStringLiteral("There is no default printer currently selected."));
    EXPECT_EQ(server->JobCount(), 0u);
}

} // namespace
} // namespace nuklidor::testing
