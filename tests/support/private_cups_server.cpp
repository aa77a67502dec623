/*
 * Runs a throwaway CUPS scheduler for tests. The scheduler is confined to a fresh temporary folder
 * and reached only through its own Unix socket, and tests can add raw queues whose output lands
 * back in this process. Impl::Start builds the folders and config files, starts the listener
 * thread, spawns cupsd and waits until lpstat gets an answer. Shutdown undoes this in turn:
 * environment, libcups state, cupsd, listener, folder. Admin commands run as child processes with
 * an environment aimed at the private server, and queries go through ipptool, whose XML plist
 * output a small reader turns into a Plist tree. Capturing printers are loopback TCP listeners
 * whose received bytes the listener thread files as CapturedJobs under a shared mutex.
 */
#include "private_cups_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <initializer_list>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

// Read by Environment, which copies this process's variables into a child's environment.
extern char** environ;

namespace nuklidor::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long Start waits for cupsd to accept on its socket before failing with its output and log.
constexpr auto kStartTimeout = 10s;
// Bound for each wait on a signalled process to exit; StopCupsd can spend it twice, once after
// SIGTERM and once after SIGKILL.
constexpr auto kStopTimeout = 5s;
// Limit for lpadmin, the queue commands, lpstat -r, and the pdftotext -bbox and pdfinfo runs.
constexpr auto kAdminTimeout = 10s;
// Reading the text of a document of thousands of pages takes seconds, and
// several times as long on a machine busy with other work.
constexpr auto kPdfReadTimeout = 60s;
// Sleep between checks in every polling loop here; WaitForJobs sleeps twice this.
constexpr auto kPollStep = 10ms;
// Passed to ipptool with -T; Ipp lets the whole run take three times this, 15 seconds.
constexpr int kIppTimeoutSeconds = 5;
// WaitForJobs treats any job state below this as a job still under way.
constexpr int kJobCanceled = 7; // the first of the finished states
// CompletedJobTitles keeps only jobs in exactly this state.
constexpr int kJobCompleted = 9;

// Appends the message for an errno value. `error` defaults to errno as read at the call, so a
// caller that may change errno first passes a saved copy.
std::string SystemError(const std::string& what, int error = errno) {
    return what + ": " + std::error_code(error, std::generic_category()).message();
}

// Every failure raised in this file is a runtime_error with this prefix, which is the type
// WaitForJobs catches.
std::runtime_error Failure(const std::string& what) {
    return std::runtime_error("private CUPS server: " + what);
}

// Owns one file descriptor and closes it on destruction or Reset. Move-only, with -1 meaning none,
// so a moved-from object closes nothing.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Self-move does nothing; otherwise the held descriptor is closed before the other's is taken
    // over.
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    // Closes at most once: fd_ becomes -1 whether or not it was open, and close's result is not
    // checked.
    void Reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Both ends of one pipe, each closed when the Pipe is destroyed.
struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

// Both ends are close-on-exec, so a spawned child keeps one only where Spawn dup2s it onto 0, 1 or
// 2.
Pipe MakePipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        throw Failure(SystemError("pipe"));
    }
    return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

// ---------------------------------------------------------------- processes

// cupsd, lpadmin and the queue commands live in sbin, which an ordinary PATH
// may lack; the fixed tail keeps them reachable.
std::string FindProgram(const std::string& name) {
    // A name with a slash is taken as a path as it stands, without checking it.
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    // The fixed tail is searched after PATH, so a match in PATH wins; with PATH unset, only the
    // tail is searched.
    dirs += ":/usr/sbin:/usr/bin:/sbin:/bin";
    std::stringstream stream(dirs);
    std::string dir;
    while (std::getline(stream, dir, ':')) {
        // An empty entry, as from a doubled or leading colon, is skipped rather than taken as the
        // current directory.
        if (dir.empty()) {
            continue;
        }
        const std::string candidate = dir + "/" + name;
        struct stat info {};
        // Only an executable regular file counts, so a directory of that name is passed over.
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    throw Failure("program " + name + " not found");
}

// Builds the null-terminated char* array execve wants. The pointers point into `strings`, which
// must outlive the result and must not be resized while it is used.
std::vector<char*> PointerArray(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Joins argv for error messages only. An argument that is empty or holds a blank, tab or quote is
// wrapped in double quotes, e.g. {"lp", "", "x y"} gives lp "" "x y".
std::string CommandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& arg : argv) {
        if (!line.empty()) {
            line += ' ';
        }
        const bool plain = !arg.empty() && arg.find_first_of(" \t\"'") == std::string::npos;
        line += plain ? arg : "\"" + arg + "\"";
    }
    return line;
}

// Descriptors the child gets as stdin, stdout and stderr. All three must be valid, or the child
// exits with 127 before exec.
struct ChildSetup {
    int in = -1;
    int out = -1;
    int err = -1;
    // cupsd must not outlive a crashed test process.
    bool dieWithParent = false;
};

// The child gets its own process group so that a stuck command and anything
// it started can be killed by that one id.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env, const ChildSetup& setup) {
    // Resolved before fork, because the search allocates and the child may only make
    // async-signal-safe calls.
    const std::string program = FindProgram(argv.at(0));
    // argv and env belong to this call, so the pointer arrays built over them stay valid through
    // fork and exec.
    std::vector<char*> args = PointerArray(argv);
    std::vector<char*> envp = PointerArray(env);
    // Read before fork so the child can tell whether this parent is already gone.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw Failure(SystemError("fork"));
    }
    if (pid == 0) {
        // Only async-signal-safe calls: other threads may hold locks.
        ::setpgid(0, 0);
        if (setup.dieWithParent) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // If the parent died between fork and prctl, the death signal would never come; a
            // changed parent id shows that, and the child gives up.
            if (::getppid() != parent) {
                ::_exit(127);
            }
        }
        // A failed dup2 or exec shows to the parent as exit status 127.
        if (::dup2(setup.in, 0) < 0 || ::dup2(setup.out, 1) < 0 || ::dup2(setup.err, 2) < 0) {
            ::_exit(127);
        }
        ::close_range(3, ~0U, 0);
        ::execve(program.c_str(), args.data(), envp.data());
        ::_exit(127);
    }
    // Also from this side, so a kill of the group right after fork works.
    ::setpgid(pid, pid);
    return pid;
}

// True once pid has exited; it is left as a zombie so that its id, and with it
// its process group id, cannot be reused while we still signal the group.
bool HasExited(pid_t pid) {
    siginfo_t info{};
    // WNOWAIT leaves the child unreaped. EINTR retries; any other error, such as ECHILD, counts as
    // exited.
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno != EINTR) {
            return true; // not our child any more: nothing left to wait for
        }
    }
    // With WNOHANG and no exit yet, waitid returns 0 and leaves si_pid at 0, which is why info
    // starts zeroed.
    return info.si_pid == pid;
}

