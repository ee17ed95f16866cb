// The terminal presenter: shows the screen in a text terminal with plain escape
// sequences (alternate screen, colours in 24-bit or 256-colour form, cursor moves),
// a graphics screen whole and scaled to the terminal (terminal_grid.h); writes only
// the cells that changed, everything again after a resize; reads keys in raw mode
// through the KeyDecoder. The terminal is restored on every way out: the program's
// end, exit, and the signals that end or stop it. Chosen by choose_presenter when
// there is no display and standard input and output are terminals.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/presenter.h"
#include "platform/presenters/cp437.h"
#include "platform/presenters/picture_pace.h"
#include "platform/presenters/terminal_grid.h"

namespace platform {

namespace {

constexpr int escape_wait_ms = 50;  // a lone ESC: how long to wait for the rest of a sequence
constexpr int small_wait_ms = 250;  // a too-small terminal looks at its size again this often
constexpr int least_rows = 24;  // the common terminal's height: one row short of 25

constexpr char enter_sequence[] = "\033[?1049h\033[?25l\033[0m\033[H\033[2J";
constexpr char leave_sequence[] = "\033[0m\033[0 q\033[?25h\033[?1049l";

// The terminal's state before the program started, for the signal handlers.
struct termios saved_termios;
volatile sig_atomic_t terminal_raw = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;

void write_all(const char* data, size_t n) {
    while (n > 0) {
        ssize_t k = ::write(STDOUT_FILENO, data, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += k;
        n -= static_cast<size_t>(k);
    }
}

// Async-signal-safe: only sigprocmask, write and tcsetattr. Signals wait while the
// terminal is being restored, so that one arriving meanwhile (a second Ctrl+C, a
// SIGTERM after a SIGHUP) cannot end the program with the terminal half restored.
void restore_terminal() {
    sigset_t all, before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    if (terminal_raw) {
        terminal_raw = 0;
        write_all(leave_sequence, sizeof leave_sequence - 1);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_termios);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool enter_raw() {
    struct termios raw = saved_termios;
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still stops the program
    raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) return false;
    terminal_raw = 1;
    write_all(enter_sequence, sizeof enter_sequence - 1);
    return true;
}

void on_fatal_signal(int sig) {
    restore_terminal();
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_stop_signal(int sig) {
    const bool was_raw = terminal_raw;
    restore_terminal();
    continued = was_raw ? 1 : 0;
    signal(sig, SIG_DFL);
    raise(sig);  // delivered when this handler returns: the program stops
}

// The handlers that restore the terminal run with the other signals held back.
void install_handler(int sig, void (*handler)(int)) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigfillset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

void on_continue(int) {
    if (continued) {
        continued = 0;
        enter_raw();
        resized = 1;  // everything is drawn again
    }
    install_handler(SIGTSTP, on_stop_signal);
}

void on_resize(int) { resized = 1; }

void install_handlers() {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE})
        install_handler(sig, on_fatal_signal);
    install_handler(SIGTSTP, on_stop_signal);
    install_handler(SIGCONT, on_continue);
    install_handler(SIGWINCH, on_resize);
}

bool truecolour() {
    const char* ct = std::getenv("COLORTERM");
    return ct && (std::strstr(ct, "truecolor") || std::strstr(ct, "24bit"));
}

class TerminalPresenter : public Presenter {
public:
    TerminalPresenter() : writer_(truecolour()) {}
    ~TerminalPresenter() override { restore_terminal(); }

    void frame(const Machine& m) override { draw(m); }
    // A picture follows the last one only after its time (see PicturePace).
    void present(const Machine& m) override {
        wait_ms(m, pace_.wait_before_next(now_ms()));
        draw(m);
        pace_.shown(now_ms());
    }

    std::optional<Key> read_key(const Machine& m, bool wait) override {
        if (!wait) {
            read_input(0);
            return too_small_ ? std::nullopt : next_key();
        }
        draw(m);
        for (;;) {
            if (auto k = too_small_ ? std::nullopt : next_key()) return k;
            if (input_ended_) return std::nullopt;
            read_input(-1);
            if (resized || too_small_) draw(m);
        }
    }

    void sleep_ms(const Machine& m, int ms) override {
        draw(m);
        wait_ms(m, ms);
        pace_.paused(ms);
    }

