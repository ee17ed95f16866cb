// Vee, opposed and W engines against single slider-crank cylinders superposed on
// their own banks, with the physics written here: each cylinder's wristpin on its
// bank's axis one rod length from its crankpin, differentiated numerically; the
// reciprocating mass's inertia force along the axis (the crank term's share the
// primary, the rod term's the secondary), its torque on the crank by virtual
// work, and the gas force of the cylinder's own power stroke through the same
// lever. Cylinder 1 reaches top dead centre at 0 degrees and each bank comes later
// by its angle from bank 1. Every assembled result (gas force and torque, inertia,
// total and reaction torque, shaking forces and moments by bank and for the
// engine) and the animation's pistons and cranks are compared; at a step where
// every piston is at a dead centre the inertia torque is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animate.h"
#include "engine/assemble.h"
#include "engine/calculate.h"
#include "engine/derived_data.h"
#include "engine/input.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;
constexpr int steps = engine::engine_angle_steps;
constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180;

struct Layout {
    const char* name;
    float type, vee;
    std::vector<float> phase;  // cylinders 1..N
};
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

const Layout layouts[] = {
    {"VTwin90", 2, 90, {0, 0}},
    {"VeeSixtyFour", 2, 60, {0, 180, 0, 180}},
    {"VeeSixtyFourOwnThrows", 2, 60, {0, 180, 90, 270}},
    {"OpposedTwin", 3, 180, {0, 180}},
    {"OpposedFour", 3, 180, {0, 180, 180, 0}},
    {"WSix", 4, 60, {0, 120, 0, 120, 0, 120}},
    {"WSixOwnThrows", 4, 120, {0, 180, 60, 240, 120, 300}},
};

// A cylinder's bank, the bank's axis (radians from the x axis, the crank turning
// from x towards y), the crank angle by which it comes after bank 1, and its
// place along the crankshaft in cylinder spacings: a bank whose first cylinder
// has cylinder 1's phase shares bank 1's throws.
struct Place {
    int bank;
    double axis, delay, z;
};

Place place_of(int c) {
    const engine::EngineModule& m = em();
    const int n = static_cast<int>(m.design.cylinders);
    const double half = m.design.vee_angle / 2 * deg;
    if (m.design.engine_type == 4) {
        if (c <= n / 3) return {1, -half, 0, c - 1.0};
        if (c <= 2 * n / 3) return {3, 0, half, c - n / 3 - 1.0};
        return {2, half, 2 * half, c - 2 * n / 3 - 1.0};
    }
    if (c <= n / 2) return {1, -half, 0, c - 1.0};
    const bool shared = m.cylinder.phase_angle(1 + n / 2) == m.cylinder.phase_angle(1);
    return {2, half, 2 * half, shared ? c - n / 2 - 1.0 : c - 1.0};
}

// The cylinder's crank angle from its own axis at the engine's crank angle.
double own_angle(int c, double theta) {
    return theta - em().cylinder.phase_angle(c) * deg - place_of(c).delay;
}

// One slider-crank cylinder: the wristpin's distance from the crank centre, split
// into the crank's share and the rod's, with their derivatives by the crank angle.
struct Slider {
    double r, l;
    double crank(double a) const { return r * std::cos(a); }
    double rod(double a) const { return std::sqrt(l * l - r * r * std::sin(a) * std::sin(a)); }
    double x(double a) const { return crank(a) + rod(a); }
    template <class F>
    static double d1(F f, double a) {
        const double h = 1e-4;
        return (f(a + h) - f(a - h)) / (2 * h);
    }
    template <class F>
    static double d2(F f, double a) {
        const double h = 1e-3;
        return (f(a + h) - 2 * f(a) + f(a - h)) / (h * h);
    }
};

struct Sums {
    // [bank 0..3][harmonic 0 primary, 1 secondary][axis 1 x, 2 y]
    double force[4][2][3] = {}, moment[4][2][3] = {};
    double inertia_torque = 0, gas_torque = 0, gas_force = 0;
};

