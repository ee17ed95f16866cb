// The dynamics step (module ZARKSUB2): the loop solution of the linkage
// services, the six points, the friction direction, the 9 x 9 force system of
// links 2, 3 and 4 and the storing of one row. Every value of the row is
// computed and checked before anything is stored; the statements run through
// the ZARKSUB2 trap.
#include "torvalex/solver.h"

#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "linkage/calc_dialogs.h"
#include "linkage/four_bar_kinematics.h"
#include "linkage/speed_ratios.h"
#include "linkage/step_keeping.h"
#include "linkage/transmission_angle.h"
#include "platform/console.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"

namespace torvalex {

namespace {

using mech::degrees_per_radian;

// Turns one crank position into one row of motion and force results. solve_counterweight_step and
// solve_design_step pick the masses, loads and force tables, and both hand over to
// dynamics_solve_step. There a StepResult is filled in stages: link motion first, then the points,
// then the forces, which need the accelerations of the points. stored_row narrows it to single
// precision, and only then do the write functions touch the tables. The force equations live in
// one static system shared by all steps, so steps must not overlap. Vec carries the plane vectors
// used throughout, with x along the ground link.
struct Vec {
    double x = 0, y = 0;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
// The moment of force v acting at arm u, positive counter-clockwise.
double cross(Vec u, Vec v) { return u.x * v.y - u.y * v.x; }
// A quarter turn counter-clockwise, so {1, 0} gives {0, 1}. Multiplied by an angular velocity it
// gives the velocity of the arm's end.
Vec perp(Vec r) { return {-r.y, r.x}; }
Vec polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
}
// A value as it is stored: rounded to single precision.
Vec single(Vec v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// The acceleration of a point at R from a pivot of a link turning at omega, alpha.
Vec relative_acceleration(Vec r, double omega, double alpha) {
    // The first term points back to the pivot, the second along the direction of turning. With r
    // {3, 0}, omega 2 and alpha 1 the result is {-12, 3}.
    return -omega * omega * r + alpha * perp(r);
}

// Points 0..5: joint A, joint B, coupler CG, crank CG, rocker CG, coupler point.
enum Point { joint_a, joint_b, coupler_cg, crank_cg, rocker_cg, coupler_point };

// Everything one step stores.
struct StepResult {
    // Index 0 is link 2, so link n stands at n - 2 here, whereas the mass tables are indexed by
    // the link number itself.
    double theta[3] = {}, omega[3] = {}, alpha[3] = {};  // links 2, 3, 4
    Vec position[3];  // A, B, coupler point
    Vec velocity[6], acceleration[6];
    double pin[8][2] = {};
    double torque[4] = {};
    bool forces_solved = false;
};

// The geometry of one step: the link vectors of the free bodies.
struct Frame {
    // ra, rg2 and rb3 are the crank pin, the crank's CG and the coupler's far joint. The crank
    // vectors start at the crank's fixed pivot, rb3, rg3 and rp at joint A, and rb4 and rg4 at the
    // rocker's fixed pivot. Arms about a CG are therefore differences of two vectors with the same
    // start.
    Vec ra, rg2, rb3, rg3, rb4, rg4, rp;  // rp: A to the coupler point
};

Frame step_frame(const DynamicsDesign& d, const LinkMassData& links, const StepResult& r) {
    const double th2 = r.theta[0], th3 = r.theta[1], th4 = r.theta[2];
    auto cg = [&](int k, double theta) {
        // The stored CG angle is relative to the link's own line, so adding the link angle makes
        // the CG turn with the link.
        return polar(links.cg_vectors(k, 0), theta + links.cg_vectors(k, 1));
    };
    return {polar(d.l2, th2),
            cg(2, th2),
            polar(d.l3, th3),
            cg(3, th3),
            polar(d.l4, th4),
            cg(4, th4),
            polar(d.coupler_distance, th3 + d.coupler_angle)};
}

void point_motion(const DynamicsDesign& d, const Frame& f, StepResult& r) {
    const double w2 = r.omega[0], w3 = r.omega[1], w4 = r.omega[2];
    const double a2 = r.alpha[0], a3 = r.alpha[1], a4 = r.alpha[2];
    r.position[0] = single(f.ra);
    // Joint B is reached from the rocker side: the rocker's pivot lies at {l1, 0} when the crank's
    // pivot is the origin.
    r.position[1] = single(f.rb4 + Vec{d.l1, 0});
    r.position[2] = single(f.ra + f.rp);

    // The velocity of joint A stays in double precision for the two sums below; only the results
    // are rounded, so rounding does not add up.
    const Vec va = w2 * perp(f.ra);
    r.velocity[joint_a] = single(va);
    r.velocity[joint_b] = single(w4 * perp(f.rb4));
    r.velocity[coupler_cg] = single(va + w3 * perp(f.rg3));
    r.velocity[crank_cg] = single(w2 * perp(f.rg2));
    r.velocity[rocker_cg] = single(w4 * perp(f.rg4));
    r.velocity[coupler_point] = single(va + w3 * perp(f.rp));

    const Vec aa = relative_acceleration(f.ra, w2, a2);
    r.acceleration[joint_a] = single(aa);
    r.acceleration[joint_b] = single(relative_acceleration(f.rb4, w4, a4));
    r.acceleration[coupler_cg] = single(aa + relative_acceleration(f.rg3, w3, a3));
    r.acceleration[crank_cg] = single(relative_acceleration(f.rg2, w2, a2));
    r.acceleration[rocker_cg] = single(relative_acceleration(f.rg4, w4, a4));
    r.acceleration[coupler_point] = single(aa + relative_acceleration(f.rp, w3, a3));
}

// The friction force at the coupler point, against the point's velocity.
Vec friction_force(const StepResult& r, float magnitude) {
    const Vec v = r.velocity[coupler_point];
    float angle = 0;
    mech::vector_angle_deg(static_cast<float>(v.x), static_cast<float>(v.y), angle);
    // Adding 180 degrees reverses the direction: a point moving at 30 degrees gets a friction
    // force at 210 degrees. The size of the force does not depend on the speed.
    const double psi = (angle + 180.0) / degrees_per_radian;
    return polar(magnitude, psi);
}

// The 9 x 9 system: unknowns F12, F32, F43, F14 (x, y each) and T12.
struct ForceSystem {
    // Rows and columns 1 to 9 are used. Columns 1 and 2 hold F12, 3 and 4 F32, 5 and 6 F43, 7 and
    // 8 F14, and 9 the input torque.
    platform::Table2<double> a{9, 9};
    platform::Table1<double> b{0, 9};
    // Writes only the listed coefficients and relies on the rest of the row being zero already.
    void set(int row, std::initializer_list<std::pair<int, double>> entries, double rhs) {
        for (auto [column, value] : entries) a(row, column) = value;
        b(row) = rhs;
    }
};

// The system of every step, cleared for the step.
ForceSystem& cleared_force_system() {
    // One system is reused for every step. It must be cleared each time, because the solver
    // replaces the right-hand side with the solution and set leaves unlisted coefficients alone.
    static ForceSystem s;
    s.a.fill(0);
    s.b.fill(0);
    return s;
}

// t3 and t4 are torques applied directly. m3, m4 and mf are the moments that the two forces and
// the friction make about the CG of the link they act on.
struct Loads {
    Vec f3, f4, friction;
    double t3 = 0, t4 = 0, m3 = 0, m4 = 0, mf = 0;
};

Loads step_loads(const DynamicsDesign& d, const Frame& f, const StepResult& r, const StepLoads& in,
                 bool counterweights_only) {
    Loads l;
    // The counterweight pass looks at inertia alone, so every load stays zero, friction included.
    if (counterweights_only) return l;
    l.f3 = {in.f3x, in.f3y};
    l.f4 = {in.f4x, in.f4y};
    l.t3 = in.t3;
    l.t4 = in.t4;
    // The load's arm angle is kept in degrees relative to the link, unlike the CG angles, which
    // are already radians. It is converted before the link angle is added.
    const Vec rp3 = polar(d.load3.arm, d.load3.arm_angle / degrees_per_radian + r.theta[1]);
    const Vec rp4 = polar(d.load4.arm, d.load4.arm_angle / degrees_per_radian + r.theta[2]);
    l.m3 = cross(rp3, l.f3);
    l.m4 = cross(rp4, l.f4);
    l.friction = friction_force(r, d.coupler_friction_force);
    // Friction acts at the coupler point. Both vectors start at joint A, so their difference is
    // the arm from the coupler's CG to that point.
    l.mf = cross(f.rp - f.rg3, l.friction);
    return l;
}

// Writes Newton's equations for the three moving links, with three rows per link: x forces, y
// forces and moments about the link's own CG. Needs the CG accelerations that point_motion has
// left in r.
void solve_forces(const LinkMassData& links, const Frame& f, const Loads& l, StepResult& r,
                  float i) {
    const double m2 = links.masses(2), m3 = links.masses(3), m4 = links.masses(4);
    // The inertia forces are rounded once here, so the equations and the stored inertia forces use
    // identical values.
    const Vec ma2 = single(m2 * r.acceleration[crank_cg]);
    const Vec ma3 = single(m3 * r.acceleration[coupler_cg]);
    const Vec ma4 = single(m4 * r.acceleration[rocker_cg]);
    const double ia2 = static_cast<float>(links.inertias(2) * r.alpha[0]);
    const double ia3 = static_cast<float>(links.inertias(3) * r.alpha[1]);
    const double ia4 = static_cast<float>(links.inertias(4) * r.alpha[2]);

    ForceSystem& s = cleared_force_system();
    // Rows 1 to 3 are the crank, which feels F12 at its fixed pivot, F32 at joint A and the input
    // torque.
    s.set(1, {{1, 1}, {3, 1}}, ma2.x);
    s.set(2, {{2, 1}, {4, 1}}, ma2.y);
    s.set(3, {{1, f.rg2.y}, {2, -f.rg2.x}, {3, -(f.ra.y - f.rg2.y)}, {4, f.ra.x - f.rg2.x}, {9, 1}},
          ia2);
    // Rows 4 to 6 are the coupler. F32 enters with a minus sign because the coupler feels the
    // reaction to it. Known loads move to the right-hand side, hence their subtraction.
    s.set(4, {{3, -1}, {5, 1}}, ma3.x - l.f3.x - l.friction.x);
    s.set(5, {{4, -1}, {6, 1}}, ma3.y - l.f3.y - l.friction.y);
    s.set(6, {{3, -f.rg3.y}, {4, f.rg3.x}, {5, -(f.rb3.y - f.rg3.y)}, {6, f.rb3.x - f.rg3.x}},
          ia3 - l.t3 - l.m3 - l.mf);
    // Rows 7 to 9 are the rocker, which feels the reaction to F43 at joint B and F14 at its fixed
    // pivot.
    s.set(7, {{5, -1}, {7, 1}}, ma4.x - l.f4.x);
    s.set(8, {{6, -1}, {8, 1}}, ma4.y - l.f4.y);
    s.set(9, {{5, f.rb4.y - f.rg4.y}, {6, -(f.rb4.x - f.rg4.x)}, {7, f.rg4.y}, {8, -f.rg4.x}},
          ia4 - l.t4 - l.m4);
    float flag = 0;
    mech::solve_linear_system(9, s.a, s.b, flag);
    // Leaving here keeps forces_solved false and the pins and torques at zero, so the row is
    // stored with zero forces.
    if (flag != 0) {
        pc::print("Error in Computing Simultaneous Equations at step ");
        pc::println(platform::format_free_number(i));
        mech::press_any_key();
        return;
    }
    const auto& x = s.b;
    // Entries 2 to 4 are the inertia forces of coupler, crank and rocker, which is mass times
    // acceleration reversed. The last is the force on the ground, the reversed sum of both fixed
    // pivot forces: F12 {3, 1} and F14 {2, -4} give {-5, 3}.
    const double pins[8][2] = {
        {x(3), x(4)},     {x(5), x(6)}, {-ma3.x, -ma3.y}, {-ma2.x, -ma2.y},
        {-ma4.x, -ma4.y}, {x(1), x(2)}, {x(7), x(8)},     {-x(1) - x(7), -x(2) - x(8)}};
    for (int p = 0; p < 8; ++p)
        for (int c = 0; c < 2; ++c) r.pin[p][c] = pins[p][c];
    r.torque[0] = x(9);
    // For links 3 and 4 this is applied torque plus load moments minus inertia torque. The last
    // entry, below, is the reaction to the input torque.
    r.torque[1] = l.t3 - ia3 + l.m3 + l.mf;
    r.torque[2] = l.t4 - ia4 + l.m4;
    r.torque[3] = -x(9);
    r.forces_solved = true;
}

// Degrees as stored: a negative angle gets 360 added.
float stored_degrees(double radians) {
    float degrees = static_cast<float>(radians * degrees_per_radian);
    // At most one turn is added: -30 becomes 330, but -400 would become -40, and angles above 360
    // stay as they are.
    if (degrees < 0) degrees = static_cast<float>(degrees + 360.0);
    return degrees;
}

// Everything one step stores, in single precision. Point and force arrays hold
// 2 * index + component, as the tables' columns.
struct StoredRow {
    float angle[4] = {}, omega[3] = {}, alpha[3] = {};
    float position[6] = {}, velocity[12] = {}, acceleration[12] = {};
    mech::SpeedRatios ratios;  // of the rocker
    bool forces_solved = false;
    float pin[16] = {}, torque[4] = {};
};

void single_point(float* cells, int point, Vec v) {
    cells[mech::point_column(point, 0)] = static_cast<float>(v.x);
    cells[mech::point_column(point, 1)] = static_cast<float>(v.y);
}

StoredRow stored_row(const StepResult& r) {
    StoredRow s;
    for (int k = 0; k < 3; ++k) {
        s.angle[k] = stored_degrees(r.theta[k]);
        s.omega[k] = static_cast<float>(r.omega[k]);
        s.alpha[k] = static_cast<float>(r.alpha[k]);
        single_point(s.position, k, r.position[k]);
    }
    // The fourth angle is worked out from the rounded degrees of links 3 and 4, so it agrees with
    // the angles stored beside it.
    s.angle[3] = mech::transmission_angle(s.angle[1], s.angle[2]);
    for (int p = 0; p < 6; ++p) {
        single_point(s.velocity, p, r.velocity[p]);
        single_point(s.acceleration, p, r.acceleration[p]);
    }
    // Likewise based on the rounded speeds, those of the crank and the rocker.
    s.ratios = mech::speed_ratios(s.omega[0], s.omega[2]);
    s.forces_solved = r.forces_solved;
    if (s.forces_solved) {
        for (int p = 0; p < 8; ++p)
            for (int c = 0; c < 2; ++c) s.pin[2 * p + c] = static_cast<float>(r.pin[p][c]);
        for (int k = 0; k < 4; ++k) s.torque[k] = static_cast<float>(r.torque[k]);
    }
    return s;
}

void write_kinematics(DynamicsResults& t, int i, const StoredRow& s) {
    t.dynamics_link_angles.set_cells(i, 0, s.angle);
    t.dynamics_link_omegas.set_cells(i, 0, s.omega);
    t.dynamics_link_alphas.set_cells(i, 0, s.alpha);
    t.dynamics_point_positions.set_cells(i, 0, s.position);
    t.dynamics_point_velocities.set_cells(i, 0, s.velocity);
    t.dynamics_point_accelerations.set_cells(i, 0, s.acceleration);
    s.ratios.store(t.dynamics_velocity_ratio, t.dynamics_mechanical_advantage, i, 0);
}

// The row's forces; zeros when the force system could not be solved.
void write_forces(ForceTables& f, int i, const StoredRow& s) {
    f.pin_forces.set_cells(i, 0, s.pin);
    f.link_torques.set_cells(i, 0, s.torque);
}

void zero_forces(ForceTables& f, int i) {
    // Eight forces with two components each make 16 columns.
    for (int c = 0; c < 16; ++c) f.pin_forces(i, c) = 0;
    for (int k = 0; k < 4; ++k) f.link_torques(i, k) = 0;
}

void report_failed_step(float i, float theta2, ForceTables& forces, float& abort_flag) {
    DynamicsResults& t = tv().results;
    mech::report_cannot_connect(theta2, i, 5, t.dynamics_link_angles, t.dynamics_link_omegas,
                                t.dynamics_link_alphas, t.dynamics_point_positions,
                                t.dynamics_point_velocities, t.dynamics_point_accelerations,
                                t.dynamics_velocity_ratio, t.dynamics_mechanical_advantage);
    zero_forces(forces, platform::index_of(i));
    mech::ask_continue_after_problem(abort_flag);
}

}  // namespace

void dynamics_solve_step(float i, const LinkMassData& links, float theta2, float omega2,
                         float alpha2, ForceTables forces, const StepLoads& loads,
                         float& abort_flag, float counterweights_only) {
    DynamicsModule& m = tv();
    const DynamicsDesign& d = m.design;
    static const std::string calculating = "Calculating   Step ";
    pc::locate(12, 25);
    pc::print(calculating);
    pc::print_number(i);
    pc::println("  ");
    DynamicsResults& t = m.results;
    // The step stores its rows of the tables in single precision: a result too large
    // for it fails the step, which then keeps the rows as they were. The row is
    // stored whole once every value of it is known and checked; the first store
    // checks the row index, before any cell has changed.
    mech::run_step_keeping(
        solver_trap(),
        [&](auto& keeping) {
            const int row = platform::index_of(i);
            const mech::FourBarMotion motion = mech::solve_four_bar(
                {d.l1, d.l2, d.l3, d.l4}, {theta2, omega2, alpha2}, d.assembly_sign);
            // A division by zero in the loop solution is raised as a failure, so the trap handles
            // it like any other arithmetic error of the step.
            if (motion.status == mech::FourBarStatus::division_by_zero) platform::raise_failure(11);
            if (motion.status == mech::FourBarStatus::cannot_connect) {
                // Called before the report because this branch changes table rows directly instead
                // of preparing a StoredRow first.
                keeping.keep();
                report_failed_step(i, theta2, forces, abort_flag);
                return;
            }
            StepResult r;
            r.theta[0] = static_cast<float>(theta2), r.theta[1] = motion.theta3,
            r.theta[2] = motion.theta4;
            r.omega[0] = static_cast<float>(omega2), r.omega[1] = motion.omega3,
            r.omega[2] = motion.omega4;
            r.alpha[0] = static_cast<float>(alpha2), r.alpha[1] = motion.alpha3,
            r.alpha[2] = motion.alpha4;
            // The order is fixed: the points need the frame, the friction direction needs the
            // coupler point's velocity, and the force equations need the CG accelerations.
            const Frame f = step_frame(d, links, r);
            point_motion(d, f, r);
            const bool cw_only = counterweights_only == 1;
            solve_forces(links, f, step_loads(d, f, r, loads, cw_only), r, i);
            // Checks the double precision work; the second check covers the narrowing in
            // stored_row, where a large value may no longer fit. Both come before the first write.
            platform::check_arithmetic();
            const StoredRow stored = stored_row(r);
            platform::check_arithmetic();
            // A counterweight pass repeats the motion only to get accelerations, so the motion
            // rows of the design are left alone.
            if (!cw_only) write_kinematics(m.results, row, stored);
            write_forces(forces, row, stored);
        },
        t.dynamics_link_angles, t.dynamics_link_omegas, t.dynamics_link_alphas,
        t.dynamics_point_positions, t.dynamics_point_velocities, t.dynamics_point_accelerations,
        t.dynamics_velocity_ratio, t.dynamics_mechanical_advantage, forces.pin_forces,
        forces.link_torques);
}

void solve_counterweight_step(float i, float theta2, float omega2, float alpha2) {
    DynamicsModule& m = tv();
    CounterweightSet& w = m.counterweights;
    DynamicsResults& t = m.results;
    // The empty StepLoads only fills the parameter, since the flag of 1 at the end makes
    // step_loads ignore it.
    dynamics_solve_step(
        i, {w.counterweight_cg_vectors, w.counterweight_masses, w.counterweight_inertias}, theta2,
        omega2, alpha2, {t.counterweight_pin_forces, t.counterweight_link_torques}, StepLoads{},
        m.calculation_abort_flag, 1);
}

void solve_design_step(float i, float theta2, float omega2, float alpha2) {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    DynamicsResults& t = m.results;
    // The values are matched by position: both torques first, then x and y for link 3, then for
    // link 4. A change of order in StepLoads has to be repeated here.
    const StepLoads loads{d.load3.torque, d.load4.torque, d.load3.fx,
                          d.load3.fy,     d.load4.fx,     d.load4.fy};
    dynamics_solve_step(i, {d.link_cg_vectors, d.link_masses, d.link_inertias}, theta2, omega2,
                        alpha2, {t.dynamics_pin_forces, t.dynamics_link_torques}, loads,
                        m.calculation_abort_flag, 0);
}

}  // namespace torvalex
