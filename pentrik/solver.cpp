// The geared five-bar solver. The driver crank O2A turns by theta2, the gears
// turn the driven crank O5C by theta5 = ratio * theta2 + phase, and the two
// couplers A-B and C-B close the loop: A + L3 e(theta3) = C + L4 e(theta4). The
// two coupler angles come from their half-angle quadratics; the velocities and
// accelerations from the loop's 2 x 2 linear systems, solved by Cramer's rule
// with the determinant L3 L4 sin(theta4 - theta3), which is zero only where the
// two couplers lie in line.
#include "pentrik/solver.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"
#include "linkage/angle_range.h"
#include "linkage/calc_dialogs.h"
#include "linkage/sine_cosine.h"
#include "linkage/speed_ratios.h"
#include "linkage/transmission_angle.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"

namespace pentrik {

namespace {

using mech::SineCosine;

float f(double x) { return static_cast<float>(x); }

// The sine and cosine of one of a step's angles, kept for the last angle asked
// for: a step takes those of the same five angles (theta2, theta5, theta3,
// theta4 and the coupler point's) for its positions, velocities, accelerations
// and stored row, in three guarded statements. An angle is known by its bits
// (the sine of -0 is -0); only a finite one is kept, as its sine raises no flag
// that a trap checks.
class RememberedSine {
public:
    SineCosine of(double angle) {
        const auto bits = std::bit_cast<std::uint64_t>(angle);
        if (kept_ && bits == bits_) return value_;
        const SineCosine value = mech::sine_cosine(angle);
        kept_ = std::isfinite(angle);
        bits_ = bits;
        value_ = value;
        return value;
    }

private:
    bool kept_ = false;
    std::uint64_t bits_ = 0;
    SineCosine value_;
};

struct StepSines {
    RememberedSine theta2, theta5, theta3, theta4, coupler;
};

StepSines& step_sines() {
    static StepSines sines;
    return sines;
}

// "          Omega3 Approaches INFINITY at Theta2 = " and theta2 in radians.
void report_infinity(const std::string& text) {
    pc::spaces(10);
    pc::print(text);
    pc::print_number(gm().step.theta2);
    pc::println();
    mech::press_any_key();
}

// The angle in radians whose half has the tangent n / (2 a), from the quadrant of
// the vector (2 a, n), in -180..360 degrees.
float half_angle_root(double a, double n) {
    float magnitude = 0, angle = 0;
    mech::rect_to_polar(f(2 * a), f(n), magnitude, angle);
    double degrees = 2.0 * angle;
    if (degrees > 360) degrees -= 360;
    return f(degrees / gm().degrees_per_radian);
}

// The positions of step s for its theta2; false when the links cannot connect.
bool solve_positions(const GearedDesign& d, StepState& s) {
    const double l1 = d.l1, l2 = d.l2, l3 = d.l3, l4 = d.l4, l5 = d.l5;
    s.theta5 = f(static_cast<double>(s.theta2) * d.gear_ratio + d.phase);
    StepSines& sines = step_sines();
    const SineCosine t2 = sines.theta2.of(s.theta2), t5 = sines.theta5.of(s.theta5);
    const double c2 = t2.cos, s2 = t2.sin, c5 = t5.cos, s5 = t5.sin;
    s.ax = f(l2 * c2);
    s.ay = f(l2 * s2);
    s.cx = f(l5 * c5 + l1);
    s.cy = f(l5 * s5);
    const double dx = static_cast<double>(s.cx) - s.ax, dy = static_cast<double>(s.cy) - s.ay;
    const double common = -2 * l2 * l1 * c2 - 2 * (l2 * c2 - l1) * l5 * c5 - 2 * l2 * l5 * s2 * s5;
    const double base = l2 * l2 + l5 * l5 + l1 * l1 + common;

    const double k = base - l3 * l3 + l4 * l4;
    const double a4 = k - 2 * l4 * dx, b4 = 2 * 2 * l4 * dy, c4 = k + 2 * l4 * dx;
    const double d4 = b4 * b4 - 4 * a4 * c4;
    const double j = base + (l3 * l3 - l4 * l4);
    const double a3 = j + 2 * l3 * dx, b3 = -2 * 2 * l3 * dy, c3 = j - 2 * l3 * dx;
    const double d3 = b3 * b3 - 4 * a3 * c3;
    if (d4 < 0 || a4 == 0 || d3 < 0 || a3 == 0) return false;

    const bool open = d.assembly_code == 1;
    const double n4 = open ? -b4 - std::sqrt(d4) : -b4 + std::sqrt(d4);
    const double n3 = open ? -b3 + std::sqrt(d3) : -b3 - std::sqrt(d3);
    s.theta4 = half_angle_root(a4, n4);
    s.theta3 = half_angle_root(a3, n3);
    const double t3 = s.theta3, tp = t3 + d.coupler_angle;
    const SineCosine e3 = sines.theta3.of(t3), ep = sines.coupler.of(tp);
    s.bx = f(l3 * e3.cos + s.ax);
    s.by = f(l3 * e3.sin + s.ay);
    s.px = f(d.coupler_distance * ep.cos + s.ax);
    s.py = f(d.coupler_distance * ep.sin + s.ay);
    return true;
}

// The loop's linear system  -e3y x + e4y y = r1,  e3x x - e4x y = r2  for the
// coupler unknowns x (link 3) and y (link 4), by Cramer's rule.
struct LoopSystem {
    double e3x, e3y, e4x, e4y;
    double determinant() const { return e3x * e4y - e3y * e4x; }
    void solve(double r1, double r2, float& x, float& y) const {
        const double det = determinant();
        x = f((r1 * e4x + r2 * e4y) / det);
        y = f((e3x * r1 + e3y * r2) / det);
    }
};

LoopSystem loop_system(const GearedDesign& d, const StepState& s) {
    const SineCosine e3 = step_sines().theta3.of(s.theta3), e4 = step_sines().theta4.of(s.theta4);
    return {d.l3 * e3.cos, d.l3 * e3.sin, d.l4 * e4.cos, d.l4 * e4.sin};
}

// omega3 and omega4; false at a singular position (omega3 := 1E7, omega4 kept).
bool solve_velocities(const GearedDesign& d, StepState& s) {
    s.omega5 = f(static_cast<double>(s.omega2) * d.gear_ratio);
    const LoopSystem loop = loop_system(d, s);
    if (loop.determinant() == 0) {
        s.omega3 = 1e7f;
        return false;
    }
    const double w2 = s.omega2, w5 = s.omega5;
    const SineCosine t2 = step_sines().theta2.of(s.theta2), t5 = step_sines().theta5.of(s.theta5);
    const double s1 = d.l2 * w2 * t2.sin - d.l5 * w5 * t5.sin;
    const double s2 = -d.l2 * w2 * t2.cos + d.l5 * w5 * t5.cos;
    loop.solve(s1, s2, s.omega3, s.omega4);
    return true;
}

// alpha3 and alpha4; false at a singular position (both kept).
bool solve_accelerations(const GearedDesign& d, StepState& s) {
    s.alpha5 = f(static_cast<double>(s.alpha2) * d.gear_ratio);
    const LoopSystem loop = loop_system(d, s);
    if (loop.determinant() == 0) return false;
    const double w2 = s.omega2, w3 = s.omega3, w4 = s.omega4, w5 = s.omega5;
    const double a2 = s.alpha2, a5 = s.alpha5;
    const SineCosine t2 = step_sines().theta2.of(s.theta2), t5 = step_sines().theta5.of(s.theta5);
    const double l2 = d.l2, l5 = d.l5;
    const double r1 = w2 * w2 * l2 * t2.cos + l2 * a2 * t2.sin + w3 * w3 * loop.e3x -
                      w4 * w4 * loop.e4x - w5 * w5 * l5 * t5.cos - l5 * a5 * t5.sin;
    const double r2 = w2 * w2 * l2 * t2.sin - l2 * a2 * t2.cos + w3 * w3 * loop.e3y -
                      w4 * w4 * loop.e4y - w5 * w5 * l5 * t5.sin + l5 * a5 * t5.cos;
    loop.solve(r1, r2, s.alpha3, s.alpha4);
    return true;
}

// Stored degrees: folded into 0..360 (below -360 by 720), then, unless the range
// is "abs", a value still negative by 360 more.
float folded_degrees(float radians, mech::AngleRange range, float degrees_per_radian) {
    double v = f(static_cast<double>(radians) * degrees_per_radian);
    if (v >= -360 && v < 0) v += 360;
    else if (v < -360) v += 720;
    if (!range.absolute && v < 0) v += 360;
    return f(v);
}

// The velocity and acceleration of a point at distance r on a link at angle t
// turning with w and a, relative to the link's other end.
void relative_motion(double r, SineCosine e, double w, double a, double& vx, double& vy, double& ax,
                     double& ay) {
    vx = -r * w * e.sin;
    vy = r * w * e.cos;
    ax = -w * w * r * e.cos - r * a * e.sin;
    ay = -w * w * r * e.sin + r * a * e.cos;
}

// Row i of every result table, as single-precision values. stored_row writes
// every cell; the ratio and the advantage only where their divisors are not 0.
struct StoredRow {
    float velocity[8], acceleration[8], position[8];  // by point_column
    float angle[5], omega[4], alpha[4];
    mech::SpeedRatios ratios;  // of link 4
};

// The point motions of the row: the crank pins, then I 3,4 and the coupler point
// relative to I 2,3.
void row_motion(const GearedDesign& d, const StepState& s, StoredRow& r) {
    const double t3p = static_cast<double>(s.theta3) + d.coupler_angle;
    StepSines& sines = step_sines();
    double v[4][2], a[4][2], rv[2], ra[2];
    relative_motion(d.l2, sines.theta2.of(s.theta2), s.omega2, s.alpha2, v[0][0], v[0][1], a[0][0],
                    a[0][1]);
    relative_motion(d.l5, sines.theta5.of(s.theta5), s.omega5, s.alpha5, v[1][0], v[1][1], a[1][0],
                    a[1][1]);
    relative_motion(d.l3, sines.theta3.of(s.theta3), s.omega3, s.alpha3, rv[0], rv[1], ra[0],
                    ra[1]);
    for (int xy = 0; xy < 2; ++xy) v[2][xy] = v[0][xy] + rv[xy], a[2][xy] = a[0][xy] + ra[xy];
    relative_motion(d.coupler_distance, sines.coupler.of(t3p), s.omega3, s.alpha3, rv[0], rv[1],
                    ra[0], ra[1]);
    for (int xy = 0; xy < 2; ++xy) v[3][xy] = v[0][xy] + rv[xy], a[3][xy] = a[0][xy] + ra[xy];
    const float positions[4][2] = {{s.ax, s.ay}, {s.cx, s.cy}, {s.bx, s.by}, {s.px, s.py}};
    for (int p = 0; p < 4; ++p)
        for (int xy = 0; xy < 2; ++xy) {
            const int column = mech::point_column(p, xy);
            r.velocity[column] = f(v[p][xy]);
            r.acceleration[column] = f(a[p][xy]);
            r.position[column] = positions[p][xy];
        }
}

// The link angles of the row in degrees, folded by the angle range, and the
// transmission angle between the two couplers.
void row_angles(const StepState& s, mech::AngleRange range, float degrees_per_radian,
                StoredRow& r) {
    const float angles[4] = {s.theta2, s.theta3, s.theta4, s.theta5};
    for (int k = 0; k < 4; ++k) r.angle[k] = folded_degrees(angles[k], range, degrees_per_radian);
    r.angle[4] = mech::transmission_angle(r.angle[1], r.angle[2]);
    if (range.half_turn)
        for (int k = 0; k < 4; ++k)
            if (r.angle[k] > 180) r.angle[k] = f(r.angle[k] - 360.0);
}

// The row of the step's working values; the caller checks the arithmetic before
// it writes the row, so that a failed step leaves its row as it was.
StoredRow stored_row(const GearedDesign& d, const StepState& s, mech::AngleRange range,
                     float degrees_per_radian) {
    StoredRow r;
    row_motion(d, s, r);
    r.ratios = mech::speed_ratios(s.omega2, s.omega4);
    row_angles(s, range, degrees_per_radian, r);
    const float omegas[4] = {s.omega2, s.omega3, s.omega4, s.omega5};
    const float alphas[4] = {s.alpha2, s.alpha3, s.alpha4, s.alpha5};
    for (int k = 0; k < 4; ++k) r.omega[k] = omegas[k], r.alpha[k] = alphas[k];
    return r;
}

void write_row(FiveBarResults& t, int i, const StoredRow& r) {
    t.point_velocities.set_cells(i, 0, r.velocity);
    t.point_accelerations.set_cells(i, 0, r.acceleration);
    t.point_positions.set_cells(i, 0, r.position);
    r.ratios.store(t.velocity_ratio, t.mechanical_advantage, i, 0);
    t.link_angles.set_cells(i, 0, r.angle);
    t.link_omegas.set_cells(i, 0, r.omega);
    t.link_alphas.set_cells(i, 0, r.alpha);
}

// The step solved, checked and stored as one statement, the arithmetic flags
// tested once at its end: what a step that connects, is regular and stores its row
// does, as nearly all do. False, having changed nothing, for any other step, or
// when a failure came up: the caller then runs the step statement by statement,
// which computes the same from the same values and reports or fails as it should.
// Flags left set from before the step send it the statement way too, whose trap
// clears them first.
bool store_step_at_once(FiveBarModule& m) {
    bool stored = false;
    platform::attempt([&] {
        StepState next = m.step;
        if (!solve_positions(m.design, next) || !solve_velocities(m.design, next) ||
            !solve_accelerations(m.design, next))
            return;
        const int i = platform::index_of(m.step_index);
        const StoredRow row = stored_row(m.design, next, mech::AngleRange(m.config.angle_range),
                                         m.degrees_per_radian);
        platform::check_arithmetic();
        write_row(m.results, i, row);
        m.step = next;
        m.results_valid_flag = 1;
        stored = true;
    });
    return stored;
}

// The step as three guarded statements: positions and velocities, accelerations,
// and the stored row, each with its report or failure.
bool solve_step_by_statements(FiveBarModule& m) {
    StepState& s = m.step;
    bool connected = false, regular = true, done = false;
    StepState next = s;
    main_trap().run([&] {
        next = s;
        connected = solve_positions(m.design, next);
        if (connected) regular = solve_velocities(m.design, next);
        platform::check_arithmetic();
        done = true;
    });
    // A failure the trap reported (the user went on): not a position that cannot
    // connect, and nothing of this step is stored.
    if (!done) return true;
    if (!connected) {
        five_bar_report_cannot_connect();
        m.must_reinput_flag = 1;
        return false;
    }
    s = next;
    if (!regular) report_infinity("Omega3 Approaches INFINITY at Theta2 = ");
    if (five_bar_solve_accelerations()) five_bar_store_step();
    return true;
}

}  // namespace

bool five_bar_solve_step() {
    FiveBarModule& m = gm();
    mech::show_step_line(m.step_index, true);
    m.step.alpha2 = m.design.motion.alpha2;
    return store_step_at_once(m) || solve_step_by_statements(m);
}

bool five_bar_solve_accelerations() {
    FiveBarModule& m = gm();
    StepState next = m.step;
    bool regular = true, done = false;
    main_trap().run([&] {
        next = m.step;
        regular = solve_accelerations(m.design, next);
        platform::check_arithmetic();
        done = true;
    });
    if (!done) return false;
    m.step = next;
    if (!regular) report_infinity("Alpha3 Approaches INFINITY at Theta2 = ");
    return true;
}

void five_bar_store_step() {
    FiveBarModule& m = gm();
    main_trap().run([&] {
        const int i = platform::index_of(m.step_index);
        const StoredRow row = stored_row(m.design, m.step, mech::AngleRange(m.config.angle_range),
                                         m.degrees_per_radian);
        platform::check_arithmetic();
        write_row(m.results, i, row);
        m.results_valid_flag = 1;
    });
}

void five_bar_report_cannot_connect() {
    FiveBarModule& m = gm();
    StepState& s = m.step;
    pc::cls();
    pc::println("\a");
    pc::locate(10, 12);
    pc::print("Links Cannot CONNECT at Theta2 =  ");
    pc::print_number(mech::round2(f(static_cast<double>(s.theta2) * m.degrees_per_radian)));
    pc::println();
    s.theta3 = s.theta4 = s.theta5 = 0;
    s.omega3 = s.omega4 = s.omega5 = 0;
    s.alpha3 = s.alpha4 = s.alpha5 = 0;
    main_trap().run([&] {
        FiveBarResults& t = m.results;
        const int i = platform::index_of(m.step_index);
        for (int k = 0; k <= 4; ++k) t.link_angles(i, k) = 0;
        for (int k = 0; k <= 3; ++k) t.link_omegas(i, k) = t.link_alphas(i, k) = 0;
        for (int c = 0; c <= 7; ++c)
            t.point_positions(i, c) = t.point_velocities(i, c) = t.point_accelerations(i, c) = 0;
        t.velocity_ratio(i, 0) = t.mechanical_advantage(i, 0) = 0;
    });
    mech::press_any_key();
}

}  // namespace pentrik
