// The two-stage step solver of the six-bar analyser with its two cannot-connect
// reports, and the Grashof report of stage one. All work on the main module's
// data (hx()). Called by the three calculation modes and the input menu.
#pragma once

namespace hexrik {

// Solves row six_bar_step_index from the design's theta2_current,
// omega2_current and alpha2.
void six_bar_solve_step();
void six_bar_report_stage_one_cannot_connect();
void six_bar_report_stage_two_cannot_connect();
void six_bar_report_stage_one_grashof();

}  // namespace hexrik
