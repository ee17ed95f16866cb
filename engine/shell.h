// The engine analyser's shell: start-up (title, configuration, colours, traps,
// title screen, name with the hidden mode, design number, result names, start-up
// design) and the nine-item main menu with its quit prompt. Entered from main.cpp.
#pragma once
#include <string>

#include "common/shared.h"
#include "platform/table.h"

namespace engine {

// What the program hands the shared services at start-up: its units dialog, which
// also sets the pressure factor (the configuration's program parameter), and a
// help angle-range topic that leaves that factor as it was.
const mech::ProgramProfile& engine_program_profile();

// Start-up, then the main menu until the program ends (by platform::EndProgram).
void engine_main_menu();

void set_engine_start_values();
void engine_ask_user();
// The hidden-mode password loop: true when the code was typed, false on Esc.
bool engine_hidden_mode_password();
// The code of the hidden mode: the setting MECH_ENGINE_SUPERUSER_CODE when it
// is set and not empty, else "9172".
std::string hidden_mode_code();
void set_engine_result_names(platform::Table1<std::string>& names);
void engine_load_start_up_design();
void engine_menu_pass();
void engine_confirm_quit();

}  // namespace engine
