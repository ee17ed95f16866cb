// The dynamics analyser's shell: start-up, banner, name and design number, start
// values and the nine-item main menu loop. Called by main.cpp.
#pragma once

namespace torvalex {

// Start-up, then the main menu until the program ends (by platform::EndProgram).
void dynamics_main_menu();

// The parts of the start-up and of one menu pass, in the order they run.
void dynamics_set_program_identity();
void dynamics_show_title();
void dynamics_read_configuration();
void dynamics_set_colours_and_traps();
void dynamics_install_traps();
void dynamics_show_banner();
void dynamics_ask_user();
void dynamics_set_start_values();
void dynamics_load_start_design();
void dynamics_menu_pass();

}  // namespace torvalex
