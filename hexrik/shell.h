// The six-bar analyser's shell: start-up, banner, name and design number, start
// values and the main menu loop. Called by main.cpp.
#pragma once

namespace hexrik {

// Start-up, then the main menu until the program ends (by platform::EndProgram).
void six_bar_main_menu();

// The parts of the start-up and of one menu pass, in the order they run.
void six_bar_set_program_identity();
void six_bar_show_title();
void six_bar_read_configuration();
void six_bar_set_colours();
void six_bar_install_traps();
void six_bar_show_banner();
void six_bar_ask_user();
void six_bar_set_start_values();
void six_bar_load_start_design();
void six_bar_menu_pass();

}  // namespace hexrik
