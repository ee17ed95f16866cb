// Design files read and written whole or not at all (see design_file_io.h): the
// item reader and line writer through a module's trap, the refusal of a file not
// read whole, the path check of names read from a file, and the safe writer.
#include "common/design_file_io.h"

#include <cfloat>
#include <cmath>

#include "common/error_trap.h"
#include "common/file_name_dialog.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/numfmt.h"

namespace mech {

namespace {

// Moves design files between a channel and the caller's record, item by item through the caller's
// trap. Reader and writer each keep an ok flag that drops to false at the first item not carried
// out and never rises again, so later calls return at once and the caller can test once at the
// end. A reading caller opens, reads into scratch, then asks read_whole_or_refuse and
// numbers_finite_or_refuse before taking the values over. A writing caller goes through
// write_file_whole, which ties the open, the lines and the close to one outcome.
platform::Channel& channel(int n) { return platform::machine().channels[n]; }

}  // namespace

void DesignFileReader::text(std::string& item) {
    if (!ok_) return;
    ++line_;
    bool done = false;
    std::string value;
    // The item goes to a local and done is set last. If the trap skips the statement, done stays
    // false, the target keeps its value and the reader stops.
    trap_.run([&] {
        value = channel(channel_).read_item();
        done = true;
    });
    if (done) item = value;
    ok_ = done;
}

void DesignFileReader::number(float& item) { read_number(item, true); }

// The dropped line still counts in line_ and a failed read still stops the reader; only the finite
// check is left out.
void DesignFileReader::skip_number() {
    float dropped = 0;
    read_number(dropped, false);
}

void DesignFileReader::read_number(float& item, bool taken) {
    if (!ok_) return;
    ++line_;
    bool done = false;
    double read = 0;
    float value = 0;
    trap_.run([&] {
        read = channel(channel_).read_number();
        value = static_cast<float>(read);
        done = true;
    });
    if (done) item = value;
    ok_ = done;
    // The test is strict because an oversized number arrives as the largest single: a value equal
    // to FLT_MAX therefore counts as not finite. A failed read leaves read at 0 and is reported
    // through ok_ instead.
    const bool finite = std::isfinite(read) && std::fabs(read) < FLT_MAX;
    if (done && taken && !finite && first_non_finite_line_ == 0) first_non_finite_line_ = line_;
}

template <class T>
void DesignFileWriter::write(const T& item) {
    if (!ok_) return;
    ++lines_;
    bool done = false;
    trap_.run([&] {
        platform::Channel& c = channel(channel_);
        c.write_line(item);
        // Set from the channel's own report, so a line that went out only in part stops the writer
        // even when the statement itself ran to its end.
        done = c.written_whole();
    });
    ok_ = done;
}

void DesignFileWriter::line(const std::string& item) { write(item); }
void DesignFileWriter::line(float item) {
    if (ok_ && !std::isfinite(item)) {
        refuse_number();
        return;
    }
    write(item);
}

void DesignFileWriter::refuse_number() {
    ok_ = false;
    trap_.run(
        [&] { channel(channel_).abandon(); });  // its temporary file is dropped: the old file stays
    pc::println();
    pc::tab(15);
    pc::println("Line " + std::to_string(lines_ + 1) + " of the file is not a finite number");
}

void refuse_design_file(const std::string& message) {
    pc::cls();
    pc::locate(10, 5);
    pc::println(message);
    press_any_key();
}

bool read_whole_or_refuse(const DesignFileReader& in, const std::string& path) {
    if (in.ok()) return true;
    refuse_design_file("File " + path + " could not be read whole - the design is unchanged");
    return false;
}

void refuse_design_file_line(const std::string& path, int line, const std::string& reason) {
    pc::cls();
    pc::locate(10, 5);
    pc::println("File " + path + " cannot be used - the design is unchanged");
    pc::locate(12, 5);
    pc::println("Line " + number_in_text(static_cast<float>(line)) + ": " + reason);
    press_any_key();
}

bool numbers_finite_or_refuse(const DesignFileReader& in, const std::string& path) {
    if (in.first_non_finite_line() == 0) return true;
    refuse_design_file_line(path, in.first_non_finite_line(), "the number is not a finite number");
    return false;
}

std::string number_in_text(float x) {
    std::string text = platform::format_free_number(x);
    // Only the blank in the sign position goes; a minus sign stands in that place and stays.
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

bool stays_on_its_drive(const std::string& drive, const std::string& subdirectory,
                        const std::string& name, const std::string& extension) {
    try {
        // The resolved path is not used. The call is made for its refusal, which comes as a
        // Failure and turns into false.
        platform::resolve_pc_path(drive + subdirectory + name + "." + extension);
        return true;
    } catch (const platform::Failure&) {
        return false;
    }
}

bool open_file_for_writing(platform::Trap& trap, int channel_number, const std::string& path) {
    return open_checked_file(trap, channel_number, path, platform::OpenMode::Output,
                             {.replace_safely = true});
}

bool finish_written_file(platform::Trap& trap, int channel_number, const std::string& path,
                         bool written) {
    platform::Channels& channels = platform::machine().channels;
    // The close runs even when lines are missing, and it comes before the verdict because its own
    // result is part of it.
    trap.run([&] { channels.close_all(); });
    // Whole lines are not enough: the new file takes the old one's place at the close, so a failed
    // close also means not written.
    written = written && channels.last_close_ok(channel_number);
    pc::println();
    pc::println();
    pc::tab(15);
    if (written) {
        pc::println("File " + path + " successfully written");
        return true;
    }
    pc::println("File " + path + " was NOT written - the file on disk is unchanged");
    press_any_key();
    return false;
}

WriteOutcome write_file_whole(platform::Trap& trap, int channel_number, const std::string& path,
                              const std::function<bool()>& write) {
    // After a failed open there is nothing to finish, so neither closing message is shown.
    if (!open_file_for_writing(trap, channel_number, path)) return WriteOutcome::Aborted;
    const bool written = write();
    return finish_written_file(trap, channel_number, path, written) ? WriteOutcome::Written
                                                                    : WriteOutcome::NotWritten;
}

void show_floppy_read_notice(const std::string& path, const std::string& drive) {
    // Only the first letter counts, so "b:" gets the notice; an empty drive name gives an empty
    // letter and no notice.
    const std::string letter = upper_case(drive.substr(0, 1));
    if (letter != "A" && letter != "B") return;
    pc::locate(10, 15);
    pc::println("About to read the input file  " + path);
    pc::locate(12, 15);
    pc::println("Make sure disk is in drive  " + drive);
    press_any_key();
}

void show_reading_file(const std::string& path) {
    pc::println();
    pc::println();
    pc::tab(15);
    pc::println("Reading file  " + path);
}

void show_file_read(const std::string& path) {
    pc::println();
    pc::println();
    pc::tab(15);
    pc::println("File " + path + " successfully read");
    press_any_key();
}

bool open_design_file_to_read(platform::Trap& trap, const std::string& extension,
                              std::string& file_name, std::string& file_path,
                              CloseBeforeRead close) {
    SharedSession& s = session();
    platform::Channels& channels = platform::machine().channels;
    s.file_extension = extension;
    choose_file_name(file_name, s.file_extension, s.drive_name, s.subdirectory_name);
    trap.run([&] {
        if (close == CloseBeforeRead::AllChannels) channels.close_all();
        else channels.close(2);
    });
    // Tested after the close, so a flag raised there also ends the item. It is cleared before
    // leaving so that the next dialog starts without it.
    if (s.disk_error_flag == 1) {
        s.disk_error_flag = 0;
        return false;
    }
    file_path = s.drive_name + s.subdirectory_name + file_name + "." + s.file_extension;
    return open_checked_file(trap, 2, file_path, platform::OpenMode::Input);
}

}  // namespace mech
