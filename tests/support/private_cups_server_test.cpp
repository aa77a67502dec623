/*
 * Exercises PrivateCupsServer end to end: each test starts its own scheduler, adds capturing
 * queues, submits a document with lp through RunClient, then compares what WaitForJobs captured
 * with what the server's job list and default printer report. MakePdf builds small PDFs in memory,
 * and ScratchFile writes them to a path that lp can read. The static Pdf helpers read captured
 * bytes back without needing a server. Tests that change the process environment wrap each
 * variable in a SavedVariable, so the environment is back as it was once the test's scope ends.
 * Two tests check what destruction leaves behind, so the server's scope matters there.
 */
#include "private_cups_server.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nuklidor::testing::CapturedJob;
using nuklidor::testing::CommandResult;
using nuklidor::testing::JobWait;
using nuklidor::testing::PrivateCupsServer;
using nuklidor::testing::ServerJob;

// An upper bound only; a job normally completes in well under a second.
constexpr auto kJobWait = 20s;
// IPP job-state value for a pending job, as listed on ServerJob::state.
constexpr int kJobPending = 3;

// One line of Helvetica text per page. Helvetica is a standard font every PDF
// reader has, so nothing needs embedding.
std::string MakePdf(const std::vector<std::string>& pageLines) {
    // Object i in this vector becomes PDF object i + 1, so the catalog is 1, the page tree 2 and
    // the font 3; the fixed references "2 0 R" and "3 0 R" below depend on this order.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "", // the page tree, once the page numbers are known
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    std::string kids;
    for (const std::string& line : pageLines) {
        // Each page adds a page object and then its content stream, so the stream's number is page
        // + 1. With three fixed objects, the first page is 4 with contents 5 and the second is 6
        // with contents 7.
        const std::size_t page = objects.size() + 1;
        const std::string content = "BT /F1 18 Tf 72 720 Td (" + line + ") Tj ET";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " +
                          std::to_string(page + 1) +
                          " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
        // /Length counts only the content bytes, not the newlines around the stream and endstream
        // keywords.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "\nendstream");
        kids += std::to_string(page) + " 0 R ";
    }
    // The page tree is filled in last because only now are the page object numbers known.
    objects[1] =
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageLines.size()) + " >>";

    std::string pdf = "%PDF-1.4\n";
    // Byte offset of each "N 0 obj" header, needed for the cross-reference table.
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The table covers object 0 plus every object; entry 0 is the fixed free-list head with
    // generation 65535.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // Each entry must be exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a
        // space, "n", a space and a newline.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    // startxref gives the byte offset of the "xref" keyword recorded above.
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