class BankTiming : public ::testing::TestWithParam<Layout> {
protected:
    // The layout with power strokes where its cranks put them, CALCULATE at
    // redline with a long rod (the two-term series is then close to the exact
    // motion), BALANCE with the default counterweight, ASSEMBLE.
    void SetUp() override {
        test::fresh_engine_program();
        engine::EngineModule& m = em();
        const Layout& l = GetParam();
        engine::EngineDesign& d = m.design;
        d.engine_type = l.type;
        d.vee_angle = l.vee;
        d.cylinders = static_cast<float>(l.phase.size());
        d.rod_crank_ratio = 10;
        d.cylinder_spacing = 2.5f;
        engine::assign_vee_banks();
        engine::update_bank_angles();
        engine::engine_derive_design_data();
        for (int c = 1; c <= int(l.phase.size()); ++c) {
            m.cylinder.phase_angle(c) = l.phase[size_t(c - 1)];
            m.cylinder.firing_order(c) = static_cast<float>(c);
        }
        for (int c = 1; c <= int(l.phase.size()); ++c) {
            const double tdc = std::fmod(-own_angle(c, 0) / deg + 720, 360);
            m.cylinder.power_angle(c) = static_cast<float>(c % 2 ? tdc : tdc + 360);
        }
        m.cylinder.power_angle(1) = 0;
        test::calculate_cylinder(3);
        for (int i = 0; i <= steps; ++i) single_gas_force.push_back(m.curves.gas_force(i));
        test::balance_and_assemble(pc);
        ASSERT_EQ(m.flags.assembled, 1);
    }

    Sums superposed(int step) const {
        const engine::EngineModule& m = em();
        const engine::EngineDesign& d = m.design;
        const Slider s{d.crank_radius, d.rod_length};
        const double mb = d.masses.wristpin_mass, w2 = m.omega_squared;
        const double theta = 3.0 * step * deg;
        Sums sum;
        for (int c = 1; c <= int(d.cylinders); ++c) {
            const Place p = place_of(c);
            const double a = own_angle(c, theta);
            const double along[2] = {-mb * w2 * Slider::d2([&](double t) { return s.crank(t); }, a),
                                     -mb * w2 * Slider::d2([&](double t) { return s.rod(t); }, a)};
            for (int h = 0; h < 2; ++h) {
                const double xy[3] = {0, along[h] * std::cos(p.axis), along[h] * std::sin(p.axis)};
                for (int bank : {0, p.bank})
                    for (int axis = 1; axis <= 2; ++axis) {
                        sum.force[bank][h][axis] += xy[axis];
                        sum.moment[bank][h][axis] += xy[axis] * p.z * d.cylinder_spacing;
                    }
            }
            const double lever = Slider::d1([&](double t) { return s.x(t); }, a);
            sum.inertia_torque += (along[0] + along[1]) * lever;
            const int delay = static_cast<int>(std::lround(m.cylinder.power_angle(c) / 3));
            const double gas = single_gas_force[size_t(((step - delay) % steps + steps) % steps)];
            sum.gas_force += gas;
            sum.gas_torque += -gas * lever;
        }
        return sum;
    }

    std::vector<float> single_gas_force;
    ScriptedPc pc;
};

TEST_P(BankTiming, AssembledResultsAreTheSumOfTheCylinders) {
    const engine::EngineModule& m = em();
    const engine::EngineDesign& d = m.design;
    const double n = d.cylinders, q = 1 / double(d.rod_crank_ratio);
    const double fb = d.masses.wristpin_mass * d.crank_radius * double(m.omega_squared);
    const double ti = fb * d.crank_radius / 2;
    double gas_max = 0;
    for (float f : single_gas_force) gas_max = std::max(gas_max, double(std::fabs(f)));
    // What the two-term series leaves out of the exact motion, and rounding.
    const double force_tol = n * fb * (q * q * q + 1e-4);
    const double moment_tol = force_tol * n * d.cylinder_spacing;
    const double torque_tol = n * ti * (q * q + 1e-4);
    const double gas_tol = n * gas_max * d.crank_radius * (q * q * q + 1e-4);
    const int banks = d.engine_type == 4 ? 3 : 2;
    for (int i = 0; i <= steps; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Sums s = superposed(i);
        for (int bank = 0; bank <= banks; ++bank)
            for (int axis = 1; axis <= 2; ++axis) {
                for (int h = 0; h < 2; ++h) {
                    ASSERT_NEAR(m.engine_shaking_force(i, bank, axis, h), s.force[bank][h][axis],
                                force_tol)
                        << "force bank " << bank << " harmonic " << h << " axis " << axis;
                    ASSERT_NEAR(m.engine_shaking_moment(i, bank, axis, h), s.moment[bank][h][axis],
                                moment_tol)
                        << "moment bank " << bank << " harmonic " << h << " axis " << axis;
                }
                ASSERT_NEAR(m.engine_shaking_force(i, bank, axis, 2),
                            s.force[bank][0][axis] + s.force[bank][1][axis], 2 * force_tol);
                ASSERT_NEAR(m.engine_shaking_moment(i, bank, axis, 2),
                            s.moment[bank][0][axis] + s.moment[bank][1][axis], 2 * moment_tol);
            }
        ASSERT_NEAR(m.curves.inertia_torque(i), s.inertia_torque, torque_tol);
        ASSERT_NEAR(m.curves.gas_force(i), s.gas_force, 1e-5 * n * gas_max);
        ASSERT_NEAR(m.curves.gas_torque(i), s.gas_torque, gas_tol);
        ASSERT_NEAR(m.curves.total_torque(i), s.inertia_torque + s.gas_torque,
                    torque_tol + gas_tol);
        ASSERT_NEAR(m.curves.reaction_torque(i), -s.inertia_torque, torque_tol);
    }
}

