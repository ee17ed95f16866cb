// The six-bar analyser's PRINT item (main menu item 4): the PRINT SELECT menu,
// the point and link prompts that the PLOT item shares, and the result tables
// with their headings, to the screen, the printer or an "OP6" report file. Also
// the choice that PRINT and PLOT hand on to their tables and graphs.
#pragma once
#include <string>

namespace hexrik {

// What the current table or plot shows.
struct SixBarOutputChoice {
    float result_item = 1;  // 1..8
    float stage = 0;  // 0 stage one, 1 stage two
    std::string current_title;
};

SixBarOutputChoice& six_bar_output_choice();

// six_bar_print_menu is declared in menu_items.h.

void six_bar_choose_point();
void six_bar_choose_link();
// The stage question of the coupler-point items: point 2 or 5 and its title.
void six_bar_choose_coupler_point_stage();
void six_bar_print_scalar_heading(int stage);
void six_bar_print_scalar_table(int stage);
void six_bar_print_vector_heading();
void six_bar_print_vector_table();

}  // namespace hexrik
