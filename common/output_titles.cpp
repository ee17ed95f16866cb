// The table and figure titles and the heading line (see output_titles.h); the
// lines of the output job go out through the COMSUB1 trap.
#include "common/output_titles.h"

#include "common/output_job.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {
namespace {

const char* const table_title = "Table #____  Title ___________________________________________";
const char* const figure_title =
    "Figure #____    Title ______________________________________________________";

}  // namespace

// The title goes to the job's destination, screen, printer or report file, as three separate
// writes through the COMSUB1 trap, so a full disk is handled line by line. The colour changes
// touch the console only, and mode "C" leaves the colours as they are.
void print_table_title(const std::string& screen_mode) {
    if (screen_mode != "C") pc::color(platform::index_of(colours().title_colour));
    comsub1_output.line("");
    comsub1_output.line("");
    comsub1_output.line(std::string(12, ' ') + table_title);
    if (screen_mode != "C") set_console_colours(colours().text_colour, colours().background_colour);
}

void print_output_heading(const std::string& program_name, const std::string& user_name,
                          float design_number, const std::string& version,
                          const std::string& screen_mode) {
    if (screen_mode != "C") set_console_colours(colours().text_colour, colours().background_colour);
    std::string time = platform::clock_time();
    // The whole heading is put together first and leaves in one write, so a retry after a full
    // disk cannot repeat half of it. The time is cut to its first five characters: 14:05:09 would
    // be printed as 14:05.
    comsub1_output.line("  " + program_name + " " + version + "    " + user_name + "   Design # " +
                        platform::printed_number(design_number) + "  " + platform::clock_date() +
                        "  at  " + time.substr(0, 5));
}

void print_heading_in_table_colours(const std::string& user_name, float design_number,
                                    const std::string& version, const std::string& screen_mode) {
    print_output_heading(session().program_name, user_name, design_number, version, screen_mode);
    // This must follow the heading, because print_output_heading sets the text colour itself and
    // would undo the sidebar colour.
    if (screen_mode != "C")
        set_console_colours(colours().sidebar_colour, colours().background_colour);
}

// Unlike the table title, this one is placed straight on the screen and does not pass through the
// output job. Mode "V" puts it on row 29, every other mode on row 24.
void print_figure_title(const std::string& screen_mode) {
    if (screen_mode == "E" || screen_mode == "V")
        pc::color(platform::index_of(colours().title_colour));
    float row = screen_mode == "V" ? 29 : 24;
    print_at(2, row, figure_title);
}

}  // namespace mech
