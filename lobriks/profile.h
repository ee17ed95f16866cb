// Main item 9: the drawn cam profile (base and prime circles, the follower in its
// first position and every 3 degrees, the pitch curve, the segment radials, the
// legend and the figure title), and the profile's viewport (module CAMSUBS).
// Called by the shell.
#pragma once
#include <string>

namespace lobriks {

void draw_cam_profile();
// The follower's pitch point at angle index i; phi is its polar angle in degrees.
void compute_profile_point(float i, double& x, double& y, double& phi);
void draw_segment_radials();
void set_profile_viewport(const std::string& screen_mode, float fill_colour);

}  // namespace lobriks
