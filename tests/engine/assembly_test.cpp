// The assembled engine against the direct sum of its cylinders: every cylinder
// along its own bank's axis, its crank at theta - phase angle - the bank's angle
// from bank 1 to that axis, at its own place along the crankshaft; the shaking forces and moments by
// bank and for the engine, the inertia torque, the harmonic sums of the balance
// report and the superposed gas torque, for every example. Also an inline engine
// whose counterweights leave its rotating masses unbalanced.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/assemble.h"
#include "engine/balance.h"
#include "engine/calculate.h"
#include "engine/engine_forces.h"
#include "engine/input.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;
constexpr int steps = engine::engine_angle_steps;
constexpr double pi = 3.14159265358979323846;

// The bank angle (radians) and the place along the crankshaft of a cylinder.
struct Place {
    // Bank 0 is never returned here, since the sums use it for the whole engine. Beta is measured
    // from the x axis, and z counts cylinder spacings from cylinder 1, so callers multiply it by
    // the spacing.
    int bank;
    double beta, z;
};

// Cylinders are numbered bank after bank, so the bank follows from which half or third of the
// count c falls in. Works on the currently loaded design, which must be set up first.
Place place_of(int c) {
    const engine::EngineModule& m = em();
    const int n = static_cast<int>(m.design.cylinders);
    const double half_vee = m.design.vee_angle / 2 * pi / 180;
    switch (static_cast<int>(m.design.engine_type)) {
        case 2:
        case 3: {
            if (c <= n / 2) return {1, -half_vee, c - 1.0};
            // If the second bank's first cylinder has cylinder 1's phase, both banks sit on the
            // same throws and z starts again at 0. With four cylinders, cylinder 3 then lies at 0;
            // with throws of its own it lies at 2.
            const bool shared = m.cylinder.phase_angle(1 + n / 2) == m.cylinder.phase_angle(1);
            return {2, half_vee, shared ? c - n / 2 - 1.0 : c - 1.0};
        }
        // Three banks by thirds, the middle third being bank 3 on the x axis. With six cylinders,
        // 1 and 2 are bank 1, 3 and 4 bank 3, 5 and 6 bank 2, and z restarts at 0 in each.
        case 4:
            if (c <= n / 3) return {1, -half_vee, c - 1.0};
            if (c <= 2 * n / 3) return {3, 0, c - n / 3 - 1.0};
            return {2, half_vee, c - 2 * n / 3 - 1.0};
        default: return {1, 0, c - 1.0};
    }
}

// Bank 0 collects the whole engine. Axis index 0 stays unused so that the indices match those of
// the engine's own arrays.
struct Direct {
    // [harmonic 0 primary, 1 secondary][axis 1 x, 2 y] per bank 0..3, force and moment
    double force[4][2][3] = {}, moment[4][2][3] = {};
    double inertia_torque = 0;
};

