// Design files, read and written whole or not at all, for every program and any
// layout or extension. Reading: a DesignFileReader reads item by item through the
// module's trap into the caller's scratch record; when the trap skips an item (the
// user went on after a failure) the reader stops, and the caller takes the scratch
// record over only when read_whole_or_refuse says every item was read. Writing:
// the file is written through a temporary file that replaces the old one only when
// every line was written and the file was closed; write_file_whole opens, writes,
// closes and says "successfully written" or "was NOT written". The open and finish
// steps serve any file written on a channel (design files, listings, report files).
// Also the opening of a file to read (dialog, close, open), the check that a
// drive, subdirectory and name read from a file stay on their drive's folder, and
// the refusal of a file read whole that holds a value on a line that no design
// can take (a number beyond single precision, or what the caller's check finds).
// Used by the design files and input menus of every program (through the linkage
// floor's file layouts in the linkage programs).
#pragma once
#include <functional>
#include <string>

#include "platform/failure.h"

namespace mech {

class DesignFileReader {
public:
    DesignFileReader(platform::Trap& trap, int channel) : trap_(trap), channel_(channel) {}
    // The next item as text (ends at a comma unless quoted) or as a number (an
    // empty line gives 0). After a failed read the target keeps its value, and so
    // does every later target.
    void text(std::string& item);
    void number(float& item);
    // A number line that is read and dropped.
    void skip_number();
    // True while every item so far has been read.
    bool ok() const { return ok_; }
    // The line of the item read last (each item stands on a line of its own).
    int line() const { return line_; }
    // The first line whose number (taken, not dropped) is not a finite single:
    // the reading of numbers gives the largest single for a magnitude beyond it.
    // 0 when there is none.
    int first_non_finite_line() const { return first_non_finite_line_; }

private:
    void read_number(float& item, bool taken);
    platform::Trap& trap_;
    int channel_;
    bool ok_ = true;
    int line_ = 0;
    int first_non_finite_line_ = 0;
};

class DesignFileWriter {
public:
    DesignFileWriter(platform::Trap& trap, int channel) : trap_(trap), channel_(channel) {}
    // One line: a text as it is, a number in the free format with its sign
    // position and a trailing blank; CR LF after each. After a line that was not
    // written whole nothing more is written. A number that is not finite is
    // refused: the line is named on the screen ("Line 14 of the file is not a
    // finite number"), the file is given up (the old file stays) and nothing more
    // is written.
    void line(const std::string& item);
    void line(float item);
    // The same under the reader's names, so that one layout routine can both read
    // and write a file: layout(reader, record) or layout(writer, const record).
    void text(const std::string& item) { line(item); }
    void number(float item) { line(item); }
    // True while every line so far has been written whole.
    bool ok() const { return ok_; }

private:
    template <class T>
    void write(const T& item);
    void refuse_number();
    platform::Trap& trap_;
    int channel_;
    bool ok_ = true;
    int lines_ = 0;  // lines written so far (the next is line lines_ + 1)
};

// Clears the screen, shows the message at row 10, column 5 and waits for a key:
// the refusal of a design file whose design is not taken over.
void refuse_design_file(const std::string& message);

// The screens around the reading of a design file. On drive A: or B: (in either
// case) "About to read the input file  " + path and "Make sure disk is in drive  "
// + drive at rows 10 and 12, column 15, and a key; on any other drive nothing.
void show_floppy_read_notice(const std::string& path, const std::string& drive);
// Two empty lines, then at column 15 "Reading file  " + path.
void show_reading_file(const std::string& path);
// Two empty lines, then at column 15 "File " + path + " successfully read", and a key.
void show_file_read(const std::string& path);

// True when the reader read every item. Otherwise refuses the file with "File " +
// path + " could not be read whole - the design is unchanged" and returns false.
bool read_whole_or_refuse(const DesignFileReader& in, const std::string& path);

// Refuses a file read whole for the value on one of its lines: on a cleared screen
// at row 10, column 5 "File " + path + " cannot be used - the design is unchanged",
// at row 12, column 5 "Line " + line + ": " + reason; then a key.
void refuse_design_file_line(const std::string& path, int line, const std::string& reason);

// True when every number the reader took is a finite single. Otherwise refuses
// the file at the first other one ("... is not a finite number") and returns false.
bool numbers_finite_or_refuse(const DesignFileReader& in, const std::string& path);

// The free format of a number without the blank in front of a positive one, for
// a number inside a sentence.
std::string number_in_text(float x);

// True when drive + subdirectory + name + "." + extension, as read from a design
// file, stays inside its drive's folder (the platform's path rules: no '/', no ".."
// component, no control characters); a caller keeps the names in use otherwise.
bool stays_on_its_drive(const std::string& drive, const std::string& subdirectory,
                        const std::string& name, const std::string& extension);

// Opens the channel for output on path through a temporary file, through the
// caller's trap; after a disk failure disk_error_choice offers abort or retry.
// False on "Abort" (nothing is written and the old file stays).
bool open_file_for_writing(platform::Trap& trap, int channel, const std::string& path);

// Closes all files (so the temporary file replaces the old one) and reports, after
// two empty lines at column 15: "File " + path + " successfully written", or "File "
// + path + " was NOT written - the file on disk is unchanged" and a key wait.
// written: whether the caller wrote every line. True when the file was written.
bool finish_written_file(platform::Trap& trap, int channel, const std::string& path, bool written);

enum class WriteOutcome { Aborted, Written, NotWritten };

// Which channels a read item closes before it opens the design file.
enum class CloseBeforeRead { AllChannels, InputChannel };

// The opening of a "READ ... from DISKFILE" item: the session's file extension
// set, the disk-file dialog on file_name, the channels closed through the trap,
// then channel 2 opened for input on drive + subdirectory + file_name + "." +
// extension, which becomes file_path. False when the dialog failed (its
// disk_error_flag 1 is cleared again) or the file did not open.
bool open_design_file_to_read(platform::Trap& trap, const std::string& extension,
                              std::string& file_name, std::string& file_path,
                              CloseBeforeRead close = CloseBeforeRead::AllChannels);

// open_file_for_writing, then write() (which writes the lines to the channel and
// returns whether every one was written whole, e.g. DesignFileWriter::ok()), then
// finish_written_file.
WriteOutcome write_file_whole(platform::Trap& trap, int channel, const std::string& path,
                              const std::function<bool()>& write);

}  // namespace mech
