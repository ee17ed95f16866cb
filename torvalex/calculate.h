// CALCULATE of the dynamics analyser: the mode and assembly dialogs, the three
// calculation modes that run the dynamics step for every row, and the torque
// statistics of the run. Called by the main menu and, after an example, by the
// input menu; BALANCE uses the statistics for its two states.
#pragma once
#include <string>

#include "platform/table.h"

namespace torvalex {

// Main-menu item 3.
void dynamics_calculate();
// The current calculation mode from the assembly question on (after an example).
void dynamics_rerun_calculation();

// Average and RMS of the four torque columns of a table over rows 0..N into
// balance state `state` of the torque statistics.
void store_torque_statistics(float state, const platform::Table2<float>& torques);

// A crank angle in radians as the listing and the range texts show it: round2 of
// the degrees in the free format. The design file's reader uses it too.
std::string round2_degree_text(float radians);

}  // namespace torvalex
