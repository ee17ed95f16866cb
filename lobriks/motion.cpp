// The motion functions of the cam segments (module CAMSUBS), in their rise forms
// with the fall made by convert_point_to_fall (double harmonic has both forms).
// x = i / beta is the normalised angle; s, v, a, j are derivatives per radian,
// which store_motion_point turns into time derivatives at the shaft speed.
#include "lobriks/motion.h"

#include <cmath>
#include <vector>

#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Computes the displacement, velocity, acceleration and jerk of the current segment and writes
// them to the cam results, one row per degree. Each public law function passes its point formula
// to run_motion, which first tries the whole segment in one pass and, if that fails, repeats it
// degree by degree under the trap. A point goes from the formula to the current point in cam(), is
// scaled by the shaft speed and lands at the row start angle plus degree. The segment number, its
// angles and type and the lift must be set beforehand. After a change of omega,
// update_speed_powers must run before a law does, because the stored square and cube are what
// scale a and j.
constexpr double pi = 3.141592654;
constexpr double two_pi = 6.283185308;
constexpr double half_pi = 1.570796327;
constexpr double four_pi = two_pi * 2;  // 12.566370616
constexpr double four_pi_thirds = four_pi / 3;  // 4.1887902053333335
constexpr double pi_sixths = pi / 6;  // 0.5235987756666667
constexpr double three_pi = pi * 3;  // 9.424777962
// Half of pi squared, not the square of half_pi, which would be about 2.467. The next constant is
// likewise half of pi cubed.
constexpr double half_pi_squared = 4.934802201833382;
constexpr double half_pi_cubed = 15.50313834622278;

// The parameters of one point: x, the degree i, beta in degrees, h and the powers of B.
struct PointArgs {
    // The piecewise laws pick their zone by comparing i with fractions of beta and use x only
    // inside the formulas.
    double x, i, beta, h, b, b2, b3;
};

// A law's point, each value rounded to single precision.
MotionPoint point_of(double s, double v, double a, double j) {
    return {static_cast<float>(s), static_cast<float>(v), static_cast<float>(a),
            static_cast<float>(j)};
}

const std::string& current_type() {
    const CamModule& m = cam();
    return m.segments.type_letter(m.design.current_segment);
}

// A motion law: the point at q from the point before it (which a law may keep).
using MotionLaw = void (*)(const PointArgs& q, MotionPoint& p);

// The common frame: the line on the screen, then every degree of the segment.
template <MotionLaw law>
void run_motion(const char* line, bool fall_by_conversion) {
    CamModule& m = cam();
    pc::cls();
    pc::locate(12, 20);
    pc::println(line);
    SegmentPowers p;
    segment_angle_powers(p);
    // Double harmonic passes false because it has its own fall formulas; converting its points as
    // well would flip them a second time.
    const bool fall = fall_by_conversion && current_type() == "F";
    const float h = m.design.lift_h;
    auto make_point = [&](float i, MotionPoint& point) {
        float x = static_cast<float>(i / p.beta_deg);
        law({x, i, p.beta_deg, h, p.b, p.b2, p.b3}, point);
        if (fall) convert_point_to_fall(point, h);
    };
    // One failing value anywhere makes this pass store nothing. The loop below then repeats the
    // same degrees, so that the points that do compute still get their rows.
    if (store_motion_points_together(0, p.beta_deg, p.step, make_point)) return;
    // Both ends are included: a beta of 90 gives 91 points, 0 to 90. A segment starting where this
    // one ends therefore writes the shared row again.
    const std::vector<float> degrees = angles_from(0, p.beta_deg, p.step);
    // A point that fails keeps the current point's values and its row as they were
    // (a point stores its row only when it computed it whole).
    platform::KeptRows point_values(m.s, m.v, m.a, m.j);
    point_values.run_each(camsubs_trap(), 0, static_cast<int>(degrees.size()) - 1, [&](int k) {
        const float i = degrees[static_cast<size_t>(k)];
        // Starts from the point before, so that a law that leaves p alone carries the earlier
        // values on.
        MotionPoint point = current_point();
        make_point(i, point);
        // Must come before the store, which reads the point back from cam() and not from this
        // local.
        set_current_point(point);
        store_motion_point(i, i);
    });
}