// A document for `lp`, removed again when the test ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes) {
        // The process id together with a per-process counter keeps names apart between files of
        // one run and between test processes running at once.
        static int serial = 0;
        path_ = fs::temp_directory_path() / ("nuklidor-print-test-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(++serial) + ".pdf");
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before lp reads the path.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~ScratchFile() {
        // The error_code overload keeps the destructor from throwing when the file is already
        // gone.
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string Path() const { return path_.string(); }

private:
    fs::path path_;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Restores one variable of this process when the test ends.
class SavedVariable {
public:
    // Records whether the variable was set at all, not just its text, so that an unset variable is
    // unset again rather than restored as empty.
    explicit SavedVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            value_ = value;
        }
    }
    ~SavedVariable() {
        if (value_) {
            ::setenv(name_.c_str(), value_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> value_;
};

// Keeps unset (nullopt) apart from set to an empty string, which the restore checks below rely on.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST(PrivateCupsServerTest, CapturesTheDocumentAndTitleOfAJobForTheDefaultPrinter) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("capture", true);
    ASSERT_EQ(server.DefaultPrinter(), "capture");

    // Bytes are kept so the captured job can be compared byte for byte with them.
    const std::string pdf = MakePdf({"Hello from the private printer"});
    const ScratchFile file(pdf);
    // A title with non-ASCII text and spaces checks that job-name survives the round trip
    // unchanged.
    const std::string title = "Title with 中文 and blanks";
    const CommandResult lp = server.RunClient({"lp", "-t", title, file.Path()});
    ASSERT_EQ(lp.exitCode, 0) << lp.err;

    const JobWait wait = server.WaitForJobs(1, kJobWait);
    // Checked before the size so that a timeout or a dead server fails with the log tail rather
    // than a bare count mismatch.
    ASSERT_TRUE(wait.Complete()) << server.ErrorLogTail();
    const std::vector<CapturedJob>& jobs = wait.jobs;
    ASSERT_EQ(jobs.size(), 1u) << server.ErrorLogTail();
    EXPECT_EQ(jobs[0].printer, "capture");
    EXPECT_TRUE(jobs[0].bytes.starts_with("%PDF"));
    // A raw queue hands the document over unchanged.
    EXPECT_EQ(jobs[0].bytes, pdf);
    EXPECT_TRUE(
        Contains(PrivateCupsServer::PdfToText(jobs[0].bytes), "Hello from the private printer"));
    EXPECT_EQ(PrivateCupsServer::PdfPageCount(jobs[0].bytes), 1u);
    EXPECT_EQ(server.CompletedJobTitles(), std::vector<std::string>{title});
    EXPECT_EQ(server.JobCount(), 1u);
}

TEST(PrivateCupsServerTest, KeepsJobsApartPerPrinterInJobOrder) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("left", true);
    server.AddCapturingPrinter("right", false);
    const ScratchFile rightFile(MakePdf({"for the right one"}));
    const ScratchFile leftFile(MakePdf({"for the default"}));

    // Submitted first, so this job gets the lower job id and comes first in Jobs().
    ASSERT_EQ(server.RunClient({"lp", "-d", "right", "-t", "to right", rightFile.Path()}).exitCode,
              0);
    ASSERT_EQ(server.RunClient({"lp", "-t", "to default", leftFile.Path()}).exitCode, 0);

    const JobWait wait = server.WaitForJobs(2, kJobWait);
    ASSERT_TRUE(wait.Complete()) << server.ErrorLogTail();
    const std::vector<CapturedJob>& captured = wait.jobs;
    ASSERT_EQ(captured.size(), 2u) << server.ErrorLogTail();
    // Captured jobs follow connection order, which need not match submission order, so each is
    // matched by its printer rather than by index.
    for (const auto& job : captured) {
        const std::string text = PrivateCupsServer::PdfToText(job.bytes);
        EXPECT_TRUE(
            Contains(text, job.printer == "right" ? "for the right one" : "for the default"))
            << job.printer << ": " << text;
    }

    const std::vector<ServerJob> jobs = server.Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_LT(jobs[0].id, jobs[1].id);
    EXPECT_EQ(jobs[0].printer, "right");
    EXPECT_EQ(jobs[0].title, "to right");
    EXPECT_EQ(jobs[1].printer, "left");
    EXPECT_EQ(jobs[1].title, "to default");
    EXPECT_EQ(server.CompletedJobTitles(), (std::vector<std::string>{"to right", "to default"}));
}

TEST(PrivateCupsServerTest, ReadsEveryPageOfAPdf) {
    // The static PDF helpers need no running server.
    const std::string pdf = MakePdf({"first page", "second page", "third page"});
    EXPECT_EQ(PrivateCupsServer::PdfPageCount(pdf), 3u);
    const std::string text = PrivateCupsServer::PdfToText(pdf);
    ASSERT_TRUE(Contains(text, "first page")) << text;
    ASSERT_TRUE(Contains(text, "third page")) << text;
    // The plain reading order keeps the pages in document order.
    EXPECT_LT(text.find("first page"), text.find("third page"));
    EXPECT_TRUE(Contains(PrivateCupsServer::PdfToText(pdf, true), "second page"));
    EXPECT_THROW(PrivateCupsServer::PdfPageCount("not a PDF at all"), std::runtime_error);
}

TEST(PrivateCupsServerTest, ANewServerHasNoDefaultPrinter) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("capture", false);
    EXPECT_EQ(server.DefaultPrinter(), std::nullopt);
}

TEST(PrivateCupsServerTest, ClearDefaultLeavesTheServerWithoutDefault) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("capture", true);
    server.ClearDefault();
    EXPECT_EQ(server.DefaultPrinter(), std::nullopt);

    // lpstat -d also says "none" when it reaches no server at all, so first
    // make sure it does reach this one and the printer is still there.
    EXPECT_TRUE(Contains(server.RunClient({"lpstat", "-r"}).out, "scheduler is running"));
    EXPECT_TRUE(Contains(server.RunClient({"lpstat", "-p"}).out, "printer capture"));
    const CommandResult lpstat = server.RunClient({"lpstat", "-d"});
    EXPECT_TRUE(Contains(lpstat.out, "no system default destination")) << lpstat.out;

    const ScratchFile file(MakePdf({"nowhere to go"}));
    const CommandResult lp = server.RunClient({"lp", file.Path()});
    // Without -d and with no default, lp has no destination; timedOut being false shows the
    // refusal came promptly instead of as a hang.
    EXPECT_NE(lp.exitCode, 0);
    EXPECT_FALSE(lp.timedOut);
    EXPECT_EQ(server.JobCount(), 0u);

    // A default can be set again after it has been cleared.
    server.SetDefault("capture");
    EXPECT_EQ(server.DefaultPrinter(), "capture");
}

