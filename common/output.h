// Routing of printed output (module COMSUB1): the output channel (channel 1) on
// the screen, the printer or a report file; the destination menu, the printer
// notice and the disk-file dialog with its drive, directory-listing and
// subdirectory steps; page control of tables; the heading, table and figure title
// lines; the step-size question of the print menus; two small number-to-text
// routines of the plots. Called by every program's main menu, listings and tables.
//
// A destination is 0 (screen), 1 (printer) or 2 (disk file); each program keeps
// its own (output_destination) and hands it to these routines.
#pragma once
#include <functional>
#include <string>

#include "common/error_trap.h"
#include "platform/channels.h"

namespace mech {

// destination := 0; channel 1 closed and opened on "SCRN:".
void print_to_screen(float& destination);

// One write of the output job on channel 1 (a line or a piece of one), as one
// statement guarded by the module's trap (given by its variant). On a report file
// the piece goes out in one write, and a full disk gets the module's message and
// then Abort (the rest of the job is dropped, the old file stays) or Retry. Nothing
// is written once the job is dropped: after Abort, or after an open that failed
// and the user went on.
void write_output(const TrapVariant& module, const std::function<void(platform::Channel&)>& write);
// One text, and one number in the free format, of the output job: one write_output each.
void write_output_text(const TrapVariant& module, const std::string& text);
void write_output_number(const TrapVariant& module, float x);
// One whole line of the output job: write, then the line end, as one write_output.
void write_output_line(const TrapVariant& module,
                       const std::function<void(platform::Channel&)>& write);

// What the headings and page control of a program's tables take from it: the
// heading line's user name, design number and version, the screen mode of the
// colours, and the destination of the job.
struct OutputOwner {
    const std::string& user_name;
    float design_number;
    const std::string& version;
    const std::string& screen_mode;
    float destination;
};

// The output job as one module writes it: each write one write_output through the
// module's trap (the variant that module() returns). A print or listing file binds
// one to its program's trap, and for tables to its program's heading data and
// destination (owner()), e.g.
//
//     constexpr mech::OutputJob output{four_bar_trap_variant, [] { ... }};
//     output.line("Crank Angle");
class OutputJob {
public:
    using Write = std::function<void(platform::Channel&)>;

    constexpr explicit OutputJob(const TrapVariant& (*module)(), OutputOwner (*owner)() = nullptr)
        : module_(module), owner_(owner) {}

    // One write each: a text, a number in the free format, the line end, a text
    // and the line end, the next print zone, column n.
    void text(const std::string& s) const;
    void number(float x) const;
    void end_line() const;
    void line(const std::string& s = "") const;
    void zone() const;
    void tab(int column) const;
    // One write of what write puts on the channel; and one write of a whole line:
    // write, then the line end.
    void piece(const Write& write) const;
    void listing_line(const Write& write) const;

    // A table's heading: a clear screen, then print_heading_in_table_colours with
    // the owner's data.
    void start_heading() const;
    // One table row is done: table_row_done on the owner's destination.
    void next_line(float& line_count, const std::function<void()>& heading) const;

private:
    const TrapVariant& (*module_)();
    OutputOwner (*owner_)();
};

// Ends the output job: closes channel 1. A report file replaces the old one only
// when the whole job went out (not after a trap abandoned it part-way); otherwise
// "File " + name + " was NOT written - the file on disk is unchanged" and a key.
// A printout kept in a file gets its notice. print_to_screen and
// open_print_destination end the job before opening again. False when the job was
// dropped.
bool close_output_job();

// For a wait while the output job goes to a report file or the printer, which
// would otherwise show an empty screen: "Writing " and the file name, or "Writing
// to the printer", where the file dialog says it (row 7, column 20). Nothing for
// the screen, or for a job that was dropped.
void show_output_target();

// The destination menu, then channel 1 opened on the screen, the printer or the
// report file drive + subdirectory + file name + "." + extension (written through
// a temporary file, see write_output and close_output_job). Clears
// disk_error_flag first; when the file dialog fails (disk_error_flag 1) nothing is
// opened and channel 1 stays as it was.
void open_print_destination(float& destination, std::string& file_name,
                            const std::string& extension, std::string& drive,
                            std::string& subdirectory);
// open_print_destination on the session's drive and subdirectory, the extension
// becoming the session's file extension.
void open_session_print_destination(float& destination, std::string& file_name,
                                    const std::string& extension);
// The DISPLAY/SAVE item's opening: open_session_print_destination, then a clear
// screen unless the design data go to the printer. False, with the screen as it
// was, when the file dialog failed (disk_error_flag 1).
bool open_design_display(float& destination, std::string& file_name,
                         const std::string& extension);

// The destination menu (0 to 2); an empty answer keeps the destination.
void choose_print_destination(float& destination);

// The printer notice; closes all files and opens "LPT1:" as channel 1.
void printer_setup();

// The disk-file dialog: drive, directory listing, subdirectory, name (cut to 8
// characters) and the confirmation. Opens nothing. Returns with disk_error_flag 1
// when the listing failed (a listing that finds no file goes on to the name) or
// the chosen name would leave its drive's folder.
void choose_file_name(std::string& file_name, const std::string& extension, std::string& drive,
                      std::string& subdirectory);
void choose_drive(std::string& drive);
void choose_subdirectory(std::string& subdirectory);

// Page control of a table: screen waits for a key after 20 lines, printer writes
// the table title and a form feed after 54; new_page := 1 when a page was broken
// (line_count := 6). A disk file has no page breaks.
void table_page_break(float destination, float& line_count, float& new_page);
// One table row is done: table_page_break, and heading() again on a new page.
void table_row_done(float destination, float& line_count, const std::function<void()>& heading);
// The end of one printed table (a key and a clear screen, or the printer's title
// and a form feed or four empty lines).
void end_table_output(float destination, float last_table, const std::string& screen_mode);
// The end of a design listing: a key on the screen; the title lines and a form
// feed (one write of the output job through the module's trap) on the printer;
// save() for a file; then the text colours again.
void end_design_listing(float destination, const std::string& screen_mode,
                        const TrapVariant& module, void (*save)());

// The title lines left for the user to fill in by hand, and the heading line.
void print_table_title(const std::string& screen_mode);
void print_output_heading(const std::string& program_name, const std::string& user_name,
                          float design_number, const std::string& version,
                          const std::string& screen_mode);
// The heading of a listing or a table page: print_output_heading for the
// session's program, then, except in mode "C", the sidebar colour on the
// background for what follows.
void print_heading_in_table_colours(const std::string& user_name, float design_number,
                                    const std::string& version, const std::string& screen_mode);
void print_figure_title(const std::string& screen_mode);

// "Select step size for printing table ( 1 = all values ) ?"; a step below 1 is 1.
void choose_table_step(float& step);

// text := the conversion of round1(value), a blank before a non-negative number.
void format_round1(float value, std::string& text);
// A scale of 0 becomes 1; text := the conversion of floor(value * scale + 0.5).
void format_scaled_integer(float value, std::string& text, float& scale);

}  // namespace mech
