// The multi-cylinder forces: each bank's primary and secondary shaking force and
// moment from its own harmonic sums along its own axis, their sum for the engine,
// the inline engine's rotating-mass and counterweight terms, and the inertia
// torque of all banks. Every bank runs on the crank-angle base of the gas torque:
// cylinder 1 at top dead centre at 0, each further bank later by its angle from
// bank 1. Called by ASSEMBLE after the harmonic sums.
#include "engine/engine_forces.h"

#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/calculate.h"
#include "engine/error_trap.h"
#include "platform/console.h"

namespace engine {

namespace {

// The run constants and the angles of the current step.
struct EngineRun {
    double q = 0, q2 = 0, fa = 0, fb = 0, fc = 0, ti = 0;
    double theta = 0, theta_c = 0;  // radians
    // The harmonic sums of the run (they do not change during it), by order 0..6,
    // kind, function and bank, read by every step.
    double sums[7][2][2][4] = {};
    // rotating_residual() of the run, when computing it raised no failure (else
    // each step computes it, and fails there as it would).
    float residual = 0;
    bool residual_known = false;
};

EngineRun& run() {
    static EngineRun r;
    return r;
}

// Per-bank components of the current step, slots 1..3.
struct BankComponents {
    platform::Table1<double> pf{0, 3}, pm{0, 3}, sf{0, 3}, sm{0, 3};
};

BankComponents& components() {
    static BankComponents c;
    return c;
}

// Orders 1..3, kinds and functions 0..1, banks 0..3: always inside the sums.
double sum(int order, int kind, int function, int bank) {
    return run().sums[order][kind][function][bank];
}

int bank_count() {
    const float type = em().design.engine_type;
    return type == 4 ? 3 : type == 1 ? 1 : 2;
}

void set_run_constants() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const double r = d.crank_radius, w2 = m.omega_squared;
    EngineRun& e = run();
    e.q = static_cast<float>(static_cast<double>(d.crank_radius) / d.rod_length);
    e.q2 = static_cast<float>(r / (2.0 * d.rod_length));
    e.fa = static_cast<float>(d.masses.crankpin_mass * r * w2);
    e.fb = static_cast<float>(d.masses.wristpin_mass * r * w2);
    e.fc = static_cast<float>(double(d.counterweight_mass) * d.counterweight_radius * w2);
    e.ti = static_cast<float>(d.masses.wristpin_mass * 0.5 * r * r * w2);
}

void engine_step(int i) {
    EngineModule& m = em();
    EngineCurves& c = m.curves;
    EngineRun& e = run();
    const float degrees = static_cast<float>(3 * i);
    pc::locate(12, 24);
    pc::println("Crank Angle = " + platform::printed_number(degrees));
    c.crank_angle(i) = degrees;
    e.theta = degrees / mech::degrees_per_radian;
    e.theta_c = (degrees + m.design.counterweight_angle) / mech::degrees_per_radian;
    if (m.design.engine_type == 1) {
        compute_inline_shaking(i);
        for (ShakingTable* t : {&m.engine_shaking_force, &m.engine_shaking_moment}) {
            (*t)(i, 0, 1, 2) = (*t)(i, 0, 1, 0) + (*t)(i, 0, 1, 1);
            (*t)(i, 0, 2, 2) = (*t)(i, 0, 2, 0);
        }
        const double th = e.theta;
        const double h = sum(1, 0, 0, 0) * std::sin(th) - sum(1, 0, 1, 0) * std::cos(th);
        const double in = sum(2, 0, 0, 0) * std::sin(2 * th) - sum(2, 0, 1, 0) * std::cos(2 * th);
        const double j = sum(3, 0, 0, 0) * std::sin(3 * th) - sum(3, 0, 1, 0) * std::cos(3 * th);
        c.inertia_torque(i) = static_cast<float>(e.ti * (e.q2 * h - in - 3 * e.q2 * j));
    } else {
        compute_bank_shaking(i);
        combine_bank_shaking(i, bank_count());
        compute_bank_inertia_torque(i, bank_count());
    }
    c.total_torque(i) = c.inertia_torque(i) + c.gas_torque(i);
    c.reaction_torque(i) = -c.inertia_torque(i);
    const EngineDesign& d = m.design;
    const PinForces& p = m.engine_pin_forces;
    const double main_bearing = std::hypot(double(p.x(i, 4)), double(p.y(i, 4)));
    const double crankpin = std::hypot(double(p.x(i, 1)), double(p.y(i, 1)));
    c.friction_torque(i) = static_cast<float>(
        c.friction_torque(i) -
        d.friction_coefficient * (main_bearing * d.main_journal_diameter / 2 +
                                  crankpin * d.crankpin_journal_diameter / 2 +
                                  p.y(i, 3) * double(d.crank_radius) *
                                      (e.q * std::cos(e.theta) + 1) * std::sin(e.theta)));
}

}  // namespace

