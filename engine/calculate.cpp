// CALCULATE (main-menu item 3): the speed and rod-count dialogs, the single
// cylinder at 241 crank angles and the built-in pressure pulse. Called by the
// main menu; the parts of a step also by the balance.
#include "engine/calculate.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/derived_data.h"
#include "engine/error_trap.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/table.h"

namespace engine {

namespace {

// Works out one slider-crank cylinder at 3 degree steps over two crank turns and fills the tables
// of the engine module. engine_calculate settles the speed and the rod count, then
// compute_cylinder_forces clears the old results, builds the gas force curve and runs the steps,
// which read that curve. Within a step the motion comes first, because the pin forces use its
// acceleration and rod angle, and friction comes last, because it uses the pin forces. A step is
// gathered in a CylinderStep and reaches the tables only after its arithmetic has been checked.
constexpr double pi = 3.141592654;

// What a step reads of the design and the speed, read once a run.
struct CylinderRun {
    RunGeometry g;
    float omega = 0, omega_squared = 0;
    LumpedMasses lm;
    float rod_crank_ratio = 0, piston_mass = 0;
};

// The values are matched to the members of CylinderRun by position. Several are plain floats, so a
// changed order there would still compile and mix them up.
CylinderRun cylinder_run(const EngineModule& m, const RunGeometry& g) {
    return {g,
            m.omega,
            m.omega_squared,
            m.design.masses,
            m.design.rod_crank_ratio,
            m.design.piston_mass};
}

// One step's results as its rows of the tables hold them. Each step sets every
// member before it is stored (joint 0 is not used).
struct CylinderStep {
    float crank_angle;
    double rod_angle_tangent;
    float position, velocity, acceleration;
    float shaking_x[3], shaking_y[3];  // bank 1, axis 1 and 2, harmonics 0..2
    float inertia_torque, gas_torque, total_torque, reaction_torque;
    float pin_x[5], pin_y[5];  // joints 1..4
    float friction_torque;
};

// Exact motion along the cylinder axis, measured from the crank centre. With r = 2 and l = 8 the
// position at 0 degrees is 2 + 8 = 10.
void step_motion(const CylinderRun& run, const StepAngles& a, CylinderStep& s) {
    const RunGeometry& g = run.g;
    const double r = g.r, l = g.l, w = run.omega, w2 = run.omega_squared;
    // The cosine of the rod's angle to the cylinder axis. The rod must be longer than the crank
    // radius: with equal lengths this is 0 at 90 degrees and the divisions below fail.
    const double root = std::sqrt(1.0 - g.q_squared * a.s1 * a.s1);
    s.rod_angle_tangent = r * a.s1 / (l * root);
    s.position = static_cast<float>(r * a.c1 + l * root);
    // The derivative of the position; q2 is half of r / l, because the product of sine and cosine
    // is written as half the sine of the double angle.
    s.velocity = static_cast<float>(-r * w * (a.s1 + g.q2 * a.s2 / root));
    // n / k is the rod's share of the acceleration. With r = 2 and l = 8 at 0 degrees, n = 2 * (64
    // * -1) = -128 and k = 512, so the result is -2 * w2 * (1 + 0.25) = -2.5 * w2.
    const double n = r * (l * l * (1.0 - 2.0 * a.c1 * a.c1) - r * r * std::pow(a.s1, 4));
    const double k = std::sqrt(std::pow(l * l - r * r * a.s1 * a.s1, 3.0));
    s.acceleration = static_cast<float>(-r * w2 * (a.c1 - n / k));
}

// Slot 0 is the part at crank speed, slot 1 the part at twice crank speed and slot 2 their sum.
// Axis 1 lies along the cylinder, where the crankpin and wristpin masses both act; across it only
// the rotating crankpin mass does.
void step_shaking(const CylinderRun& run, const StepAngles& a, CylinderStep& s) {
    const LumpedMasses& lm = run.lm;
    const double rw2 = run.g.r * static_cast<double>(run.omega_squared);
    s.shaking_x[0] = static_cast<float>((lm.crankpin_mass + lm.wristpin_mass) * rw2 * a.c1);
    // Dividing by the rod to crank ratio is the same as multiplying by r / l. This is the two-term
    // series for the piston's motion, not the exact acceleration of step_motion.
    s.shaking_x[1] = static_cast<float>(lm.wristpin_mass * rw2 * a.c2 / run.rod_crank_ratio);
    s.shaking_x[2] = s.shaking_x[0] + s.shaking_x[1];
    s.shaking_y[0] = static_cast<float>(lm.crankpin_mass * rw2 * a.s1);
    // A rotating mass has no part at twice crank speed, so the sum on this axis equals slot 0.
    s.shaking_y[1] = 0;
    s.shaking_y[2] = s.shaking_y[0];
}

void step_torques(const CylinderRun& run, const StepAngles& a, float gas_force, CylinderStep& s) {
    const RunGeometry& g = run.g;
    const double r = g.r, mb = run.lm.wristpin_mass;
    // A series with terms at one, two and three times crank speed, in which q2 is half of r / l.
    s.inertia_torque = static_cast<float>(r * (mb * 0.5 * r) * run.omega_squared *
                                          (g.q2 * a.s1 - a.s2 - 3 * g.q2 * a.s3));
    // The arm of the gas force is r * (1 + q * cos) * sin: zero at 0 and 180 degrees, and exactly
    // r at 90.
    s.gas_torque = static_cast<float>(gas_force * r * (g.q * a.c1 + 1) * a.s1);
    s.total_torque = s.inertia_torque + s.gas_torque;
    s.reaction_torque = -s.total_torque;
}

// Needs the acceleration and rod angle that step_motion has put in s. Joint 1 is the crankpin, 3
// the cylinder wall and 4 the main bearing, while joint 2 carries the piston's mass and the gas
// force.
void step_pin_forces(const CylinderRun& run, const StepAngles& a, float gas_force,
                     float friction_coefficient, CylinderStep& s) {
    const LumpedMasses& lm = run.lm;
    const double rw2 = run.g.r * static_cast<double>(run.omega_squared);
    const double acc = s.acceleration, gas = gas_force;
    const double t = s.rod_angle_tangent;
    // The load that the rod passes on along the cylinder axis; times the tangent of the rod angle
    // it gives the sideways push.
    const double axial = acc * lm.wristpin_mass + gas;
    s.pin_x[1] = static_cast<float>(lm.rod_mass_at_crankpin * rw2 * a.c1 - axial);
    s.pin_y[1] = static_cast<float>(lm.rod_mass_at_crankpin * rw2 * a.s1 + axial * t);
    // Uses the piston's mass alone, without the rod's share that wristpin_mass includes.
    s.pin_x[2] = static_cast<float>(acc * run.piston_mass + gas);
    s.pin_y[2] = static_cast<float>(-axial * t);
    s.pin_y[3] = static_cast<float>(-axial * t);
    // Wall friction is a fraction of the side force, so pin_y[3] must be set before this line.
    s.pin_x[3] = static_cast<float>(-s.pin_y[3] * static_cast<double>(friction_coefficient));
    // The main bearing takes the crankpin's force plus that of the crank's own mass lumped at the
    // pin.
    s.pin_x[4] = static_cast<float>(s.pin_x[1] + lm.crank_mass_at_crankpin * rw2 * a.c1);
    s.pin_y[4] = static_cast<float>(s.pin_y[1] + lm.crank_mass_at_crankpin * rw2 * a.s1);
}

// The friction torque from the crankpin's, the main bearing's and the wall's forces.
float friction_torque_of(const EngineDesign& d, const RunGeometry& g, const StepAngles& a, float x1,
                         float y1, float y3, float x4, float y4) {
    const double main_bearing = std::hypot(double(x4), double(y4));
    const double crankpin = std::hypot(double(x1), double(y1));
    // Each bearing load acts at its journal's radius, hence the halved diameters. The wall force
    // uses the same arm as the gas torque and keeps its sign, whereas the two bearing loads are
    // magnitudes.
    return static_cast<float>(-d.friction_coefficient *
                              (main_bearing * d.main_journal_diameter / 2 +
                               crankpin * d.crankpin_journal_diameter / 2 +
                               y3 * static_cast<double>(g.r) * (g.q * a.c1 + 1) * a.s1));
}

// The line of each step at row 12, column 24: "Crank Angle = " and the step's
// angle, the angles' texts made once. The angles' texts only grow longer from step
// to step, so while the line of the step before stands on the screen (that step
// ran to its end: no error screen came between) writing the angle alone leaves
// the line as writing it whole does.
class CrankAngleLine {
public:
    void show(int i) {
        // The first test matters at step 0, where i - 1 equals the -1 that means no line stands.
        const bool standing = standing_ >= 0 && standing_ == i - 1;
        standing_ = -1;  // until step i runs to its end
        if (standing) {
            // The fixed words take 14 columns, so the angle starts at column 38.
            pc::locate(12, 24 + static_cast<int>(words.size()));
        } else {
            pc::locate(12, 24);
            pc::print(words);
        }
        pc::println(angle_text(i));
    }
    // To be called once the step has been stored; a step that fails before this makes the next one
    // write its line whole.
    void step_ended(int i) { standing_ = i; }

private:
    // The list is built at the first call and covers 0 to engine_angle_steps, so i must lie in
    // that range.
    static const std::string& angle_text(int i) {
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> all;
            for (int k = 0; k <= engine_angle_steps; ++k)
                all.push_back(platform::printed_number(static_cast<float>(3 * k)));
            return all;
        }();
        return texts[static_cast<size_t>(i)];
    }
    inline static const std::string words = "Crank Angle = ";
    int standing_ = -1;  // the step whose line stands whole, -1 none
};

// Touches no table: the gas force comes in as a value and the results go back in one object, so a
// failure here leaves nothing half written.
CylinderStep cylinder_step_results(int i, const CylinderRun& run, const EngineDesign& d,
                                   float gas_force) {
    CylinderStep s;
    s.crank_angle = static_cast<float>(3 * i);
    const StepAngles a = step_angles(s.crank_angle);
    step_motion(run, a, s);
    step_shaking(run, a, s);
    step_torques(run, a, gas_force, s);
    step_pin_forces(run, a, gas_force, d.friction_coefficient, s);
    s.friction_torque =
        friction_torque_of(d, run.g, a, s.pin_x[1], s.pin_y[1], s.pin_y[3], s.pin_x[4], s.pin_y[4]);
    return s;
}

// The gas force is not written here, because compute_gas_force has already filled that curve for
// the whole run.
void store_cylinder_step(EngineModule& m, int i, const CylinderStep& s) {
    EngineCurves& c = m.curves;
    c.crank_angle(i) = s.crank_angle;
    c.rod_angle_tangent(i) = s.rod_angle_tangent;
    c.piston_position(i) = s.position;
    c.piston_velocity(i) = s.velocity;
    c.piston_acceleration(i) = s.acceleration;
    // Bank 1's harmonics of an axis lie side by side (the last index varies fastest).
    ShakingTable& f = m.engine_shaking_force;
    std::copy_n(s.shaking_x, 3, &f(i, 1, 1, 0));
    std::copy_n(s.shaking_y, 3, &f(i, 1, 2, 0));
    c.inertia_torque(i) = s.inertia_torque;
    c.gas_torque(i) = s.gas_torque;
    c.total_torque(i) = s.total_torque;
    c.reaction_torque(i) = s.reaction_torque;
    // Starting at element 1 skips the unused slot, so joints 1 to 4 land in columns 1 to 4.
    m.engine_pin_forces.x.set_cells(i, 1, std::span<const float>(s.pin_x + 1, 4));
    m.engine_pin_forces.y.set_cells(i, 1, std::span<const float>(s.pin_y + 1, 4));
    c.friction_torque(i) = s.friction_torque;
}

void cylinder_step(EngineModule& m, int i, const CylinderRun& run, CrankAngleLine& line) {
    // The results first: the step's line is written while their arithmetic finishes.
    const CylinderStep s = cylinder_step_results(i, run, m.design, m.curves.gas_force(i));
    line.show(i);
    platform::check_arithmetic();  // a step that fails stores nothing
    store_cylinder_step(m, i, s);
    line.step_ended(i);
}

std::string rounded(float x) { return platform::printed_number(x); }

}  // namespace

