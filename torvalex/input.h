// INPUT of the dynamics analyser: the input menu with its seven ways to a new
// design, the keyboard dialog with the CG vectors, masses, inertias, friction and
// external loads, and the explanation screen of the external forces. Called by
// the main menu.
#pragma once
#include <string>

namespace torvalex {

// Main-menu item 1.
void dynamics_input_menu();
// The keyboard dialog for a complete design.
void dynamics_enter_design_data();
// How to give a link's external force system, then a key.
void show_external_force_help();

}  // namespace torvalex
