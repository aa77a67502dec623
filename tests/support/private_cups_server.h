#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nuklidor::testing {

// What one print connection delivered to a capturing printer: the program's
// document exactly as the raw queue passed it on (a PDF from the window).
struct CapturedJob {
    std::string printer; // queue whose device received the bytes
    std::string bytes;   // everything sent before the connection closed
};

// One job as the server reports it.
struct ServerJob {
    int id = 0;
    std::string title;   // job-name
    std::string printer; // queue name
    int state = 0;       // IPP job-state: 3 pending, 4 held, 5 processing, 6 stopped,
                         // 7 canceled, 8 aborted, 9 completed
};

// How a wait for jobs ended. The jobs are those captured by then, in
// arrival order, whether or not the wait got what it waited for.
struct JobWait {
    std::vector<CapturedJob> jobs;
    bool timedOut = false;   // the deadline came first
    bool serverGone = false; // cupsd was gone: nothing more can arrive

    bool Complete() const { return !timedOut && !serverGone; }
};

// A word's box on a printed page, in points from the page's top left.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPage {
    double width = 0, height = 0; // points
    std::vector<PdfWord> words;
};

struct CommandResult {
    int exitCode = -1; // -1 when the command did not exit normally
    bool timedOut = false;
    std::string out;
    std::string err;
};

// A CUPS scheduler of its own, started for one test and stopped with it, so
// printing tests never see or touch the machine's printers, default or
// configuration. Everything lives in a fresh temporary folder: configuration,
// spool, logs and the local socket it listens on (no TCP port). Capturing
// printers are raw queues whose device is a loopback port this object listens
// on, so each job's bytes end up in memory.
//
// Runs as root (backends as the lp user, as the packaged server does) or as
// an ordinary user (everything as that user). Every wait is
// bounded; failures throw std::runtime_error with the server's log tail.
// cupsd is told to die with the thread that started it, so a crashed test
// leaves no scheduler running; create the object in a thread that outlives it.
class PrivateCupsServer {
public:
    // Starts `cupsd -f` on its own configuration and waits until it answers.
    PrivateCupsServer();
    // Stops cupsd (SIGTERM, SIGKILL after a bounded wait), the listeners,
    // restores what ApplyClientEnvironment changed and removes the folder.
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // The value for CUPS_SERVER: the path of the server's local socket.
    std::string ServerAddress() const;
    // Process id of cupsd, 0 once it is gone.
    int ServerProcessId() const;

    // Points CUPS clients of this process at the server and away from the
    // machine's own client settings, until destruction restores the old values:
    //   CUPS_SERVER      the private socket; beats any client.conf ServerName.
    //   CUPS_SERVERROOT  a private client folder, so the machine's
    //                    /etc/cups/client.conf and /etc/cups/lpoptions (which
    //                    may name a default printer) are not read.
    //   CUPS_STATEDIR    the server's own state folder (local credentials).
    //   HOME             (when replaceHome) a private empty folder: libcups
    //                    reads ~/.cups/lpoptions and ~/.cups/client.conf and
    //                    offers no other switch for them.
    //   LPDEST, PRINTER  removed: either would override the default printer.
    // libcups remembers the server per thread after first use; this also makes
    // the calling thread's libcups, if loaded, forget it. CUPS_SERVERROOT and
    // HOME are read only once per thread, so apply before the first printing
    // call of the thread that prints.
    void ApplyClientEnvironment(bool replaceHome = true);

    // Raw queue NAME whose device is socket://127.0.0.1:PORT, where PORT is a
    // free loopback port this object accepts on. Each connection becomes one
    // CapturedJob when the sender closes it.
    void AddCapturingPrinter(const std::string& name, bool makeDefault);
    void RemovePrinter(const std::string& name);
    void SetDefault(const std::string& name);
    // Leaves the server without a default printer.
    void ClearDefault();
    // The server's own default (CUPS-Get-Default), std::nullopt when none.
    std::optional<std::string> DefaultPrinter() const;

    void StopQueue(const std::string& name);  // cupsdisable: jobs wait
    void StartQueue(const std::string& name); // cupsenable
    void RejectJobs(const std::string& name); // cupsreject: submissions fail
    void AcceptJobs(const std::string& name); // cupsaccept

    // cupsd and its children are killed at once; the socket file stays so
    // clients meet a refused connection. The destructor copes.
    void Kill();

    // Jobs whose connection has closed, in arrival order.
    std::vector<CapturedJob> CapturedJobs() const;
    // Polls until `count` connections have closed and every job the server
    // knows has finished (completed, canceled or aborted), so its title and
    // state can be read; ends early if cupsd is gone. Says how it ended.
    [[nodiscard]] JobWait WaitForJobs(std::size_t count, std::chrono::milliseconds timeout);

    // All jobs the server knows, in job-id order.
    std::vector<ServerJob> Jobs() const;
    // Titles of the completed jobs, in job-id order.
    std::vector<std::string> CompletedJobTitles() const;
    // All jobs the server knows, completed or not.
    std::size_t JobCount() const;

    // Runs a CUPS client (lp, lpstat, lpadmin, ...) against this server with
    // the isolated environment above and LC_ALL=C.UTF-8; stdin is /dev/null.
    CommandResult RunClient(const std::vector<std::string>& argv,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Last lines of the scheduler's error log, for failure messages.
    std::string ErrorLogTail(std::size_t lines = 40) const;

    // pdftotext (UTF-8); plain reading order unless keepLayout.
    static std::string PdfToText(const std::string& pdfBytes, bool keepLayout = false);
    // Every page's size and words with their boxes, as pdftotext -bbox
    // reports them.
    static std::vector<PdfPage> PdfLayout(const std::string& pdfBytes);
    // Page count as pdfinfo reports it.
    static std::size_t PdfPageCount(const std::string& pdfBytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace nuklidor::testing
