// The engine analyser's CALCULATE: one cylinder over two crank turns (241 steps of
// piston motion, gas force, shaking harmonics, torques, pin forces and friction),
// with the crank-angle lines it writes on the text screen, at redline speed; and
// ASSEMBLE's engine forces of the 4-cylinder example. Each beside a plain double
// implementation of the same arithmetic written here (no traps, no checked tables,
// no screen), in turn so that both see the same machine load.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/units.h"
#include "engine/assemble.h"
#include "engine/calculate.h"
#include "engine/design.h"
#include "engine/engine_forces.h"
#include "engine/shell.h"
#include "engine/units.h"
#include "platform/machine.h"
#include "platform/presenter.h"
#include "side_by_side.h"
#include "silent_presenter.h"

namespace {

// The start-up design (the inline 4) at redline speed, ready for CALCULATE.
engine::EngineModule& redline_start_up_design() {
    engine::set_engine_start_values();
    engine::EngineModule& m = engine::em();
    mech::fill_engine_unit_labels(1, m.config.unit_labels, 20);
    m.config.program_parameter = 1;
    engine::engine_load_start_up_design();
    m.omega = m.design.engine_omega_table(3);
    m.omega_squared = m.omega * m.omega;
    return m;
}

constexpr int steps = engine::engine_angle_steps;
constexpr double radian = 57.29577951;

// The design's numbers as the plain implementation takes them.
struct PlainCylinder {
    double r, l, w, w2, ratio, piston_area, piston_mass, friction, main_d, pin_d;
    double m_crankpin, m_wristpin, m_rod_crankpin, m_crank_crankpin;
};

PlainCylinder plain_cylinder(const engine::EngineModule& m) {
    const engine::EngineDesign& d = m.design;
    const engine::LumpedMasses& lm = d.masses;
    return {d.crank_radius,
            d.rod_length,
            m.omega,
            m.omega_squared,
            d.rod_crank_ratio,
            d.piston_area,
            d.piston_mass,
            d.friction_coefficient,
            d.main_journal_diameter,
            d.crankpin_journal_diameter,
            lm.crankpin_mass,
            lm.wristpin_mass,
            lm.rod_mass_at_crankpin,
            lm.crank_mass_at_crankpin};
}

// One step's results, as the program's tables hold them.
struct PlainStep {
    double angle, tangent, position, velocity, acceleration, gas_force, gas_torque, inertia_torque,
        total_torque, reaction_torque, friction_torque;
    double shaking[2][3];  // axis 1..2, harmonic 0..2
    double pin_x[5], pin_y[5];
};

double plain_gas_pressure(double u) {
    return 5689.0 * u - 17067.0 * u * u + 17067.0 * u * u * u - 5689.0 * u * u * u * u;
}

// The built-in pressure pulse of the 4-stroke IC engine.
void plain_gas_force(const PlainCylinder& p, std::vector<PlainStep>& out) {
    const int h = steps / 4;
    const double du = 0.9 / h;
    double u = 0.1;
    for (int i = 0; i <= h; ++i, u += du) out[i].gas_force = plain_gas_pressure(u) * p.piston_area;
    const int compression_end = steps - h / 10;
    for (int i = h; i < compression_end; ++i) out[i].gas_force = 0;
    u = 0;
    for (int i = compression_end; i <= steps; ++i, u += du)
        out[i].gas_force = plain_gas_pressure(u) * p.piston_area;
    out[steps].gas_force = out[0].gas_force;
}

void plain_cylinder_step(const PlainCylinder& p, int i, PlainStep& o) {
    const double r = p.r, l = p.l, q = r / l, q2 = r / (2 * l);
    o.angle = 3.0 * i;
    const double t = o.angle / radian;
    const double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(2 * t), s2 = std::sin(2 * t),
                 s3 = std::sin(3 * t);
    const double s = std::sqrt(1.0 - q * q * s1 * s1);
    o.tangent = r * s1 / (l * s);
    o.position = r * c1 + l * s;
    o.velocity = -r * p.w * (s1 + q2 * s2 / s);
    const double n = r * (l * l * (1.0 - 2.0 * c1 * c1) - r * r * std::pow(s1, 4));
    const double k = std::sqrt(std::pow(l * l - r * r * s1 * s1, 3.0));
    o.acceleration = -r * p.w2 * (c1 - n / k);
    const double rw2 = r * p.w2;
    o.shaking[0][0] = (p.m_crankpin + p.m_wristpin) * rw2 * c1;
    o.shaking[0][1] = p.m_wristpin * rw2 * c2 / p.ratio;
    o.shaking[0][2] = o.shaking[0][0] + o.shaking[0][1];
    o.shaking[1][0] = p.m_crankpin * rw2 * s1;
    o.shaking[1][1] = 0;
    o.shaking[1][2] = o.shaking[1][0];
    o.inertia_torque = r * (p.m_wristpin * 0.5 * r) * p.w2 * (q2 * s1 - s2 - 3 * q2 * s3);
    o.gas_torque = o.gas_force * r * (q * c1 + 1) * s1;
    o.total_torque = o.inertia_torque + o.gas_torque;
    o.reaction_torque = -o.total_torque;
    const double axial = o.acceleration * p.m_wristpin + o.gas_force;
    o.pin_x[1] = p.m_rod_crankpin * rw2 * c1 - axial;
    o.pin_y[1] = p.m_rod_crankpin * rw2 * s1 + axial * o.tangent;
    o.pin_x[2] = o.acceleration * p.piston_mass + o.gas_force;
    o.pin_y[2] = -axial * o.tangent;
    o.pin_y[3] = -axial * o.tangent;
    o.pin_x[3] = -o.pin_y[3] * p.friction;
    o.pin_x[4] = o.pin_x[1] + p.m_crank_crankpin * rw2 * c1;
    o.pin_y[4] = o.pin_y[1] + p.m_crank_crankpin * rw2 * s1;
    o.friction_torque = -p.friction * (std::hypot(o.pin_x[4], o.pin_y[4]) * p.main_d / 2 +
                                       std::hypot(o.pin_x[1], o.pin_y[1]) * p.pin_d / 2 +
                                       o.pin_y[3] * r * (q * c1 + 1) * s1);
}

[[gnu::noinline]] void plain_one_cylinder(const PlainCylinder& p, std::vector<PlainStep>& out) {
    plain_gas_force(p, out);
    for (int i = 0; i <= steps; ++i) plain_cylinder_step(p, i, out[i]);
}

void BM_EngineCalculateOneCylinder(benchmark::State& state) {
    platform::Machine machine(std::make_unique<bench::SilentPresenter>());
    platform::install_machine(&machine);
    engine::EngineModule& m = redline_start_up_design();
    for (auto _ : state) {
        engine::compute_cylinder_forces();
        benchmark::DoNotOptimize(m.curves.friction_torque(240));
    }
    state.SetItemsProcessed(state.iterations() * (engine::engine_angle_steps + 1));
    platform::install_machine(nullptr);
}

// "ratio": the program's CALCULATE over the plain implementation's.
void BM_EngineOneCylinderBesidePlainDoubles(benchmark::State& state) {
    platform::Machine machine(std::make_unique<bench::SilentPresenter>());
    platform::install_machine(&machine);
    engine::EngineModule& m = redline_start_up_design();
    const PlainCylinder p = plain_cylinder(m);
    std::vector<PlainStep> out(steps + 1);
    bench::side_by_side(
        state,
        [&] {
            plain_one_cylinder(p, out);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        },
        [&] {
            engine::compute_cylinder_forces();
            benchmark::DoNotOptimize(m.curves.friction_torque(240));
        });
    platform::install_machine(nullptr);
}

// ASSEMBLE's engine forces of the start-up inline 4 (its throws balanced, so that
// no warning waits for a key): 241 steps of shaking forces and moments from the
// harmonic sums, inertia and friction torque.
void BM_EngineAssembleForcesInlineFour(benchmark::State& state) {
    platform::Machine machine(std::make_unique<bench::SilentPresenter>());
    platform::install_machine(&machine);
    engine::EngineModule& m = redline_start_up_design();
    engine::compute_cylinder_forces();
    engine::EngineDesign& d = m.design;
    d.counterweight_mass = d.masses.crankpin_mass;
    d.counterweight_radius = d.crank_radius;
    d.counterweight_angle = 180;
    engine::sum_cylinder_harmonics();
    for (auto _ : state) {
        engine::compute_engine_forces();
        benchmark::DoNotOptimize(m.curves.friction_torque(240));
    }
    state.SetItemsProcessed(state.iterations() * (engine::engine_angle_steps + 1));
    platform::install_machine(nullptr);
}

}  // namespace

BENCHMARK(BM_EngineCalculateOneCylinder);
BENCHMARK(BM_EngineAssembleForcesInlineFour);
BENCHMARK(BM_EngineOneCylinderBesidePlainDoubles);
