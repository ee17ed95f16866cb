// The cognates of the current four-bar design: the refresh after each new design
// and the choice of one of them (input item 9). Called by the input menu and at
// start-up.
#pragma once

namespace quadrik {

// four_bar_refresh_cognates is declared in menu_items.h.

// Asks for cognate 1, 2 or 3 and makes it the design.
void four_bar_choose_cognate();

}  // namespace quadrik