// The cylinders summed at one crank angle.
Direct direct_sum(double theta, bool with_rotating) {
    const engine::EngineModule& m = em();
    const engine::EngineDesign& d = m.design;
    const double r = d.crank_radius, w2 = m.omega_squared, q = r / d.rod_length;
    // Force amplitudes, mass times radius times omega squared: fb for the reciprocating mass, fa
    // for the mass at the crankpin, fc for the counterweight.
    const double fb = d.masses.wristpin_mass * r * w2, fa = d.masses.crankpin_mass * r * w2;
    const double fc = double(d.counterweight_mass) * d.counterweight_radius * w2;
    const double cw = d.counterweight_angle * pi / 180;
    const double ti = 0.5 * d.masses.wristpin_mass * r * r * w2;
    Direct s;
    for (int c = 1; c <= static_cast<int>(d.cylinders); ++c) {
        const Place p = place_of(c);
        // The crank angle measured from the cylinder's own axis. Subtracting bank 1's beta gives
        // bank 1 no delay: in a 60 degree vee the betas are -30 and 30, so bank 2 comes 60 degrees
        // later.
        const double psi =
            theta - m.cylinder.phase_angle(c) * pi / 180 - (p.beta - place_of(1).beta);
        // The first two terms of the slider-crank series, both acting along the cylinder axis: the
        // primary at crank speed and the secondary, smaller by the crank to rod ratio, at twice
        // crank speed.
        const double along[2] = {fb * std::cos(psi), fb * q * std::cos(2 * psi)};
        for (int h = 0; h < 2; ++h) {
            const double xy[3] = {0, along[h] * std::cos(p.beta), along[h] * std::sin(p.beta)};
            for (int axis = 1; axis <= 2; ++axis)
                for (int bank : {0, p.bank}) {
                    // The loop over 0 and the cylinder's bank adds each share twice, once to the
                    // engine total and once to the bank.
                    s.force[bank][h][axis] += xy[axis];
                    s.moment[bank][h][axis] += xy[axis] * p.z * d.cylinder_spacing;
                }
        }
        if (with_rotating) {
            // A rotating mass pulls along the crank and not along a cylinder axis, so no bank
            // angle enters. It has no secondary part and goes to the engine total alone, which is
            // what the inline run compares.
            const double crank = theta - m.cylinder.phase_angle(c) * pi / 180;
            const double x = fa * std::cos(crank) + fc * std::cos(crank + cw);
            const double y = fa * std::sin(crank) + fc * std::sin(crank + cw);
            s.force[0][0][1] += x, s.force[0][0][2] += y;
            s.moment[0][0][1] += x * p.z * d.cylinder_spacing;
            s.moment[0][0][2] += y * p.z * d.cylinder_spacing;
        }
        // The inertia torque series with its first, second and third harmonics, again from the
        // cylinder's own angle psi.
        s.inertia_torque +=
            ti * (q / 2 * std::sin(psi) - std::sin(2 * psi) - 1.5 * q * std::sin(3 * psi));
    }
    return s;
}

