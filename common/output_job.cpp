// The output job on channel 1 and its writes (see output_job.h): a report file
// goes out through a temporary file, each piece in one write, and a full disk is
// given up or retried. Opens run through the COMSUB1 trap, writes through the
// writing module's.
#include "common/output_job.h"

#include <algorithm>

#include "common/destination_menu.h"
#include "common/file_name_dialog.h"
#include "common/output_titles.h"
#include "common/printer_notice.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "common/table_paging.h"
#include "platform/console.h"
#include "platform/files.h"

namespace mech {
namespace {

constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }
platform::Channel& out() { return channels()[output_channel]; }

// The output job on channel 1: one listing or one set of tables, from the open to
// the close. A report file is written through a temporary file that replaces the
// old one only when the whole job went out.
struct JobState {
    bool report_file = false;
    // No more writes: the open failed and the user went on, or the user gave up
    // after a full disk.
    bool dropped = false;
    std::string path;
};

JobState& job() {
    static JobState j;
    return j;
}

// A piece of a report line gathered whole, so that it goes out in one write: a
// write that fails is then taken back whole and a retry writes it once.
class LineBuffer : public platform::Channel {
public:
    explicit LineBuffer(int start_column) { column_ = start_column; }
    void put(const std::string& s) override {
        text += s;
        advance_column(s);
    }
    std::string text;
};

// A failure while opening or writing a report file: the module's own report, and
// after a full disk the choice to give up (the rest of the job is dropped and the
// old file stays) or to try again.
platform::TrapAction report_failure(const TrapVariant& module, int code) {
    bool gave_up = false;
    const platform::TrapAction action = full_disk_abort_or_retry(module, code, gave_up);
    if (gave_up) job().dropped = true;
    return action;
}

// Runs one statement of a report-file job through report_failure.
void run_for_report(const TrapVariant& module, const std::function<void()>& statement) {
    platform::Trap trap([&module](int code) { return report_failure(module, code); });
    trap.run(statement);
}

// A notice at the end of an output job, on a screen of its own that is cleared
// after the key (the caller draws its next screen on a clean one); at column 15,
// or further left when a long name would not fit on the line.
void show_job_notice(const std::string& notice) {
    const int room = 80 - static_cast<int>(notice.size());
    pc::cls();
    pc::locate(10, 1);
    pc::tab(std::clamp(room, 1, 15));
    pc::println(notice);
    press_any_key();
    pc::cls();
}

// Ends the job and opens channel 1 on the device, each step guarded; a report
// file through its temporary file. When the open fails and the user goes on, the
// writes of the job are dropped.
void reopen_output(const std::string& device, bool report_file) {
    close_output_job();
    job() = JobState{report_file, false, device};
    auto open = [&] {
        channels().open(output_channel, device, platform::OpenMode::Output,
                        {.replace_safely = report_file});
    };
    if (report_file) run_for_report(comsub1_variant(), open);
    else comsub1_trap().run(open);
    if (!channels().is_open(output_channel)) job().dropped = true;
}

}  // namespace

// --- the writes of the job -----------------------------------------------------------

void OutputJob::text(const std::string& s) const {
    write_output(module_(), [&](platform::Channel& c) { c.put(s); });
}

void OutputJob::number(float x) const {
    write_output(module_(), [&](platform::Channel& c) { c.number(x); });
}

void OutputJob::end_line() const { text("\r\n"); }

void OutputJob::line(const std::string& s) const { text(s + "\r\n"); }

void OutputJob::zone() const {
    piece([](platform::Channel& c) { c.next_zone(); });
}

void OutputJob::tab(int column) const {
    piece([column](platform::Channel& c) { c.tab(column); });
}

void OutputJob::piece(const Write& write) const { write_output(module_(), write); }

void OutputJob::listing_line(const Write& write) const { write_output_line(module_(), write); }

void OutputJob::start_heading() const {
    const OutputOwner o = owner_();
    pc::cls();
    print_heading_in_table_colours(o.user_name, o.design_number, o.version, o.screen_mode);
}

