// CALCULATE of the geared five-bar analyser: the mode and assembly questions and
// the three calculation modes that run the solver step for each row of the result
// tables. Called by the main menu (five_bar_calculate) and by the input menu after
// a design file or an example (five_bar_rerun_calculation).
#pragma once

namespace pentrik {

// five_bar_calculate is declared in menu_items.h.

// Runs the stored calculation mode without the mode and assembly questions.
void five_bar_rerun_calculation();

void five_bar_calculate_one_position();
void five_bar_calculate_time_steps();
void five_bar_calculate_crank_angles();

}  // namespace pentrik
