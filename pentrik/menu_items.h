// The main-menu items of the geared five-bar analyser and the start-up example.
// The shell (shell.cpp) calls them; each is defined in the file of its topic.
#pragma once

namespace pentrik {

void five_bar_input_menu();  // item 1
void five_bar_enter_design_data();  // its keyboard dialog
void five_bar_show_design_data();  // item 2, to the open output channel
void five_bar_calculate();  // item 3
void five_bar_print_menu();  // item 4
void five_bar_plot_menu();  // item 5
void five_bar_animate();  // item 6

}  // namespace pentrik
