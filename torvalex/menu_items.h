// The main-menu items of the dynamics analyser. The shell
// (shell.cpp) calls them; each is defined in the file of its topic.
#pragma once

namespace torvalex {

void dynamics_input_menu();  // item 1 (input.cpp)
void dynamics_show_design_data();  // item 2, to the open output channel (design_listing.cpp)
void dynamics_calculate();  // item 3 (calculate.cpp)
void dynamics_print_menu();  // item 4
void dynamics_plot_menu();  // item 5
void dynamics_animate();  // item 6
void dynamics_balance();  // item 7
void dynamics_flywheel();  // item 8

}  // namespace torvalex
