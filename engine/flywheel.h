// FLYWHEEL of the engine analyser: the areas of the total torque's pulses about its
// mean, the coefficient of fluctuation and the flywheel-smoothed torque. Called by
// the main menu.
#pragma once
#include "engine/design.h"

namespace engine {

void engine_flywheel();
// Fills entries 1.. of both tables (entries 1..rows cleared first) from the
// torque's deviations from the mean, interval by interval from step 1 to last,
// and counts the pulses of each sign.
void compute_engine_pulse_areas(const platform::Table1<float>& torque, int last, float step_width,
                                float mean, platform::Table1<float>& negative,
                                platform::Table1<float>& positive, int rows, int& negative_count,
                                int& positive_count);
// The pulses of one sign after the first `listed`: how many, and the largest in
// magnitude (0 when there are none).
struct FurtherPulses {
    int count = 0;
    float largest = 0;
};
FurtherPulses further_pulses(const platform::Table1<float>& areas, int count, int listed);

}  // namespace engine
