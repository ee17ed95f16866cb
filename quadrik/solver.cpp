// The four-bar solver's step: the loop solution of the linkage services, then the
// points, transmission angle, velocity ratio, mechanical advantage and centrodes,
// stored in single precision with the angles folded by the angle range.
#include "quadrik/solver.h"

#include <cmath>
#include <string>

#include "common/numeric.h"
#include "common/prompts.h"
#include "linkage/angle_range.h"
#include "linkage/calc_dialogs.h"
#include "linkage/four_bar_kinematics.h"
#include "linkage/geometry.h"
#include "linkage/speed_ratios.h"
#include "linkage/step_keeping.h"
#include "linkage/transmission_angle.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"

namespace quadrik {

namespace {


struct Point {
    float x = 0, y = 0;
};

// Everything one solved step stores, computed before anything is written.
struct StepResult {
    float theta[3] = {};  // theta2..4 in degrees, folded
    float transmission = 0;
    float omega[3] = {}, alpha[3] = {};
    Point position[3], velocity[3], acceleration[5];
    float theta3 = 0;  // radians, for the centrodes
    mech::SpeedRatios ratios;  // of the rocker
};

// Stored degrees: below 0 gets 360 added once, unless the range is "abs".
float fold_below_zero(double radians, mech::AngleRange range) {
    float degrees = static_cast<float>(radians * mech::degrees_per_radian);
    if (!range.absolute && degrees < 0) degrees = static_cast<float>(degrees + 360.0);
    return degrees;
}

StepResult step_result(const LinkageDesign& d, const mech::FourBarMotion& m,
                       mech::AngleRange range) {
    StepResult r;
    const double th2 = d.theta2_current, th3 = m.theta3, th4 = m.theta4;
    const double w2 = d.omega2_current, w3 = m.omega3, w4 = m.omega4;
    const double a2 = d.motion.alpha2, a3 = m.alpha3, a4 = m.alpha4;
    const double l1 = d.l1, l2 = d.l2, l4 = d.l4, rpa = d.coupler_distance;
    const double s2 = static_cast<float>(std::sin(th2)), c2 = static_cast<float>(std::cos(th2));
    const double sp = std::sin(th3 + d.coupler_angle), cp = std::cos(th3 + d.coupler_angle);
    r.theta3 = static_cast<float>(th3);

    // Positions of A, B and the coupler point (from A as stored).
    r.position[0] = {static_cast<float>(l2 * c2), static_cast<float>(l2 * s2)};
    const double ax = r.position[0].x, ay = r.position[0].y;
    r.position[1] = {static_cast<float>(l4 * std::cos(th4) + l1),
                     static_cast<float>(l4 * std::sin(th4))};
    r.position[2] = {static_cast<float>(ax + rpa * cp), static_cast<float>(ay + rpa * sp)};

    // Velocities; the coupler point's from A's as stored.
    r.velocity[0] = {static_cast<float>(-l2 * w2 * s2), static_cast<float>(l2 * w2 * c2)};
    const double vax = r.velocity[0].x, vay = r.velocity[0].y;
    r.velocity[1] = {static_cast<float>(-l4 * w4 * std::sin(th4)),
                     static_cast<float>(l4 * w4 * std::cos(th4))};
    r.velocity[2] = {static_cast<float>(vax - rpa * w3 * sp),
                     static_cast<float>(vay + rpa * w3 * cp)};

    // Accelerations; point 3 is B's tangential and normal part, point 4 the
    // coupler point's acceleration in the frame of link 3.
    r.acceleration[0] = {static_cast<float>(-l2 * w2 * w2 * c2 - l2 * a2 * s2),
                         static_cast<float>(-l2 * w2 * w2 * s2 + l2 * a2 * c2)};
    const double aax = r.acceleration[0].x, aay = r.acceleration[0].y;
    r.acceleration[1] = {
        static_cast<float>(-l4 * w4 * w4 * std::cos(th4) - l4 * a4 * std::sin(th4)),
        static_cast<float>(-l4 * w4 * w4 * std::sin(th4) + l4 * a4 * std::cos(th4))};
    const Point ap = {static_cast<float>(aax - rpa * w3 * w3 * cp - rpa * a3 * sp),
                      static_cast<float>(aay - rpa * w3 * w3 * sp + rpa * a3 * cp)};
    r.acceleration[2] = ap;
    r.acceleration[3] = {static_cast<float>(l4 * a4), static_cast<float>(-l4 * w4 * w4)};
    float magnitude = 0, direction = 0, c = 0, s = 0;
    mech::rect_to_polar(ap.x, ap.y, magnitude, direction);
    const float t = static_cast<float>(th3 * mech::degrees_per_radian - direction);
    mech::cos_deg(t, c);
    mech::sin_deg(t, s);
    r.acceleration[4] = {static_cast<float>(static_cast<double>(magnitude) * c),
                         static_cast<float>(static_cast<double>(magnitude) * s)};

    // Angles in degrees, the transmission angle from the stored values.
    r.theta[0] = fold_below_zero(th2, range);
    r.theta[1] = fold_below_zero(th3, range);
    r.theta[2] = fold_below_zero(th4, range);
    r.transmission = mech::transmission_angle(r.theta[1], r.theta[2]);
    if (range.half_turn)
        for (float& angle : r.theta)
            if (angle > 180) angle = static_cast<float>(angle - 360.0);

    r.omega[0] = static_cast<float>(w2);
    r.omega[1] = static_cast<float>(w3);
    r.omega[2] = static_cast<float>(w4);
    r.alpha[0] = static_cast<float>(a2);
    r.alpha[1] = static_cast<float>(a3);
    r.alpha[2] = static_cast<float>(a4);
    r.ratios = mech::speed_ratios(r.omega[0], r.omega[2]);
    return r;
}

// Points 0.. of a step, x and y as the point tables' columns hold them.
template <size_t N>
void store_points(platform::Table2<float>& table, int i, const Point (&points)[N]) {
    float cells[2 * N];
    for (size_t k = 0; k < N; ++k) {
        cells[2 * k] = points[k].x;
        cells[2 * k + 1] = points[k].y;
    }
    table.set_cells(i, 0, cells);
}

void store_step(FourBarResults& t, int i, const StepResult& r) {
    const float angles[4] = {r.theta[0], r.theta[1], r.theta[2], r.transmission};
    t.link_angles.set_cells(i, 0, angles);
    r.ratios.store(t.velocity_ratio, t.mechanical_advantage, i, 0);
    t.link_omegas.set_cells(i, 0, r.omega);
    t.link_alphas.set_cells(i, 0, r.alpha);
    store_points(t.point_positions, i, r.position);
    store_points(t.point_velocities, i, r.velocity);
    store_points(t.point_accelerations, i, r.acceleration);
}

// The centrode points of a step: the fixed one at the instant centre I 1,3,
// where the crank and rocker lines meet (none when they do not), and the moving
// one, I 1,3 carried back with the coupler to its reference pose.
struct CentrodePoints {
    bool fixed_found = false;
    Point fixed, moving;
};

CentrodePoints step_centrodes(const LinkageDesign& d, const FourBarModule::ReferencePose& ref,
                              const StepResult& r) {
    CentrodePoints c;
    float xi = 0, yi = 0, flag = 0;
    std::string message;
    mech::intersect_lines(0, 0, r.position[0].x, r.position[0].y, d.l1, 0, r.position[1].x,
                          r.position[1].y, xi, yi, flag, message);
    if (flag == 1) {
        pc::println(message);
        mech::wait_for_key();
    } else {
        c.fixed_found = true;
        c.fixed = {xi, yi};
    }
    // I 1,3 in the coupler frame, then carried back with the coupler.
    const double dx = static_cast<double>(xi) - r.position[0].x;
    const double dy = static_cast<double>(yi) - r.position[0].y;
    const double c3 = std::cos(static_cast<double>(r.theta3)),
                 s3 = std::sin(static_cast<double>(r.theta3));
    const double u = dx * c3 + dy * s3, v = -dx * s3 + dy * c3;
    c.moving = {static_cast<float>(ref.ax + u * ref.cos_theta3 - v * ref.sin_theta3),
                static_cast<float>(ref.ay + u * ref.sin_theta3 + v * ref.cos_theta3)};
    return c;
}

void store_centrodes(FourBarResults& t, int i, const CentrodePoints& c) {
    if (c.fixed_found) {
        t.fixed_centrode(i, 0) = c.fixed.x;
        t.fixed_centrode(i, 1) = c.fixed.y;
    }
    t.moving_centrode(i, 0) = c.moving.x;
    t.moving_centrode(i, 1) = c.moving.y;
}

}  // namespace

void four_bar_solve_step() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    mech::show_step_line(m.four_bar_step_index, false);