RunGeometry run_geometry() {
    const EngineDesign& d = em().design;
    RunGeometry g;
    g.r = d.crank_radius;
    g.l = d.rod_length;
    // q2 is r / (2 * l), not the square of q, which is q_squared. With r = 2 and l = 8, q is 0.25,
    // q2 is 0.125 and q_squared is 0.0625.
    g.q2 = static_cast<float>(g.r / (static_cast<double>(g.l) * 2));
    g.q = static_cast<float>(static_cast<double>(g.r) / g.l);
    g.q_squared = g.q * g.q;
    return g;
}

// Takes degrees and may go beyond 360. The calculation and the balance both pass 3 * i, so they
// get the same sines and cosines for a step.
StepAngles step_angles(double degrees) {
    StepAngles a;
    a.theta = degrees / mech::degrees_per_radian;
    a.c1 = std::cos(a.theta);
    a.s1 = std::sin(a.theta);
    a.c2 = std::cos(2 * a.theta);
    a.s2 = std::sin(2 * a.theta);
    a.s3 = std::sin(3 * a.theta);
    return a;
}

// Works from the stored tables, so row i must already hold its pin forces. The balance uses it to
// bring friction up to date after changing joint 4.
void store_friction_torque(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const PinForces& p = m.engine_pin_forces;
    m.curves.friction_torque(i) =
        friction_torque_of(m.design, g, a, p.x(i, 1), p.y(i, 1), p.y(i, 3), p.x(i, 4), p.y(i, 4));
}

