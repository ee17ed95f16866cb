// CALCULATE of the six-bar analyser: the three calculation modes and the clearing
// of the result tables before a run. Called by the main menu (six_bar_calculate,
// declared in menu_items.h) and by the input menu after an example.
#pragma once

namespace hexrik {

void six_bar_calculate_one_position();
void six_bar_calculate_time_steps();
void six_bar_calculate_crank_angles();
void six_bar_clear_results();

}  // namespace hexrik
