// Main items 6 and 7 (pressure angle and radius of curvature) with the follower
// dialogs (module CAMSUBS: follower type, circle radius, eccentricity) and the
// computations with their extremes. Called by the shell and the examples.
#pragma once

namespace lobriks {

void compute_pressure_angle_item();
void compute_curvature_item();
// Checks and dialogs shared by items 6 and 7; stop := true when the item ends.
void prepare_follower_geometry(bool& stop);
void select_follower_type(float& follower_type);
void enter_circle_radius(float follower_type, float& circle_radius);
void enter_eccentricity(float& eccentricity);
void compute_pressure_angles();
void find_pressure_angle_extremes();
void compute_radii_of_curvature();
void find_curvature_extremes();

}  // namespace lobriks
