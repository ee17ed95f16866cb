// The geared five-bar analyser's PRINT item (main menu item 4): the PRINT SELECT
// menu, the point and link prompts that the PLOT item shares, and the result
// tables with their headings, to the screen, the printer or an "OT5" report file.
// The choice they hand on lives in gm().output.
#pragma once

namespace pentrik {

// five_bar_print_menu is declared in menu_items.h.

// The answer to PRINT SELECT or PLOT SELECT: the item 1..8, 0 after an answer
// outside (with "Improper Response"), -1 for an empty answer.
int five_bar_choose_result_item();
// Which point (items 4 and 5); from the plot menu also the polar plot style.
void five_bar_choose_point(bool from_plot);
// Which link (items 1 to 3; item 1 also the transmission angle).
void five_bar_choose_link();

void five_bar_print_scalar_heading();
void five_bar_print_scalar_table();
void five_bar_print_vector_heading();
void five_bar_print_vector_table();

}  // namespace pentrik
