// The output job: channel 1 on the screen, the printer or a report file, from
// the open to the close (a report file written through a temporary file, a full
// disk given up or retried), and the writes of the job, each guarded by the
// writing module's trap (module COMSUB1). Called by every program's main menu,
// listings and tables.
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
//     constexpr mech::OutputJob output{four_bar_trap_variant, table_owner};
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

// The shared-services module's own lines of the output job (the table title, the
// heading line, the page breaks): through the COMSUB1 trap.
inline constexpr OutputJob comsub1_output{comsub1_variant};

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
bool open_design_display(float& destination, std::string& file_name, const std::string& extension);

}  // namespace mech
