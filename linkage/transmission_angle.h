// The transmission angle of the linkage programs' result tables: the acute angle
// between two links, from their stored directions in degrees. Called by the
// solvers of the four-bar, dynamics, geared five-bar and six-bar programs.
#pragma once

namespace mech {

// The acute angle, 0 to 90 degrees, between the lines of two links whose
// directions are a and b degrees: |a - b| reduced to below 180 first, then its
// supplement when above 90 (so 300 gives 60 and 350 against 10 gives 20).
float transmission_angle(float a, float b);

}  // namespace mech