double bank_delay(int bank) {
    const BankAngles& a = em().banks;
    return double(a.angle(bank)) - a.angle(1);
}

namespace {

// mA r omega^2 of one throw and what the counterweight leaves of it.
struct ThrowBalance {
    double rotating = 0, residual = 0;
};

ThrowBalance throw_balance() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const double fa = d.masses.crankpin_mass * double(d.crank_radius) * m.omega_squared;
    const double fc = double(d.counterweight_mass) * d.counterweight_radius * m.omega_squared;
    const double a = d.counterweight_angle / mech::degrees_per_radian;
    return {fa, std::hypot(fa + fc * std::cos(a), fc * std::sin(a))};
}

}  // namespace

float rotating_residual() { return mech::round4(static_cast<float>(throw_balance().residual)); }

bool throws_balanced() {
    const ThrowBalance b = throw_balance();
    return b.residual <= 1e-5 * std::fabs(b.rotating);
}

void compute_engine_forces() {
    EngineModule& m = em();
    clear_shaking_array(m.engine_shaking_force, engine_angle_steps, 3, 2, 3);
    clear_shaking_array(m.engine_shaking_moment, engine_angle_steps, 3, 2, 3);
    pc::locate(10, 12);
    pc::print("Calculating Forces, Torques and Moments - please wait");
    main_trap().run_keeping(set_run_constants, run());
    EngineRun& e = run();
    for (int n = 0; n <= 6; ++n)
        for (int k = 0; k <= 1; ++k)
            for (int f = 0; f <= 1; ++f)
                for (int b = 0; b <= 3; ++b) e.sums[n][k][f][b] = m.harmonic_sums(n, k, f, b);
    e.residual_known = platform::attempt([&] {
        platform::clear_arithmetic_flags();
        e.residual = rotating_residual();
        platform::check_arithmetic();
    });
    if (!throws_balanced() && (m.design.engine_type > 1 || m.design.cylinders > 2)) {
        pc::locate(16, 1);
        pc::print(" You have not exactly balanced your crankthrows - may have undesirable results");
        // The calculation takes no time here: the warning waits for a key to be seen.
        mech::press_any_key();
    }
    m.selection.shaking_plane = m.design.engine_type == 3 ? 2 : 1;
    // Each step writes its row of the curves and shaking tables as it goes (and adds
    // to the friction torque there): a step that fails keeps them as they were.
    EngineCurves& c = m.curves;
    platform::KeptRows step_row(
        c.piston_position, c.piston_velocity, c.piston_acceleration, c.gas_force, c.gas_torque,
        c.inertia_torque, c.total_torque, c.friction_torque, c.reaction_torque, c.smoothed_torque,
        c.crank_angle, c.rod_angle_tangent, m.engine_shaking_force, m.engine_shaking_moment);
    step_row.run_each(main_trap(), 0, engine_angle_steps, engine_step);
}

void compute_inline_shaking(int i) {
    EngineModule& m = em();
    const EngineRun& e = run();
    ShakingTable& f = m.engine_shaking_force;
    ShakingTable& mo = m.engine_shaking_moment;
    const double c1 = std::cos(e.theta), s1 = std::sin(e.theta);
    const double c2 = std::cos(2 * e.theta), s2 = std::sin(2 * e.theta);
    f(i, 0, 1, 0) = static_cast<float>(e.fb * (sum(1, 0, 0, 0) * c1 + sum(1, 0, 1, 0) * s1));
    mo(i, 0, 1, 0) = static_cast<float>(e.fb * (sum(1, 1, 0, 0) * c1 + sum(1, 1, 1, 0) * s1));
    if ((e.residual_known ? e.residual : rotating_residual()) != 0) remove_rotating_unbalance(i);
    f(i, 0, 1, 1) = static_cast<float>(e.fb * e.q * (sum(2, 0, 0, 0) * c2 + sum(2, 0, 1, 0) * s2));
    mo(i, 0, 1, 1) = static_cast<float>(e.fb * e.q * (sum(2, 1, 0, 0) * c2 + sum(2, 1, 1, 0) * s2));
}

