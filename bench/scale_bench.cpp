// The print area and the boxes at scale, on the real window: the cost of one
// more report as the area fills, the memory each report held keeps, what
// Clear gives back, printing a large area against a private print server,
// and a box holding megabytes while it has the focus.
//
//   cmake --build build --target run_scale_bench
#include "application_setup.h"
#include "handler_guard.h"
#include "labelled_box.h"
#include "main_window.h"
#include "print_area.h"
#include "private_cups_server.h"

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace nuklidor {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double RssMb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Ticks every 2 ms and keeps the longest gap between two ticks, and when
// the first tick came: a stalled event loop shows as a long gap.
class StallMeter {
public:
    StallMeter() {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            if (!firstTick_)
                firstTick_ = now;
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void Start() {
        last_ = start_ = Clock::now();
        firstTick_.reset();
        longest_ = {};
        timer_.start();
    }
    void Stop() {
        longest_ = std::max(longest_, Clock::now() - last_);
        timer_.stop();
    }
    double LongestMs() const { return Ms(longest_); }
    double FirstTickMs() const { return firstTick_ ? Ms(*firstTick_ - start_) : -1.0; }

private:
    QTimer timer_;
    Clock::time_point start_, last_;
    std::optional<Clock::time_point> firstTick_;
    Clock::duration longest_{};
};

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A click as the user makes it, until the window has repainted.
double ClickMs(QAbstractButton* button) {
    const Clock::time_point start = Clock::now();
    button->click();
    Settle();
    return Ms(Clock::now() - start);
}

class Bench {
public:
    Bench() {
        server_.ApplyClientEnvironment();
        server_.AddCapturingPrinter("bench", true);
        window_ = std::make_unique<TFrmMain>();
        window_->show();
        (void)QTest::qWaitForWindowExposed(window_.get());
        window_->BtnSample->click();
        window_->BtnCalcE->click();
        window_->ChkAutoClear->setChecked(false); // reports accumulate
        window_->BtnClear->click();
        window_->BtnGetResult->click();
        const std::string text = window_->Memo->toPlainText().toStdString();
        report_ = text.substr(0, text.size() - 1); // the sixteen lines
        window_->BtnClear->click();
    }

    void AddReport() { window_->Memo->AddLine(report_); }

    // Clicks Clear, then fills the area with `count` reports as fast as the
    // area takes them, each added as the report button adds it.
    void FillTo(int count) {
        window_->BtnClear->click();
        for (int i = 0; i < count; ++i)
            AddReport();
        Settle();
    }

    void AddReportRow(int held) {
        FillTo(held);
        double total = 0;
        const int clicks = 20;
        for (int i = 0; i < clicks; ++i)
            total += ClickMs(window_->BtnGetResult);
        std::printf("%10d %14.2f %10.1f\n", held, total / clicks, RssMb());
        std::fflush(stdout);
    }

    void ClearRow(int held) {
        FillTo(held);
        const double before = RssMb();
        const double clear = ClickMs(window_->BtnClear);
        std::printf("Clear at %d reports: %.1f ms, RSS %.1f MB before, %.1f MB after\n", held,
                    clear, before, RssMb());
        std::fflush(stdout);
    }

    void PrintRow(int held) {
        FillTo(held);
        const std::size_t jobsBefore = server_.CapturedJobs().size();
        StallMeter meter;
        meter.Start();
        const Clock::time_point start = Clock::now();
        window_->BtnPrint->click();
        const double submitted = Ms(Clock::now() - start);
        meter.Stop();
        const auto wait = server_.WaitForJobs(jobsBefore + 1, std::chrono::minutes(5));
        if (wait.timedOut)
            std::printf("(the print server did not finish within 5 minutes)\n");
        const auto& jobs = wait.jobs;
        const double captured = Ms(Clock::now() - start);
        std::size_t pages = 0;
        if (jobs.size() > jobsBefore)
            pages = testing::PrivateCupsServer::PdfPageCount(jobs.back().bytes);
        std::printf("%10d %12.0f %12.0f %12.0f %12.1f %7zu\n", held, meter.FirstTickMs(), submitted,
                    captured, meter.LongestMs(), pages);
        std::fflush(stdout);
    }

    void BoxRow(int mebibytes) {
        window_->BtnClear->click();
        LabelledBox* box = window_->Box(BoxId::PNum);
        box->clear();
        box->setFocus();
        window_->activateWindow();
        Settle();
        QGuiApplication::clipboard()->setText(QString(mebibytes << 20, u'7'));
        StallMeter meter;
        meter.Start();
        const Clock::time_point start = Clock::now();
        box->paste();
        Settle();
        const double paste = Ms(Clock::now() - start);
        meter.Stop();
        StallMeter idle;
        idle.Start();
        QTest::qWait(3000); // three seconds with the focus: six caret blinks
        idle.Stop();
        std::printf("%7d MiB %10.0f %16.1f %10zu\n", mebibytes, paste, idle.LongestMs(),
                    static_cast<std::size_t>(box->text().size()));
        std::fflush(stdout);
        box->clear();
        Settle();
    }

private:
    testing::PrivateCupsServer server_;
    std::unique_ptr<TFrmMain> window_;
    std::string report_;
};

} // namespace
} // namespace nuklidor

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    nuklidor::GuardedApplication application(argc, argv);
    nuklidor::SetUpApplication();
    // An error box would wait for a click that never comes.
    QTimer closer;
    closer.setInterval(500);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::printf("  (error box: %s)\n",
                        modal->property("text").toString().toUtf8().constData());
            modal->close();
        }
    });
    closer.start();

    // One part alone when named: add, print or box.
    const std::string only = argc > 1 ? argv[1] : "";
    nuklidor::Bench bench;
    if (only.empty() || only == "add") {
        std::printf("Add one report (click to repaint), by reports already held\n");
        std::printf("%10s %14s %10s\n", "held", "add (ms)", "RSS (MB)");
        for (const int held : {0, 1000, 10000, 100000})
            bench.AddReportRow(held);
        bench.ClearRow(100000);
    }
    if (only.empty() || only == "print") {
        std::printf("\nPrint (ms from the click)\n");
        std::printf("%10s %12s %12s %12s %12s %7s\n", "held", "first page", "submitted",
                    "at printer", "longest stall", "pages");
        for (const int held : {1000, 10000})
            bench.PrintRow(held);
    }
    if (only.empty() || only == "box") {
        std::printf("\nPaste into a focused box, then idle three seconds (ms)\n");
        std::printf("%11s %10s %16s %10s\n", "size", "paste", "longest idle stall", "chars held");
        for (const int mebibytes : {1, 10})
            bench.BoxRow(mebibytes);
    }
    return 0;
}
