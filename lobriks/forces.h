// Main item 8: the follower force with its spring and damping, the camshaft torque
// with bearing and joint friction, and for the entire cam the flywheel from the
// torque pulses (mean_of_result_row and compute_cam_pulse_areas belong to
// CAMSUBS). Called by the shell.
#pragma once
#include "platform/table.h"

namespace lobriks {

void compute_follower_forces();
void compute_force_and_torque();
void cam_flywheel();
void mean_of_result_row(float first, float last, const platform::Table2<float>& table, int kind,
                        float& mean);
// Trapezoid areas of the pulses of (kind - mean) over indices 1..last; count: in the
// table size (10), out the rows to show. Pulses past the table size add to its last slot.
void compute_cam_pulse_areas(const platform::Table2<float>& table, int kind, float last,
                             double step, float mean, platform::Table1<float>& negative,
                             platform::Table1<float>& positive, float& count);

}  // namespace lobriks
