// Page control and the ends of tables and listings (see table_paging.h); the
// shared-services lines go out through the COMSUB1 trap.
#include "common/table_paging.h"

#include "common/output_job.h"
#include "common/output_titles.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {

// Ends pages, tables and design listings by destination number: 0 waits for a key at the screen, 1
// sends titles and form feeds to the printer, and 2 saves a design listing. The caller owns
// line_count and must raise it as rows go out, since the code here only tests and resets it.
// Calling table_row_done after each row turns a page break into a fresh heading.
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
            // Raised by one per row, the count goes from 6 to 21 and breaks again after 15 rows.
            line_count = 6;
            new_page = 1;
        }
    } else if (destination == 1) {
        if (line_count > 54) {
            // The title goes out before the form feed, so it stands at the foot of the page being
            // ended.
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

}  // namespace mech
