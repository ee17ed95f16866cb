// INPUT (main menu item 1) of the four-bar analyser: the input menu and the
// keyboard dialog of the link lengths and coupler point.
#pragma once

namespace quadrik {

// four_bar_input_menu is declared in menu_items.h.

// The keyboard dialog (input item 1).
void four_bar_enter_design_data();

// Takes over the design that the synthesis module left in the synthesis data
// (input item 8).
void four_bar_take_synthesis_result();

}  // namespace quadrik
