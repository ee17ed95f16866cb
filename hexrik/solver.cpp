// The two-stage step of the six-bar analyser. Stage one is the four-bar
// I2,1-I2,3-I3,4-I4,1 driven by the crank; stage two is the dyad of links 5 and 6
// driven by the arm of link 4 (Watt) or by the coupler point of link 3, the pin
// I3,5 (Stephenson). Both positions come from the four-bar loop solution of the
// linkage services, stage two in its local frame along the ground line to I6,1.
// The Watt motion comes from the same solution; the Stephenson motion from the
// two loop equations of the dyad by Cramer's rule. Also the two cannot-connect
// reports and the Grashof report of stage one. Called by the calculation modes
// and the input menu.
#include <cmath>
#include <string>
#include <utility>

#include "common/numeric.h"
#include "common/prompts.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/solver.h"
#include "linkage/angle_range.h"
#include "linkage/calc_dialogs.h"
#include "linkage/four_bar_kinematics.h"
#include "linkage/sine_cosine.h"
#include "linkage/speed_ratios.h"
#include "linkage/step_keeping.h"
#include "linkage/transmission_angle.h"
#include "platform/console.h"

namespace hexrik {

namespace {

using mech::AngleRange;
using mech::degrees_per_radian;
using mech::sine_cosine;
using mech::SineCosine;

struct Vec {
    float x, y;
};

Vec vec(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }
Vec plus(Vec a, Vec b) {
    return vec(static_cast<double>(a.x) + b.x, static_cast<double>(a.y) + b.y);
}

// A point on a link of length r at the angle whose sine and cosine are e,
// turning at w and a: its offset, velocity and acceleration relative to the
// link's other end.
Vec arm(double r, SineCosine e) { return vec(r * e.cos, r * e.sin); }
Vec arm_velocity(double r, SineCosine e, double w) { return vec(-r * w * e.sin, r * w * e.cos); }
Vec arm_acceleration(double r, SineCosine e, double w, double a) {
    return vec(-r * w * w * e.cos - r * a * e.sin, -r * w * w * e.sin + r * a * e.cos);
}

// Degrees as stored, folded by the angle range: below 0 gets 360 added once
// (unless "abs"); with "180" one above 180 gets 360 taken off once.
float folded_degrees(double radians, AngleRange range) {
    float degrees = static_cast<float>(radians * degrees_per_radian);
    if (!range.absolute && degrees < 0) degrees = static_cast<float>(degrees + 360.0);
    if (range.half_turn && degrees > 180) degrees = static_cast<float>(degrees - 360.0);
    return degrees;
}

// What one stage stores in its row, computed before anything is written. The
// stage's solver writes every angle, speed and point that its store reads.
struct StageResult {
    float angle[3];  // stage one: theta2..4; stage two: column 2, theta5, theta6 (deg)
    float transmission = 0;
    float omega[3], alpha[3];  // stage two: 0 unused, then 5 and 6
    Vec position[3], velocity[3], acceleration[3];  // points 0..2 or 3..5
    float theta3 = 0, theta4 = 0, omega3 = 0, omega4 = 0, alpha4 = 0;  // stage one, rad
    mech::SpeedRatios ratios;  // of the stage's output link
};

// Stage one; false when the links cannot connect.
bool solve_stage_one(const TwoStageDesign& d, AngleRange range, StageResult& r) {
    const mech::FourBarMotion m = mech::solve_four_bar(
        {d.l1, d.l2, d.l3, d.l4}, {d.theta2_current, d.omega2_current, d.motion.alpha2},
        d.stage_one.sign);
    if (m.status == mech::FourBarStatus::division_by_zero) platform::raise_failure(11);
    if (m.status == mech::FourBarStatus::cannot_connect) return false;
    const double th2 = d.theta2_current, w2 = d.omega2_current, a2 = d.motion.alpha2;
    const double th3 = m.theta3, th4 = m.theta4, cp = th3 + d.delta3;
    r.theta3 = static_cast<float>(th3);
    r.theta4 = static_cast<float>(th4);
    r.omega3 = static_cast<float>(m.omega3);
    r.omega4 = static_cast<float>(m.omega4);
    r.alpha4 = static_cast<float>(m.alpha4);

    const SineCosine e2 = sine_cosine(th2), e4 = sine_cosine(th4), ep = sine_cosine(cp);
    r.position[0] = arm(d.l2, e2);
    r.position[1] = plus({d.l1, 0}, arm(d.l4, e4));
    r.position[2] = plus(r.position[0], arm(d.p3, ep));
    r.velocity[0] = arm_velocity(d.l2, e2, w2);
    r.velocity[1] = arm_velocity(d.l4, e4, m.omega4);
    r.velocity[2] = plus(r.velocity[0], arm_velocity(d.p3, ep, m.omega3));
    r.acceleration[0] = arm_acceleration(d.l2, e2, w2, a2);
    r.acceleration[1] = arm_acceleration(d.l4, e4, m.omega4, m.alpha4);
    r.acceleration[2] = plus(r.acceleration[0], arm_acceleration(d.p3, ep, m.omega3, m.alpha3));

    r.angle[0] = folded_degrees(th2, range);
    r.angle[1] = folded_degrees(th3, range);
    r.angle[2] = folded_degrees(th4, range);
    r.transmission = mech::transmission_angle(r.angle[1], r.angle[2]);
    r.omega[0] = static_cast<float>(w2);
    r.omega[1] = r.omega3;
    r.omega[2] = r.omega4;
    r.alpha[0] = static_cast<float>(a2);
    r.alpha[1] = static_cast<float>(m.alpha3);
    r.alpha[2] = r.alpha4;
    r.ratios = mech::speed_ratios(r.omega[0], r.omega[2]);
    return true;
}

// The Stephenson dyad's speeds from the loop CP3 + L5 e5 = I6,1 + L6 e6:
//   -L5 sin(th5) w5 + L6 sin(th6) w6 = -vx,   L5 cos(th5) w5 - L6 cos(th6) w6 = -vy,
// with det = L5 L6 sin(th5 - th6); false when links 5 and 6 are in line. e5 and e6
// are the sines and cosines of th5 and th6.
bool stephenson_rates(double l5, double l6, SineCosine e5, SineCosine e6, double vx, double vy,
                      float& w5, float& w6) {
    const double m11 = -l5 * e5.sin, m12 = l6 * e6.sin;
    const double m21 = l5 * e5.cos, m22 = -l6 * e6.cos;
    const double det = static_cast<float>(m11 * m22 - m12 * m21);
    if (det == 0) return false;
    w5 = static_cast<float>((-vx * m22 + vy * m12) / det);
    w6 = static_cast<float>((-vy * m11 + vx * m21) / det);
    return true;
}

// Stage two from stage one's result; false when it cannot connect.
bool solve_stage_two(const TwoStageDesign& d, const DerivedData& g, AngleRange range,
                     const StageResult& one, StageResult& r) {
    const bool watt = d.six_bar_type == "W";
    double crank = 0, phi = 0, ground = 0, gamma = 0;
    if (watt) {
        phi = static_cast<float>(static_cast<double>(one.theta4) + d.delta4);
        crank = d.l4_prime;
        ground = g.ground46_length;
        gamma = g.ground46_angle;
        const SineCosine e = sine_cosine(phi);
        r.position[0] = plus({d.l1, 0}, arm(d.l4_prime, e));
        r.velocity[0] = arm_velocity(d.l4_prime, e, one.omega4);
        r.acceleration[0] = arm_acceleration(d.l4_prime, e, one.omega4, one.alpha4);
    } else {
        float length = 0, degrees = 0;
        mech::rect_to_polar(one.position[2].x, one.position[2].y, length, degrees);
        crank = length;
        phi = static_cast<float>(degrees / degrees_per_radian);
        ground = g.ground26_length;
        gamma = g.ground26_angle;
        r.position[0] = one.position[2];
        r.velocity[0] = one.velocity[2];
        r.acceleration[0] = one.acceleration[2];
    }
    const double q = static_cast<float>(phi - gamma);
    const mech::FourBarCrank drive =
        watt ? mech::FourBarCrank{q, one.omega4, one.alpha4} : mech::FourBarCrank{q, 0, 0};
    const mech::FourBarMotion m =
        mech::solve_four_bar({ground, crank, d.l5, d.l6}, drive, d.stage_two.sign);
    if (m.status == mech::FourBarStatus::division_by_zero) platform::raise_failure(11);
    if (m.status == mech::FourBarStatus::cannot_connect) return false;
    const double th6 = static_cast<float>(m.theta4 + gamma);
    const double th5 = static_cast<float>(m.theta3 + gamma);
    const SineCosine e6 = sine_cosine(th6);

    float w5 = 0, w6 = 0, a5 = 0, a6 = 0;
    if (watt) {
        w5 = static_cast<float>(m.omega3), w6 = static_cast<float>(m.omega4);
        a5 = static_cast<float>(m.alpha3), a6 = static_cast<float>(m.alpha4);
    } else {
        const SineCosine e5 = sine_cosine(th5);
        const Vec v = one.velocity[2], a = one.acceleration[2];
        if (!stephenson_rates(d.l5, d.l6, e5, e6, v.x, v.y, w5, w6)) return false;
        const double ax = a.x - d.l5 * w5 * w5 * e5.cos + d.l6 * w6 * w6 * e6.cos;
        const double ay = a.y - d.l5 * w5 * w5 * e5.sin + d.l6 * w6 * w6 * e6.sin;
        if (!stephenson_rates(d.l5, d.l6, e5, e6, static_cast<float>(ax), static_cast<float>(ay),
                              a5, a6))
            return false;
    }
    const SineCosine ep = sine_cosine(th5 + d.delta5);
    r.position[1] = plus({d.x6, d.y6}, arm(d.l6, e6));
    r.position[2] = plus(r.position[0], arm(d.p5, ep));
    r.velocity[1] = arm_velocity(d.l6, e6, w6);
    r.velocity[2] = plus(r.velocity[0], arm_velocity(d.p5, ep, w5));
    r.acceleration[1] = arm_acceleration(d.l6, e6, w6, a6);
    r.acceleration[2] = plus(r.acceleration[0], arm_acceleration(d.p5, ep, w5, a5));

    r.angle[0] = watt ? folded_degrees(phi, range) : one.angle[2];
    r.angle[1] = folded_degrees(th5, range);
    r.angle[2] = folded_degrees(th6, range);
    r.transmission = mech::transmission_angle(r.angle[1], r.angle[2]);
    r.omega[1] = w5, r.omega[2] = w6;
    r.alpha[1] = a5, r.alpha[2] = a6;
    r.ratios = mech::speed_ratios(one.omega[0], w6);
    return true;
}

void store_point(platform::Table2<float>& t, int i, int point, Vec p) {
    t(i, mech::point_column(point, 0)) = p.x;
    t(i, mech::point_column(point, 1)) = p.y;
}

// Three points of a stage from point `first` on, x and y as the point tables'
// columns hold them.
void store_points(platform::Table2<float>& t, int i, int first, const Vec (&points)[3]) {
    const float cells[6] = {points[0].x, points[0].y, points[1].x,
                            points[1].y, points[2].x, points[2].y};
    t.set_cells(i, mech::point_column(first, 0), cells);
}

void store_stage_one(SixBarResults& t, int i, const StageResult& r) {
    t.link_angles.set_cells(i, 0, r.angle);
    t.link_omegas.set_cells(i, 0, r.omega);
    t.link_alphas.set_cells(i, 0, r.alpha);
    store_points(t.point_positions, i, 0, r.position);
    store_points(t.point_velocities, i, 0, r.velocity);
    store_points(t.point_accelerations, i, 0, r.acceleration);
    t.link_angles(i, 5) = r.transmission;
    r.ratios.store(t.velocity_ratios, t.mechanical_advantages, i, 0);
}

void store_stage_two(SixBarResults& t, int i, const StageResult& r) {
    t.link_angles.set_cells(i, 2, r.angle);  // column 2, theta5, theta6
    t.link_omegas.set_cells(i, 3, std::span(r.omega).subspan(1));
    t.link_alphas.set_cells(i, 3, std::span(r.alpha).subspan(1));
    store_points(t.point_positions, i, 3, r.position);
    store_points(t.point_velocities, i, 3, r.velocity);
    store_points(t.point_accelerations, i, 3, r.acceleration);
    t.link_angles(i, 6) = r.transmission;
    r.ratios.store(t.velocity_ratios, t.mechanical_advantages, i, 1);
}

// The step solved, checked and stored as one statement, the arithmetic flags
// tested once at its end: what a step whose stages both connect does, as nearly
// all do. False, having changed nothing, for any other step, or when a failure
// came up: the caller then runs the step as its guarded statement, which computes
// the same from the same values and reports or fails as it should.
// Flags left set from before the step send it the statement way too, whose trap
// clears them first.
bool store_step_at_once(SixBarModule& m) {
    bool stored = false;
    platform::attempt([&] {
        const int i = platform::index_of(m.six_bar_step_index);
        const AngleRange range(m.config.angle_range);
        StageResult one, two;
        if (!solve_stage_one(m.design, range, one) ||
            !solve_stage_two(m.design, m.derived, range, one, two))
            return;
        platform::check_arithmetic();
        store_stage_one(m.results, i, one);
        store_stage_two(m.results, i, two);
        m.stage_one_theta4 = one.theta4;
        m.results_valid_flag = 1;
        stored = true;
    });
    return stored;
}

// Zeroes row i: link columns 0..last_link, points 0..last_point, and the given
// transmission and ratio columns.
void zero_row(int i, int last_link, int last_point, int transmission, int ratio_column) {
    SixBarResults& t = hx().results;
    for (int k = 0; k <= last_link; ++k) {
        t.link_angles(i, k) = 0;
        t.link_omegas(i, k) = 0;
        t.link_alphas(i, k) = 0;
    }
    for (int p = 0; p <= last_point; ++p) {
        store_point(t.point_positions, i, p, {});
        store_point(t.point_velocities, i, p, {});
        store_point(t.point_accelerations, i, p, {});
    }
    t.link_angles(i, transmission) = 0;
    t.velocity_ratios(i, ratio_column) = 0;
    t.mechanical_advantages(i, ratio_column) = 0;
}

void cannot_connect_line(const std::string& angle_text) {
    pc::cls();
    pc::locate(10, 12);
    pc::println("Links Cannot CONNECT at Theta" + angle_text);
}

}  // namespace

void six_bar_report_stage_one_cannot_connect() {
    const SixBarModule& m = hx();
    cannot_connect_line("2 =  " + platform::format_free_number(mech::round2(static_cast<float>(
                                      m.design.theta2_current * degrees_per_radian))));
    const int i = platform::index_of(m.six_bar_step_index);
    zero_row(i, 2, 2, 5, 0);
    SixBarResults& t = hx().results;
    store_point(t.point_accelerations, i, 3, {});
    mech::press_any_key();
}

void six_bar_report_stage_two_cannot_connect() {
    const SixBarModule& m = hx();
    cannot_connect_line("4 =  " + platform::format_free_number(mech::round2(static_cast<float>(
                                      m.stage_one_theta4 * degrees_per_radian))));
    zero_row(platform::index_of(m.six_bar_step_index), 4, 4, 6, 1);
    mech::press_any_key();
}

void six_bar_solve_step() {
    SixBarModule& m = hx();
    const TwoStageDesign& d = m.design;
    mech::show_step_line(m.six_bar_step_index, false);
    if (store_step_at_once(m)) return;

    // Both stages are solved and checked before the row is stored, so that a
    // failure of the step (stage two's, or a result too large for single
    // precision) stores nothing; the first store checks the row index, before any
    // cell has changed. A report of a stage that cannot connect writes as it goes:
    // what it changes is put back when it fails.
    mech::run_step_keeping(
        main_trap(),
        [&](auto& keeping) {
            const int i = platform::index_of(m.six_bar_step_index);
            const AngleRange range(m.config.angle_range);
            StageResult one, two;
            if (!solve_stage_one(d, range, one)) {
                keeping.keep();
                six_bar_report_stage_one_cannot_connect();
                mech::ask_continue_after_problem(m.calculation_abort_flag);
                return;
            }
            platform::check_arithmetic();
            if (!solve_stage_two(d, m.derived, range, one, two)) {
                keeping.keep();
                store_stage_one(m.results, i, one);
                m.stage_one_theta4 = one.theta4;
                six_bar_report_stage_two_cannot_connect();
                mech::ask_continue_after_problem(m.calculation_abort_flag);
                return;
            }
            platform::check_arithmetic();
            store_stage_one(m.results, i, one);
            m.stage_one_theta4 = one.theta4;
            store_stage_two(m.results, i, two);
            m.results_valid_flag = 1;
        },
        m.results, m.stage_one_theta4, m.results_valid_flag);
}

void six_bar_report_stage_one_grashof() {
    SixBarModule& m = hx();
    platform::Table1<float>& lengths = m.six_bar_link_lengths;
    pc::cls();
    pc::locate(10, 20);
    pc::print("Stage One of the Linkage is ");
    for (int pass = 0; pass < 3; ++pass) {
        for (int k = 1; k <= 3; ++k) {
            if (!(lengths(k) < lengths(k + 1))) std::swap(lengths(k), lengths(k + 1));
        }
    }
    const double extremes = static_cast<double>(lengths(1)) + lengths(4);
    const double middle = static_cast<double>(lengths(2)) + lengths(3);
    if (extremes > middle) pc::print("NOT");
    else if (extremes == middle) pc::print("Special Case");
    pc::println(" Grashof");
    pc::println();
    pc::println();
    mech::press_any_key();
    six_bar_derive_design_data();
}

}  // namespace hexrik