inline void harmonic_full_point(const PointArgs& q, MotionPoint& p) {
    double c = std::cos(pi * q.x), s = std::sin(pi * q.x);
    p = point_of(0.5 * q.h * (1 - c), 0.5 * q.h * pi * s / q.b,
                 0.5 * q.h * std::pow(pi, 2) * c / q.b2, -0.5 * q.h * std::pow(pi, 3) * s / q.b3);
}

// A quarter cosine wave: it starts at rest and reaches h at x = 1 while still moving at pi * h /
// (2 * b). harmonic_second_point starts at that same velocity and ends at rest, so the two join
// smoothly in velocity when h / b is equal.
inline void harmonic_first_point(const PointArgs& q, MotionPoint& p) {
    double c = std::cos(q.x * half_pi), s = std::sin(q.x * half_pi);
    p = point_of(q.h * (1 - c), 0.5 * q.h * pi * s / q.b, 0.25 * q.h * std::pow(pi, 2) * c / q.b2,
                 -0.125 * q.h * std::pow(pi, 3) * s / q.b3);
}

inline void harmonic_second_point(const PointArgs& q, MotionPoint& p) {
    double c = std::cos(q.x * half_pi), s = std::sin(q.x * half_pi);
    p = point_of(q.h * s, 0.5 * q.h * pi * c / q.b, -0.25 * q.h * std::pow(pi, 2) * s / q.b2,
                 -0.125 * q.h * std::pow(pi, 3) * c / q.b3);
}

// Velocity and acceleration are both zero at x = 0 and x = 1, and velocity peaks at 2 * h / b at x
// = 0.5.
inline void cycloid_full_point(const PointArgs& q, MotionPoint& p) {
    double c = std::cos(two_pi * q.x), s = std::sin(two_pi * q.x);
    p = point_of(q.h * (q.x - s * (1 / two_pi)), q.h * (1 - c) / q.b, two_pi * q.h * s / q.b2,
                 std::pow(two_pi, 2) * q.h * c / q.b3);
}

// Ends at velocity 2 * h / b with zero acceleration, which is where cycloid_second_point begins
// for the same h and b.
inline void cycloid_first_point(const PointArgs& q, MotionPoint& p) {
    double c = std::cos(pi * q.x), s = std::sin(pi * q.x);
    p = point_of(q.h * (q.x - s * (1 / pi)), q.h * (1 - c) / q.b, pi * q.h * s / q.b2,
                 std::pow(pi, 2) * q.h * c / q.b3);
}

inline void cycloid_second_point(const PointArgs& q, MotionPoint& p) {
    double c = std::cos(pi * q.x), s = std::sin(pi * q.x);
    p = point_of(q.h * (q.x + s * (1 / pi)), q.h * (1 + c) / q.b, -pi * q.h * s / q.b2,
                 -std::pow(pi, 2) * q.h * c / q.b3);
}

inline void modified_sine_point(const PointArgs& q, MotionPoint& p) {
    const double h = q.h, x = q.x;
    // The zones meet at 1/8 and 7/8 of beta, and the coefficients must be changed together to keep
    // them joined. At x = 1/8 this zone gives s = 0.01997 h and the next one 0.01999 h; the small
    // gap comes from the rounded coefficients.
    if (q.i <= q.beta / 8) {
        double w = four_pi * x;
        p = point_of(h * (0.43989 * x - 0.035014 * std::sin(w)),
                     0.43989 * h * (1 - std::cos(w)) / q.b, 5.52794 * h * std::sin(w) / q.b2,
                     69.4659 * h * std::cos(w) / q.b3);
    } else if (q.i <= 7 * q.beta / 8) {
        // u runs from 0 at x = 1/8 to pi at x = 7/8, so the acceleration swings from its positive
        // peak to its negative peak in half a cosine wave.
        double u = four_pi_thirds * x - pi_sixths;
        p = point_of(h * (0.43989 * x - 0.31505 * std::cos(u) + 0.28005),
                     h * (1.31967 * std::sin(u) + 0.43989) / q.b, 5.52794 * h * std::cos(u) / q.b2,
                     -23.1553 * h * std::sin(u) / q.b3);
    } else {
        double w = two_pi * (2 * x - 1);
        p = point_of(h * (0.43989 * x - 0.035014 * std::sin(w) + 0.5601),
                     0.43989 * h * (1 - std::cos(w)) / q.b, 5.52794 * h * std::sin(w) / q.b2,
                     69.4659 * h * std::cos(w) / q.b3);
    }
}

