// The dynamics step checked against free bodies solved on their own: the
// kinematics by circle intersection and the loop's derivatives, the CG
// accelerations as complex numbers, then link 4 and link 3 by their moments
// about O4 and A (a 2 x 2 system for the force at B), link 2 from the force at A.
// Every example over its default range, in both circuits where it assembles,
// without and with loads and friction, in crank-angle and time-step runs; and
// the input torque against the power balance of the whole linkage, and the
// point tables against the rates of the stored positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "support/scripted_pc.h"
#include "support/loop_closure.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/examples.h"
#include "torvalex/solver.h"
#include "fresh_dynamics.h"

using torvalex::tv;

namespace {

using C = std::complex<double>;
constexpr double deg = loop_closure::deg;

double cross(C u, C v) { return u.real() * v.imag() - u.imag() * v.real(); }
// The vector of a length at an angle (radians).
C at(double length, double angle) { return std::polar(length, angle); }
// Acceleration of a point at r from a pivot of a link turning at w, a.
C turning(C r, double w, double a) { return (C(0, a) - w * w) * r; }

// The reference results of one step: forces 0..7 and torques 0..3.
struct Reference {
    C pin[8];
    double torque[4];
};

Reference free_bodies(double theta2, double w2, double a2) {
    const auto& d = tv().design;
    const auto& cg = d.link_cg_vectors;
    const loop_closure::Links k{d.l1, d.l2, d.l3, d.l4, d.coupler_distance, d.coupler_angle};
    const auto pose = loop_closure::pose(k, theta2, d.assembly_sign);
    EXPECT_TRUE(pose.has_value());
    const double th3 = pose->theta3, th4 = pose->theta4;
    // The loop's first and second derivatives, i w2 ra + i w3 rb3 - i w4 rb4 = 0 and
    // its rate, solved as 2 x 2 systems for link 3 and 4.
    const C e2 = at(d.l2, theta2), e3 = at(d.l3, th3), e4 = at(d.l4, th4);
    auto solve_loop = [&](C rhs, double& u3, double& u4) {
        // u3 (i e3) - u4 (i e4) = rhs
        const C p = C(0, 1) * e3, q = -C(0, 1) * e4;
        const double det = p.real() * q.imag() - q.real() * p.imag();
        u3 = (rhs.real() * q.imag() - q.real() * rhs.imag()) / det;
        u4 = (p.real() * rhs.imag() - rhs.real() * p.imag()) / det;
    };
    double w3 = 0, w4 = 0, a3 = 0, a4 = 0;
    solve_loop(-C(0, w2) * e2, w3, w4);
    solve_loop(-(turning(e2, w2, a2) - w3 * w3 * e3 + w4 * w4 * e4), a3, a4);
    const C ra = at(d.l2, theta2), rb3 = at(d.l3, th3), rb4 = at(d.l4, th4);
    const C rg2 = at(cg(2, 0), theta2 + cg(2, 1));
    const C rg3 = at(cg(3, 0), th3 + cg(3, 1));
    const C rg4 = at(cg(4, 0), th4 + cg(4, 1));
    const C rp = at(d.coupler_distance, th3 + d.coupler_angle);
    const C ag2 = turning(rg2, w2, a2), aa = turning(ra, w2, a2);
    const C ag3 = aa + turning(rg3, w3, a3), ag4 = turning(rg4, w4, a4);
    const C ma2 = double(d.link_masses(2)) * ag2, ma3 = double(d.link_masses(3)) * ag3,
            ma4 = double(d.link_masses(4)) * ag4;
    const double ia2 = d.link_inertias(2) * a2, ia3 = d.link_inertias(3) * a3,
                 ia4 = d.link_inertias(4) * a4;

    // Loads: forces at their arms from the CGs, friction against the coupler
    // point's velocity (along -x when the point is at rest).
    const C f3 = std::polar(double(d.load3.force), d.load3.force_angle * deg);
    const C f4 = std::polar(double(d.load4.force), d.load4.force_angle * deg);
    const C p3 = rg3 + at(d.load3.arm, th3 + d.load3.arm_angle * deg);  // from A
    const C p4 = rg4 + at(d.load4.arm, th4 + d.load4.arm_angle * deg);  // from O4
    const C vp = C(0, w2) * ra + C(0, w3) * rp;
    const C along = std::abs(vp) > 0 ? -vp / std::abs(vp) : C(-1, 0);
    const C ff = double(d.coupler_friction_force) * along;

    // F43 = (x, y) from the moments of link 4 about O4 (with F34 = -F43) and of
    // link 3 about A.
    const double c4 = -(ia4 + cross(rg4, ma4) - cross(p4, f4) - d.load4.torque);
    const double c3 = ia3 + cross(rg3, ma3) - cross(p3, f3) - cross(rp, ff) - d.load3.torque;
    // cross(rb, F) = -rb.y x + rb.x y: rows (-rb4.y, rb4.x) and (-rb3.y, rb3.x)
    const double det = (-rb4.imag()) * rb3.real() - rb4.real() * (-rb3.imag());
    const double x = (c4 * rb3.real() - rb4.real() * c3) / det;
    const double y = ((-rb4.imag()) * c3 - c4 * (-rb3.imag())) / det;
    const C f43(x, y);
    const C f14 = ma4 - f4 + f43;
    const C f23 = ma3 - f3 - ff - f43;
    const C f32 = -f23;
    const C f12 = ma2 - f32;
    const double t12 = ia2 + cross(rg2, ma2) - cross(ra, f32);

    Reference r;
    const C pins[8] = {f32, f43, -ma3, -ma2, -ma4, f12, f14, -(f12 + f14)};
    std::copy(pins, pins + 8, r.pin);
    r.torque[0] = t12;
    r.torque[1] = d.load3.torque - ia3 + cross(p3 - rg3, f3) + cross(rp - rg3, ff);
    r.torque[2] = d.load4.torque - ia4 + cross(p4 - rg4, f4);
    r.torque[3] = -t12;
    return r;
}

struct Case {
    const char* name;
    void (*load)();
    float assembly_code;
    bool loaded;
    float mode;  // 2 time steps, 3 crank angles
};

const Case cases[] = {
    {"Testlink", torvalex::dynamics_load_example_testlink, 1, false, 3},
    {"TestlinkCrossed", torvalex::dynamics_load_example_testlink, 2, false, 3},
    {"TestlinkLoaded", torvalex::dynamics_load_example_testlink, 1, true, 3},
    {"TestlinkCrossedLoaded", torvalex::dynamics_load_example_testlink, 2, true, 3},
    {"TestlinkTimeSteps", torvalex::dynamics_load_example_testlink, 1, true, 2},
    {"Hoeckens", torvalex::dynamics_load_example_hoeckens, 1, false, 3},
    {"HoeckensCrossedLoaded", torvalex::dynamics_load_example_hoeckens, 2, true, 3},
    {"Roberts", torvalex::dynamics_load_example_roberts, 1, false, 3},
    {"RobertsLoaded", torvalex::dynamics_load_example_roberts, 1, true, 3},
    {"Watts", torvalex::dynamics_load_example_watts, 1, false, 3},
    {"WattsLoaded", torvalex::dynamics_load_example_watts, 1, true, 3},
    {"Chebyshev", torvalex::dynamics_load_example_chebyshev, 2, false, 3},
    {"ChebyshevLoaded", torvalex::dynamics_load_example_chebyshev, 2, true, 3},
    {"ChebyshevOpenLoaded", torvalex::dynamics_load_example_chebyshev, 1, true, 3},
};

// Loads on both links, friction, and masses large enough that the inertia
// terms weigh as much as the loads.
void add_loads() {
    auto& d = tv().design;
    d.load3 = {5, 30, 0.7f, 40, 1.5f};
    d.load4 = {3, -60, 0.4f, 100, 20};
    for (auto* l : {&d.load3, &d.load4}) {
        l->fx = static_cast<float>(l->force * std::cos(l->force_angle * deg));
        l->fy = static_cast<float>(l->force * std::sin(l->force_angle * deg));
    }
    d.coupler_friction_force = 2.5f;
    for (int k = 2; k <= 4; ++k) {
        d.link_masses(k) *= 100;
        d.link_inertias(k) *= 100;
    }
}

class ExampleRun : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { test::fresh_dynamics_program(); }
    ScriptedPc pc;
};

