// CALCULATE (main-menu item 3): the speed and rod-count dialogs, the single
// cylinder at 241 crank angles and the built-in pressure pulse. Called by the
// main menu; the parts of a step also by the balance.
#include "engine/calculate.h"

#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/derived_data.h"
#include "engine/error_trap.h"
#include "platform/console.h"

namespace engine {

namespace {

constexpr double pi = 3.141592654;

void store_motion(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    EngineCurves& c = m.curves;
    const double r = g.r, l = g.l, w = m.omega, w2 = m.omega_squared;
    const double s = std::sqrt(1.0 - g.q_squared * a.s1 * a.s1);
    c.rod_angle_tangent(i) = r * a.s1 / (l * s);
    c.piston_position(i) = static_cast<float>(r * a.c1 + l * s);
    c.piston_velocity(i) = static_cast<float>(-r * w * (a.s1 + g.q2 * a.s2 / s));
    const double n = r * (l * l * (1.0 - 2.0 * a.c1 * a.c1) - r * r * std::pow(a.s1, 4));
    const double k = std::sqrt(std::pow(l * l - r * r * a.s1 * a.s1, 3.0));
    c.piston_acceleration(i) = static_cast<float>(-r * w2 * (a.c1 - n / k));
}

void store_shaking(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const LumpedMasses& lm = m.design.masses;
    ShakingTable& f = m.engine_shaking_force;
    const double rw2 = g.r * static_cast<double>(m.omega_squared);
    f(i, 1, 1, 0) = static_cast<float>((lm.crankpin_mass + lm.wristpin_mass) * rw2 * a.c1);
    f(i, 1, 1, 1) = static_cast<float>(lm.wristpin_mass * rw2 * a.c2 / m.design.rod_crank_ratio);
    f(i, 1, 1, 2) = f(i, 1, 1, 0) + f(i, 1, 1, 1);
    f(i, 1, 2, 0) = static_cast<float>(lm.crankpin_mass * rw2 * a.s1);
    f(i, 1, 2, 1) = 0;
    f(i, 1, 2, 2) = f(i, 1, 2, 0);
}

void store_torques(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    EngineCurves& c = m.curves;
    const double r = g.r, mb = m.design.masses.wristpin_mass;
    c.inertia_torque(i) = static_cast<float>(r * (mb * 0.5 * r) * m.omega_squared *
                                             (g.q2 * a.s1 - a.s2 - 3 * g.q2 * a.s3));
    c.gas_torque(i) = static_cast<float>(c.gas_force(i) * r * (g.q * a.c1 + 1) * a.s1);
    c.total_torque(i) = c.inertia_torque(i) + c.gas_torque(i);
    c.reaction_torque(i) = -c.total_torque(i);
}

void store_pin_forces(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const EngineCurves& c = m.curves;
    const LumpedMasses& lm = m.design.masses;
    PinForces& p = m.engine_pin_forces;
    const double rw2 = g.r * static_cast<double>(m.omega_squared);
    const double acc = c.piston_acceleration(i), gas = c.gas_force(i);
    const double t = c.rod_angle_tangent(i);
    const double axial = acc * lm.wristpin_mass + gas;
    p.x(i, 1) = static_cast<float>(lm.rod_mass_at_crankpin * rw2 * a.c1 - axial);
    p.y(i, 1) = static_cast<float>(lm.rod_mass_at_crankpin * rw2 * a.s1 + axial * t);
    p.x(i, 2) = static_cast<float>(acc * m.design.piston_mass + gas);
    p.y(i, 2) = static_cast<float>(-axial * t);
    p.y(i, 3) = static_cast<float>(-axial * t);
    p.x(i, 3) = static_cast<float>(-p.y(i, 3) * static_cast<double>(m.design.friction_coefficient));
    p.x(i, 4) = static_cast<float>(p.x(i, 1) + lm.crank_mass_at_crankpin * rw2 * a.c1);
    p.y(i, 4) = static_cast<float>(p.y(i, 1) + lm.crank_mass_at_crankpin * rw2 * a.s1);
}

void cylinder_step(int i, const RunGeometry& g) {
    EngineCurves& c = em().curves;
    const float degrees = static_cast<float>(3 * i);
    pc::locate(12, 24);
    static std::string line;  // the line's text, its storage kept from step to step
    line.assign("Crank Angle = ");
    line += platform::printed_number(degrees);
    pc::println(line);
    c.crank_angle(i) = degrees;
    const StepAngles a = step_angles(degrees);
    store_motion(i, g, a);
    store_shaking(i, g, a);
    store_torques(i, g, a);
    store_pin_forces(i, g, a);
    store_friction_torque(i, g, a);
}

std::string rounded(float x) { return platform::printed_number(x); }

}  // namespace

RunGeometry run_geometry() {
    const EngineDesign& d = em().design;
    RunGeometry g;
    g.r = d.crank_radius;
    g.l = d.rod_length;
    g.q2 = static_cast<float>(g.r / (static_cast<double>(g.l) * 2));
    g.q = static_cast<float>(static_cast<double>(g.r) / g.l);
    g.q_squared = g.q * g.q;
    return g;
}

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

void store_friction_torque(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const EngineDesign& d = m.design;
    const PinForces& p = m.engine_pin_forces;
    const double main_bearing = std::hypot(double(p.x(i, 4)), double(p.y(i, 4)));
    const double crankpin = std::hypot(double(p.x(i, 1)), double(p.y(i, 1)));
    m.curves.friction_torque(i) = static_cast<float>(
        -d.friction_coefficient *
        (main_bearing * d.main_journal_diameter / 2 + crankpin * d.crankpin_journal_diameter / 2 +
         p.y(i, 3) * static_cast<double>(g.r) * (g.q * a.c1 + 1) * a.s1));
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
        lm.rod_mass_at_crankpin = lm.single_rod_mass_at_crankpin * d.rods_per_crankpin;
        lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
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
        float choice = speed_choice, flag = 0;
        mech::take_number_answer(answer, choice);
        mech::check_range(choice, 1, 3, flag);
        if (flag == 0) {
            speed_choice = choice;
            break;
        }
        mech::show_improper_response();
    }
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

void compute_cylinder_forces() {
    EngineModule& m = em();
    clear_shaking_array(m.engine_shaking_force, engine_angle_steps, 3, 2, 3);
    clear_shaking_array(m.engine_shaking_moment, engine_angle_steps, 3, 2, 3);
    m.flags.balanced = m.flags.assembled = m.flags.calculated = 0;
    m.result_cylinders = 1;
    compute_gas_force(m.curves.gas_force, m.design.engine_kind);
    pc::cls();
    pc::locate(10, 20);
    pc::print("Calculating - please wait");
    RunGeometry g;
    main_trap().assign(g, run_geometry);
    // Each step writes its row of the curves, shaking forces and pin forces as it
    // goes; a step that fails puts that row back as it was.
    EngineCurves& c = m.curves;
    platform::KeptRows step_row(c.piston_position, c.piston_velocity, c.piston_acceleration,
                                c.gas_force, c.gas_torque, c.inertia_torque, c.total_torque,
                                c.friction_torque, c.reaction_torque, c.smoothed_torque,
                                c.crank_angle, c.rod_angle_tangent, m.engine_shaking_force,
                                m.engine_pin_forces.x, m.engine_pin_forces.y);
    step_row.run_each(main_trap(), 0, engine_angle_steps, [&](int i) { cylinder_step(i, g); });
    m.flags.calculated = 1;
    m.flags.assembled = 0;
    m.flags.flywheel_done = 0;
}

float gas_pressure(float u, float kind) {
    const double x = u;
    if (kind == 2) return static_cast<float>(924.0f * std::pow(x, 6) - 792.0f * std::pow(x, 7));
    return static_cast<float>(5689.0f * x - 17067.0f * x * x + 17067.0f * x * x * x -
                              5689.0f * x * x * x * x);
}

void compute_gas_force(platform::Table1<float>& gas_force, float kind) {
    const EngineModule& m = em();
    const float area_factor = m.config.program_parameter * m.design.piston_area;
    const int h = engine_angle_steps / 4;
    const float du = (1 - 0.1f) / static_cast<float>(h);
    auto force_at = [&](float u) {
        return static_cast<float>(double(gas_pressure(u, kind)) * area_factor);
    };
    float u = 0.1f;
    for (int i = 0; i <= h; ++i, u += du) gas_force(i) = force_at(u);
    const int compression_end = engine_angle_steps - h / 10;
    for (int i = h; i < compression_end; ++i) gas_force(i) = 0;
    u = 0;
    for (int i = compression_end; i <= engine_angle_steps; ++i, u += du) gas_force(i) = force_at(u);
    gas_force(engine_angle_steps) = gas_force(0);
    if (m.design.stroke_cycle != 2) return;
    for (int i = 2 * h; i <= 3 * h; ++i) gas_force(i) = gas_force(i - 2 * h);
    for (int i = h; i <= 2 * h; ++i) gas_force(i) = gas_force(i + 2 * h);
}

}  // namespace engine