inline void modified_trapezoid_point(const PointArgs& q, MotionPoint& p) {
    const double h = q.h, x = q.x, i = q.i, beta = q.beta;
    // Six zones, with a degree that falls exactly on a boundary taken by the earlier one.
    // Acceleration climbs to its peak, holds, drops to zero at mid-stroke, and then does the same
    // with the sign reversed.
    if (i <= beta / 8) {
        double w = four_pi * x;
        p = point_of(h * (0.3889845 * x - 0.03095 * std::sin(w)),
                     0.3889845 * h * (1 - std::cos(w)) / q.b, 4.888124 * h * std::sin(w) / q.b2,
                     61.425769 * h * std::cos(w) / q.b3);
    } else if (i <= 3 * beta / 8) {
        // Constant acceleration, hence zero jerk and a parabola for s. At x = 3/8 both this zone
        // and the next give s = 0.26767 h.
        p = point_of(h * (2.44406184 * x * x - 0.22203097 * x + 0.00723407),
                     h * (4.888124 * x - 0.222031) / q.b, 4.888124 * h / q.b2, 0);
    } else if (i <= beta / 2) {
        double u = four_pi * x - pi;
        p = point_of(h * (1.6110154 * x - 0.0309544 * std::sin(u) - 0.3055077),
                     h * (1.61102 - 0.3889845 * std::cos(u)) / q.b,
                     4.888124 * h * std::sin(u) / q.b2, 61.425769 * h * std::cos(u) / q.b3);
    } else if (i <= 5 * beta / 8) {
        // The second half mirrors the first. At x = 0.5 the zone before has u = pi and this one
        // has u = 0, and both give s = h / 2, zero acceleration and a velocity of about 2 * h / b.
        double u = four_pi * x - two_pi;
        p = point_of(h * (1.6110154 * x + 0.0309544 * std::sin(u) - 0.3055077),
                     h * (1.61102 + 0.3889845 * std::cos(u)) / q.b,
                     -4.888124 * h * std::sin(u) / q.b2, -61.425769 * h * std::cos(u) / q.b3);
    } else if (i <= 7 * beta / 8) {
        p = point_of(h * (-2.44406184 * x * x + 4.6660917 * x - 1.2292648),
                     h * (4.6660917 - 4.888124 * x) / q.b, -4.888124 * h / q.b2, 0);
    } else {
        // u runs from pi / 2 to pi, which brings velocity and acceleration to zero at x = 1, where
        // s is 0.9999999 h.
        double u = four_pi * x - three_pi;
        p = point_of(h * (0.3889845 * x + 0.6110154 + 0.0309544 * std::sin(u)),
                     0.3889845 * h * (1 + std::cos(u)) / q.b, -4.888124 * h * std::sin(u) / q.b2,
                     -61.425769 * h * std::cos(u) / q.b3);
    }
}

inline void double_harmonic_point(const PointArgs& q, MotionPoint& p) {
    const double h = q.h;
    const double c1 = std::cos(pi * q.x), s1 = std::sin(pi * q.x);
    const double c2 = std::cos(two_pi * q.x), s2 = std::sin(two_pi * q.x);
    // The rise starts with zero acceleration but ends at -pi squared * h / b2. The fall form
    // starts at that same value, so a rise followed directly by a fall of equal h and beta has no
    // jump in acceleration.
    if (current_type() == "R") {
        p = point_of((h / 2) * ((1 - c1) - 0.25 * (1 - c2)), half_pi * h * (s1 - 0.5 * s2) / q.b,
                     half_pi_squared * h * (c1 - c2) / q.b2,
                     -half_pi_cubed * h * (s1 - 2 * s2) / q.b3);
    } else if (current_type() == "F") {
        p = point_of((h / 2) * ((1 + c1) - 0.25 * (1 - c2)), -half_pi * h * (s1 + 0.5 * s2) / q.b,
                     -half_pi_squared * h * (c1 + c2) / q.b2,
                     half_pi_cubed * h * (s1 + 2 * s2) / q.b3);
    }
    // any other type letter: the point keeps the values of the last computation
}

}  // namespace

