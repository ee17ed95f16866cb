// The motion functions of the cam segments (module CAMSUBS): simple harmonic and
// cycloidal, full and half wave, modified sine, modified trapezoid and double
// harmonic, one point per degree of the current segment; the fall conversion, the
// storing of a point in cam_results and the angle and speed powers. Called by main
// item 3, the examples and the polynomial segments.
#pragma once

namespace lobriks {

// Beta of the current segment in degrees and radians, its square and cube, and the
// step (always 1).
struct SegmentPowers {
    float beta_deg = 0, b = 0, b2 = 0, b3 = 0, step = 1;
};
void segment_angle_powers(SegmentPowers& p);
void update_speed_powers();

void simple_harmonic_full();
void harmonic_first_half();
void harmonic_second_half();
void cycloidal_full();
void cycloidal_first_half();
void cycloidal_second_half();
void modified_sine();
void modified_trapezoid();
void double_harmonic();

// s := h - s; v, a, j change sign.
void convert_point_to_fall();
// Stores the current point at row start + k (angle start + i).
void store_motion_point(float k, float i);

}  // namespace lobriks
