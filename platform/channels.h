// Numbered channels 1 to 3: opened on "SCRN:", "LPT1:" or a disk file, written
// like the console (text, numbers in the free format, zones, tabs, CR LF line ends)
// and read item by item or line by line by the PC's rules.
#pragma once
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "failure.h"

namespace platform {

class Machine;

enum class OpenMode { Input, Output, Append };

// Options of an output file.
struct OpenOptions {
    // Write through a temporary file that replaces the old one only when the channel
    // is closed after every write succeeded (design and configuration files).
    bool replace_safely = false;
};

class Channel {
public:
    virtual ~Channel();

    // --- writing (failure 54 on a channel opened for input) ---
    virtual void put(const std::string& text) = 0;  // raw characters, no line end
    void text(const std::string& s) { put(s); }
    void number(float x);  // free format and a blank
    void newline() { put("\r\n"); }
    virtual void next_zone();  // to the next 14-column zone
    void spaces(int n);
    virtual void tab(int n);  // to column n (new line when past it)
    virtual int column() const { return column_; }

    // Design-file lines: one item and CR LF. A text with a comma or a leading double
    // quote is written inside double quotes, so that it reads back whole.
    void write_line(const std::string& s);
    void write_line(float x);

    // --- reading (failure 54 on a channel opened for output) ---
    virtual std::string read_item() { return unsupported_read(); }  // text item
    virtual double read_number();  // number item
    virtual std::string read_line() { return unsupported_read(); }  // whole line
    virtual bool at_end() { return true; }

    // False once a write has failed or the channel was abandoned (the file is then
    // not complete).
    bool written_whole() const { return !write_failed_ && !abandoned_; }

    // What the channel writes is given up (the operation writing it was abandoned
    // part-way): a file written through a temporary file keeps nothing when it is
    // closed.
    void abandon() { abandoned_ = true; }

    virtual void close() {}

protected:
    // A write failed; the trap that handles it settles it (failure_settled).
    void mark_failed_write();
    std::string unsupported_read();
    void advance_column(const std::string& s);
    int column_ = 1;
    bool write_failed_ = false;
    bool abandoned_ = false;

    friend void failure_settled(TrapAction action);
};

class Channels {
public:
    explicit Channels(Machine& m) : m_(m) {}
    ~Channels();
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;

    // Opens channel n (1..3) on "SCRN:", "LPT1:" or a PC file name. Failure 55 if the
    // channel is open, 52 for a bad channel number, 53/64/76/61/70/... for file faults.
    void open(int n, const std::string& name, OpenMode mode, OpenOptions opt = {});
    // A print job that cannot be delivered leaves its channel open: a retry of the
    // close sends it again; a trap that goes on gives it up.
    void close(int n);
    void close_all();
    // For an operation abandoned part-way (a return to the main menu from a trap):
    // every open channel is abandoned, so that a file written through a temporary
    // file is removed when it is closed and the old file stays byte for byte
    // (last_close_ok is then false). The channels stay open until they are closed;
    // a print job is still delivered when its channel closes.
    void abandon_all();
    // abandon_all, then close_all: the end of the program, whatever is still open.
    // A print job that cannot be delivered is given up (see undelivered_printout);
    // the failures of other channels go on to the caller.
    void discard_all();
    // The failure (57, 61) of the print job discard_all gave up; 0 when none.
    int undelivered_printout() const { return undelivered_printout_; }
    bool is_open(int n) const;
    // The open channel n; failure 52 when it is not open.
    Channel& operator[](int n);

    // True when channel n was written whole and closed: the last close of an output
    // file on channel n succeeded (the temporary file replaced the old one).
    bool last_close_ok(int n) const { return last_close_ok_[slot(n)]; }

    // What the last finished print job had to say ("" when nothing), e.g. where the
    // printout was saved; the caller shows it.
    const std::string& printer_notice() const { return printer_notice_; }

private:
    friend void failure_settled(TrapAction action);
    void give_up_print_job(size_t s);
    size_t slot(int n) const;
    Machine& m_;
    std::array<std::unique_ptr<Channel>, 4> ch_;
    std::array<bool, 4> last_close_ok_{true, true, true, true};
    std::string printer_notice_;
    int undelivered_printout_ = 0;
};

}  // namespace platform
