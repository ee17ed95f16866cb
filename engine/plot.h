// PLOT of the engine analyser (main-menu item 5): the plot menu, the curves
// against the crank angle and the polar plots in three styles, and the engine
// plot frame with its heading and legend (plot_legend.cpp), which also serves
// the power charts and the animation. Called by the main menu.
#pragma once

namespace engine {

void engine_plot_menu();
void engine_plot_results();
void plot_balance_caption();
void plot_pin_marker(float x, float y);
// Leaves the graphics screen for the text screen in the text colours.
void back_to_text_screen();

// The heading and the side legend, laid out by screen mode.
void engine_draw_plot_frame();
void engine_draw_plot_heading();
void engine_draw_plot_legend();

}  // namespace engine