// The crank motion of row i as the run makes it.
struct Crank {
    double theta2, omega2, alpha2;
};

std::vector<Crank> crank_rows() {
    const auto& d = tv().design;
    std::vector<Crank> rows;
    float theta = d.motion.range_start, t = d.motion.time_start;
    for (int i = 0; i <= d.step_count; ++i) {
        if (d.calculation_mode == 3) {
            if (i > 0) theta = static_cast<float>(double(theta) + d.motion.range_step);
            rows.push_back({theta, d.motion.omega2, 0});
        } else {
            if (i > 0) t = static_cast<float>(double(t) + d.motion.time_step);
            const double a = d.motion.alpha2, w = d.motion.omega2;
            rows.push_back(
                {static_cast<float>(a * t * t / 2 + w * t + d.motion.theta2_at_time_zero),
                 static_cast<float>(a * t + w), a});
        }
    }
    return rows;
}

// A value and its reference agree to 1e-4 of the quantity's scale: the larger of
// the value and the largest magnitude of the quantity over the run.
void expect_row_values(const std::string& what, const std::vector<double>& got,
                       const std::vector<double>& want) {
    double largest = 0;
    for (double w : want) largest = std::max(largest, std::fabs(w));
    for (size_t i = 0; i < got.size(); ++i) {
        const double scale = std::max({std::fabs(want[i]), largest, 1e-12});
        EXPECT_NEAR(got[i], want[i], 1e-4 * scale) << what << " row " << i;
    }
}

