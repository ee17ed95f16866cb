// The main-menu items of the four-bar analyser and the start-up design routines.
// The shell (shell.cpp) calls them; each is defined in the file of its topic.
#pragma once

namespace quadrik {

void four_bar_input_menu();  // item 1
void four_bar_show_design_data();  // item 2, to the open output channel
void four_bar_calculate();  // item 3
void four_bar_print_menu();  // item 4
void four_bar_plot_menu();  // item 5
void four_bar_animate();  // item 6

// The start-up design and its cognates.
void four_bar_load_example_testlink();
void four_bar_refresh_cognates();

// Makes the synthesis module's trap its failure handler (installed at start-up).
void install_synthesis_error_trap();

}  // namespace quadrik
