// The geared five-bar analyser's shell: start-up, banner, name and design
// number, start values and the main menu loop. Called by main.cpp.
#pragma once

namespace pentrik {

// Start-up, then the main menu until the program ends (by platform::EndProgram).
void five_bar_main_menu();

// The result tables and the point limits of the program.
void five_bar_dimension_result_arrays();
// The default values, the start-up example #4 and the values after it.
void five_bar_set_start_values();
// One pass of the main menu.
void five_bar_menu_pass();

}  // namespace pentrik