// Polls HasExited every kPollStep. False means the deadline passed with the process still running;
// it is then left running and unreaped.
bool WaitForExit(pid_t pid, Clock::time_point deadline) {
    while (!HasExited(pid)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

// Blocking wait that collects the zombie. Returns the raw wait status, or -1 if waitpid fails for
// a reason other than EINTR.
int Reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

// Kills the child's group, then the child, and reaps it. SIGKILL cannot be
// ignored, so the final wait is short in practice; it is still bounded.
void KillAndReap(pid_t pid) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    // Reaped only once it has exited within kStopTimeout; otherwise it is left unreaped.
    if (WaitForExit(pid, Clock::now() + kStopTimeout)) {
        Reap(pid);
    }
}

// Names whose values set the locale. They are dropped so that the forced LC_ALL is the only locale
// setting a child sees.
bool IsLocaleVariable(std::string_view name) {
    return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_");
}

// This process's environment with `replaced` dropped and `added` appended.
std::vector<std::string> Environment(bool (*replaced)(std::string_view),
                                     const std::vector<std::string>& added) {
    std::vector<std::string> env;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // The name is everything before the first '='; an entry without '=' is taken whole.
        const std::string_view name = text.substr(0, text.find('='));
        // An entry is also dropped when `added` sets the same name, so no name appears twice. For
        // example, with added {"HOME=/x"}, HOME=/root is dropped but HOMEDIR stays, because the
        // match includes the '='.
        const bool overridden = std::any_of(added.begin(), added.end(), [&](const std::string& a) {
            return a.compare(0, name.size() + 1, std::string(name) + "=") == 0;
        });
        if (!overridden && !replaced(name)) {
            env.emplace_back(text);
        }
    }
    // The additions come last, in the order given.
    env.insert(env.end(), added.begin(), added.end());
    return env;
}

// Runs argv with stdin from /dev/null and both output streams read into the result, all within one
// deadline. On timeout, the child's process group is killed and timedOut is set. exitCode is set
// only when the child finishes in time, and it is -1 unless the child exited normally.
CommandResult RunCommand(const std::vector<std::string>& argv, std::vector<std::string> env,
                         std::chrono::milliseconds timeout) {
    UniqueFd devNull(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (devNull.Get() < 0) {
        throw Failure(SystemError("/dev/null"));
    }
    Pipe out = MakePipe();
    Pipe err = MakePipe();
    const pid_t pid =
        Spawn(argv, std::move(env), ChildSetup{devNull.Get(), out.write.Get(), err.write.Get()});
    // The parent's copies of the write ends must close, or the reads below would never see end of
    // file.
    out.write.Reset();
    err.write.Reset();

    CommandResult result;
    const auto deadline = Clock::now() + timeout;
    // Index 0 and 1 pair each pipe with its string; a slot turns -1 at end of file or on error.
    std::string* sinks[] = {&result.out, &result.err};
    int fds[] = {out.read.Get(), err.read.Get()};
    while (fds[0] >= 0 || fds[1] >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            break;
        }
        // poll ignores an entry whose fd is negative, so a finished stream drops out without
        // rebuilding the array.
        pollfd polled[] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
        // The time left until the deadline becomes the poll timeout, capped to what an int holds.
        const int ready =
            ::poll(polled, 2, static_cast<int>(std::min<long long>(left.count(), INT_MAX)));
        // On EINTR, ready is negative, so the read loop is skipped and the deadline is checked
        // again.
        if (ready < 0 && errno != EINTR) {
            throw Failure(SystemError("poll"));
        }
        // Each ready stream gets one read per pass; a stream with more data shows as ready again
        // on the next poll.
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (polled[i].fd < 0 || polled[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i], buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i] = -1;
            }
        }
    }
    // Both streams can close while the child keeps running, so its exit is still awaited within
    // the same deadline.
    if (result.timedOut || !WaitForExit(pid, deadline)) {
        result.timedOut = true;
        KillAndReap(pid);
        return result;
    }
    const int status = Reap(pid);
    result.exitCode = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// One-line account of a failed command for exceptions: its command line, how it ended, and its
// stderr.
std::string Describe(const std::vector<std::string>& argv, const CommandResult& result) {
    std::string text = CommandLine(argv);
    if (result.timedOut) {
        text += " did not finish in time";
    } else {
        text += " exited with " + std::to_string(result.exitCode);
    }
    if (!result.err.empty()) {
        text += ": " + result.err;
    }
    return text;
}

// ------------------------------------------------------------------- files

void WriteFile(const fs::path& path, const std::string& content) {
    // Replaces the whole file. Errors from opening, writing or closing all show up in the stream
    // state checked after close.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    file.close();
    if (!file) {
        throw Failure("cannot write " + path.string());
    }
}

// Ends every line, the last one included, with a newline.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// A missing or unreadable file gives an empty string rather than an exception, so failure messages
// can quote logs that may not exist yet.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string LastLines(const std::string& text, std::size_t lines) {
    std::size_t start = text.size();
    // A final newline does not count as the start of an empty last line.
    if (start > 0 && text.back() == '\n') {
        --start;
    }
    for (std::size_t seen = 0; seen < lines; ++seen) {
        const std::size_t newline = start == 0 ? std::string::npos : text.rfind('\n', start - 1);
        if (newline == std::string::npos) {
            return text;
        }
        start = newline;
    }
    return text.substr(start + 1);
}

// Fails if the path already exists. The owner and group are set before the mode.
void MakeDirectory(const fs::path& path, mode_t mode, uid_t owner, gid_t group) {
    if (::mkdir(path.c_str(), mode) != 0) {
        throw Failure(SystemError("mkdir " + path.string()));
    }
    // mkdir honours the umask; chmod sets the exact bits, sticky included.
    if (::chown(path.c_str(), owner, group) != 0 || ::chmod(path.c_str(), mode) != 0) {
        throw Failure(SystemError("chown/chmod " + path.string()));
    }
}

// A PDF handed to poppler's tools; they only take file names.
class TemporaryPdf {
public:
    // mkostemps replaces the six X's and keeps the 4-character ".pdf" suffix after them, creating
    // the file exclusively.
    explicit TemporaryPdf(const std::string& bytes) {
        std::string pattern = (fs::temp_directory_path() / "nuklidor-pdf-XXXXXX.pdf").string();
        UniqueFd fd(::mkostemps(pattern.data(), 4, O_CLOEXEC));
        if (fd.Get() < 0) {
            throw Failure(SystemError("temporary PDF"));
        }
        // The path is recorded before writing, so a later failure can unlink the file.
        path_ = pattern;
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd.Get(), bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // The destructor does not run when the constructor throws, so the file is unlinked
                // here. errno is saved first because unlink may change it. A zero-byte write also
                // ends up here, which ends the loop instead of spinning.
                const int error = errno;
                ::unlink(path_.c_str());
                throw Failure(SystemError("writing " + path_, error));
            }
            written += static_cast<std::size_t>(n);
        }
    }
    // Unlinks the file; its descriptor was already closed when the constructor returned.
    ~TemporaryPdf() { ::unlink(path_.c_str()); }
    TemporaryPdf(const TemporaryPdf&) = delete;
    TemporaryPdf& operator=(const TemporaryPdf&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// -------------------------------------------------- ipptool's XML property list

struct Plist {
    std::string text; // string, integer, real, date, data, true/false
    // An array's elements, in document order.
    std::vector<Plist> items;
    // A dict, as keys and values side by side: a vector may hold the type
    // being defined, a pair may not.
    std::vector<std::string> keys;
    // values[i] belongs to keys[i]; the reader always appends to both together.
    std::vector<Plist> values;

    // Linear search for the first value with this key, or nullptr. The pointer stays valid as long
    // as this Plist does.
    const Plist* Find(std::string_view key) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                return &values[i];
            }
        }
        return nullptr;
    }
    // The scalar text of a key's value. It is empty both when the key is missing and when its
    // value is a dict or array.
    std::string Text(std::string_view key) const {
        const Plist* value = Find(key);
        return value != nullptr ? value->text : std::string();
    }
};

