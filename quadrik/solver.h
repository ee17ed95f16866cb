// The four-bar solver's step: solves one row of the result tables for the current
// crank angle, speed and acceleration. Called by the three calculation modes.
#pragma once

namespace quadrik {

// Solves row four_bar_step_index from the design's links, theta2_current,
// omega2_current and alpha2. On success the row is written and results_valid_flag
// set; a crank position where the links cannot connect is reported, its row
// zeroed, and the user asked whether to go on (calculation_abort_flag).
void four_bar_solve_step();

}  // namespace quadrik