TEST_P(ExampleRun, PinForcesAndTorquesAgreeWithFreeBodies) {
    const Case& c = GetParam();
    c.load();
    if (c.loaded) add_loads();
    auto& d = tv().design;
    d.calculation_mode = c.mode;
    // assembly, then the range (three or, with the crank motion, six answers)
    pc.type(c.assembly_code == 2 ? "2\n" : "\n");
    pc.type(c.mode == 3 ? "\n\n\n\n" : "\n\n.05\n30\n\n-4\n");
    torvalex::dynamics_rerun_calculation();
    ASSERT_EQ(tv().results_valid_flag, 1) << "every step assembles";
    ASSERT_GE(d.step_count, 10);

    const auto rows = crank_rows();
    const auto& t = tv().results;
    std::vector<std::vector<double>> got(20), want(20);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Reference r = free_bodies(rows[i].theta2, rows[i].omega2, rows[i].alpha2);
        for (int p = 0; p < 8; ++p) {
            got[2 * p].push_back(t.dynamics_pin_forces(int(i), 2 * p));
            got[2 * p + 1].push_back(t.dynamics_pin_forces(int(i), 2 * p + 1));
            want[2 * p].push_back(r.pin[p].real());
            want[2 * p + 1].push_back(r.pin[p].imag());
        }
        for (int k = 0; k < 4; ++k) {
            got[16 + k].push_back(t.dynamics_link_torques(int(i), k));
            want[16 + k].push_back(r.torque[k]);
        }
    }
    for (int q = 0; q < 20; ++q)
        expect_row_values(q < 16 ? "force " + std::to_string(q / 2) + (q % 2 ? " y" : " x")
                                 : "torque " + std::to_string(q - 16),
                          got[q], want[q]);
}