// Encodes a code point as one to four UTF-8 bytes; e.g. 0xE9 is below 0x800 and gives 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Replaces the five named XML entities and numeric character references, e.g. "a&amp;&#x41;" gives
// "a&A". Any other entity, or a '&' with no ';' after it, throws.
std::string DecodeXmlText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        if (end == std::string_view::npos) {
            throw Failure("bad XML entity in ipptool output");
        }
        const std::string_view entity = raw.substr(i + 1, end - i - 1);
        if (entity == "amp") {
            out += '&';
        } else if (entity == "lt") {
            out += '<';
        } else if (entity == "gt") {
            out += '>';
        } else if (entity == "quot") {
            out += '"';
        } else if (entity == "apos") {
            out += '\'';
        } else if (entity.starts_with("#x")) {
            AppendUtf8(out, std::stoul(std::string(entity.substr(2)), nullptr, 16));
        } else if (entity.starts_with("#")) {
            AppendUtf8(out, std::stoul(std::string(entity.substr(1)), nullptr, 10));
        } else {
            throw Failure("unknown XML entity &" + std::string(entity) + ";");
        }
        // The loop's ++i then steps past the ';'.
        i = end;
    }
    return out;
}

// Reads just the subset ipptool -X writes: dict, array, key and scalar tags.
class PlistReader {
public:
    // Keeps a view of the text, so xml must outlive the reader.
    explicit PlistReader(std::string_view xml) : xml_(xml) {}

    // Skips to the opening <plist> tag and parses the one value after it. Running out of tags
    // throws from Next, which ends the loop.
    Plist Document() {
        for (;;) {
            const Tag tag = Next();
            if (tag.name == "plist" && !tag.closing) {
                return Value(Next());
            }
        }
    }

private:
    // One tag with its name only; attributes are dropped.
    struct Tag {
        std::string name;
        bool closing = false;
        bool empty = false; // <true />
    };

    // Moves pos_ past the next tag, skipping <?...?> and <!...> ones. Text between tags is skipped
    // as well, which is why scalar values are read by TextUntilClose instead.
    Tag Next() {
        for (;;) {
            const std::size_t open = xml_.find('<', pos_);
            const std::size_t close = xml_.find('>', open);
            if (open == std::string_view::npos || close == std::string_view::npos) {
                throw Failure("truncated ipptool output");
            }
            pos_ = close + 1;
            std::string_view inside = xml_.substr(open + 1, close - open - 1);
            if (inside.starts_with("?") || inside.starts_with("!")) {
                continue; // declaration, doctype
            }
            Tag tag;
            if (inside.starts_with("/")) {
                tag.closing = true;
                inside.remove_prefix(1);
            }
            // A self-closing tag such as <true/> or <true /> keeps its name, which Value then uses
            // as the scalar's text.
            if (inside.ends_with("/")) {
                tag.empty = true;
                inside.remove_suffix(1);
            }
            // The name ends at the first whitespace, so <dict > reads as dict.
            tag.name = std::string(inside.substr(0, inside.find_first_of(" \t\r\n")));
            return tag;
        }
    }

    // Reads the raw text from pos_ up to the next '<' and decodes its entities. That next tag must
    // close `name`; a nested element there throws.
    std::string TextUntilClose(const std::string& name) {
        const std::size_t end = xml_.find('<', pos_);
        if (end == std::string_view::npos) {
            throw Failure("truncated ipptool output");
        }
        std::string text = DecodeXmlText(xml_.substr(pos_, end - pos_));
        pos_ = end;
        const Tag close = Next();
        if (!close.closing || close.name != name) {
            throw Failure("unexpected <" + close.name + "> in ipptool output");
        }
        return text;
    }

    // Recursive descent from an open tag already read. A dict reads key and value pairs until a
    // closing tag, an array reads values until a closing tag, and any other tag is a scalar read
    // as text. For example, <dict><key>A</key><integer>1</integer></dict> gives keys {"A"} and
    // values {text "1"}.
    Plist Value(const Tag& open) {
        Plist value;
        if (open.closing) {
            throw Failure("unexpected </" + open.name + "> in ipptool output");
        }
        // <true/> and <false/> become a Plist whose text is "true" or "false".
        if (open.empty) {
            value.text = open.name;
            return value;
        }
        if (open.name == "dict") {
            // Any closing tag ends the dict; its name is not compared.
            for (Tag tag = Next(); !tag.closing; tag = Next()) {
                if (tag.name != "key") {
                    throw Failure("expected <key> in ipptool output, got <" + tag.name + ">");
                }
                std::string key = TextUntilClose("key");
                Plist entry = Value(Next());
                value.keys.push_back(std::move(key));
                value.values.push_back(std::move(entry));
            }
        } else if (open.name == "array") {
            for (Tag tag = Next(); !tag.closing; tag = Next()) {
                value.items.push_back(Value(tag));
            }
        } else {
            value.text = TextUntilClose(open.name);
        }
        return value;
    }

    std::string_view xml_;
    // Offset of the first character not yet consumed.
    std::size_t pos_ = 0;
};

// ipptool reaches a local socket through a URI whose host is the
// percent-encoded socket path.
std::string SocketUri(const std::string& socketPath) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "ipp://";
    for (const char c : socketPath) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0x0F];
        }
    }
    return uri + "/";
}

// The name requests go out under; "root" if it has none.
const std::string& ProcessUserName() {
    // Looked up once, on first use, from the effective uid; initialising a function-local static
    // is thread-safe.
    static const std::string name = [] {
        std::vector<char> buffer(16384);
        passwd user{};
        passwd* found = nullptr;
        if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size(), &found) != 0 ||
            found == nullptr) {
            return std::string("root");
        }
        return std::string(found->pw_name);
    }();
    return name;
}

// Builds one ipptool test block for `operation` aimed at $uri, which ipptool fills from the URI on
// its command line. It has the usual operation attributes, followed by each of `attributes` as an
// extra ATTR line in the form type, name, value. Not-found is listed as an accepted status, so a
// missing default printer or job still yields a parsed response.
std::string IppTest(const std::string& operation, const std::vector<std::string>& attributes) {
    std::string test = "{\n  OPERATION " + operation +
                       "\n  GROUP operation-attributes-tag\n"
                       "  ATTR charset attributes-charset utf-8\n"
                       "  ATTR naturalLanguage attributes-natural-language en\n"
                       "  ATTR uri printer-uri $uri\n"
                       "  ATTR name requesting-user-name " +
                       ProcessUserName() + "\n";
    for (const std::string& attribute : attributes) {
        test += "  ATTR " + attribute + "\n";
    }
    return test + "  STATUS successful-ok\n  STATUS client-error-not-found\n}\n";
}

