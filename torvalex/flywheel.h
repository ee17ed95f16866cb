// FLYWHEEL of the dynamics analyser: the areas of the input-torque pulses about
// the average over the last calculation, the input torque smoothed by a flywheel
// of the current coefficient of fluctuation, and the coefficient for the next
// run. Called by the main menu.
#pragma once
#include "platform/table.h"

namespace torvalex {

// Main-menu item 8.
void dynamics_flywheel();

// Trapezoid areas of column 0 of the torque table less the mean, over the
// intervals of rows 1..last, each interval given to the pulse of the sign at its
// right end; negative and positive pulses in their order of occurrence from entry
// 1. row_count := n + p, the rows of the pulse table.
void compute_dynamics_pulse_areas(const platform::Table2<float>& torques, float last, float step,
                                  float mean, platform::Table1<float>& negative_areas,
                                  platform::Table1<float>& positive_areas, float& row_count);

}  // namespace torvalex