    // The program's last text screen (its farewell, say how to restart) stays in the
    // terminal after the alternate screen is left: its rows with text are written
    // to the normal screen.
    void finish(const Machine& m) override {
        draw(m);
        restore_terminal();
        if (m.gfx.shown()) return;
        std::vector<std::string> rows;
        const int last = m.text.key_row() ? m.text.rows() - 1 : m.text.rows();
        for (int r = 1; r <= last; ++r) {
            std::string row = m.text.row_text(r);
            row.erase(row.find_last_not_of(' ') + 1);
            std::string text;
            for (unsigned char c : row) text += cp437_to_utf8(c);
            rows.push_back(text);
        }
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        size_t first = 0;
        while (first < rows.size() && rows[first].empty()) ++first;
        std::string out;
        for (size_t i = first; i < rows.size(); ++i) out += rows[i] + "\n";
        write_all(out.data(), out.size());
    }

    std::string name() const override { return "terminal"; }

private:
    // Waits ms while keys are read (and the screen drawn again after a resize).
    void wait_ms(const Machine& m, long long ms) {
        const long long end = now_ms() + ms;
        for (;;) {
            const long long left = end - now_ms();
            if (left <= 0) break;
            read_input(static_cast<int>(left));
            if (resized || too_small_) draw(m);
        }
    }

    std::optional<Key> next_key() {
        if (keys_.empty()) return std::nullopt;
        Key k = keys_.front();
        keys_.pop_front();
        return k;
    }

    // Waits up to timeout_ms (-1: without end) for input, then takes all that is
    // there. A sequence left unfinished gets a short wait; after that its ESC is the
    // Escape key.
    void read_input(int timeout_ms) {
        if (input_ended_) return;
        if (too_small_) {
            // Only a resize (a signal) or the time ends this wait.
            poll(nullptr, 0,
                 timeout_ms < 0 || timeout_ms > small_wait_ms ? small_wait_ms : timeout_ms);
            return;
        }
        if (drop_typed_keys_) {
            drop_typed_keys_ = false;
            tcflush(STDIN_FILENO, TCIFLUSH);
        }
        if (!wait_readable(timeout_ms)) return;
        take_bytes();
        while (decoder_.pending() && !input_ended_) {
            if (!wait_for_rest()) {
                collect(decoder_.flush());
                break;
            }
            take_bytes();
        }
    }

    bool wait_readable(int timeout_ms) {
        struct pollfd p {
            STDIN_FILENO, POLLIN, 0
        };
        const int n = poll(&p, 1, timeout_ms);
        return n > 0;  // a signal (resize) also ends the wait
    }

    // The wait for the rest of a sequence: a signal (a resize) meanwhile does not cut
    // it short, or the sequence's remaining bytes would come out as typed characters.
    bool wait_for_rest() {
        const long long end = now_ms() + escape_wait_ms;
        for (;;) {
            const long long left = end - now_ms();
            if (left <= 0) return false;
            struct pollfd p {
                STDIN_FILENO, POLLIN, 0
            };
            const int n = poll(&p, 1, static_cast<int>(left));
            if (n > 0) return true;
            if (n == 0 || errno != EINTR) return false;
        }
    }

    static long long now_ms() {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    }

    void take_bytes() {
        unsigned char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            input_ended_ = true;
            collect(decoder_.flush());
            return;
        }
        for (ssize_t i = 0; i < n; ++i) collect(decoder_.feed(buf[i]));
    }

    // A key from the decoder and any more that the same byte completed.
    void collect(std::optional<Key> k) {
        while (k) {
            keys_.push_back(*k);
            k = decoder_.take();
        }
    }

    bool terminal_size(int& cols, int& rows) const {
        struct winsize ws;
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return false;
        cols = ws.ws_col;
        rows = ws.ws_row;
        return true;
    }

