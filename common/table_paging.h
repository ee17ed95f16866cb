// Page control of printed tables and the ends of tables and design listings on
// each destination (module COMSUB1). Called by every program's PRINT item and
// data listing.
#pragma once
#include <functional>
#include <string>

#include "common/error_trap.h"

namespace mech {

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

}  // namespace mech
