// The geared five-bar solver: the closed-form position solution of one crank
// position, its velocities and accelerations, the storing of the step's row and
// the report of a position where the links cannot connect. Called by the three
// calculation modes (calculate.cpp) for each step.
#pragma once

namespace pentrik {

// Solves row step_index for the crank state gm().step.theta2 and .omega2 (alpha2
// is the design's). A solved row is stored and sets results_valid_flag; a
// position where the links cannot connect is reported, its row zeroed and
// must_reinput_flag set: false only then.
bool five_bar_solve_step();

// The angular accelerations of links 3 and 4 from the step's positions and
// velocities (a singular position keeps the old values and says so).
void five_bar_solve_accelerations();

// Writes row step_index of every result table from the step's working values.
void five_bar_store_step();

// "Links Cannot CONNECT at Theta2 =  ", the working values and row step_index zeroed.
void five_bar_report_cannot_connect();

}  // namespace pentrik
