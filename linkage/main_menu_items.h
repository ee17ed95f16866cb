// The seven items of the main menu that the four-bar, six-bar and geared
// five-bar programs share (INPUT to HELP); each program writes its own heading
// and quit line around them. Called by their show_main_menu.
#pragma once

namespace mech {

// Items 1 to 7 at column 14, from row 6 on every other row.
void show_linkage_menu_items();

}  // namespace mech