// Group dicts of every test's response that carry `key`.
std::vector<const Plist*> ResponseGroups(const Plist& document, std::string_view key) {
    // Walks Tests, then each test's ResponseAttributes array; a missing level just yields fewer
    // groups. The operation group carries no job-id, so asking for job-id picks out the job
    // groups, in test order.
    std::vector<const Plist*> groups;
    if (const Plist* tests = document.Find("Tests")) {
        for (const Plist& test : tests->items) {
            if (const Plist* response = test.Find("ResponseAttributes")) {
                for (const Plist& group : response->items) {
                    if (group.Find(key) != nullptr) {
                        groups.push_back(&group);
                    }
                }
            }
        }
    }
    return groups;
}

// Any text stoi rejects, including the empty text of a missing key, gives 0. stoi reads a leading
// number, so "12abc" gives 12.
int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string PrinterFromUri(const std::string& uri) {
    const std::size_t slash = uri.rfind('/');
    return slash == std::string::npos ? uri : uri.substr(slash + 1);
}

// libcups keeps the server name and an open connection per thread after first
// use; cupsSetServer(nullptr) drops both so the next call reads CUPS_SERVER
// again. Only relevant when libcups is already loaded in this process.
void ForgetLibcupsServer() {
    // RTLD_NOLOAD returns a handle only if the library is already loaded. The reference this adds
    // is dropped again by dlclose.
    void* library = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return;
    }
    using SetServer = void (*)(const char*);
    if (void* symbol = ::dlsym(library, "cupsSetServer")) {
        reinterpret_cast<SetServer>(symbol)(nullptr);
    }
    ::dlclose(library);
}

// True for an absolute path made only of ASCII letters, digits and /._-, so a path with a blank in
// it is refused.
bool IsSafePathText(const std::string& path) {
    return !path.empty() && path.front() == '/' &&
           std::all_of(path.begin(), path.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return std::isalnum(byte) != 0 || c == '/' || c == '.' || c == '_' || c == '-';
           });
}

// The lp user running the backends must reach the spool through every parent.
bool OthersCanTraverse(const fs::path& dir) {
    // Checks dir and each ancestor up to the root for being a directory with the others-execute
    // bit. For example, /home/u/tmp fails if /home/u is 0700.
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        struct stat info {};
        if (::stat(p.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            (info.st_mode & S_IXOTH) == 0) {
            return false;
        }
        // The parent of "/" is "/" again, so an absolute path stops here instead of looping.
        if (p == p.root_path()) {
            break;
        }
    }
    return true;
}

// TMPDIR when cupsd can use it: no blanks for its config syntax, reachable by
// lp, and short enough for a socket path; /tmp otherwise.
fs::path TemporaryBase() {
    // sizeof counts the terminating NUL, so the comparison below leaves room for it within
    // sun_path.
    constexpr std::size_t suffix = sizeof("/nuklidor-cups-XXXXXX/cups.sock");
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir != nullptr) {
        // lexically_normal turns e.g. /tmp/./x/ into /tmp/x/; the trailing slash is then dropped
        // unless the path is just /.
        std::string base = fs::path(tmpdir).lexically_normal().string();
        if (base.size() > 1 && base.back() == '/') {
            base.pop_back();
        }
        if (IsSafePathText(base) && base.size() + suffix < sizeof(sockaddr_un{}.sun_path) &&
            OthersCanTraverse(base)) {
            return base;
        }
    }
    if (!OthersCanTraverse("/tmp")) {
        throw Failure("/tmp is not reachable by the lp user");
    }
    return "/tmp";
}

// Who the server's folders belong to and whom its backends run as.
struct ServerAccount {
    uid_t owner = 0;   // of the folders
    gid_t gid = 0;     // their group, which the backends run in
    std::string user;  // the backends' user
    std::string group; // and group
    // Written as SystemGroup in cups-files.conf, the group cupsd treats as administrators.
    std::string systemGroup;
};

// As root, the packaged server's arrangement: folders of root and lp,
// backends as lp (cupsd refuses to run them as root). As anyone else,
// everything is that user's own: cupsd then runs its backends as itself.
ServerAccount FindServerAccount() {
    // One buffer serves both lookups; only fields copied out before the second lookup are used
    // after it.
    std::vector<char> buffer(16384);
    passwd user{};
    passwd* foundUser = nullptr;
    group grp{};
    group* foundGroup = nullptr;
    if (::geteuid() == 0) {
        if (::getpwnam_r("lp", &user, buffer.data(), buffer.size(), &foundUser) != 0 ||
            foundUser == nullptr) {
            throw Failure("no lp user; cupsd needs it for its backends");
        }
        if (::getgrnam_r("lp", &grp, buffer.data(), buffer.size(), &foundGroup) != 0 ||
            foundGroup == nullptr) {
            throw Failure("no lp group; cupsd needs it for its backends");
        }
        // Folders are owned by root with group lp; the strings go into cups-files.conf.
        return ServerAccount{0, grp.gr_gid, "lp", "lp", "root"};
    }
    if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size(), &foundUser) != 0 ||
        foundUser == nullptr) {
        throw Failure("this process's user has no name");
    }
    ServerAccount account{::geteuid(), ::getegid(), foundUser->pw_name, {}, {}};
    if (::getgrgid_r(::getegid(), &grp, buffer.data(), buffer.size(), &foundGroup) != 0 ||
        foundGroup == nullptr) {
        throw Failure("this process's group has no name");
    }
    account.group = foundGroup->gr_name;
    account.systemGroup = account.group;
    return account;
}

// A successful connect shows that cupsd is listening; the probe socket closes on return. copy
// leaves the last byte of the zeroed sun_path as its terminator.
bool CanConnect(const std::string& socketPath) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // A failed socket call gives false without any connect attempt.
    return fd.Get() >= 0 &&
           ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Variables a client must not take from this process: every CUPS_ setting, the default
// destinations, HOME and the locale. ClientEnvironment supplies its own values for most of them.
bool IsClientReplaced(std::string_view name) {
    return name.starts_with("CUPS_") || name == "LPDEST" || name == "PRINTER" || name == "HOME" ||
           IsLocaleVariable(name);
}

} // namespace

// ------------------------------------------------------------------- server

struct PrivateCupsServer::Impl {
    // A capturing printer's listening socket and the queue name its captures are filed under.
    struct ListeningPort {
        UniqueFd fd;
        std::string printer;
    };

    // The mkdtemp folder holding everything; empty before Start and again after Shutdown removes
    // it.
    fs::path root;
    fs::path socketPath;
    fs::path clientDir;
    fs::path homeDir;
    fs::path stateDir;
    fs::path logDir;
    // 0 when no cupsd is running. StopCupsd and Kill clear it before signalling.
    pid_t cupsdPid = 0;

    mutable std::mutex mutex; // guards the three below
    std::vector<ListeningPort> ports;
    std::vector<CapturedJob> captured;
    bool stopping = false;

    // Writing a byte here wakes Listen from poll, so it rereads ports and stopping.
    Pipe wake;
    std::thread listener;

    // Each variable's value before ApplyClientEnvironment first changed it, or nullopt if it was
    // unset. A name is recorded once, so the first value wins.
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
    mutable std::atomic<int> counter{0}; // unique names for query files and placeholders

    // Also runs when Start throws part way, since the outer constructor's unique_ptr already owns
    // this Impl. Each step of Shutdown checks whether there is anything to undo.
    ~Impl() { Shutdown(); }

