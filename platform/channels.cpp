// The numbered channels 1 to 3 and what they can be opened on: the screen
// ("SCRN:"), the printer ("LPT1:") and sequential disk files, with the write rules
// (free-format numbers, zones, tabs, CR LF) and the read rules of items and lines.
// Used through machine().channels by the output routing, the design-file readers
// and writers and the configuration file of every program.
#include "channels.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "failure.h"
#include "file_writer.h"
#include "files.h"
#include "machine.h"
#include "numfmt.h"
#include "textscreen.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool is_blank(int c) { return c == ' ' || c == '\t'; }
bool is_line_end(int c) { return c == '\r' || c == '\n'; }

// The text as a design-file item: inside double quotes when it holds a comma or
// starts with a double quote. A quoted item cannot hold a double quote, so those
// inside it are written as single quotes.
std::string file_item(const std::string& s) {
    if (s.find(',') == std::string::npos && (s.empty() || s[0] != '"')) return s;
    std::string q = "\"";
    for (char c : s) q += (c == '"') ? '\'' : c;
    return q + "\"";
}

// --- the screen ---------------------------------------------------------------

class ScreenChannel : public Channel {
public:
    explicit ScreenChannel(TextScreen& t) : text_(t) {}

    // "\r\n", a lone CR and a lone LF each end the line; a form feed shows nothing.
    void put(const std::string& s) override {
        std::string run;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (c != '\r' && c != '\n' && c != '\f') {
                run += c;
                continue;
            }
            flush(run);
            if (c == '\f') continue;
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            text_.newline();
        }
        flush(run);
    }
    void next_zone() override { text_.next_zone(); }
    void tab(int n) override { text_.tab(n); }
    int column() const override { return text_.column(); }

private:
    void flush(std::string& run) {
        if (!run.empty()) text_.print(run);
        run.clear();
    }
    TextScreen& text_;
};

// --- the printer --------------------------------------------------------------

class PrinterChannel : public Channel {
public:
    explicit PrinterChannel(Printer& p) : printer_(p) {}

    void put(const std::string& s) override {
        printer_.write(s);
        advance_column(s);
    }
    // An 80-column line, like the screen's: past the last zone to a new line.
    void next_zone() override {
        const int next = next_zone_start(column_);
        if (next > LastZoneStart) newline();
        else spaces(next - column_);
    }
    void close() override { notice = printer_.finish_job(); }

    std::string notice;

private:
    Printer& printer_;
};

// --- disk files ---------------------------------------------------------------

[[noreturn]] void raise_errno(int err, bool for_directory = false) {
    raise_failure(failure_for_errno(err, for_directory));
}

// ENOENT on opening means a missing file, or a missing folder when the parent is
// not there.
[[noreturn]] void raise_open_failure(int err, const fs::path& p) {
    std::error_code ec;
    fs::path parent = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    bool folder_missing = err == ENOENT && !fs::is_directory(parent, ec);
    raise_errno(err, folder_missing);
}