void engine_calculate() {
    EngineModule& m = em();
    EngineDesign& d = m.design;
    if (m.flags.data_entered == 0) {
        pc::println("  Use item 1 on main Menu FIRST");
        mech::press_any_key();
        return;
    }
    choose_engine_speed(d.idle_rpm, d.redline_rpm, d.engine_omega_table, m.omega, m.omega_squared,
                        d.speed_choice);
    if (d.engine_type > 1) {
        ask_rods_per_crankpin(d.rods_per_crankpin);
        LumpedMasses& lm = d.masses;
        // Starts from the mass of a single rod, so running the item again does not multiply twice:
        // 1.5 with two rods gives 3 each time.
        lm.rod_mass_at_crankpin = lm.single_rod_mass_at_crankpin * d.rods_per_crankpin;
        lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
        // The default counterweight equals the crankpin mass just changed, so it is set again
        // here; with input method 2 the stored counterweight is kept.
        if (m.last_input_method != 2) set_counterweight_defaults();
    }
    compute_cylinder_forces();
}

void choose_engine_speed(float idle_rpm, float redline_rpm,
                         const platform::Table1<float>& omega_table, float& omega,
                         float& omega_squared, float& speed_choice) {
    for (;;) {
        pc::cls();
        pc::locate(4, 12);
        pc::print("Select the engine speed to be used in the calculation");
        pc::locate(8, 20);
        pc::print(" 1 - Idle speed  -  " + rounded(idle_rpm) + " RPM ");
        pc::locate(10, 20);
        pc::print(" 2 - Mid range   - " + rounded((idle_rpm + redline_rpm) / 2) + " RPM");
        pc::locate(12, 20);
        pc::print(" 3 - Redline     - " + rounded(redline_rpm) + " RPM");
        mech::accepts_number(speed_choice);
        pc::println();
        pc::locate(18, 25);
        const std::string answer = pc::input_text("Enter choice ");
        // Works on a copy, so a refused answer leaves the caller's earlier choice in place for the
        // next round.
        float choice = speed_choice, flag = 0;
        mech::take_number_answer(answer, choice);
        mech::check_range(choice, 1, 3, flag);
        if (flag == 0) {
            speed_choice = choice;
            break;
        }
        mech::show_improper_response();
    }
    // The accepted choice, 1 to 3, is the index into the table of idle, middle and redline speeds
    // in radians per second.
    omega = omega_table(speed_choice);
    omega_squared = omega * omega;
}