// The rotating mass and the counterweight of every throw, added to the primary
// terms as the single cylinder has them.
void remove_rotating_unbalance(int i) {
    EngineModule& m = em();
    const EngineRun& e = run();
    ShakingTable& f = m.engine_shaking_force;
    ShakingTable& mo = m.engine_shaking_moment;
    const std::pair<double, double> terms[] = {{e.fa, e.theta}, {e.fc, e.theta_c}};
    for (const auto& [force, angle] : terms) {
        const double c = std::cos(angle), s = std::sin(angle);
        f(i, 0, 1, 0) += static_cast<float>(force * (sum(1, 0, 0, 0) * c + sum(1, 0, 1, 0) * s));
        mo(i, 0, 1, 0) += static_cast<float>(force * (sum(1, 1, 0, 0) * c + sum(1, 1, 1, 0) * s));
        f(i, 0, 2, 0) += static_cast<float>(force * (sum(1, 0, 0, 0) * s - sum(1, 0, 1, 0) * c));
        mo(i, 0, 2, 0) += static_cast<float>(force * (sum(1, 1, 0, 0) * s - sum(1, 1, 1, 0) * c));
    }
}

// Each bank's own sums along its own axis: the crank of a cylinder with phase
// angle phi in bank b stands at theta - phi - bank_delay(b) to that axis.
void compute_bank_shaking(int) {
    const EngineRun& e = run();
    BankComponents& bc = components();
    for (int b = 1; b <= bank_count(); ++b) {
        const double a = e.theta - bank_delay(b);
        const double ca = std::cos(a), sa = std::sin(a), c2a = std::cos(2 * a),
                     s2a = std::sin(2 * a);
        bc.pf(b) = e.fb * (ca * sum(1, 0, 0, b) + sa * sum(1, 0, 1, b));
        bc.pm(b) = e.fb * (ca * sum(1, 1, 0, b) + sa * sum(1, 1, 1, b));
        bc.sf(b) = e.fb * e.q * (c2a * sum(2, 0, 0, b) + s2a * sum(2, 0, 1, b));
        bc.sm(b) = e.fb * e.q * (c2a * sum(2, 1, 0, b) + s2a * sum(2, 1, 1, b));
    }
}

void combine_bank_shaking(int i, int banks) {
    EngineModule& m = em();
    const BankComponents& bc = components();
    ShakingTable& f = m.engine_shaking_force;
    ShakingTable& mo = m.engine_shaking_moment;
    for (int b = 1; b <= banks; ++b) {
        const double cb = m.banks.cosine(b), sb = m.banks.sine(b);
        const std::pair<ShakingTable*, std::pair<double, double>> parts[] = {
            {&f, {bc.pf(b), bc.sf(b)}}, {&mo, {bc.pm(b), bc.sm(b)}}};
        for (const auto& [table, values] : parts) {
            ShakingTable& t = *table;
            t(i, b, 1, 0) = static_cast<float>(values.first * cb);
            t(i, b, 2, 0) = static_cast<float>(values.first * sb);
            t(i, b, 1, 1) = static_cast<float>(values.second * cb);
            t(i, b, 2, 1) = static_cast<float>(values.second * sb);
            t(i, b, 1, 2) = t(i, b, 1, 0) + t(i, b, 1, 1);
            t(i, b, 2, 2) = t(i, b, 2, 0) + t(i, b, 2, 1);
        }
    }
    for (ShakingTable* t : {&f, &mo})
        for (int h = 0; h <= 2; ++h)
            for (int axis = 1; axis <= 2; ++axis)
                (*t)(i, 0, axis, h) =
                    (*t)(i, 1, axis, h) + (*t)(i, 2, axis, h) + (*t)(i, 3, axis, h);
}

void compute_bank_inertia_torque(int i, int banks) {
    EngineModule& m = em();
    const EngineRun& e = run();
    double torque = 0;
    for (int b = 1; b <= banks; ++b) {
        const double a = e.theta - bank_delay(b);
        const double h = std::sin(a) * sum(1, 0, 0, b) - std::cos(a) * sum(1, 0, 1, b);
        const double in = std::sin(2 * a) * sum(2, 0, 0, b) - std::cos(2 * a) * sum(2, 0, 1, b);
        const double j = std::sin(3 * a) * sum(3, 0, 0, b) - std::cos(3 * a) * sum(3, 0, 1, b);
        torque += e.ti * (e.q2 * h - in - 3 * e.q2 * j);
    }
    m.curves.inertia_torque(i) = static_cast<float>(torque);
}

}  // namespace engine