// The mode of a new file that replaces the one described by `old` (nullptr: none).
mode_t new_file_mode(const struct stat* old) {
    if (old) return old->st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A name that is a named pipe, a device or a folder is refused (failure 75):
// opening it could wait for good or read what is no file. A socket cannot be
// opened at all; the open says so as a drive that is not ready (71).
bool special_file(const struct stat& st) { return !S_ISREG(st.st_mode) && !S_ISSOCK(st.st_mode); }

// Refuses such a name; true when something is there under it, described in `st`.
bool refuse_special_file(const fs::path& target, struct stat& st) {
    if (::stat(target.c_str(), &st) != 0) return false;
    if (special_file(st)) raise_failure(75);
    return true;
}

void refuse_special_file(const fs::path& target) {
    struct stat st;
    refuse_special_file(target, st);
}

// Text written to a disk file goes out through a FileWriter: a block at a time,
// and a line that does not fit on the disk fails its statement (a piece without its
// line end waits for it or for the close). When a write fails, everything that the
// guarded statement wrote is taken back, in the file and in what waits, so that a
// retry of the statement writes it again whole and once.
class FileChannel : public Channel {
public:
    FileChannel(const fs::path& target, OpenMode mode, OpenOptions opt)
        : target_(target), mode_(mode), safe_(opt.replace_safely && mode == OpenMode::Output) {
        struct stat old;
        const bool exists = refuse_special_file(target_, old);
        if (mode_ == OpenMode::Input) open_input();
        else if (safe_) open_temporary(exists ? &old : nullptr);
        else open_output();
    }

    ~FileChannel() override {
        if (fd_ >= 0 && !safe_ && mode_ != OpenMode::Input) writer_.write_whole_lines();
        if (fd_ >= 0) ::close(fd_);
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }

    void put(const std::string& s) override {
        if (mode_ == OpenMode::Input) raise_failure(54);
        if (fd_ < 0) raise_failure(52);
        if (const int err = writer_.put(s); err != 0) {
            mark_failed_write();
            raise_errno(err);
        }
        advance_column(s);
    }

    std::string read_item() override {
        reading();
        skip_blanks();
        std::string item;
        if (peek() == '"') {
            get();
            while (peek() >= 0 && peek() != '"' && !is_line_end(peek())) item += char(get());
            if (peek() == '"') get();
            while (peek() >= 0 && peek() != ',' && !is_line_end(peek())) get();
        } else {
            while (peek() >= 0 && peek() != ',' && !is_line_end(peek())) item += char(get());
            size_t last = item.find_last_not_of(" \t");
            item.erase(last == std::string::npos ? 0 : last + 1);
        }
        end_item();
        return item;
    }

    double read_number() override {
        reading();
        skip_blanks();
        std::string item;
        while (peek() >= 0 && peek() != ',' && !is_blank(peek()) && !is_line_end(peek()))
            item += char(get());
        skip_blanks();
        if (peek() == ',' || is_line_end(peek())) end_item();
        return text_to_number(item);
    }

    std::string read_line() override {
        reading();
        std::string line;
        while (peek() >= 0 && !is_line_end(peek())) line += char(get());
        end_item();
        return line;
    }

    bool at_end() override {
        if (mode_ != OpenMode::Input) return true;
        return peek() < 0;
    }

    void close() override {
        if (fd_ < 0) return;
        if (safe_ && abandoned_) {
            give_up();
            return;
        }
        int err = writer_.finish();
        if (err != 0) write_failed_ = true;
        if (safe_ && !write_failed_ && err == 0 && ::fsync(fd_) != 0) err = errno;
        if (::close(fd_) != 0 && err == 0) err = errno;
        fd_ = -1;
        if (safe_ && !write_failed_ && err == 0 &&
            ::rename(temp_.c_str(), rename_target().c_str()) != 0)
            err = errno;
        if (err == 0 && safe_ && !write_failed_) temp_.clear();
        if (!temp_.empty()) {
            ::unlink(temp_.c_str());
            temp_.clear();
        }
        if (err != 0) {
            write_failed_ = true;
            raise_errno(err);
        }
    }

private:
    // The temporary file of an abandoned job is removed; the old file stays.
    void give_up() {
        ::close(fd_);
        fd_ = -1;
        writer_.drop();
        ::unlink(temp_.c_str());
        temp_.clear();
    }

    // Opened without waiting (a pipe or device put there meanwhile would block it),
    // and refused unless it is a regular file.
    void open_checked(int flags) {
        if (mode_ != OpenMode::Input) limit_file_size_as_full_disk();
        fd_ = ::open(target_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        if (fd_ < 0) {
            const int err = errno;
            refuse_special_file(target_);  // a pipe without a reader
            raise_open_failure(err, target_);
        }
        struct stat st;
        if (::fstat(fd_, &st) != 0 || special_file(st)) {
            ::close(fd_);
            fd_ = -1;
            raise_failure(75);
        }
        if (mode_ != OpenMode::Input)
            writer_.start(fd_, mode_ == OpenMode::Append ? st.st_size : 0, st.st_blksize);
    }

    void open_input() { open_checked(O_RDONLY); }

    void open_output() {
        open_checked(O_WRONLY | O_CREAT | (mode_ == OpenMode::Append ? O_APPEND : O_TRUNC));
    }

    // The temporary file sits beside the target (same file system, so the rename
    // is atomic) and is hidden from the directory listing by its leading point. It
    // takes the mode of the file it replaces (`old`; nullptr: none).
    void open_temporary(const struct stat* old) {
        fs::path dir = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
        std::string name = (dir / ("." + target_.filename().string() + ".XXXXXX")).string();
        limit_file_size_as_full_disk();
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) raise_open_failure(errno, target_);
        temp_ = name;
        ::fchmod(fd_, new_file_mode(old));
        writer_.start(fd_, 0, old ? old->st_blksize : 0);  // the same file system
    }

    // A target that is a link (kept inside its drive by the path rules) is
    // replaced where it points, so the link stays.
    fs::path rename_target() const {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target_, ec))) return target_;
        fs::path real = fs::weakly_canonical(target_, ec);
        return ec ? target_ : real;
    }

    void reading() {
        if (mode_ != OpenMode::Input) raise_failure(54);
        if (peek() < 0) raise_failure(62);
    }

    int peek() {
        if (pos_ < buf_.size()) return static_cast<unsigned char>(buf_[pos_]);
        if (eof_ || fd_ < 0) return -1;
        buf_.resize(65536);
        ssize_t n;
        do n = ::read(fd_, buf_.data(), buf_.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            buf_.clear();
            raise_errno(errno);
        }
        buf_.resize(size_t(n));
        pos_ = 0;
        if (n == 0) {
            eof_ = true;
            return -1;
        }
        return static_cast<unsigned char>(buf_[0]);
    }
    int get() {
        int c = peek();
        if (c >= 0) ++pos_;
        return c;
    }
    void skip_blanks() {
        while (is_blank(peek())) get();
    }
    // After an item: its comma, or the line end (CR LF, LF or CR).
    void end_item() {
        int c = peek();
        if (c == ',' || c == '\n') {
            get();
        } else if (c == '\r') {
            get();
            if (peek() == '\n') get();
        }
    }

    fs::path target_;
    OpenMode mode_;
    bool safe_;
    int fd_ = -1;
    std::string temp_;
    FileWriter writer_;
    std::string buf_;
    size_t pos_ = 0;
    bool eof_ = false;
};

}  // namespace

