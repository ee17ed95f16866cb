// The title lines of tables and figures left for the user to fill in by hand,
// and the heading line of listings and tables (module COMSUB1). Called by every
// program's listings, tables and plots.
#pragma once
#include <string>

namespace mech {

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

}  // namespace mech
