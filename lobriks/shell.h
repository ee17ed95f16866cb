// The cam designer's shell: start-up (tables, identity, title, configuration,
// traps, banner, name and design number, start values), the ten-item main menu,
// the quit prompt. Called by main.cpp.
#pragma once

#include "common/shared.h"

namespace lobriks {

// What the program hands the shared services at start-up: its units dialog of the
// cam labels.
const mech::ProgramProfile& cam_program_profile();

// Creates the tables and runs cam_main_menu.
void cam_dimension_result_arrays();
// Start-up, then the main loop until the program ends (platform::EndProgram).
void cam_main_menu();
void init_cam_tables();
void cam_set_start_values();
void cam_menu_pass();
void cam_confirm_quit();

}  // namespace lobriks