    bool solved = false;
    // The step is solved and checked whole (a result too large for single
    // precision fails it) before it stores its rows and the reference pose; the
    // first store checks the row index, before any cell has changed. The report
    // of a position where the links cannot connect writes as it goes: what it
    // changes is put back when it fails.
    mech::run_step_keeping(
        main_trap(),
        [&](auto& keeping) {
            const int i = platform::index_of(m.four_bar_step_index);
            const mech::FourBarMotion motion = mech::solve_four_bar(
                {d.l1, d.l2, d.l3, d.l4}, {d.theta2_current, d.omega2_current, d.motion.alpha2},
                d.assembly_sign);
            // A crank, coupler or rocker of length 0 divides by zero.
            if (motion.status == mech::FourBarStatus::division_by_zero) platform::raise_failure(11);
            if (motion.status == mech::FourBarStatus::cannot_connect) {
                keeping.keep();
                auto& t = m.results;
                mech::report_cannot_connect(
                    d.theta2_current, m.four_bar_step_index, 3, t.link_angles, t.link_omegas,
                    t.link_alphas, t.point_positions, t.point_velocities, t.point_accelerations,
                    t.velocity_ratio, t.mechanical_advantage);
                mech::ask_continue_after_problem(m.calculation_abort_flag);
                return;
            }
            const StepResult r = step_result(d, motion, mech::AngleRange(m.config.angle_range));
            platform::check_arithmetic();
            FourBarModule::ReferencePose pose = m.reference_pose;
            if (!pose.taken) {
                pose = {true,
                        r.position[0].x,
                        r.position[0].y,
                        r.theta3,
                        static_cast<float>(std::sin(static_cast<double>(r.theta3))),
                        static_cast<float>(std::cos(static_cast<double>(r.theta3)))};
            }
            const CentrodePoints centrodes = step_centrodes(d, pose, r);
            platform::check_arithmetic();
            store_step(m.results, i, r);
            m.reference_pose = pose;
            store_centrodes(m.results, i, centrodes);
            solved = true;
        },
        m.results, m.reference_pose);
    if (solved) m.results_valid_flag = 1;
}

}  // namespace quadrik