TEST(PrivateCupsServerTest, StoppedQueueHoldsTheJobUntilStarted) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("capture", true);
    server.StopQueue("capture");
    const ScratchFile file(MakePdf({"waiting"}));
    ASSERT_EQ(server.RunClient({"lp", "-t", "held back", file.Path()}).exitCode, 0);

    // Read right after lp returns: the stopped queue keeps the job pending, and nothing reaches
    // the capture port.
    const std::vector<ServerJob> jobs = server.Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, kJobPending);
    EXPECT_TRUE(server.CompletedJobTitles().empty());
    EXPECT_TRUE(server.CapturedJobs().empty());

    // Starting the queue lets the held job print, and it is then captured and completed.
    server.StartQueue("capture");
    const JobWait wait = server.WaitForJobs(1, kJobWait);
    ASSERT_TRUE(wait.Complete()) << server.ErrorLogTail();
    ASSERT_EQ(wait.jobs.size(), 1u) << server.ErrorLogTail();
    EXPECT_EQ(server.CompletedJobTitles(), std::vector<std::string>{"held back"});
}

TEST(PrivateCupsServerTest, RejectingQueueRefusesSubmissions) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("capture", true);
    // A rejecting queue refuses the submission outright, so no job is created on the server.
    server.RejectJobs("capture");
    const ScratchFile file(MakePdf({"refused"}));
    const CommandResult refused = server.RunClient({"lp", file.Path()});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_FALSE(refused.timedOut);
    EXPECT_EQ(server.JobCount(), 0u);

    // The same scratch file is reused once the queue accepts jobs again.
    server.AcceptJobs("capture");
    ASSERT_EQ(server.RunClient({"lp", file.Path()}).exitCode, 0);
    const JobWait wait = server.WaitForJobs(1, kJobWait);
    EXPECT_TRUE(wait.Complete()) << server.ErrorLogTail();
    EXPECT_EQ(wait.jobs.size(), 1u) << server.ErrorLogTail();
}

TEST(PrivateCupsServerTest, ClientsFailPromptlyOnceTheServerIsKilled) {
    PrivateCupsServer server;
    server.AddCapturingPrinter("capture", true);
    const int pid = server.ServerProcessId();
    ASSERT_GT(pid, 0);
    server.Kill();
    EXPECT_EQ(server.ServerProcessId(), 0);
    // Signal 0 delivers nothing and only tests whether the process can still be signalled; -1
    // means it cannot.
    EXPECT_EQ(::kill(pid, 0), -1);

    const ScratchFile file(MakePdf({"lost"}));
    const CommandResult lp = server.RunClient({"lp", "-d", "capture", file.Path()});
    EXPECT_FALSE(lp.timedOut);
    EXPECT_NE(lp.exitCode, 0);
    // The socket file is still there, so lpstat meets a refused connection and reports the
    // scheduler as not running.
    EXPECT_TRUE(Contains(server.RunClient({"lpstat", "-r"}).out, "scheduler is not running"));
    // Queries to the dead server throw instead of returning empty answers.
    EXPECT_THROW(server.DefaultPrinter(), std::runtime_error);
    EXPECT_THROW(server.JobCount(), std::runtime_error);
    // WaitForJobs notices the server is gone and returns at once with serverGone set, instead of
    // waiting out kJobWait.
    const JobWait wait = server.WaitForJobs(1, kJobWait);
    EXPECT_TRUE(wait.serverGone);
    EXPECT_FALSE(wait.timedOut);
    EXPECT_TRUE(wait.jobs.empty());
    server.Kill(); // a second time is harmless, as is the destructor after it
}

TEST(PrivateCupsServerTest, LeavesNoProcessAndNoFilesBehind) {
    // Captured inside the scope and checked after the server's destructor has run at its closing
    // brace.
    int pid = 0;
    fs::path folder;
    {
        PrivateCupsServer server;
        server.AddCapturingPrinter("capture", true);
        const ScratchFile file(MakePdf({"one last page"}));
        ASSERT_EQ(server.RunClient({"lp", file.Path()}).exitCode, 0);
        const JobWait wait = server.WaitForJobs(1, kJobWait);
        ASSERT_TRUE(wait.Complete()) << server.ErrorLogTail();
        ASSERT_EQ(wait.jobs.size(), 1u);
        pid = server.ServerProcessId();
        // The local socket lives directly in the server's temporary folder, so its parent is the
        // folder the destructor must remove.
        folder = fs::path(server.ServerAddress()).parent_path();
        ASSERT_TRUE(fs::is_directory(folder));
    }
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1);
    // ESRCH tells "no such process" apart from a process that merely refuses the signal.
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(fs::exists(folder));
}

