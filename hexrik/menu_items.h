// The main-menu items of the six-bar analyser. The shell (shell.cpp) calls them;
// each is defined in the file of its topic.
#pragma once

namespace hexrik {

void six_bar_input_menu();  // item 1
void six_bar_show_design_data();  // item 2, to the open output channel
void six_bar_calculate();  // item 3
void six_bar_print_menu();  // item 4
void six_bar_plot_menu();  // item 5
void six_bar_animate();  // item 6

}  // namespace hexrik
