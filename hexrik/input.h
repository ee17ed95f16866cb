// INPUT (main menu item 1) of the six-bar analyser: the input menu and the
// keyboard dialog of both stages, the coupler points and the pivot I6,1.
#pragma once

namespace hexrik {

// six_bar_input_menu is declared in menu_items.h.

// The keyboard dialog (input item 1).
void six_bar_enter_design_data();

}  // namespace hexrik
