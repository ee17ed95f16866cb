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

// A point of a motion function: s, v, a, j, derivatives per radian.
struct MotionPoint {
    float s = 0, v = 0, a = 0, j = 0;
};
// The current point (m.s, m.v, m.a, m.j), and the point made the current one.
MotionPoint current_point();
void set_current_point(const MotionPoint& p);

// Turns the point of a rise into that of a fall: s := h - s; v, a, j change sign.
inline void convert_point_to_fall(MotionPoint& p, float h) {
    p.s = h - p.s;
    p.v = -p.v;
    p.a = -p.a;
    p.j = -p.j;
}

// Stores the current point at row start + k (angle start + i).
void store_motion_point(float k, float i);

// What a point's row takes from the current segment (its start angle and offset)
// and the shaft speed.
struct MotionFrame {
    float start, offset, omega, omega_squared, omega_cubed;
};
MotionFrame motion_frame();
// The row of point p at start + k (angle start + i) and its values, kinds 0
// (angle) .. 4 (j), as store_motion_point computes them.
struct MotionRow {
    float row;
    float values[kind_j + 1];
};
inline MotionRow motion_row(const MotionFrame& f, const MotionPoint& p, float k, float i) {
    const float row = f.start + k;
    const float angle = f.start + i, s = f.offset + p.s;
    const float v = static_cast<float>(double(p.v) * f.omega);
    const float a = static_cast<float>(double(p.a) * f.omega_squared);
    const float j = static_cast<float>(double(p.j) * f.omega_cubed);
    return {row, {angle, s, v, a, j}};
}

// The rows of a segment's points, kinds 0 .. 4, gathered as they are computed and
// stored together; the rows must follow one another.
class MotionColumns {
public:
    // The next point of the pass, at row first + the points before it (failure 9
    // for a row that does not follow the one before or lies past the last row).
    void add(const MotionRow& point) {
        // the rows are the whole numbers first, first + 1, ... of the results
        if (count_ == 0) first_ = platform::index_of(point.row);
        if (count_ == most || point.row != static_cast<float>(first_ + static_cast<int>(count_)))
            platform::raise_failure(9);
        for (int kind = kind_angle; kind <= kind_j; ++kind)
            cells_[kind * most + count_] = point.values[kind];
        ++count_;
    }
    // Failure 6 when any value of the points added is not finite.
    void check_finite() const;
    // Every row into the results (failure 9, storing nothing, for rows outside them).
    void store() const;

private:
    static constexpr size_t most = cam_angle_steps + 1;  // the rows of the results
    size_t count_ = 0;
    int first_ = 0;
    float cells_[(kind_j + 1) * most];  // kind by kind, the first count_ of each set
};

// The current segment's rows at the degrees first, first + step, ... while at most
// last (as angles_from counts them), point(i, p) making p the point at degree i
// from the point before it (at first the current point), computed together: true
// when every point computed, its row stored as store_motion_point stores it and
// the last point the current one. False when any failed: then nothing is stored
// and the current point is as it was, and the caller runs the points one by one
// under its trap.
template <class F>
bool store_motion_points_together(float first, float last, float step, F&& point) {
    MotionPoint p = current_point();
    MotionColumns columns;
    const bool done = computed_together(
        [&] {
            const MotionFrame f = motion_frame();
            MotionPoint q = p;  // kept apart from p, which stays as it was on a failure
            for (float i = first; i <= last; i += step) {
                point(i, q);
                columns.add(motion_row(f, q, i, i));
            }
            columns.check_finite();
            p = q;
        },
        [&] { columns.store(); });
    if (done) set_current_point(p);
    return done;
}

}  // namespace lobriks
