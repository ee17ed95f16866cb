// The single cylinder's calculation against its earlier arithmetic, kept here as it
// was when every step stored each result straight into the tables and read back the
// ones it needed: every example engine at its three speeds and random designs of
// both kinds and cycles give the same stored curves, shaking forces and pin forces
// to the last bit; the run leaves its heading and last crank angle on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "engine/examples.h"
#include "fresh_engine.h"
#include "support/same_bits.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;
using engine::EngineModule;
// The angle loops run from 0 to this value inclusive, three degrees a step, so a table holds one
// row more than the steps: 240 steps end at 720 degrees.
constexpr int steps = engine::engine_angle_steps;

namespace earlier {

using engine::RunGeometry;
using engine::StepAngles;

// Closed-form slider-crank motion of one step. It must run before store_pin_forces, which reads
// back the acceleration rounded to float and the tangent, kept as a double.
void store_motion(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    engine::EngineCurves& c = m.curves;
    // The squared speed is read from its own stored field. Multiplying w by itself here in double
    // could round differently and change the last bits of the acceleration.
    const double r = g.r, l = g.l, w = m.omega, w2 = m.omega_squared;
    // The cosine of the rod's angle to the cylinder axis. With r 1, l 2 and the crank at 90
    // degrees it is sqrt(1 - 0.25) = 0.866, and the tangent below is 1 / (2 * 0.866) = 0.577, a
    // rod angle of 30 degrees. The rod must be longer than the crank, or the root reaches zero or
    // turns invalid.
    const double s = std::sqrt(1.0 - g.q_squared * a.s1 * a.s1);
    c.rod_angle_tangent(i) = r * a.s1 / (l * s);
    c.piston_position(i) = static_cast<float>(r * a.c1 + l * s);
    c.piston_velocity(i) = static_cast<float>(-r * w * (a.s1 + g.q2 * a.s2 / s));
    // The second derivative of the piston position, with n over k as the rod's share. At top dead
    // centre n is -r * l * l and k is l cubed, so the acceleration is -r * w2 * (1 + r / l); a
    // ratio r / l of 0.25 gives -1.25 * r * w2.
    const double n = r * (l * l * (1.0 - 2.0 * a.c1 * a.c1) - r * r * std::pow(a.s1, 4));
    // In exact arithmetic this is l * s cubed, but that form rounds differently, so the power and
    // root stay as written.
    const double k = std::sqrt(std::pow(l * l - r * r * a.s1 * a.s1, 3.0));
    c.piston_acceleration(i) = static_cast<float>(-r * w2 * (a.c1 - n / k));
}

// Shaking force of bank 1: the third index is the axis (1 along the cylinder, 2 across it), the
// last is 0 for the primary harmonic, 1 for the secondary and 2 for their sum. The remaining
// entries keep the zeros that the run fills in first.
void store_shaking(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const engine::LumpedMasses& lm = m.design.masses;
    engine::ShakingTable& f = m.engine_shaking_force;
    const double rw2 = g.r * static_cast<double>(m.omega_squared);
    f(i, 1, 1, 0) = static_cast<float>((lm.crankpin_mass + lm.wristpin_mass) * rw2 * a.c1);
    f(i, 1, 1, 1) = static_cast<float>(lm.wristpin_mass * rw2 * a.c2 / m.design.rod_crank_ratio);
    // Adds the two values already rounded to float. Summing the double terms and rounding once
    // could differ in the last bit.
    f(i, 1, 1, 2) = f(i, 1, 1, 0) + f(i, 1, 1, 1);
    f(i, 1, 2, 0) = static_cast<float>(lm.crankpin_mass * rw2 * a.s1);
    f(i, 1, 2, 1) = 0;
    f(i, 1, 2, 2) = f(i, 1, 2, 0);
}

// Needs the gas force of the step in its table, so the pulse is computed before the angle loop
// starts.
void store_torques(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    engine::EngineCurves& c = m.curves;
    const double r = g.r, mb = m.design.masses.wristpin_mass;
    // The series of the reciprocating mass up to its third harmonic. g.q2 is half of g.q, so the
    // factor 3 * g.q2 is one and a half times the crank to rod ratio.
    c.inertia_torque(i) = static_cast<float>(r * (mb * 0.5 * r) * m.omega_squared *
                                             (g.q2 * a.s1 - a.s2 - 3 * g.q2 * a.s3));
    c.gas_torque(i) = static_cast<float>(c.gas_force(i) * r * (g.q * a.c1 + 1) * a.s1);
    c.total_torque(i) = c.inertia_torque(i) + c.gas_torque(i);
    c.reaction_torque(i) = -c.total_torque(i);
}

// Pin forces by joint: 1 crankpin, 2 wristpin, 3 cylinder wall, 4 main bearing. Joint 4 builds on
// joint 1 and the friction at joint 3 on its normal force, in each case from the float just
// stored, so the order of the lines is part of the result.
void store_pin_forces(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const engine::EngineCurves& c = m.curves;
    const engine::LumpedMasses& lm = m.design.masses;
    engine::PinForces& p = m.engine_pin_forces;
    const double rw2 = g.r * static_cast<double>(m.omega_squared);
    const double acc = c.piston_acceleration(i), gas = c.gas_force(i);
    const double t = c.rod_angle_tangent(i);
    // Uses the wristpin mass, which is the piston plus the rod's share at that end. The x force of
    // joint 2 takes the piston mass alone, because the rod's share lies on the other side of that
    // pin.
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

// Reads joints 1, 3 and 4 from the tables and not from arguments, so it can be run again by itself
// once another force has been added to the main bearing.
void store_friction_torque(int i, const RunGeometry& g, const StepAngles& a) {
    EngineModule& m = em();
    const engine::EngineDesign& d = m.design;
    const engine::PinForces& p = m.engine_pin_forces;
    // The conversions choose the double form of hypot; with float arguments the root would be
    // rounded to float too early.
    const double main_bearing = std::hypot(double(p.x(i, 4)), double(p.y(i, 4)));
    const double crankpin = std::hypot(double(p.x(i, 1)), double(p.y(i, 1)));
    m.curves.friction_torque(i) = static_cast<float>(
        -d.friction_coefficient *
        (main_bearing * d.main_journal_diameter / 2 + crankpin * d.crankpin_journal_diameter / 2 +
         p.y(i, 3) * static_cast<double>(g.r) * (g.q * a.c1 + 1) * a.s1));
}

// The run as it was, without its screen lines.
void compute_cylinder_forces() {
    EngineModule& m = em();
    // Clearing comes first because the steps write bank 1 of the force table only, and nothing in
    // the moment table.
    m.engine_shaking_force.fill(0);
    m.engine_shaking_moment.fill(0);
    engine::compute_gas_force(m.curves.gas_force, m.design.engine_kind);
    const RunGeometry g = engine::run_geometry();
    for (int i = 0; i <= steps; ++i) {
        const float degrees = static_cast<float>(3 * i);
        m.curves.crank_angle(i) = degrees;
        const StepAngles a = engine::step_angles(degrees);
        // Motion comes before the pin forces, which read the acceleration and tangent, and the pin
        // forces before the friction torque, which reads them.
        earlier::store_motion(i, g, a);
        earlier::store_shaking(i, g, a);
        earlier::store_torques(i, g, a);
        earlier::store_pin_forces(i, g, a);
        earlier::store_friction_torque(i, g, a);
    }
}

}  // namespace earlier

// Every stored value of a run as its bits, in a fixed order.
std::vector<uint64_t> stored_bits() {
    const EngineModule& m = em();
    const engine::EngineCurves& c = m.curves;
    std::vector<uint64_t> bits;
    auto add = [&](float v) {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        // A float's 32 bits are widened so that they share one list with the tangent's 64.
        // Comparing bits also tells -0 from 0 and lets identical NaNs match, which comparing
        // values would not.
        bits.push_back(b);
    };
    for (int i = 0; i <= steps; ++i) {
        for (const auto* curve :
             {&c.piston_position, &c.piston_velocity, &c.piston_acceleration, &c.gas_force,
              &c.gas_torque, &c.inertia_torque, &c.total_torque, &c.friction_torque,
              &c.reaction_torque, &c.smoothed_torque, &c.crank_angle})
            add((*curve)(i));
        uint64_t tangent;
        const double t = c.rod_angle_tangent(i);
        std::memcpy(&tangent, &t, sizeof tangent);
        bits.push_back(tangent);
        for (int b = 0; b <= 3; ++b)
            for (int a = 0; a <= 2; ++a)
                for (int h = 0; h <= 3; ++h) {
                    add(m.engine_shaking_force(i, b, a, h));
                    add(m.engine_shaking_moment(i, b, a, h));
                }
        for (int j = 0; j <= 4; ++j) {
            add(m.engine_pin_forces.x(i, j));
            add(m.engine_pin_forces.y(i, j));
        }
    }
    return bits;
}

// Every result table filled with a value no run stores, so that a row a run
// leaves unwritten shows.
void spoil_results() {
    EngineModule& m = em();
    engine::EngineCurves& c = m.curves;
    for (auto* curve : {&c.piston_position, &c.piston_velocity, &c.piston_acceleration,
                        &c.gas_force, &c.gas_torque, &c.inertia_torque, &c.total_torque,
                        &c.friction_torque, &c.reaction_torque, &c.crank_angle})
        for (int i = 0; i <= steps; ++i) (*curve)(i) = -123.25f;
    // Filled apart from the others because this table holds doubles, and the list of pointers
    // above needs a single type.
    for (int i = 0; i <= steps; ++i) c.rod_angle_tangent(i) = -123.25;
    m.engine_shaking_force.fill(-5.5f);
    m.engine_shaking_moment.fill(-5.5f);
    m.engine_pin_forces.x.fill(-7.75f);
    m.engine_pin_forces.y.fill(-7.75f);
}

// The earlier run and the program's from the same spoiled tables store the same bits.
void expect_same_run(const std::string& what) {
    // Both runs write the same shared tables, so the first result is copied out before the tables
    // are spoiled again for the second.
    spoil_results();
    earlier::compute_cylinder_forces();
    const std::vector<uint64_t> want = stored_bits();
    spoil_results();
    engine::compute_cylinder_forces();
    const std::vector<uint64_t> got = stored_bits();
    ASSERT_EQ(got.size(), want.size());
    // The message turns the index into a place: a step has 11 curves, the tangent, 96 shaking
    // values and 10 pin forces, 118 in all, so index 250 is value 14 of step 2.
    for (size_t k = 0; k < got.size(); ++k)
        ASSERT_EQ(got[k], want[k]) << what << ": value " << k % (got.size() / (steps + 1))
                                   << " of step " << k / (got.size() / (steps + 1));
}

void set_speed(float omega) {
    EngineModule& m = em();
    m.omega = omega;
    m.omega_squared = m.omega * m.omega;
}

class CylinderSameBits : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_engine_program(); }
    ScriptedPc pc;
};