class Assembly : public ::testing::TestWithParam<int> {
protected:
    // CALCULATE at redline, BALANCE with the counterweight of the given mass at the
    // crank radius opposite the pin, ASSEMBLE with the example's own angles.
    void assemble(int example, const std::string& counterweight_mass) {
        test::fresh_engine_program();
        engine::EngineModule& m = em();
        engine::engine_load_example(example);
        engine::engine_derive_design_data();
        engine::LumpedMasses& lm = m.design.masses;
        // The crankpin carries the big-end share of each rod on it plus the crank's own share.
        // This is set before the counterweight defaults and the forces are worked out.
        lm.rod_mass_at_crankpin = lm.single_rod_mass_at_crankpin * m.design.rods_per_crankpin;
        lm.crankpin_mass = lm.rod_mass_at_crankpin + lm.crank_mass_at_crankpin;
        engine::set_counterweight_defaults();
        m.design.cylinder_spacing = 3.5f;
        m.omega = m.design.engine_omega_table(3);
        // Omega squared is stored separately from omega, and the reference sums read it too, so
        // both must change together.
        m.omega_squared = m.omega * m.omega;
        engine::compute_cylinder_forces();
        // Kept before assembly, which replaces this curve with the superposed torque of all
        // cylinders.
        for (int i = 0; i <= steps; ++i) single_gas_torque.push_back(m.curves.gas_torque(i));
        // Answers for mass, radius and angle in turn; an empty one keeps the default, so "0"
        // removes the counterweight's mass and leaves the other two.
        pc.type(counterweight_mass + "\n\n\n");
        engine::engine_balance_crank();
        m.user_name = "kwz";  // the hidden mode keeps the example's angles
        pc.type("xxxx");
        engine::assemble_engine();
        ASSERT_EQ(m.flags.assembled, 1);
        ASSERT_EQ(m.result_cylinders, m.design.cylinders);
    }
    void expect_direct_sums(bool with_rotating) {
        const engine::EngineModule& m = em();
        const engine::EngineDesign& d = m.design;
        const double fb = d.masses.wristpin_mass * d.crank_radius * double(m.omega_squared);
        const double fa = d.masses.crankpin_mass * d.crank_radius * double(m.omega_squared);
        // Tolerances are scaled by the amplitudes added over all cylinders and not by the expected
        // value, which can be zero where the forces cancel.
        const double force_scale = fb * d.cylinders + (with_rotating ? 2 * fa * d.cylinders : 0);
        const double moment_scale = force_scale * d.cylinders * d.cylinder_spacing;
        double torque_scale = 0;
        std::vector<Direct> ref;
        for (int i = 0; i <= steps; ++i) {
            ref.push_back(direct_sum(3.0 * i * pi / 180, with_rotating));
            torque_scale = std::max(torque_scale, std::fabs(ref.back().inertia_torque));
        }
        // A floor of one cylinder's torque amplitude, so that an engine whose inertia torques
        // nearly cancel does not get a tolerance close to zero.
        torque_scale = std::max(torque_scale, 0.5 * d.masses.wristpin_mass * d.crank_radius *
                                                  d.crank_radius * double(m.omega_squared));
        // An inline engine is compared on its total alone, a vee or opposed one on banks 1 and 2
        // as well, and type 4 also on bank 3.
        const int banks = d.engine_type == 4 ? 3 : d.engine_type == 1 ? 0 : 2;
        for (int i = 0; i <= steps; ++i) {
            const Direct& s = ref[size_t(i)];
            for (int bank = 0; bank <= banks; ++bank)
                for (int h = 0; h < 2; ++h)
                    for (int axis = 1; axis <= 2; ++axis) {
                        ASSERT_NEAR(m.engine_shaking_force(i, bank, axis, h),
                                    s.force[bank][h][axis], 1e-4 * force_scale)
                            << "force step " << i << " bank " << bank << " harmonic " << h
                            << " axis " << axis;
                        ASSERT_NEAR(m.engine_shaking_moment(i, bank, axis, h),
                                    s.moment[bank][h][axis], 1e-4 * moment_scale)
                            << "moment step " << i << " bank " << bank << " harmonic " << h
                            << " axis " << axis;
                        // Harmonic index 2 holds the primary and secondary together.
                        ASSERT_NEAR(m.engine_shaking_force(i, bank, axis, 2),
                                    s.force[bank][0][axis] + s.force[bank][1][axis],
                                    1e-4 * force_scale);
                    }
            ASSERT_NEAR(m.curves.inertia_torque(i), s.inertia_torque, 1e-4 * torque_scale)
                << "step " << i;
            // Compared exactly, as the reaction is the same stored value with its sign turned.
            ASSERT_EQ(m.curves.reaction_torque(i), -m.curves.inertia_torque(i));
        }
    }
    std::vector<float> single_gas_torque;
    ScriptedPc pc;
};

TEST_P(Assembly, ShakingAndInertiaTorqueAreTheSumOfTheCylinders) {
    // The empty answer keeps the default counterweight, which cancels the crankpin's rotating
    // force, so the reference leaves the rotating part out.
    assemble(GetParam(), "");
    expect_direct_sums(false);
}

TEST_P(Assembly, BalanceReportSumsAreThePhaseAngleSums) {
    assemble(GetParam(), "");
    const engine::EngineModule& m = em();
    for (int n = 1; n <= 6; ++n) {
        double c = 0, s = 0, cz = 0, sz = 0;
        for (int k = 1; k <= static_cast<int>(m.design.cylinders); ++k) {
            // Harmonic n multiplies the phase angle: cranks at 0 and 180 give a cosine sum of 0
            // for n = 1 and of 2 for n = 2. The second index of the sums is 0 for plain sums and 1
            // for those weighted by place.
            const double phi = n * m.cylinder.phase_angle(k) * pi / 180;
            const double z = place_of(k).z * m.design.cylinder_spacing;
            c += std::cos(phi), s += std::sin(phi), cz += z * std::cos(phi),
                sz += z * std::sin(phi);
        }
        EXPECT_NEAR(m.harmonic_sums(n, 0, 0, 0), c, 1e-5) << n;
        EXPECT_NEAR(m.harmonic_sums(n, 0, 1, 0), s, 1e-5) << n;
        EXPECT_NEAR(m.harmonic_sums(n, 1, 0, 0), cz, 1e-4) << n;
        EXPECT_NEAR(m.harmonic_sums(n, 1, 1, 0), sz, 1e-4) << n;
    }
}