    // A text screen on a terminal with fewer rows than the screen, down to 80 x 24,
    // shows the rows that hold the cursor row; a graphics screen is shown whole,
    // scaled to the terminal. A smaller terminal asks to be made larger.
    void draw(const Machine& m) {
        if (!terminal_raw) return;
        if (resized) {
            resized = 0;
            shown_ = TermGrid{};
            small_shown_ = 0;
        }
        int cols = 80, rows = 25;
        terminal_size(cols, rows);
        const int need_rows = std::min(m.text.rows(), least_rows);
        std::string out;
        too_small_ = cols < TextScreen::Columns || rows < need_rows;
        if (too_small_) {
            too_small(out, need_rows);
        } else if (m.gfx.shown()) {
            const TermGrid grid = graphics_grid(
                m, graphics_size(cols, rows, m.text.rows(), m.gfx.width(), m.gfx.height()));
            write_changes(out, grid);
            // The cursor (of a line edited on the picture) where its row's text is.
            const int row = text_row_places(m, grid.rows)[static_cast<size_t>(m.text.row() - 1)];
            place_cursor(out, m, grid.cols == TextScreen::Columns, row + 1 - m.text.row());
        } else {
            TermGrid grid = text_grid(m);
            const int first = first_row_shown(m, grid, rows);
            if (first > 0 || grid.rows > rows)
                grid = rows_of(grid, first, std::min(rows, grid.rows));
            write_changes(out, grid);
            place_cursor(out, m, true, -first);
        }
        write_all(out.data(), out.size());
    }

    // The first text row shown when the terminal has fewer rows than the screen:
    // the cursor row is the last one shown, or a later one when it is near the top.
    static int first_row_shown(const Machine& m, const TermGrid& grid, int rows) {
        if (grid.rows <= rows) return 0;
        return std::clamp(m.text.row() - rows, 0, grid.rows - rows);
    }

    static TermGrid rows_of(const TermGrid& grid, int first, int count) {
        TermGrid part;
        part.cols = grid.cols;
        part.rows = count;
        const auto begin = grid.cells.begin() + static_cast<std::ptrdiff_t>(first) * grid.cols;
        part.cells.assign(begin, begin + static_cast<std::ptrdiff_t>(count) * grid.cols);
        return part;
    }

    // While the message shows, the keys typed are not taken (they would act on a
    // screen the user cannot see); they are dropped when the screen comes back.
    void too_small(std::string& out, int need_rows) {
        if (small_shown_ == need_rows) return;
        out += "\033[0m\033[?25l\033[H\033[2J";
        out += "Please make the terminal at least 80 x " + std::to_string(need_rows);
        shown_ = TermGrid{};
        small_shown_ = need_rows;
        writer_.forget_pen();
        drop_typed_keys_ = true;
    }

    // Writes the cells that differ from what the terminal shows (all of them after a
    // resize or a change of grid size).
    void write_changes(std::string& out, const TermGrid& grid) {
        if (writer_.changes(out, shown_, grid)) small_shown_ = 0;
        shown_ = grid;
    }

    // The cursor on its cell: its text row moved by row_shift (the rows not shown
    // above it, or its place on a graphics grid), its column as it is.
    void place_cursor(std::string& out, const Machine& m, bool one_to_one, int row_shift) {
        const int row = m.text.row() + row_shift, col = m.text.column();
        if (!m.cursor_shown() || !one_to_one || row < 1 || row > shown_.rows) {
            out += "\033[?25l";
            return;
        }
        // The cursor shape tells overwrite (underline) from insert (block), as on the PC.
        out += m.keys.insert_mode() ? "\033[1 q" : "\033[3 q";
        CellWriter::move_to(out, row - 1, col - 1);
        out += "\033[?25h";
    }

    CellWriter writer_;
    KeyDecoder decoder_;
    std::deque<Key> keys_;
    bool input_ended_ = false;
    TermGrid shown_;
    int small_shown_ = 0;
    bool too_small_ = false;
    bool drop_typed_keys_ = false;
    PicturePace pace_;
};

}  // namespace

std::unique_ptr<Presenter> make_terminal_presenter() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    const char* term = std::getenv("TERM");
    if (term && std::strcmp(term, "dumb") == 0) return nullptr;
    if (tcgetattr(STDIN_FILENO, &saved_termios) != 0) return nullptr;
    static bool handlers_installed = false;
    if (!handlers_installed) {
        install_handlers();
        std::atexit(restore_terminal);
        handlers_installed = true;
    }
    if (!enter_raw()) return nullptr;
    return std::make_unique<TerminalPresenter>();
}

}  // namespace platform
