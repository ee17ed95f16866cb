// The four-bar analyser's shell: start-up, banner, name and design number, start
// values and the main menu loop. Called by main.cpp.
#pragma once

namespace quadrik {

// Start-up, then the main menu until the program ends (by platform::EndProgram).
void four_bar_main_menu();

// The parts of the start-up and of one menu pass, in the order they run.
void four_bar_show_title();
void four_bar_show_banner();
void four_bar_ask_user();
void four_bar_set_start_values();
void four_bar_menu_pass();

}  // namespace quadrik
