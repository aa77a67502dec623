#pragma once

// The real window against a private print server that each test starts and
// stops, with the click on Print and the wait for the captured jobs.
#include "modal_capture.h"
#include "private_cups_server.h"
#include "window_fixture.h"

#include <chrono>
#include <optional>
#include <vector>

namespace nuklidor::testing {

class PrintServerTest : public WindowTest {
protected:
    void SetUp() override {
        server.emplace();
        server->ApplyClientEnvironment();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        server.reset();
    }

    // Clicks Print; returns the error the display showed, if any.
    std::optional<QString> Print() {
        const auto box = CaptureMessageBox([&] { Click(window->BtnPrint); });
        if (box)
            return box->text;
        return std::nullopt;
    }

    // The jobs captured once `count` have arrived and the server has
    // finished them all; a wait that ends otherwise fails the test, saying how.
    std::vector<CapturedJob> WaitForJobs(std::size_t count,
                                         std::chrono::seconds timeout = std::chrono::seconds(20)) {
        const JobWait wait = server->WaitForJobs(count, timeout);
        EXPECT_TRUE(wait.Complete())
            << (wait.timedOut ? "timed out" : "the print server is gone") << " waiting for "
            << count << " job(s), " << wait.jobs.size() << " captured\n"
            << server->ErrorLogTail();
        return wait.jobs;
    }

    std::optional<PrivateCupsServer> server;
};

} // namespace nuklidor::testing