    void Start();
    void Shutdown();
    void StopCupsd();
    void StopListener();
    void RestoreEnvironment();
    void Listen();

    // error_log is the ErrorLog named in cups-files.conf.
    std::string LogTail(std::size_t lines) const {
        return LastLines(ReadFile(logDir / "error_log"), lines);
    }
    // Gathers cupsd's own stdout and stderr and the last 40 log lines for a start failure.
    std::string StartFailure(const std::string& what) const {
        return what + "\ncupsd said: " + ReadFile(logDir / "cupsd.out") + "\nerror_log ends:\n" +
               LogTail(40);
    }
    // The environment for every command run against this server. It is this process's variables
    // without the ones IsClientReplaced names, plus the socket, client and state folders, the
    // private home and the C.UTF-8 locale. LPDEST and PRINTER end up unset.
    std::vector<std::string> ClientEnvironment() const {
        return Environment(IsClientReplaced, {"CUPS_SERVER=" + socketPath.string(),
                                              "CUPS_SERVERROOT=" + clientDir.string(),
                                              "CUPS_STATEDIR=" + stateDir.string(),
                                              "HOME=" + homeDir.string(), "LC_ALL=C.UTF-8"});
    }
    CommandResult Run(const std::vector<std::string>& argv,
                      std::chrono::milliseconds timeout) const {
        return RunCommand(argv, ClientEnvironment(), timeout);
    }
    // Runs an administrative command and throws on a timeout or a nonzero exit, quoting its stderr
    // and the last 20 log lines.
    void Admin(const std::vector<std::string>& argv) const {
        const CommandResult result = Run(argv, kAdminTimeout);
        if (result.timedOut || result.exitCode != 0) {
            throw Failure(Describe(argv, result) + "\nerror_log ends:\n" + LogTail(20));
        }
    }
    Plist Ipp(const std::string& tests) const;
    std::vector<std::pair<int, int>> JobIdsAndStates(const std::string& which) const;
};

