// The printer's delivery of finished jobs, the clock and the memory figures.
// The printer channel ("LPT1:") hands its jobs here; the output headings and
// design files read the clock; the error traps show the memory figures.
#include "devices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "failure.h"
#include "files.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* FallbackPrintout = "LPT1.TXT";
constexpr const char* SpooledNotice = "Printout sent to the print spooler (lp)";

// Appends the whole job to a host file, or nothing of it: a job cut short is taken
// back. Returns 0, or the failure: 61 for a full disk, else 57.
int append_to_file(const std::string& path, const std::string& job) {
    limit_file_size_as_full_disk();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return 57;
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int err = write_fully(fd, job);
    if (err != 0 && regular && ::ftruncate(fd, st.st_size) != 0) err = EIO;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return 0;
    return failure_for_errno(err) == 61 ? 61 : 57;
}

// The spooler's program, found on the search path; "" when it is not installed.
std::string find_spooler() {
    const char* path = std::getenv("PATH");
    if (!path) return "";
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        std::string candidate = dir + "/lp";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// What the spooler did with a job: took it, refused it (it ran and said no), or
// could not be run or fed.
struct SpoolResult {
    enum { Taken, Refused, Failed } outcome = Failed;
    std::string said;  // the refusal's first line of what lp wrote, else ""
};

// The first line with text of what the spooler wrote (its messages go to a file
// of their own, never to our screen), blanks at either end taken off.
std::string first_line_said(int fd) {
    std::string text;
    char buf[512];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; text.size() < 4096 && (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 32) c = ' ';
        return line;
    }
    return "";
}

// Runs the spooler with the job on its standard input; no shell and nothing of
// the user's in its arguments. What it writes is kept aside for a refusal.
SpoolResult spool(const std::string& program, const std::string& job) {
    SpoolResult result;
    FILE* said = std::tmpfile();
    if (!said) return result;
    int pipe_fd[2];
    if (::pipe2(pipe_fd, O_CLOEXEC) != 0) {
        std::fclose(said);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(said), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(said), 2);
    char arg0[] = "lp", arg1[] = "-s";
    char* argv[] = {arg0, arg1, nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fd[0]);
    if (rc != 0) {
        ::close(pipe_fd[1]);
        std::fclose(said);
        return result;
    }
    // A spooler that stops reading must not end this program by SIGPIPE.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    const bool fed = write_fully(pipe_fd[1], job) == 0;
    ::close(pipe_fd[1]);
    sigaction(SIGPIPE, &old, nullptr);
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    if (waited == pid && WIFEXITED(status)) {
        if (WEXITSTATUS(status) == 0 && fed) {
            result.outcome = SpoolResult::Taken;
        } else if (WEXITSTATUS(status) != 0) {
            result.outcome = SpoolResult::Refused;
            result.said = first_line_said(fileno(said));
        }
    }
    std::fclose(said);
    return result;
}

// The one line that says the spooler refused a job, with its words, cut to fit
// the 80-column screen.
std::string refusal_notice(const std::string& said) {
    std::string line = "Printout refused by the spooler";
    line += said.empty() ? std::string(" (lp said nothing)") : ": " + said;
    if (line.size() > 80) line = line.substr(0, 77) + "...";
    return line;
}

// MECH_CLOCK split into "mm-dd-yyyy" and "hh:mm:ss"; false when it is not set or
// not in that form (the local time is used then).
bool fixed_clock(std::string& date, std::string& time) {
    const char* v = std::getenv("MECH_CLOCK");
    if (!v) return false;
    std::string s = v;
    const std::string shape = "99-99-9999 99:99:99";
    if (s.size() != shape.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(s[i])) != 0;
        if (shape[i] == '9' ? !digit : s[i] != shape[i]) return false;
    }
    date = s.substr(0, 10);
    time = s.substr(11);
    return true;
}

std::string local_time(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

}  // namespace

std::string Printer::finish_job() {
    if (job_.empty()) return "";
    const char* target = std::getenv("MECH_PRINTER");
    int failure = 0;
    std::string notice;
    if (target && *target) {
        failure = append_to_file(target, job_);
    } else if (std::string lp = find_spooler(); !lp.empty()) {
        const SpoolResult spooled = spool(lp, job_);
        if (spooled.outcome == SpoolResult::Failed) {
            failure = 57;
        } else if (spooled.outcome == SpoolResult::Refused) {
            // The spooler has answered: sending the same job again gets the same answer.
            notice = refusal_notice(spooled.said);
        } else {
            notice = SpooledNotice;
        }
    } else {
        failure = append_to_file(FallbackPrintout, job_);
        notice = std::string("Printout saved in ") + FallbackPrintout;
    }
    // A job that could not be delivered stays for a retry (or drop_job).
    if (failure != 0) raise_failure(failure);
    job_.clear();
    return notice;
}

std::string clock_date() {
    std::string date, time;
    return fixed_clock(date, time) ? date : local_time("%m-%d-%Y");
}

std::string clock_time() {
    std::string date, time;
    return fixed_clock(date, time) ? time : local_time("%H:%M:%S");
}

// Fixed figures of a PC with its full memory free: for information only, and the
// same in every run so that scripted transcripts do not change.
MemoryFigures memory_figures() { return MemoryFigures{61440, 32768, 2048, 24576}; }

}  // namespace platform