void ask_rods_per_crankpin(float& rods_per_crankpin) {
    for (;;) {
        pc::cls();
        pc::locate(10, 1);
        mech::accepts_number(rods_per_crankpin);
        pc::println();
        pc::tab(12);
        const std::string answer =
            pc::input_text("How many Connecting Rods do you have on each Crankpin?  ");
        // The answer goes straight into the caller's value; the loop ends only when that value has
        // passed the range check.
        mech::take_number_answer(answer, rods_per_crankpin);
        float flag = 0;
        mech::check_range(rods_per_crankpin, 1, 3, flag);
        if (flag == 0) return;
        pc::println("   Can have only one or two Conrods per Crankpin");
        mech::press_any_key();
    }
}

void clear_shaking_array(ShakingTable& table, int last_step, int last_bank, int last_axis,
                         int last_harmonic) {
    pc::locate(12, 30);
    pc::print("Zeroing data arrays");
    // The single fill is used only if the limits asked for cover the table exactly, with each
    // index starting at 0; otherwise it would clear cells outside the requested range.
    const bool whole = last_step == table.hi(0) && last_bank == table.hi(1) &&
                       last_axis == table.hi(2) && last_harmonic == table.hi(3) &&
                       table.lo(0) == 0 && table.lo(1) == 0 && table.lo(2) == 0 && table.lo(3) == 0;
    if (whole) table.fill(0);
    else
        for (int i = 0; i <= last_step; ++i)
            for (int b = 0; b <= last_bank; ++b)
                for (int a = 0; a <= last_axis; ++a)
                    for (int h = 0; h <= last_harmonic; ++h) table(i, b, a, h) = 0;
    pc::cls();
}

