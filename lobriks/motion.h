// The motion functions of the cam segments (module CAMSUBS): simple harmonic and
// cycloidal, full and half wave, modified sine, modified trapezoid and double
// harmonic, one point per degree of the current segment; the fall conversion, the
// storing of a point in cam_results and the angle and speed powers. Called by main
// item 3, the examples and the polynomial segments.
#pragma once
#include <cstddef>
#include <vector>

#include "lobriks/design.h"
#include "lobriks/point_pass.h"

namespace lobriks {

// Beta of the current segment in degrees and radians, its square and cube, and the
// step (always 1).
struct SegmentPowers {
    float beta_deg = 0, b = 0, b2 = 0, b3 = 0, step = 1;
};
void segment_angle_powers(SegmentPowers& p);

// The angles first, first + step, ... while at most last, counted as the point
// loops count them (in single precision).
std::vector<float> angles_from(float first, float last, float step = 1);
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

// What a point's row takes from the current segment (its start angle and offset)
// and the shaft speed.
struct MotionFrame {
    float start, offset, omega, omega_squared, omega_cubed;
};
MotionFrame motion_frame();
// The row of the current point at start + k (angle start + i) and its values,
// kinds 0 (angle) .. 4 (j), as store_motion_point computes them.
struct MotionRow {
    float row;
    float values[kind_j + 1];
};
MotionRow motion_row(const MotionFrame& f, float k, float i);

// The rows of a segment's points, kinds 0 .. 4, gathered as they are computed and
// stored together; the rows must follow one another.
class MotionColumns {
public:
    // The next point of the pass, at row first + the points before it (failure 6
    // for a value that is not finite, failure 9 for a row that does not follow the
    // one before or lies past the last row).
    void add(const MotionRow& point);
    // Every row into the results (failure 9, storing nothing, for rows outside them).
    void store() const;

private:
    static constexpr size_t most = cam_angle_steps + 1;  // the rows of the results
    size_t count_ = 0;
    int first_ = 0;
    float cells_[(kind_j + 1) * most];  // kind by kind, the first count_ of each set
};

// The current segment's rows at the degrees first, first + step, ... while at most
// last (as angles_from counts them), point(i) making the point at degree i the
// current one (m.s, m.v, m.a, m.j), computed together: true when every point
// computed, its row stored as store_motion_point stores it. False when any failed:
// then nothing is stored and the current point is as it was, and the caller runs
// the points one by one under its trap.
template <class F>
bool store_motion_points_together(float first, float last, float step, F&& point) {
    CamModule& m = cam();
    const float before[] = {m.s, m.v, m.a, m.j};
    MotionColumns columns;
    const bool done = computed_together(
        [&] {
            const MotionFrame f = motion_frame();
            for (float i = first; i <= last; i += step) {
                point(i);
                columns.add(motion_row(f, i, i));
            }
        },
        [&] { columns.store(); });
    if (!done) m.s = before[0], m.v = before[1], m.a = before[2], m.j = before[3];
    return done;
}

}  // namespace lobriks
