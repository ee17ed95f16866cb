// The four-bar analyser's PRINT item (main menu item 4): the PRINT SELECT menu,
// the point and link prompts that the PLOT item shares, and the result tables
// with their headings, to the screen, the printer or an "OP4" report file. Also
// the choice that PRINT and PLOT hand on to their tables and graphs.
#pragma once
#include <string>

namespace quadrik {

// What the current table or plot shows.
struct FourBarOutputChoice {
    float result_item = 1;  // 1..8 (PLOT also 9 and 10)
    std::string current_title;  // title of the table or plot being made
    float vector_frame_offset = 0;  // 0 absolute X-Y, 2 tangential and radial
};

FourBarOutputChoice& four_bar_output_choice();

// four_bar_print_menu is declared in menu_items.h.

// Which point (items 4 and 5); from the plot menu also the polar plot style.
// Accelerations of points 2 and 3 also ask for the vector frame.
void four_bar_choose_point(bool from_plot);
// Which link (plot items 1 to 3; item 1 also the transmission angle).
void four_bar_choose_link();

void four_bar_print_scalar_heading();
void four_bar_print_scalar_table();
void four_bar_print_vector_heading();
void four_bar_print_vector_table();

}  // namespace quadrik