TEST(PrivateCupsServerTest, ClientEnvironmentPointsHereAndIsRestored) {
    const SavedVariable savedServer("CUPS_SERVER");
    const SavedVariable savedRoot("CUPS_SERVERROOT");
    const SavedVariable savedState("CUPS_STATEDIR");
    const SavedVariable savedHome("HOME");
    const SavedVariable savedLpdest("LPDEST");
    const SavedVariable savedPrinter("PRINTER");
    ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    ::unsetenv("CUPS_SERVERROOT");
    ::setenv("LPDEST", "elsewhere", 1);
    ::unsetenv("PRINTER");
    // HOME is left as it is, so its present value is what must come back after destruction.
    const auto home = Variable("HOME");
    {
        PrivateCupsServer server;
        server.ApplyClientEnvironment();
        const fs::path folder = fs::path(server.ServerAddress()).parent_path();
        EXPECT_EQ(Variable("CUPS_SERVER"), server.ServerAddress());
        ASSERT_TRUE(Variable("CUPS_SERVERROOT"));
        // The private client folder and the replacement HOME both sit inside the server's own
        // temporary folder.
        EXPECT_EQ(fs::path(*Variable("CUPS_SERVERROOT")).parent_path(), folder);
        ASSERT_TRUE(Variable("HOME"));
        EXPECT_EQ(fs::path(*Variable("HOME")).parent_path(), folder);
        EXPECT_EQ(Variable("LPDEST"), std::nullopt);
        EXPECT_EQ(Variable("PRINTER"), std::nullopt);
    }
    // Once the server is destroyed, the values set just before its construction are back,
    // including LPDEST and the unset CUPS_SERVERROOT.
    EXPECT_EQ(Variable("CUPS_SERVER"), "/nonexistent/cups.sock");
    EXPECT_EQ(Variable("CUPS_SERVERROOT"), std::nullopt);
    EXPECT_EQ(Variable("LPDEST"), "elsewhere");
    EXPECT_EQ(Variable("PRINTER"), std::nullopt);
    EXPECT_EQ(Variable("HOME"), home);
}

// libcups remembers its server per thread; a second server in the same
// process must still be the one an in-process client talks to.
TEST(PrivateCupsServerTest, InProcessLibcupsFollowsEachNewServer) {
    // Loaded at run time so the test is skipped, rather than failing to link, where libcups.so.2
    // is absent.
    void* libcups = ::dlopen("libcups.so.2", RTLD_NOW);
    if (libcups == nullptr) {
        GTEST_SKIP() << "libcups.so.2 is not installed";
    }
    using GetDefault = const char* (*)();
    const auto getDefault = reinterpret_cast<GetDefault>(::dlsym(libcups, "cupsGetDefault"));
    ASSERT_NE(getDefault, nullptr);
    const SavedVariable savedServer("CUPS_SERVER");
    const SavedVariable savedRoot("CUPS_SERVERROOT");
    const SavedVariable savedState("CUPS_STATEDIR");
    const SavedVariable savedHome("HOME");
    const SavedVariable savedLpdest("LPDEST");
    // Let libcups settle on another address first, as a program that looked
    // for printers before the test's server existed would have. (With LPDEST
    // set it would answer without asking any server.)
    ::unsetenv("LPDEST");
    ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    // With nothing listening at that path, no default is found, and this thread's libcups now
    // remembers that address.
    EXPECT_EQ(getDefault(), nullptr);
    ::setenv("LPDEST", "elsewhere", 1);

    // Each pass builds a fresh server that is destroyed at the end of the pass, so the second
    // server must be found even though this thread already talked to the first. LPDEST, set just
    // above, would answer on its own if ApplyClientEnvironment left it in place.
    for (const std::string name : {"first", "second"}) {
        PrivateCupsServer server;
        server.AddCapturingPrinter(name, true);
        server.ApplyClientEnvironment();
        // Asked only after ApplyClientEnvironment, which makes this thread's libcups forget the
        // server it remembered.
        const char* found = getDefault();
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(std::string(found), name);
    }
}

} // namespace