TEST_P(Assembly, GasTorqueIsEachFiringPositionDelayedByItsPowerAngle) {
    assemble(GetParam(), "");
    const engine::EngineModule& m = em();
    double scale = 0;
    for (float t : single_gas_torque) scale = std::max(scale, double(std::fabs(t)));
    for (int i = 0; i <= steps; ++i) {
        double sum = 0;
        for (int k = 1; k <= static_cast<int>(m.design.cylinders); ++k) {
            // Here k is a place in the firing order, not a cylinder number. The first to fire has
            // no delay; a power angle of 180 degrees is 60 steps of 3 degrees.
            const int delay = k == 1 ? 0
                                     : static_cast<int>(std::lround(
                                           m.cylinder.power_angle(m.cylinder.firing_order(k)) / 3));
            // The remainder of a negative number is negative in C++, so steps is added before the
            // second remainder. Step 0 with a delay of 60 reads the entry at steps - 60.
            sum += single_gas_torque[size_t(((i - delay) % steps + steps) % steps)];
        }
        ASSERT_NEAR(m.curves.gas_torque(i), sum, 1e-4 * scale * m.design.cylinders) << i;
    }
}

// The upper end of Range is left out, so examples 3 to 13 run.
INSTANTIATE_TEST_SUITE_P(EveryExample, Assembly, ::testing::Range(3, 14));

// A local class borrows the fixture's helpers for one fixed example outside the parameterized
// suite. It needs the empty TestBody because the base class leaves that function pure virtual.
TEST(InlineAssembly, UnbalancedThrowsKeepTheirRotatingForce) {
    class Run : public Assembly {
    public:
        void TestBody() override {}
        void go() {
            assemble(7, "0");  // the inline six without counterweights
            expect_direct_sums(true);
            EXPECT_NE(pc.transcript().find("You have not exactly balanced"), std::string::npos);
        }
    } run;
    run.go();
}

// A counterweight that balances a throw's rotating force only in part.
TEST(InlineAssembly, RealImbalanceIsStillCalledUnbalanced) {
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::engine_load_example(4);
    engine::engine_derive_design_data();
    test::calculate_cylinder(2);
    // Mass .02, radius 2 and angle 90: a counterweight that is present but unlike the default, so
    // the message must not depend on its mass being zero.
    pc.type(".02\n2\n90\n");
    engine::engine_balance_crank();
    em().user_name = "kwz";
    pc.type("xxxx");
    engine::assemble_engine();
    EXPECT_NE(pc.transcript().find("You have not exactly balanced"), std::string::npos);
}

TEST(InlineAssembly, DefaultCounterweightsLeaveTheFlatFoursPrimaryAtZero) {
    class Run : public Assembly {
    public:
        void TestBody() override {}
        void go() {
            assemble(3, "");
            const engine::EngineModule& m = em();
            // The residual must be exactly 0 and not merely small, and the message about inexact
            // balance must then be missing from the transcript.
            EXPECT_EQ(engine::rotating_residual(), 0);
            // Looks at every third step, which is every 9 degrees, and at the engine total's
            // primary on both axes.
            for (int i = 0; i <= steps; i += 3) {
                EXPECT_NEAR(m.engine_shaking_force(i, 0, 1, 0), 0, 1e-2);
                EXPECT_NEAR(m.engine_shaking_force(i, 0, 2, 0), 0, 1e-2);
            }
            EXPECT_EQ(pc.transcript().find("You have not exactly balanced"), std::string::npos);
        }
    } run;
    run.go();
}

}  // namespace
