// PRINT, PLOT and ANIMATE of the six-bar analyser: the PRINT SELECT and PLOT
// SELECT menus, the point and link prompts, the result tables (screen, printer or
// an "OP6" report file), the graphs with their title and side legend, and the
// animation with both coupler curves. Called by the main menu.
#pragma once
#include <string>

namespace hexrik {

// What the current table or plot shows.
struct SixBarOutputChoice {
    float result_item = 1;  // 1..8
    float stage = 0;        // 0 stage one, 1 stage two
    std::string current_title;
};

SixBarOutputChoice& six_bar_output_choice();

void six_bar_print_menu();
void six_bar_plot_menu();
void six_bar_choose_point();
void six_bar_choose_link();
// The stage question of the coupler-point items: point 2 or 5 and its title.
void six_bar_choose_coupler_point_stage();
void six_bar_print_scalar_heading(int stage);
void six_bar_print_scalar_table(int stage);
void six_bar_print_vector_heading();
void six_bar_print_vector_table();
void six_bar_plot_results();
void six_bar_draw_plot_title();
void six_bar_draw_plot_legend();

void six_bar_animate();
void six_bar_autoscale_animation();

}  // namespace hexrik