// --- Channel ------------------------------------------------------------------

void Channel::number(float x) { put(printed_number(x)); }

void Channel::next_zone() { spaces(next_zone_start(column()) - column()); }

void Channel::spaces(int n) {
    if (n > 0) put(std::string(size_t(n), ' '));
}

void Channel::tab(int n) {
    if (n < 1) n = 1;
    if (column() > n) newline();
    spaces(n - column());
}

void Channel::write_line(const std::string& s) { put(file_item(s) + "\r\n"); }

void Channel::write_line(float x) { put(printed_number(x) + "\r\n"); }

double Channel::read_number() {
    unsupported_read();
    return 0;
}

std::string Channel::unsupported_read() { raise_failure(54); }

// The write that failed last and is not settled yet, with the channel's mark from
// before it (a retry restores that mark, since the write is then made again whole).
// A print job that could not be delivered keeps its channel open until the trap
// has decided: a retry closes it again, going on gives the job up.
namespace {
Channel* unsettled_channel = nullptr;
bool unsettled_mark_before = false;
Channels* unsettled_print_job = nullptr;
size_t unsettled_print_slot = 0;
}  // namespace

Channel::~Channel() {
    if (unsettled_channel == this) unsettled_channel = nullptr;
}

void Channel::mark_failed_write() {
    unsettled_channel = this;
    unsettled_mark_before = write_failed_;
    write_failed_ = true;
}

void failure_settled(TrapAction action) {
    if (unsettled_channel && action == TrapAction::Retry)
        unsettled_channel->write_failed_ = unsettled_mark_before;
    unsettled_channel = nullptr;
    if (unsettled_print_job && action == TrapAction::Next)
        unsettled_print_job->give_up_print_job(unsettled_print_slot);
    unsettled_print_job = nullptr;
}

void Channel::advance_column(const std::string& s) {
    for (unsigned char c : s) {
        if (c == '\r' || c == '\n') column_ = 1;
        else if (c >= 32) ++column_;
    }
}

// --- Channels -----------------------------------------------------------------

size_t Channels::slot(int n) const {
    if (n < 1 || n > 3) raise_failure(52);
    return size_t(n);
}

void Channels::open(int n, const std::string& name, OpenMode mode, OpenOptions opt) {
    size_t s = slot(n);
    if (ch_[s]) raise_failure(55);
    bool screen = same_ignoring_case(name, "SCRN:"), printer = same_ignoring_case(name, "LPT1:");
    if ((screen || printer) && mode == OpenMode::Input) raise_failure(54);
    if (screen) ch_[s] = std::make_unique<ScreenChannel>(m_.text);
    else if (printer) ch_[s] = std::make_unique<PrinterChannel>(m_.printer);
    else ch_[s] = std::make_unique<FileChannel>(resolve_pc_path(name), mode, opt);
}

Channels::~Channels() {
    if (unsettled_print_job == this) unsettled_print_job = nullptr;
}

void Channels::close(int n) {
    size_t s = slot(n);
    std::unique_ptr<Channel> c = std::move(ch_[s]);
    if (!c) return;
    last_close_ok_[s] = false;
    auto* printer = dynamic_cast<PrinterChannel*>(c.get());
    try {
        c->close();
    } catch (const Failure&) {
        if (printer) {
            ch_[s] = std::move(c);
            unsettled_print_job = this;
            unsettled_print_slot = s;
        }
        throw;
    }
    if (printer) printer_notice_ = printer->notice;
    last_close_ok_[s] = c->written_whole();
}

void Channels::give_up_print_job(size_t s) {
    if (!dynamic_cast<PrinterChannel*>(ch_[s].get())) return;
    ch_[s].reset();
    m_.printer.drop_job();
}

void Channels::close_all() {
    bool failed = false;
    Failure first{0};
    for (int n = 1; n <= 3; ++n) {
        try {
            close(n);
        } catch (const Failure& f) {
            if (!failed) first = f;
            failed = true;
        }
    }
    if (failed) throw first;
}

void Channels::abandon_all() {
    for (std::unique_ptr<Channel>& c : ch_)
        if (c) c->abandon();
}

void Channels::discard_all() {
    abandon_all();
    for (int n = 1; n <= 3; ++n) {
        try {
            close(n);
        } catch (const Failure& f) {
            // A print job that cannot be delivered now never will be: it is given
            // up, and the run's end says so.
            const size_t s = slot(n);
            if (!dynamic_cast<PrinterChannel*>(ch_[s].get())) throw;
            if (unsettled_print_job == this) unsettled_print_job = nullptr;
            give_up_print_job(s);
            undelivered_printout_ = f.code;
        }
    }
}

bool Channels::is_open(int n) const { return ch_[slot(n)] != nullptr; }

Channel& Channels::operator[](int n) {
    size_t s = slot(n);
    if (!ch_[s]) raise_failure(52);
    return *ch_[s];
}

}  // namespace platform