void segment_angle_powers(SegmentPowers& p) {
    const CamModule& m = cam();
    const float seg = m.design.current_segment;
    p.beta_deg = m.segments.beta_deg(seg);
    p.b = m.segments.beta_rad(seg);
    p.b2 = p.b * p.b;
    p.b3 = p.b2 * p.b;
    p.step = 1;
}

// The step must be positive, or the loop would not reach last. A fractional last gets no point of
// its own: 0 to 45.5 ends at 45. The list is empty when first is above last.
std::vector<float> angles_from(float first, float last, float step) {
    std::vector<float> angles;
    angles.reserve(cam_angle_steps + 1);  // a whole turn's rows
    for (float i = first; i <= last; i += step) angles.push_back(i);
    return angles;
}

void update_speed_powers() {
    CamDesign& d = cam().design;
    d.omega_squared = d.omega * d.omega;
    d.omega_cubed = d.omega * d.omega_squared;
}

void simple_harmonic_full() {
    run_motion<harmonic_full_point>("Calculating Full Wave Simple Harmonic", true);
}
void harmonic_first_half() {
    run_motion<harmonic_first_point>("Calculating First Half Simple Harmonic", true);
}
void harmonic_second_half() {
    run_motion<harmonic_second_point>("Calculating Second Half Simple Harmonic", true);
}
void cycloidal_full() { run_motion<cycloid_full_point>("Calculating Full Wave Cycloid", true); }
void cycloidal_first_half() {
    run_motion<cycloid_first_point>("Calculating First Half Cycloid", true);
}
void cycloidal_second_half() {
    run_motion<cycloid_second_point>("Calculating Second Half Cycloid", true);
}
void modified_sine() { run_motion<modified_sine_point>("Calculating Modified Sine", true); }
void modified_trapezoid() {
    run_motion<modified_trapezoid_point>("Calculating Modified Trapezoid", true);
}
void double_harmonic() { run_motion<double_harmonic_point>("Calculating Mod Harmonic", false); }

MotionPoint current_point() {
    const CamModule& m = cam();
    return {m.s, m.v, m.a, m.j};
}

void set_current_point(const MotionPoint& p) {
    CamModule& m = cam();
    m.s = p.s, m.v = p.v, m.a = p.a, m.j = p.j;
}

MotionFrame motion_frame() {
    const CamModule& m = cam();
    const int seg = platform::index_of(m.design.current_segment);
    const float start = m.segments.start_angle(seg);
    return {start, m.segments.offset(seg), m.design.omega, m.design.omega_squared,
            m.design.omega_cubed};
}

// k selects the row and i the stored angle; run_motion passes the same degree for both. With a
// start angle of 90 and degree 30, the point goes to row 120 with angle 120.
void store_motion_point(float k, float i) {
    const MotionRow p = motion_row(motion_frame(), current_point(), k, i);
    const float* values = p.values;  // kinds 0 (angle) .. 4 (j)
    // the row is stored whole or not at all
    platform::check_results(values[0], values[1], values[2], values[3], values[4]);
    const int r = platform::index_of(p.row);
    platform::Table2<float>& t = cam().results;
    for (int kind = kind_angle; kind <= kind_j; ++kind) t(kind, r) = values[kind];
}

void MotionColumns::check_finite() const {
    // Only the first count_ cells of each kind have been set, so the scan must stop there and skip
    // to the next kind's block.
    for (int kind = kind_angle; kind <= kind_j; ++kind)
        for (size_t k = 0; k < count_; ++k)
            if (!std::isfinite(cells_[kind * most + k])) platform::raise_failure(6);
}

void MotionColumns::store() const {
    platform::Table2<float>& t = cam().results;
    // The cells lie kind after kind, each block holding most cells, so kind 2 starts at 2 * most
    // whatever the number of points added.
    const std::span<const float> cells(cells_, sizeof cells_ / sizeof cells_[0]);
    // kind 0 checks the rows of every kind
    for (int kind = kind_angle; kind <= kind_j; ++kind)
        t.set_cells(kind, first_, cells.subspan(kind * most, count_));
}

}  // namespace lobriks