void PrivateCupsServer::Impl::Start() {
    // Looked up first, so a machine without an lp user fails before any folder is made.
    const ServerAccount account = FindServerAccount();

    std::string pattern = (TemporaryBase() / "nuklidor-cups-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw Failure(SystemError("mkdtemp " + pattern));
    }
    // From here on root is set, so Shutdown removes the folder even if a later step throws.
    root = pattern;
    // mkdtemp makes it 0700; lp must pass through to the spool.
    if (::chmod(root.c_str(), 0755) != 0) {
        throw Failure(SystemError("chmod " + root.string()));
    }
    const fs::path conf = root / "conf";
    const fs::path spool = root / "spool";
    const fs::path cache = root / "cache";
    clientDir = root / "client";
    homeDir = root / "home";
    stateDir = root / "state";
    logDir = root / "logs";
    socketPath = root / "cups.sock";

    // The same owners and modes the packaged server uses for its folders.
    const uid_t owner = account.owner;
    MakeDirectory(conf, 0755, owner, account.gid);
    MakeDirectory(spool, 0710, owner, account.gid);
    // 01770: the sticky bit keeps one user's temporary files from being removed by another.
    MakeDirectory(spool / "tmp", 01770, owner, account.gid);
    MakeDirectory(cache, 0770, owner, account.gid);
    MakeDirectory(stateDir, 0755, owner, account.gid);
    MakeDirectory(logDir, 0755, owner, ::getegid());
    MakeDirectory(clientDir, 0755, owner, ::getegid());
    // 0700: the home handed to clients is private to its owner.
    MakeDirectory(homeDir, 0700, owner, ::getegid());

    const std::string r = root.string();
    // Holds the paths and accounts; cupsd is pointed at this file with -s.
    WriteFile(root / "cups-files.conf",
              Lines({
                  "# Every path of the server's own, so nothing of the machine's print",
                  "# system is read or written.",
                  "ServerRoot " + conf.string(),
                  "RequestRoot " + spool.string(),
                  "TempDir " + (spool / "tmp").string(),
                  "CacheDir " + cache.string(),
                  "StateDir " + stateDir.string(),
                  "AccessLog " + (logDir / "access_log").string(),
                  "ErrorLog " + (logDir / "error_log").string(),
                  "PageLog " + (logDir / "page_log").string(),
                  "Printcap " + (root / "printcap").string(),
                  "# cupsd refuses to run backends as root.",
                  "User " + account.user,
                  "Group " + account.group,
                  "SystemGroup " + account.systemGroup,
                  "PeerCred on",
                  "FileDevice No",
              }));
    // MaxLogSize 0 turns off log rotation, so error_log keeps everything LogTail may read.
    // PreserveJobHistory keeps finished jobs listed for Jobs and WaitForJobs.
    WriteFile(root / "cupsd.conf",
              Lines({
                  "LogLevel debug",
                  "MaxLogSize 0",
                  "# Its own socket only: no TCP port, no announcements.",
                  "Listen " + socketPath.string(),
                  "Browsing No",
                  "BrowseLocalProtocols none",
                  "WebInterface No",
                  "DefaultAuthType None",
                  "PreserveJobHistory Yes",
                  "PreserveJobFiles No",
                  "# Local test use: anyone may do anything and see every job's title.",
                  "<Location />",
                  "  Order allow,deny",
                  "  Allow all",
                  "</Location>",
                  "<Location /admin>",
                  "  Order allow,deny",
                  "  Allow all",
                  "</Location>",
                  "<Policy default>",
                  "  JobPrivateAccess all",
                  "  JobPrivateValues none",
                  "  SubscriptionPrivateAccess all",
                  "  SubscriptionPrivateValues none",
                  "  <Limit All>",
                  "    Order deny,allow",
                  "    Allow all",
                  "  </Limit>",
                  "</Policy>",
              }));
    // libcups clients get CUPS_SERVERROOT set to clientDir, so this file aims them at the socket.
    WriteFile(clientDir / "client.conf", "ServerName " + socketPath.string() + "\n");

    // The wake pipe must exist before the listener thread reads it. Listen then runs until
    // StopListener sets stopping and writes to this pipe.
    wake = MakePipe();
    listener = std::thread([this] { Listen(); });

    UniqueFd devNull(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    // Both cupsd's stdout and its stderr go here, for StartFailure to quote.
    UniqueFd output(
        ::open((logDir / "cupsd.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (devNull.Get() < 0 || output.Get() < 0) {
        throw Failure(SystemError("cupsd output file"));
    }
    // A fixed small environment: nothing of the caller's CUPS_* reaches it.
    cupsdPid = Spawn({"cupsd", "-f", "-c", r + "/cupsd.conf", "-s", r + "/cups-files.conf"},
                     {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LC_ALL=C.UTF-8"},
                     ChildSetup{devNull.Get(), output.Get(), output.Get(), true});

    // Waits until cupsd either exits or accepts a connection, checking every kPollStep for up to
    // kStartTimeout. The -f flag keeps cupsd in the foreground, so cupsdPid stays the scheduler's
    // own id.
    const auto deadline = Clock::now() + kStartTimeout;
    for (;;) {
        if (HasExited(cupsdPid)) {
            // Reaped and cleared, so StopCupsd has nothing to do later.
            const int status = Reap(cupsdPid);
            cupsdPid = 0;
            throw Failure(StartFailure("cupsd stopped at start (wait status " +
                                       std::to_string(status) + ")"));
        }
        if (CanConnect(socketPath.string())) {
            break;
        }
        if (Clock::now() >= deadline) {
            throw Failure(StartFailure("cupsd did not open " + socketPath.string() + " in time"));
        }
        std::this_thread::sleep_for(kPollStep);
    }
    // A connect only shows that the socket is open. lpstat -r, run with the private client
    // environment, confirms that the scheduler answers requests.
    const CommandResult answer = Run({"lpstat", "-r"}, kAdminTimeout);
    if (answer.timedOut || answer.out.find("scheduler is running") == std::string::npos) {
        throw Failure(StartFailure("cupsd does not answer: " + answer.out + answer.err));
    }
}

void PrivateCupsServer::Impl::StopCupsd() {
    if (cupsdPid <= 0) {
        return;
    }
    // Cleared before signalling, so a second call, such as from Shutdown after Kill, does nothing.
    const pid_t pid = std::exchange(cupsdPid, 0);
    ::kill(pid, SIGTERM);
    // SIGTERM first lets cupsd shut down in order; if it is still running after kStopTimeout, it
    // gets SIGKILL.
    if (!WaitForExit(pid, Clock::now() + kStopTimeout)) {
        ::kill(pid, SIGKILL);
    }
    // Backends it may have left behind share its group.
    ::kill(-pid, SIGKILL);
    // If it still has not exited, it is left unreaped.
    if (WaitForExit(pid, Clock::now() + kStopTimeout)) {
        Reap(pid);
    }
}

void PrivateCupsServer::Impl::StopListener() {
    // Either never started or already joined.
    if (!listener.joinable()) {
        return;
    }
    {
        // Set under the same mutex Listen reads it under. The wake byte then makes Listen see it
        // at once rather than after its one-second poll.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    const char byte = 'x';
    while (::write(wake.write.Get(), &byte, 1) < 0 && errno == EINTR) {
    }
    listener.join();
}

void PrivateCupsServer::Impl::RestoreEnvironment() {
    if (savedEnvironment.empty()) {
        return;
    }
    // Puts back each saved value, or unsets a variable that had none, then forgets them so a
    // second call changes nothing.
    for (const auto& [name, value] : savedEnvironment) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    savedEnvironment.clear();
}

void PrivateCupsServer::Impl::Shutdown() {
    // cupsd lingers about a second on exit while a client keeps its
    // connection open, and libcups keeps one open per thread.
    RestoreEnvironment();
    ForgetLibcupsServer();
    StopCupsd();
    StopListener();
    // remove_all's error is ignored, so teardown does not throw from the destructor.
    if (!root.empty()) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
        root.clear();
    }
}

// One thread serves every capturing port: accept, read to end of stream,
// then close, which is what the socket backend waits for to finish the job.
void PrivateCupsServer::Impl::Listen() {
    // A client of a capture port: the bytes received so far, and done once it ended or broke off.
    struct Connection {
        UniqueFd fd;
        std::string printer;
        std::string bytes;
        bool done = false;
    };
    std::vector<Connection> connections;
    // A copy of ports taken under the mutex each pass, so AddCapturingPrinter can add ports while
    // poll runs on the copy. Descriptors stay valid because ports is only appended to.
    std::vector<std::pair<int, std::string>> listening;
    for (;;) {
        listening.clear();
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                return;
            }
            for (const ListeningPort& port : ports) {
                listening.emplace_back(port.fd.Get(), port.printer);
            }
        }
        // polled holds the wake pipe at 0, then one entry per listening port, then one per
        // connection; the index arithmetic below depends on that order.
        std::vector<pollfd> polled;
        polled.push_back({wake.read.Get(), POLLIN, 0});
        for (const auto& entry : listening) {
            polled.push_back({entry.first, POLLIN, 0});
        }
        for (const Connection& connection : connections) {
            polled.push_back({connection.fd.Get(), POLLIN, 0});
        }
        // Waits at most a second per pass; any poll error other than EINTR ends the thread.
        if (::poll(polled.data(), polled.size(), 1000) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // The wake byte only needs consuming; the next pass rereads ports and stopping.
        if (polled[0].revents != 0) {
            char drain[64];
            [[maybe_unused]] const ssize_t ignored = ::read(wake.read.Get(), drain, sizeof drain);
        }
        // Connections are served before new ones are accepted, so indices into polled still match
        // the connections vector.
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (polled[1 + listening.size() + i].revents == 0) {
                continue;
            }
            Connection& connection = connections[i];
            // Reads until the nonblocking socket has nothing more. End of stream files a capture,
            // EAGAIN waits for the next poll, and any other error drops the connection without a
            // capture.
            for (;;) {
                char buffer[65536];
                const ssize_t n = ::recv(connection.fd.Get(), buffer, sizeof buffer, 0);
                if (n > 0) {
                    connection.bytes.append(buffer, static_cast<std::size_t>(n));
                    continue;
                }
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n == 0) {
                    std::lock_guard lock(mutex);
                    // The printer name and every byte received make up one CapturedJob, appended
                    // under the mutex that CapturedJobs copies under.
                    captured.push_back({connection.printer, std::move(connection.bytes)});
                    connection.done = true;
                } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    connection.done = true; // broken off: not a job
                }
                break;
            }
        }
        // Removing a connection closes its socket through UniqueFd.
        std::erase_if(connections, [](const Connection& c) { return c.done; });
        for (std::size_t i = 0; i < listening.size(); ++i) {
            if (polled[1 + i].revents == 0) {
                continue;
            }
            // Accepts every pending client. The listening socket is nonblocking, so accept4 fails
            // once none is left, and any failure ends the loop.
            for (;;) {
                const int fd =
                    ::accept4(listening[i].first, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    break;
                }
                // A new client is first polled on the next pass.
                connections.push_back({UniqueFd(fd), listening[i].second, {}, false});
            }
        }
    }
}

// Writes the test text to a uniquely numbered file under root, runs ipptool on it against the
// private socket with XML output, and parses the result. The file is removed once ipptool returns.
Plist PrivateCupsServer::Impl::Ipp(const std::string& tests) const {
    // The atomic counter keeps names unique across concurrent calls in this process.
    const fs::path file = root / ("query-" + std::to_string(++counter) + ".test");
    WriteFile(file, tests);
    // -I: keep going past a job that vanished between two requests.
    const std::vector<std::string> argv = {"ipptool",
                                           "-X",
                                           "-I",
                                           "-T",
                                           std::to_string(kIppTimeoutSeconds),
                                           SocketUri(socketPath.string()),
                                           file.string()};
    // -T bounds each request, so the whole run is allowed three times as long, 15 seconds.
    const CommandResult result = Run(argv, std::chrono::seconds(3 * kIppTimeoutSeconds));
    std::error_code ignored;
    fs::remove(file, ignored);
    // ipptool's exit code is not checked, since failed expectations show in its output. Only a
    // timeout or unparsable output throws before ErrorMessage is looked at.
    if (result.timedOut) {
        throw Failure(Describe(argv, result));
    }
    Plist document;
    try {
        document = PlistReader(result.out).Document();
    } catch (const std::exception& error) {
        throw Failure(Describe(argv, result) + " (" + error.what() + ")");
    }
    // A top-level ErrorMessage makes the whole query fail.
    const std::string problem = document.Text("ErrorMessage");
    if (!problem.empty()) {
        throw Failure("did not answer: " + problem);
    }
    return document;
}

