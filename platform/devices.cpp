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

// Runs the spooler with the job on its standard input; no shell and nothing of
// the user's in its arguments. Its own messages are not shown on our screen.
bool spool(const std::string& program, const std::string& job) {
    int pipe_fd[2];
    if (::pipe2(pipe_fd, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fd[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char arg0[] = "lp", arg1[] = "-s";
    char* argv[] = {arg0, arg1, nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fd[0]);
    if (rc != 0) {
        ::close(pipe_fd[1]);
        return false;
    }
    // A spooler that stops reading must not end this program by SIGPIPE.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    const bool ok = write_fully(pipe_fd[1], job) == 0;
    ::close(pipe_fd[1]);
    sigaction(SIGPIPE, &old, nullptr);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        failure = spool(lp, job_) ? 0 : 57;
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
