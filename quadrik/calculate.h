// The four-bar analyser's three calculation modes (main menu item 3 dispatches to
// them; the input menu runs the crank-angle mode after loading an example).
#pragma once

namespace quadrik {

void four_bar_calculate_one_position();
void four_bar_calculate_time_steps();
void four_bar_calculate_crank_angles();

}  // namespace quadrik
