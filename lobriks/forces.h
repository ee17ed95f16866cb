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
// The number of pulses of each sign that compute_cam_pulse_areas found.
struct PulseCounts {
    int negative = 0, positive = 0;
};
// Trapezoid areas of the pulses of (kind - mean) over indices 1..last, each pulse in
// its own slot; count: in the table size, out the rows to show (the larger pulse
// index, which may be one past the last pulse of its sign). A pulse past the table
// size is failure 9. pulses, when given, gets the count of each sign.
void compute_cam_pulse_areas(const platform::Table2<float>& table, int kind, float last,
                             double step, float mean, platform::Table1<float>& negative,
                             platform::Table1<float>& positive, float& count,
                             PulseCounts* pulses = nullptr);

}  // namespace lobriks
