// FLYWHEEL of the engine analyser: the areas of the total torque's pulses about its
// mean, the coefficient of fluctuation and the flywheel-smoothed torque. Called by
// the main menu.
#pragma once
#include "engine/design.h"

namespace engine {

void engine_flywheel();
// Fills entries 1.. of both tables (entries 1..rows cleared first) from the
// torque's deviations from the mean, interval by interval from step 1 to last.
void compute_engine_pulse_areas(const platform::Table1<float>& torque, int last, float step_width,
                                float mean, platform::Table1<float>& negative,
                                platform::Table1<float>& positive, int rows);

}  // namespace engine