// The power balance of the whole linkage, which knows nothing of pin forces: the
// input torque's power and the powers of the loads and the friction equal the
// rate of the kinetic energy, at every row of an accelerating, loaded run.
TEST_F(ExampleRun, InputTorqueDeliversThePowerTheLinksAndLoadsTake) {
    torvalex::dynamics_load_example_testlink();
    add_loads();
    auto& d = tv().design;
    d.calculation_mode = 2;
    pc.type("\n\n\n.05\n30\n\n-4\n");
    torvalex::dynamics_rerun_calculation();
    ASSERT_EQ(tv().results_valid_flag, 1);
    ASSERT_EQ(d.step_count, 20);
    const auto& t = tv().results;
    const auto& cg = d.link_cg_vectors;
    for (int i = 0; i <= d.step_count; ++i) {
        const double th2 = t.dynamics_link_angles(i, 0) * deg,
                     th3 = t.dynamics_link_angles(i, 1) * deg,
                     th4 = t.dynamics_link_angles(i, 2) * deg;
        const double w[3] = {t.dynamics_link_omegas(i, 0), t.dynamics_link_omegas(i, 1),
                             t.dynamics_link_omegas(i, 2)};
        const double a[3] = {t.dynamics_link_alphas(i, 0), t.dynamics_link_alphas(i, 1),
                             t.dynamics_link_alphas(i, 2)};
        auto velocity = [](C r, double omega) { return C(0, omega) * r; };
        auto dot = [](C u, C v) { return u.real() * v.real() + u.imag() * v.imag(); };
        const C ra = at(d.l2, th2);
        const C rg2 = at(cg(2, 0), th2 + cg(2, 1)), rg3 = at(cg(3, 0), th3 + cg(3, 1)),
                rg4 = at(cg(4, 0), th4 + cg(4, 1));
        const C rp = at(d.coupler_distance, th3 + d.coupler_angle);
        const C va = velocity(ra, w[0]);
        const C vg[3] = {velocity(rg2, w[0]), va + velocity(rg3, w[1]), velocity(rg4, w[2])};
        const C ag[3] = {turning(rg2, w[0], a[0]),
                         turning(ra, w[0], a[0]) + turning(rg3, w[1], a[1]),
                         turning(rg4, w[2], a[2])};
        double kinetic_rate = 0;
        for (int k = 0; k < 3; ++k)
            kinetic_rate +=
                d.link_masses(k + 2) * dot(ag[k], vg[k]) + d.link_inertias(k + 2) * a[k] * w[k];
        const C q3 = rg3 + at(d.load3.arm, th3 + d.load3.arm_angle * deg);  // from A
        const C q4 = rg4 + at(d.load4.arm, th4 + d.load4.arm_angle * deg);  // from O4
        const C vp = va + velocity(rp, w[1]);
        const C friction =
            std::abs(vp) > 0 ? -double(d.coupler_friction_force) * vp / std::abs(vp) : C(0, 0);
        const double loads = d.load3.torque * w[1] + d.load4.torque * w[2] +
                             dot(C(d.load3.fx, d.load3.fy), va + velocity(q3, w[1])) +
                             dot(C(d.load4.fx, d.load4.fy), velocity(q4, w[2])) + dot(friction, vp);
        const double input = t.dynamics_link_torques(i, 0) * w[0];
        const double scale = std::fabs(kinetic_rate) + std::fabs(loads) + std::fabs(input);
        EXPECT_NEAR(input + loads, kinetic_rate, 1e-4 * scale) << "row " << i;
    }
}

// The point tables against the derivatives of the stored motion: over a short
// range of a constant crank speed, the central difference of the positions of
// joints A and B and of the coupler point is their velocity, and the central
// difference of their velocities is their acceleration.
TEST_F(ExampleRun, PointVelocitiesAndAccelerationsAreTheRatesOfTheStoredMotion) {
    for (void (*load)() :
         {torvalex::dynamics_load_example_testlink, torvalex::dynamics_load_example_hoeckens}) {
        SetUp();
        load();
        auto& d = tv().design;
        d.calculation_mode = 3;
        pc.type("\n100\n101\n.5\n\n");
        torvalex::dynamics_rerun_calculation();
        ASSERT_EQ(tv().results_valid_flag, 1);
        ASSERT_EQ(d.step_count, 2);
        const auto& t = tv().results;
        const double dt = 0.5 * deg / d.motion.omega2;  // the time between two rows
        struct Point {
            int position, motion;  // its index in the position table and in the motion tables
        };
        for (const Point p : {Point{0, 0}, Point{1, 1}, Point{2, 5}}) {
            for (int c = 0; c < 2; ++c) {
                const double rate = (t.dynamics_point_positions(2, 2 * p.position + c) -
                                     t.dynamics_point_positions(0, 2 * p.position + c)) /
                                    (2 * dt);
                const double v = t.dynamics_point_velocities(1, 2 * p.motion + c);
                EXPECT_NEAR(v, rate, 1e-3 * (1 + std::fabs(rate)))
                    << "velocity of point " << p.motion;
                const double change = (t.dynamics_point_velocities(2, 2 * p.motion + c) -
                                       t.dynamics_point_velocities(0, 2 * p.motion + c)) /
                                      (2 * dt);
                const double a = t.dynamics_point_accelerations(1, 2 * p.motion + c);
                EXPECT_NEAR(a, change, 1e-3 * (1 + std::fabs(change)))
                    << "acceleration of point " << p.motion;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
