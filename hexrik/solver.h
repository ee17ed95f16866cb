// CALCULATE of the six-bar analyser: the three calculation modes, the clearing of
// the result tables, the two-stage step solver with its two cannot-connect
// reports, and the Grashof report of stage one. All work on the main module's
// data (hx()). Called by the main menu and the input menu.
#pragma once

namespace hexrik {

void six_bar_calculate();
void six_bar_calculate_one_position();
void six_bar_calculate_time_steps();
void six_bar_calculate_crank_angles();
void six_bar_clear_results();

// Solves row six_bar_step_index from the design's theta2_current,
// omega2_current and alpha2.
void six_bar_solve_step();
void six_bar_report_stage_one_cannot_connect();
void six_bar_report_stage_two_cannot_connect();
void six_bar_report_stage_one_grashof();

}  // namespace hexrik