std::vector<std::pair<int, int>>
PrivateCupsServer::Impl::JobIdsAndStates(const std::string& which) const {
    // which-jobs all lists finished jobs too, which PreserveJobHistory keeps.
    const Plist document =
        Ipp(IppTest("Get-Jobs", {"keyword which-jobs " + which,
                                 "keyword requested-attributes job-id,job-state"}));
    std::vector<std::pair<int, int>> jobs;
    for (const Plist* group : ResponseGroups(document, "job-id")) {
        jobs.emplace_back(ToInt(group->Text("job-id")), ToInt(group->Text("job-state")));
    }
    // Sorted by job id, then by state.
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

// Start runs after impl_ owns the Impl, so a throw from Start still destroys it and runs Shutdown.
PrivateCupsServer::PrivateCupsServer() : impl_(std::make_unique<Impl>()) {
    impl_->Start();
}

// Defined here because Impl is complete only in this file; destroying impl_ runs Shutdown.
PrivateCupsServer::~PrivateCupsServer() = default;

std::string PrivateCupsServer::ServerAddress() const {
    return impl_->socketPath.string();
}

int PrivateCupsServer::ServerProcessId() const {
    // 0 once the server has been stopped or killed.
    return impl_->cupsdPid;
}

// Aims this process's own libcups at the private server by setting the same variables
// ClientEnvironment gives children. It also unsets LPDEST and PRINTER, so no default destination
// from the caller applies. The old values are saved for RestoreEnvironment, which Shutdown calls.
void PrivateCupsServer::ApplyClientEnvironment(bool replaceHome) {
    auto& saved = impl_->savedEnvironment;
    const auto remember = [&saved](const std::string& name) {
        // Only the first change to a name is saved, so repeated calls still restore the value from
        // before the first one.
        const bool known = std::any_of(saved.begin(), saved.end(),
                                       [&](const auto& entry) { return entry.first == name; });
        if (!known) {
            const char* value = std::getenv(name.c_str());
            saved.emplace_back(name,
                               value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    };
    const auto set = [&](const std::string& name, const std::string& value) {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    };
    set("CUPS_SERVER", impl_->socketPath.string());
    set("CUPS_SERVERROOT", impl_->clientDir.string());
    set("CUPS_STATEDIR", impl_->stateDir.string());
    // HOME changes only on request; otherwise it is neither saved nor touched.
    if (replaceHome) {
        set("HOME", impl_->homeDir.string());
    }
    for (const std::string name : {"LPDEST", "PRINTER"}) {
        remember(name);
        ::unsetenv(name.c_str());
    }
    // Makes libcups read CUPS_SERVER again on its next call instead of keeping its cached server
    // and connection.
    ForgetLibcupsServer();
}

// Binds a loopback port chosen by the kernel, registers it with the listener, then creates a raw
// queue whose device is that port. Jobs printed to the queue end up as CapturedJobs filed under
// `name`.
void PrivateCupsServer::AddCapturingPrinter(const std::string& name, bool makeDefault) {
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // the kernel picks a free port
    // getsockname fills in the port the kernel picked.
    socklen_t length = sizeof address;
    if (fd.Get() < 0 ||
        ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd.Get(), 16) != 0 ||
        ::getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw Failure(SystemError("loopback listener for " + name));
    }
    const std::string uri = "socket://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    {
        std::lock_guard lock(impl_->mutex);
        // Registered before lpadmin runs, so the listener polls the port before any job can
        // arrive.
        impl_->ports.push_back({std::move(fd), name});
    }
    const char byte = 'x';
    // The wake byte makes the listener pick up the new port now rather than after up to a second.
    [[maybe_unused]] const ssize_t ignored = ::write(impl_->wake.write.Get(), &byte, 1);

    // No -m: a raw queue, so the program's PDF reaches the port unchanged.
    impl_->Admin({"lpadmin", "-p", name, "-v", uri, "-E"});
    if (makeDefault) {
        SetDefault(name);
    }
}

void PrivateCupsServer::RemovePrinter(const std::string& name) {
    impl_->Admin({"lpadmin", "-x", name});
}

void PrivateCupsServer::SetDefault(const std::string& name) {
    impl_->Admin({"lpadmin", "-d", name});
}

void PrivateCupsServer::ClearDefault() {
    // The scheduler has no request that just drops its default, but deleting
    // the default queue leaves none. So a placeholder takes the role first.
    // It is never enabled, so its device is never contacted.
    const std::string placeholder = "nuklidor-no-default-" + std::to_string(++impl_->counter);
    impl_->Admin({"lpadmin", "-p", placeholder, "-v", "socket://127.0.0.1:9"});
    impl_->Admin({"lpadmin", "-d", placeholder});
    impl_->Admin({"lpadmin", "-x", placeholder});
    // Checks the outcome over IPP, so a scheduler that ended up with some other default is
    // reported.
    if (const auto remaining = DefaultPrinter()) {
        throw Failure("default printer is still " + *remaining);
    }
}

// Asks with CUPS-Get-Default. Not-found means there is no default and gives nullopt, success must
// carry a printer-name, and any other status throws.
std::optional<std::string> PrivateCupsServer::DefaultPrinter() const {
    const Plist document =
        impl_->Ipp(IppTest("CUPS-Get-Default", {"keyword requested-attributes printer-name"}));
    const Plist* tests = document.Find("Tests");
    // The status is the first test's StatusCode, empty when the output lacks it.
    const std::string status =
        tests != nullptr && !tests->items.empty() ? tests->items.front().Text("StatusCode") : "";
    if (status == "client-error-not-found") {
        return std::nullopt;
    }
    const auto groups = ResponseGroups(document, "printer-name");
    if (status != "successful-ok" || groups.empty()) {
        throw Failure("CUPS-Get-Default answered " + status);
    }
    return groups.front()->Text("printer-name");
}

void PrivateCupsServer::StopQueue(const std::string& name) {
    // A disabled queue stops printing but still takes jobs.
    impl_->Admin({"cupsdisable", name});
}

void PrivateCupsServer::StartQueue(const std::string& name) {
    impl_->Admin({"cupsenable", name});
}

void PrivateCupsServer::RejectJobs(const std::string& name) {
    // A rejecting queue refuses new jobs; jobs already queued still print.
    impl_->Admin({"cupsreject", name});
}

void PrivateCupsServer::AcceptJobs(const std::string& name) {
    impl_->Admin({"cupsaccept", name});
}

void PrivateCupsServer::Kill() {
    // An abrupt end, unlike StopCupsd: SIGKILL to cupsd's group and to cupsd, with no SIGTERM
    // first. cupsdPid is cleared, so Shutdown skips it later.
    if (impl_->cupsdPid > 0) {
        KillAndReap(std::exchange(impl_->cupsdPid, 0));
    }
}

std::vector<CapturedJob> PrivateCupsServer::CapturedJobs() const {
    // Returns a copy made under the mutex, since the listener thread appends to captured at any
    // time.
    std::lock_guard lock(impl_->mutex);
    return impl_->captured;
}

// Polls until at least `count` captures exist and the scheduler lists no job in a state below
// canceled, or cupsd is gone, or the deadline passes. The returned jobs are the captures seen on
// the last pass. For example, count 1 with one capture but a job still processing keeps waiting.
JobWait PrivateCupsServer::WaitForJobs(std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        JobWait wait;
        wait.jobs = CapturedJobs();
        // Checked before the job query, which against a dead server could only fail or time out.
        if (impl_->cupsdPid <= 0 || HasExited(impl_->cupsdPid)) {
            wait.serverGone = true; // nothing more can arrive
            return wait;
        }
        if (wait.jobs.size() >= count) {
            try {
                const auto jobs = impl_->JobIdsAndStates("all");
                // Every listed job is canceled, aborted or completed; an empty list also passes.
                if (std::none_of(jobs.begin(), jobs.end(),
                                 [](const auto& job) { return job.second < kJobCanceled; })) {
                    return wait;
                }
            } catch (const std::runtime_error&) {
                wait.serverGone = true; // a dead server finishes nothing more
                return wait;
            }
        }
        if (Clock::now() >= deadline) {
            wait.timedOut = true;
            return wait;
        }
        std::this_thread::sleep_for(2 * kPollStep);
    }
}