TEST_F(CylinderSameBits, EveryExampleAtEverySpeed) {
    void (*const examples[])() = {engine::engine_load_example_inline4_flat_crank,
                                  engine::engine_load_example_inline4_alternate,
                                  engine::engine_load_example_inline4_cross_a,
                                  engine::engine_load_example_inline4_cross_b,
                                  engine::engine_load_example_inline6,
                                  engine::engine_load_example_v8,
                                  engine::engine_load_example_w12,
                                  engine::engine_load_example_inline2_two_stroke,
                                  engine::engine_load_example_inline5,
                                  engine::engine_load_example_v6,
                                  engine::engine_load_example_opposed2};
    for (size_t e = 0; e < std::size(examples); ++e) {
        examples[e]();
        // Loading an example sets its basic data; the derived values must follow before a speed is
        // taken and the run made.
        engine::engine_derive_design_data();
        for (int speed = 1; speed <= 3; ++speed) {
            set_speed(em().design.engine_omega_table(speed));
            // The examples are numbered from 3, as engine_load_example takes them, so index 5, the
            // V8, is reported as example 8.
            expect_same_run("example " + std::to_string(e + 3) + " speed " + std::to_string(speed));
        }
    }
}

TEST_F(CylinderSameBits, RandomDesignsOfBothKindsAndCycles) {
    // A fixed seed makes a failing design number repeatable. Adding, removing or reordering draws
    // changes the designs that follow.
    std::mt19937_64 random(7103);
    auto uniform = [&](double lo, double hi) {
        return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(random));
    };
    EngineModule& m = em();
    engine::EngineDesign& d = m.design;
    for (int design = 0; design < 1500; ++design) {
        // Kind changes with every design and cycle with every second one, so each four designs in
        // a row cover all four pairs.
        d.engine_kind = design % 2 == 0 ? 1.0f : 2.0f;
        d.stroke_cycle = design % 4 < 2 ? 4.0f : 2.0f;
        m.config.program_parameter = design % 3 == 0 ? 1.0f : uniform(0.2, 3);
        d.crank_radius = uniform(0.2, 12);
        // A ratio of at least 1.05 keeps the rod longer than the crank, which the square roots in
        // the motion need.
        d.rod_crank_ratio = uniform(1.05, 8);
        d.rod_length = d.crank_radius * d.rod_crank_ratio;
        d.piston_area = uniform(0.5, 200);
        d.piston_mass = uniform(0.001, 5);
        engine::LumpedMasses& lm = d.masses;
        lm.rod_mass_at_wristpin = uniform(0.0005, 3);
        lm.rod_mass_at_crankpin = uniform(0.0005, 6);
        lm.crank_mass_at_crankpin = uniform(0, 6);
        // These sums are set by hand because the design data are not derived here; they must agree
        // with the parts drawn above.
        lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
        lm.wristpin_mass = lm.rod_mass_at_wristpin + d.piston_mass;
        d.friction_coefficient = uniform(0, 0.3);
        d.main_journal_diameter = uniform(0.1, 6);
        d.crankpin_journal_diameter = uniform(0.1, 6);
        set_speed(uniform(1, 1500));
        expect_same_run("design " + std::to_string(design));
        // A fatal assertion leaves only the helper it is in, so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

// The friction torque that the balance stores again after it adds a counterweight's
// force to the main bearing.
TEST_F(CylinderSameBits, FrictionTorqueAfterACounterweight) {
    std::mt19937_64 random(7104);
    std::uniform_real_distribution<double> force(-5000, 5000);
    EngineModule& m = em();
    for (int speed = 1; speed <= 3; ++speed) {
        set_speed(m.design.engine_omega_table(speed));
        engine::compute_cylinder_forces();
        const engine::RunGeometry g = engine::run_geometry();
        for (int round = 0; round < 100; ++round)
            for (int i = 0; i <= steps; ++i) {
                // The additions pile up over the rounds, so the bearing load wanders through many
                // sizes; the run at the next speed stores the forces afresh.
                m.engine_pin_forces.x(i, 4) += static_cast<float>(force(random));
                m.engine_pin_forces.y(i, 4) += static_cast<float>(force(random));
                const engine::StepAngles a = engine::step_angles(3.0 * i);
                earlier::store_friction_torque(i, g, a);
                const float want = m.curves.friction_torque(i);
                // Overwrites the expected value, so that a call that stored nothing could not
                // pass.
                m.curves.friction_torque(i) = -1;
                engine::store_friction_torque(i, g, a);
                ASSERT_TRUE(test::same_bits(m.curves.friction_torque(i), want))
                    << "speed " << speed << " round " << round << " step " << i;
            }
    }
}

// The run's screen: its heading and, left by the last step, the last crank angle.
TEST_F(CylinderSameBits, TheScreenShowsTheLastCrankAngle) {
    set_speed(em().design.engine_omega_table(3));
    engine::compute_cylinder_forces();
    EXPECT_EQ(pc.row(10), std::string(19, ' ') + "Calculating - please wait");
    // 720 is three degrees times the last step, 240. The empty row below shows that the steps
    // rewrote one line and did not move down the screen.
    EXPECT_EQ(pc.row(12), std::string(23, ' ') + "Crank Angle =  720");
    EXPECT_EQ(pc.row(13), "");
}

}  // namespace