// Also called by the balance to get back to forces without a counterweight. The steps store only
// bank 1, axes 1 and 2 and harmonics 0 to 2, so the clearing is what leaves zeros in the other
// cells.
void compute_cylinder_forces() {
    EngineModule& m = em();
    clear_shaking_array(m.engine_shaking_force, engine_angle_steps, 3, 2, 3);
    clear_shaking_array(m.engine_shaking_moment, engine_angle_steps, 3, 2, 3);
    // Lowered before the work and raised after the last step, so a run that is broken off does not
    // count as calculated.
    m.flags.balanced = m.flags.assembled = m.flags.calculated = 0;
    m.result_cylinders = 1;
    compute_gas_force(m.curves.gas_force, m.design.engine_kind);
    pc::cls();
    pc::locate(10, 20);
    pc::print("Calculating - please wait");
    RunGeometry g;
    main_trap().assign(g, run_geometry);
    // Each step computes its results whole and stores its rows of the curves,
    // shaking forces and pin forces only once its arithmetic is found sound, so
    // that a step that fails leaves them as they were: no row is kept aside.
    const CylinderRun run = cylinder_run(m, g);
    CrankAngleLine line;
    platform::run_each(main_trap(), 0, engine_angle_steps,
                       [&](int i) { cylinder_step(m, i, run, line); });
    m.flags.calculated = 1;
    m.flags.assembled = 0;
    // The torque curves have changed, so a flywheel worked out from earlier ones no longer
    // applies.
    m.flags.flywheel_done = 0;
}

// For kind 2 the curve climbs from 0 at u = 0 to 924 - 792 = 132 at u = 1. The other one equals
// 5689 * u * (1 - u) cubed: zero at both ends, with a peak of about 600 at u = 0.25.
float gas_pressure(float u, float kind) {
    const double x = u;
    if (kind == 2) return static_cast<float>(924.0f * std::pow(x, 6) - 792.0f * std::pow(x, 7));
    return static_cast<float>(5689.0f * x - 17067.0f * x * x + 17067.0f * x * x * x -
                              5689.0f * x * x * x * x);
}

void compute_gas_force(platform::Table1<float>& gas_force, float kind) {
    const EngineModule& m = em();
    const float area_factor = m.config.program_parameter * m.design.piston_area;
    // A quarter of the two turns, 60 steps or 180 degrees. The pulse goes from u = 0.1 to 1 in
    // that span, so du is 0.9 / 60 = 0.015.
    const int h = engine_angle_steps / 4;
    const float du = (1 - 0.1f) / static_cast<float>(h);
    auto force_at = [&](float u) {
        return static_cast<float>(double(gas_pressure(u, kind)) * area_factor);
    };
    float u = 0.1f;
    for (int i = 0; i <= h; ++i, u += du) gas_force(i) = force_at(u);
    // The start of the pulse, below u = 0.1, falls before the end of the cycle: 240 - 6 = 234, so
    // steps 234 to 239 take u from 0 to 0.075.
    const int compression_end = engine_angle_steps - h / 10;
    for (int i = h; i < compression_end; ++i) gas_force(i) = 0;
    u = 0;
    for (int i = compression_end; i <= engine_angle_steps; ++i, u += du) gas_force(i) = force_at(u);
    // The last step is the same point of the cycle as step 0, so it takes that value in place of
    // the one at u = 0.09.
    gas_force(engine_angle_steps) = gas_force(0);
    if (m.design.stroke_cycle != 2) return;
    // A two-stroke engine fires on each turn, so the pulse of steps 0 to 60 is repeated at 120 to
    // 180.
    for (int i = 2 * h; i <= 3 * h; ++i) gas_force(i) = gas_force(i - 2 * h);
    // Copies the rise before step 240 to the one before step 120, so step 114 takes the value of
    // step 234. It runs second because it reads step 180, which the loop above has just written.
    for (int i = h; i <= 2 * h; ++i) gas_force(i) = gas_force(i + 2 * h);
}

}  // namespace engine
