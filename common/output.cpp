// The output channel and its destinations with the output job (a report file
// written through a temporary file, a full disk given up or retried), the
// disk-file dialog, table paging, the heading and title lines, the table step
// question and two number-to-text routines. This module's writes and opens run
// through the COMSUB1 trap.
#include "common/output.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/table.h"

namespace mech {
namespace {

constexpr int output_channel = 1;

const char* const table_title = "Table #____  Title ___________________________________________";
const char* const figure_title =
    "Figure #____    Title ______________________________________________________";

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

// This module's own lines of the output job.
constexpr OutputJob comsub1_output{comsub1_variant};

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

bool drive_letter_is(const std::string& drive, const char* letters) {
    if (drive.empty()) return false;
    char d = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
    for (const char* p = letters; *p; ++p)
        if (d == *p) return true;
    return false;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// True when the name would leave its drive's folder (the platform refuses it with 64).
bool path_refused(const std::string& pc_name) {
    try {
        platform::resolve_pc_path(pc_name);
        return false;
    } catch (const platform::Failure& f) {
        return f.code == 64;
    }
}

// Shows the listing of the pattern; false when it failed (the trap has reported it).
// A listing that failed only because no file matches is no reason to give up: the
// trap has said so, and the dialog goes on to the file name (a first file can be
// saved; a reader gets the not-found message for the name typed).
bool show_directory(const std::string& pattern) {
    SharedSession& s = session();
    pc::cls();
    comsub1_trap().run([&] {
        for (const std::string& line : platform::directory_listing_lines(pattern))
            pc::println(line);
    });
    if (s.disk_error_flag == 1 && s.last_error_code == 53) s.disk_error_flag = 0;
    return s.disk_error_flag != 1;
}

// Step 2 of the dialog: the directory question. False when the listing failed.
bool offer_directory(const std::string& extension, const std::string& drive,
                     std::string& subdirectory) {
    pc::cls();
    pc::locate(4, 10);
    accepts_text("Y");
    pc::println();
    std::string answer = pc::input_text("  Do you want to see the directory of the disk drive  Y / N  ");
    answer = answer.empty() ? "y" : lower(answer);
    if (answer == "y") {
        choose_subdirectory(subdirectory);
        if (drive_letter_is(drive, "ab")) {
            pc::println();
            pc::println();
            pc::println("Make sure disk is in drive " + drive);
            press_any_key();
        }
        return show_directory(drive + subdirectory + "*." + extension);
    }
    if (answer == "n" && drive_letter_is(drive, "cd")) choose_subdirectory(subdirectory);
    return true;
}

// Steps 3 and 4: the file name, cut to 8 characters.
void ask_file_name(std::string& file_name, const std::string& extension,
                   const std::string& subdirectory) {
    pc::println();
    pc::println(" Type any filename of up to 8 letters (no spaces) to be used for diskfiles");
    if (!subdirectory.empty())
        pc::println(" The prefix " + subdirectory + " " +
                    "will be prepended to the filename that you type");
    else
        pc::println();
    pc::println(" The suffix ." + extension +
                " will be automatically appended to the filename that you type");
    accepts_text(file_name);
    pc::spaces(20);
    float value = 0;
    std::string answer;
    input_choice(value, answer);
    if (!answer.empty()) file_name = answer.substr(0, 8);
}

// Step 5: true unless the answer begins with n.
bool confirm_full_name(const std::string& full_name) {
    pc::println();
    pc::println();
    pc::println(" Your chosen directory and filename are:");
    pc::println();
    pc::tab(20);
    pc::println(full_name);
    accepts_text("y");
    pc::println();
    std::string answer = pc::input_text(" Is this correct? <y>/n ");
    return answer.empty() || (answer[0] != 'n' && answer[0] != 'N');
}

}  // namespace

// --- the output channel ------------------------------------------------------------

void write_output_text(const TrapVariant& module, const std::string& text) {
    write_output(module, [&](platform::Channel& c) { c.put(text); });
}

void write_output_number(const TrapVariant& module, float x) {
    write_output(module, [&](platform::Channel& c) { c.number(x); });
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

void OutputJob::text(const std::string& s) const { write_output_text(module_(), s); }

void OutputJob::number(float x) const { write_output_number(module_(), x); }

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

bool open_design_display(float& destination, std::string& file_name,
                         const std::string& extension) {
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

void choose_print_destination(float& destination) {
    for (;;) {
        pc::cls();
        pc::locate(6, 20);
        pc::println("0 - Print to CRT Screen Only");
        pc::println();
        pc::println();
        pc::tab(20);
        pc::println("1 - Print to Printer Only");
        pc::println();
        pc::println();
        pc::tab(20);
        pc::println("2 - Print to a Disk File");
        pc::tab(25);
        pc::println("(For Later Import to this program,");
        pc::tab(25);
        pc::println(" or to a Word Processor, to Lotus");
        pc::tab(25);
        pc::println(" or other Spreadsheet program)");
        pc::println();
        accepts_number(destination);
        pc::println();
        float value = 0;
        std::string answer;
        input_choice(value, answer);
        if (answer.empty()) return;
        destination = value;
        float refused = 0;
        check_range(destination, 0, 2, refused);
        if (refused == 0) return;
        show_improper_response();
    }
}

void printer_setup() {
    pc::cls();
    pc::locate(10, 20);
    pc::print("    Please Set Paper in Printer");
    pc::locate(12, 20);
    pc::print("  With top of form at the tearbar");
    pc::locate(14, 20);
    pc::print("  or at any desired location on page.");
    pc::locate(16, 20);
    pc::println("Make sure printer is ON and A/B switch set");
    press_any_key();
    comsub1_trap().run([] { channels().close_all(); });
    comsub1_trap().run(
        [] { channels().open(output_channel, "LPT1:", platform::OpenMode::Output); });
}

// --- the disk-file dialog ------------------------------------------------------------

void choose_file_name(std::string& file_name, const std::string& extension, std::string& drive,
                      std::string& subdirectory) {
    compact_memory();
    for (;;) {
        session().disk_error_flag = 0;
        choose_drive(drive);
        if (!offer_directory(extension, drive, subdirectory)) return;
        ask_file_name(file_name, extension, subdirectory);
        std::string full_name = drive + subdirectory + file_name + "." + extension;
        if (!confirm_full_name(full_name)) continue;
        if (path_refused(full_name)) {
            // A name that leaves its drive's folder: the trap's bad-name message.
            comsub1_trap().run([] { platform::raise_failure(64); });
            return;
        }
        pc::cls();
        return;
    }
}

void choose_drive(std::string& drive) {
    pc::cls();
    pc::locate(5, 20);
    pc::print("Please define the drive letter you wish to write to");
    pc::locate(7, 20);
    pc::print(" - one of  A, B, C, D  etc. ( without the colon )");
    pc::locate(9, 20);
    pc::println("The colon suffix ':' will be automatically added");
    accepts_text(drive.substr(0, 1));
    float value = 0;
    std::string answer;
    input_choice(value, answer);
    if (!answer.empty()) drive = answer.substr(0, 1) + ":";
}

void choose_subdirectory(std::string& subdirectory) {
    for (;;) {
        pc::cls();
        pc::locate(8, 1);
        pc::println(" Specify subdirectory (if any) by typing it with surrounding backslashes");
        pc::println();
        pc::println(" as, for example  '\\SUBDIR\\'  or  '\\SUBDIR\\SUBsubDIR\\'  etc.");
        pc::println();
        pc::println(" NOTE: To erase any existing name, type 'none', then return");
        accepts_text(subdirectory);
        pc::println();
        std::string answer =
            pc::input_text("  Enter any subdirectory name desired (with all backslashes)");
        if (answer.empty()) return;
        subdirectory = answer;
        if (answer == "none" || answer == "NONE") {
            subdirectory.clear();
            return;
        }
        if (answer.front() == '\\' && answer.back() == '\\') return;
        pc::println();
        pc::println("       Need \\Backslashes\\ fore and aft!   Please retype");
        press_any_key();
    }
}

// --- page control ----------------------------------------------------------------------

void table_row_done(float destination, float& line_count, const std::function<void()>& heading) {
    float new_page = 0;
    table_page_break(destination, line_count, new_page);
    if (new_page == 1) heading();
}

void table_page_break(float destination, float& line_count, float& new_page) {
    new_page = 0;
    if (destination == 0) {
        if (line_count > 20) {
            wait_for_key();
            line_count = 6;
            new_page = 1;
        }
    } else if (destination == 1) {
        if (line_count > 54) {
            print_table_title(session().shared_screen_mode);
            comsub1_output.line("\f");
            line_count = 6;
            new_page = 1;
        }
    }
}

void end_table_output(float destination, float last_table, const std::string& screen_mode) {
    if (destination == 0) {
        wait_for_key();
        pc::cls();
    } else if (destination == 1) {
        comsub1_output.line("");
        comsub1_output.line("");
        print_table_title(screen_mode);
        if (last_table == 1) {
            comsub1_output.line("\f");
        } else {
            for (int i = 0; i < 4; ++i) comsub1_output.line("");
        }
    }
}

void end_design_listing(float destination, const std::string& screen_mode,
                        const TrapVariant& module, void (*save)()) {
    if (destination == 0) {
        wait_for_key();
    } else if (destination == 1) {
        print_table_title(screen_mode);
        write_output_line(module, [](platform::Channel& c) { c.text("\f"); });
    } else if (destination == 2) {
        save();
    }
    restore_text_colours(screen_mode, colours().text_colour, colours().background_colour);
}

// --- heading and title lines -----------------------------------------------------------

void print_table_title(const std::string& screen_mode) {
    if (screen_mode != "C") pc::color(platform::index_of(colours().title_colour));
    comsub1_output.line("");
    comsub1_output.line("");
    comsub1_output.line(std::string(12, ' ') + table_title);
    if (screen_mode != "C")
        set_console_colours(colours().text_colour, colours().background_colour);
}

void print_output_heading(const std::string& program_name, const std::string& user_name,
                          float design_number, const std::string& version,
                          const std::string& screen_mode) {
    if (screen_mode != "C")
        set_console_colours(colours().text_colour, colours().background_colour);
    std::string time = platform::clock_time();
    comsub1_output.line("  " + program_name + " " + version + "    " + user_name + "   Design # " +
                        platform::printed_number(design_number) + "  " + platform::clock_date() +
                        "  at  " + time.substr(0, 5));
}

void print_heading_in_table_colours(const std::string& user_name, float design_number,
                                    const std::string& version, const std::string& screen_mode) {
    print_output_heading(session().program_name, user_name, design_number, version, screen_mode);
    if (screen_mode != "C")
        set_console_colours(colours().sidebar_colour, colours().background_colour);
}

void print_figure_title(const std::string& screen_mode) {
    if (screen_mode == "E" || screen_mode == "V")
        pc::color(platform::index_of(colours().title_colour));
    float row = screen_mode == "V" ? 29 : 24;
    print_at(2, row, figure_title);
}

// --- the step question and the number-to-text routines ---------------------------------

void choose_table_step(float& step) {
    pc::cls();
    pc::locate(8, 8);
    pc::println("Select step size for printing table ( 1 = all values ) ?");
    accepts_number(step);
    pc::println();
    pc::spaces(20);
    std::string answer = pc::input_text(" Choice ");
    if (!answer.empty()) step = static_cast<float>(platform::text_to_number(answer));
    // A kept step (read from a design file) obeys the same lower bound, so that a
    // table loop always moves on.
    if (!(step >= 1)) step = 1;
}

void format_round1(float value, std::string& text) {
    text = platform::format_free_number(round1(value));
}

void format_scaled_integer(float value, std::string& text, float& scale) {
    if (scale == 0) scale = 1;
    text = platform::format_free_number(
        static_cast<float>(std::floor(static_cast<double>(value) * scale + 0.5)));
}

}  // namespace mech