TEST_P(BankTiming, InertiaTorqueIsZeroWhereEveryPistonIsAtADeadCentre) {
    const engine::EngineModule& m = em();
    const double ti = 0.5 * m.design.masses.wristpin_mass * m.design.crank_radius *
                      m.design.crank_radius * double(m.omega_squared);
    int dead_centres = 0;
    for (int i = 0; i <= steps; ++i) {
        bool all = true;
        for (int c = 1; c <= int(m.design.cylinders); ++c) {
            const double a = std::fmod(std::fabs(own_angle(c, 3.0 * i * deg)) / deg + 1e-6, 180);
            all = all && a < 1e-3;
        }
        if (!all) continue;
        ++dead_centres;
        EXPECT_NEAR(m.curves.inertia_torque(i), 0, 1e-5 * ti * m.design.cylinders) << "step " << i;
    }
    const std::string name = GetParam().name;
    if (name == "OpposedTwin" || name == "OpposedFour") {
        EXPECT_EQ(dead_centres, 5);
    }
}

// Each drawn cylinder: its piston on its bank's axis where its crank puts it, the
// crankpin at the cylinder's own crank angle from that axis, one rod length away.
TEST_P(BankTiming, AnimationDrawsEachBankOnTheForcesCrankAngles) {
    const engine::EngineModule& m = em();
    const engine::EngineDesign& d = m.design;
    const Slider s{d.crank_radius, d.rod_length};
    const int drawn = d.engine_type == 4 ? 3 : 2;
    const int n = static_cast<int>(d.cylinders);
    const int first_of_bank[4] = {0, 1, d.engine_type == 4 ? 2 * n / 3 + 1 : n / 2 + 1, n / 3 + 1};
    for (int t = 1; t <= drawn; ++t)
        for (int i = 0; i <= 120; i += 6) {
            const int c = first_of_bank[t];
            const Place p = place_of(c);
            const double a = own_angle(c, 3.0 * i * deg);
            float pin_x = 0, pin_y = 0, piston_x = 0, piston_y = 0;
            engine::animation_cylinder_position(t, i, pin_x, pin_y, piston_x, piston_y);
            const double tol = 1e-4 * s.l;
            EXPECT_NEAR(piston_x, s.x(a) * std::cos(p.axis), tol)
                << "cylinder " << c << " step " << i;
            EXPECT_NEAR(piston_y, s.x(a) * std::sin(p.axis), tol)
                << "cylinder " << c << " step " << i;
            EXPECT_NEAR(pin_x, s.r * std::cos(a + p.axis), tol)
                << "cylinder " << c << " step " << i;
            EXPECT_NEAR(pin_y, s.r * std::sin(a + p.axis), tol)
                << "cylinder " << c << " step " << i;
        }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BankTiming, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The opposed twin of the examples at mid speed: both pistons at dead centre at 0
// degrees, and at 90 degrees twice the single cylinder's inertia torque.
TEST(OpposedTwinExample, InertiaTorqueOfBothPistonsOnOneTiming) {
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::engine_load_example(13);
    engine::engine_derive_design_data();
    test::calculate_cylinder(2);
    const float single_at_90 = em().curves.inertia_torque(30);
    test::balance_and_assemble(pc);
    EXPECT_NEAR(em().curves.inertia_torque(0), 0, 1e-3);
    EXPECT_NEAR(em().curves.inertia_torque(30), 2 * single_at_90, 1e-3 * std::fabs(single_at_90));
    EXPECT_NEAR(single_at_90, 1662.9, 0.05);
}

}  // namespace