void OutputJob::next_line(float& line_count, const std::function<void()>& heading) const {
    table_row_done(owner_().destination, line_count, heading);
}

void write_output_line(const TrapVariant& module,
                       const std::function<void(platform::Channel&)>& write) {
    write_output(module, [&](platform::Channel& c) {
        write(c);
        c.newline();
    });
}

void write_output(const TrapVariant& module, const std::function<void(platform::Channel&)>& write) {
    if (job().dropped) return;
    if (!job().report_file) {
        module.trap->run([&] { write(out()); });
        return;
    }
    run_for_report(module, [&] {
        if (job().dropped) return;
        LineBuffer piece(out().column());
        write(piece);
        out().put(piece.text);
    });
}

// --- the open and the close ----------------------------------------------------------

bool close_output_job() {
    platform::Machine& m = platform::machine();
    const JobState ended = job();
    const bool print_job = m.printer.busy();
    auto close = [] { channels().close(output_channel); };
    if (ended.dropped) {
        // The user gave up the job (or its open failed): what the close finds wrong
        // (the rest of a line that could not go out) needs no second message.
        platform::Trap quiet([](int) { return platform::TrapAction::Next; });
        quiet.run(close);
    } else if (print_job) {
        // A printer that keeps its jobs in a file on a full disk: the choice to give
        // the printout up or to send it again, never the same message for ever.
        run_for_report(comsub1_variant(), close);
        if (job().dropped) pc::cls();  // given up: the menu that follows starts clean
    } else {
        comsub1_trap().run(close);
    }
    job() = JobState{};
    // The printout the platform could only keep in a file: where it is.
    if (print_job && !m.printer.busy() && !channels().printer_notice().empty())
        show_job_notice(channels().printer_notice());
    // A report file that did not go out whole: said once, at the end of its job.
    if (ended.report_file && (ended.dropped || !channels().last_close_ok(output_channel)))
        show_job_notice("File " + ended.path + " was NOT written - the file on disk is unchanged");
    return !ended.dropped;
}

void show_output_target() {
    const JobState& j = job();
    if (j.dropped || j.path.empty() || platform::same_ignoring_case(j.path, "SCRN:")) return;
    const bool printer = platform::same_ignoring_case(j.path, "LPT1:");
    pc::locate(7, 1);
    pc::tab(20);
    pc::println(printer ? std::string("Writing to the printer") : "Writing " + j.path);
}

void print_to_screen(float& destination) {
    destination = 0;
    reopen_output("SCRN:", false);
}

void open_session_print_destination(float& destination, std::string& file_name,
                                    const std::string& extension) {
    SharedSession& s = session();
    s.file_extension = extension;
    open_print_destination(destination, file_name, s.file_extension, s.drive_name,
                           s.subdirectory_name);
}

bool open_design_display(float& destination, std::string& file_name, const std::string& extension) {
    open_session_print_destination(destination, file_name, extension);
    if (session().disk_error_flag == 1) return false;
    if (destination != 2) pc::cls();
    return true;
}

void open_print_destination(float& destination, std::string& file_name,
                            const std::string& extension, std::string& drive,
                            std::string& subdirectory) {
    session().disk_error_flag = 0;
    choose_print_destination(destination);
    std::string device;
    if (destination == 0) {
        device = "SCRN:";
    } else if (destination == 1) {
        printer_setup();
        device = "LPT1:";
    } else {
        choose_file_name(file_name, extension, drive, subdirectory);
        if (session().disk_error_flag == 1) return;
        device = drive + subdirectory + file_name + "." + extension;
        pc::cls();
        pc::locate(6, 1);
        if (drive_letter_is(drive, "ab")) {
            pc::println("About to write the output file  " + device);
            pc::locate(10, 15);
            pc::println("Make sure disk is in drive " + drive);
            press_any_key();
        }
        pc::println();
        pc::tab(20);
        pc::println("Writing " + device);
        pc::println();
    }
    reopen_output(device, destination == 2);
}

}  // namespace mech