// Works in two rounds: Get-Jobs for the ids, then one Get-Job-Attributes test per id in a single
// ipptool run. Each answer's job group becomes a ServerJob, and the result is sorted by id.
std::vector<ServerJob> PrivateCupsServer::Jobs() const {
    const auto ids = impl_->JobIdsAndStates("all");
    if (ids.empty()) {
        return {};
    }
    // Get-Jobs leaves job-name out for some finished jobs; asking each job
    // for its own attributes always gives it.
    std::string tests;
    for (const auto& entry : ids) {
        tests +=
            IppTest("Get-Job-Attributes",
                    {"integer job-id " + std::to_string(entry.first),
                     "keyword requested-attributes job-id,job-name,job-state,job-printer-uri"});
    }
    const Plist document = impl_->Ipp(tests);
    std::vector<ServerJob> jobs;
    // A job that vanished between the two rounds answers not-found and carries no job group, so it
    // is left out.
    for (const Plist* group : ResponseGroups(document, "job-id")) {
        jobs.push_back({ToInt(group->Text("job-id")), group->Text("job-name"),
                        PrinterFromUri(group->Text("job-printer-uri")),
                        ToInt(group->Text("job-state"))});
    }
    std::sort(jobs.begin(), jobs.end(),
              [](const ServerJob& a, const ServerJob& b) { return a.id < b.id; });
    return jobs;
}

std::vector<std::string> PrivateCupsServer::CompletedJobTitles() const {
    std::vector<std::string> titles;
    for (const ServerJob& job : Jobs()) {
        // State 9 only; canceled and aborted jobs are left out.
        if (job.state == kJobCompleted) {
            titles.push_back(job.title);
        }
    }
    return titles;
}

std::size_t PrivateCupsServer::JobCount() const {
    // Counts every job the scheduler still lists, finished ones included.
    return impl_->JobIdsAndStates("all").size();
}

CommandResult PrivateCupsServer::RunClient(const std::vector<std::string>& argv,
                                           std::chrono::milliseconds timeout) const {
    // The command gets ClientEnvironment's variables rather than this process's own.
    return impl_->Run(argv, timeout);
}

std::string PrivateCupsServer::ErrorLogTail(std::size_t lines) const {
    return impl_->LogTail(lines);
}

// Extracts the text with pdftotext, writing to stdout through "-"; -layout keeps the page's
// columns. The C.UTF-8 locale and -enc UTF-8 keep the output independent of the caller's locale.
std::string PrivateCupsServer::PdfToText(const std::string& pdfBytes, bool keepLayout) {
    const TemporaryPdf pdf(pdfBytes);
    std::vector<std::string> argv = {"pdftotext", "-enc", "UTF-8"};
    if (keepLayout) {
        argv.push_back("-layout");
    }
    argv.insert(argv.end(), {pdf.Path(), "-"});
    const CommandResult result =
        RunCommand(argv, Environment(IsLocaleVariable, {"LC_ALL=C.UTF-8"}), kPdfReadTimeout);
    if (result.timedOut || result.exitCode != 0) {
        throw Failure(Describe(argv, result));
    }
    return result.out;
}

// Parses pdftotext -bbox output by plain string search. Each <page> starts a PdfPage with its
// size, and each <word> adds its decoded text and box to the latest page; words before any page
// are dropped.
std::vector<PdfPage> PrivateCupsServer::PdfLayout(const std::string& pdfBytes) {
    const TemporaryPdf pdf(pdfBytes);
    const std::vector<std::string> argv = {"pdftotext", "-bbox", "-enc", "UTF-8", pdf.Path(), "-"};
    const CommandResult result =
        RunCommand(argv, Environment(IsLocaleVariable, {"LC_ALL=C.UTF-8"}), kAdminTimeout);
    if (result.timedOut || result.exitCode != 0) {
        throw Failure(Describe(argv, result));
    }
    // <page width="W" height="H"> and <word xMin="" yMin="" xMax="" yMax="">text</word>
    const auto attribute = [](const std::string& tag, const std::string& name) {
        // Reads the number after name=", or gives 0.0 if the attribute is missing; e.g. '
        // width="612.000000"' gives 612.
        const std::size_t at = tag.find(" " + name + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + name.size() + 3));
    };
    std::vector<PdfPage> pages;
    std::size_t at = 0;
    // Each search starts at the '>' of the previous tag.
    while ((at = result.out.find('<', at)) != std::string::npos) {
        const std::size_t end = result.out.find('>', at);
        if (end == std::string::npos) {
            break;
        }
        const std::string tag = result.out.substr(at, end - at);
        if (tag.starts_with("<page ")) {
            pages.push_back({attribute(tag, "width"), attribute(tag, "height"), {}});
        } else if (tag.starts_with("<word ") && !pages.empty()) {
            // A word's text runs from the end of its tag to the next </word>.
            const std::size_t close = result.out.find("</word>", end);
            pages.back().words.push_back(
                {DecodeXmlText(result.out.substr(end + 1, close - end - 1)), attribute(tag, "xMin"),
                 attribute(tag, "yMin"), attribute(tag, "xMax"), attribute(tag, "yMax")});
        }
        at = end;
    }
    return pages;
}

// Runs pdfinfo and reads the number on its "Pages:" line; e.g. "Pages:          12" gives 12,
// since stoul skips the blanks.
std::size_t PrivateCupsServer::PdfPageCount(const std::string& pdfBytes) {
    const TemporaryPdf pdf(pdfBytes);
    const std::vector<std::string> argv = {"pdfinfo", pdf.Path()};
    const CommandResult result =
        RunCommand(argv, Environment(IsLocaleVariable, {"LC_ALL=C.UTF-8"}), kAdminTimeout);
    if (result.timedOut || result.exitCode != 0) {
        throw Failure(Describe(argv, result));
    }
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Pages:")) {
            return static_cast<std::size_t>(std::stoul(line.substr(6)));
        }
    }
    // Output with no Pages line is not a page count, so it throws with the whole output quoted.
    throw Failure("pdfinfo reported no page count: " + result.out);
}

} // namespace nuklidor::testing
