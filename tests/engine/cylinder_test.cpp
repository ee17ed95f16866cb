// The single cylinder at every step against references built another way: the
// piston motion from the slider-crank geometry differentiated numerically, the gas
// force from the pressure pulse read off the crank angle, the pin forces from the
// free bodies of piston, rod and crank solved as one linear system, and the
// torques and shaking harmonics from their series written out here. At idle, mid
// and redline speed, for an IC engine in four and two strokes and a compressor.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/numeric.h"
#include "engine/calculate.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;
constexpr int steps = engine::engine_angle_steps;
constexpr double pi = 3.14159265358979323846;

struct Case {
    const char* name;
    float kind, cycle, speed;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The wristpin's distance from the crank centre: the crankpin on its circle, the
// wristpin on the cylinder axis one rod length from it.
double wristpin_x(double r, double l, double theta) {
    const double ax = r * std::cos(theta), ay = r * std::sin(theta);
    return ax + std::sqrt(l * l - ay * ay);
}

// Pressure of the pulse at the crank angle (degrees), read off its place in the
// cycle: the power stroke from top dead centre (u 0.1 to 1 over 180 degrees), the
// last 18 degrees of the cycle (u from 0), zero between.
double pulse_pressure(double degrees, float kind, float cycle) {
    const double period = cycle == 2 ? 360 : 720;
    const double at = std::fmod(degrees, period);
    double u;
    if (at < 180) u = 0.1 + 0.9 * at / 180;
    else if (at >= period - 18) u = (at - (period - 18)) / 3 * 0.015;
    else return 0;
    if (kind == 2) return std::pow(u, 6) * (924 - 792 * u);
    return 5689 * u * std::pow(1 - u, 3);
}

struct Reference {
    std::vector<double> position, velocity, acceleration, gas, gas_torque, inertia_torque,
        total_torque, friction_torque;
    std::vector<double> shake_x1, shake_x2, shake_y1;
    std::vector<std::array<double, 5>> pin_x, pin_y;  // joints 1..4
};

// Free bodies with the lumped masses: piston (m4) at B, massless rod carrying m3A at
// A and m3B at B, crank carrying m2A at A. Unknowns: P (rod on piston), N (wall on
// piston, across the axis), R (crank on rod), H (frame on crank).
void solve_free_bodies(double r, double l, double theta, double w, double a_piston, double gas,
                       std::array<double, 5>& x, std::array<double, 5>& y) {
    const engine::EngineModule& m = em();
    const engine::LumpedMasses& lm = m.design.masses;
    const double m4 = m.design.piston_mass, m3a = lm.rod_mass_at_crankpin,
                 m3b = lm.rod_mass_at_wristpin, m2a = lm.crank_mass_at_crankpin;
    const double aax = -r * w * w * std::cos(theta), aay = -r * w * w * std::sin(theta);
    const double dx = wristpin_x(r, l, theta) - r * std::cos(theta), dy = -r * std::sin(theta);
    platform::Table2<double> a(7, 7);
    platform::Table1<double> b(0, 7);
    enum { Px = 1, Py, N, Rx, Ry, Hx, Hy };
    auto eq = [&](int row, std::initializer_list<std::pair<int, double>> terms, double rhs) {
        for (auto [col, v] : terms) a(row, col) = v;
        b(row) = rhs;
    };
    eq(1, {{Px, 1}}, m4 * a_piston + gas);  // piston along the axis
    eq(2, {{Py, 1}, {N, 1}}, 0);  // piston across it
    eq(3, {{Rx, 1}, {Px, -1}}, m3a * aax + m3b * a_piston);  // rod
    eq(4, {{Ry, 1}, {Py, -1}}, m3a * aay);
    eq(5, {{Py, dx}, {Px, -dy}}, dy * m3b * a_piston);  // rod moments about A
    eq(6, {{Hx, 1}, {Rx, -1}}, m2a * aax);  // crank
    eq(7, {{Hy, 1}, {Ry, -1}}, m2a * aay);
    float flag = 0;
    mech::solve_linear_system(7, a, b, flag);
    ASSERT_EQ(flag, 0);
    x[1] = -b(Rx), y[1] = -b(Ry);
    x[2] = b(Px), y[2] = b(Py);
    y[3] = -b(N), x[3] = b(N) * m.design.friction_coefficient;
    x[4] = -b(Hx), y[4] = -b(Hy);
}

Reference reference(const Case& c) {
    const engine::EngineModule& m = em();
    const engine::EngineDesign& d = m.design;
    const double r = d.crank_radius, l = d.rod_length, w = m.omega, q = r / l;
    const double mb = d.masses.wristpin_mass, ma = d.masses.crankpin_mass;
    const double h = 1e-3;
    Reference ref;
    for (int i = 0; i <= steps; ++i) {
        const double th = 3.0 * i * pi / 180;
        const double x0 = wristpin_x(r, l, th), xp = wristpin_x(r, l, th + h),
                     xm = wristpin_x(r, l, th - h);
        const double v = w * (xp - xm) / (2 * h), acc = w * w * (xp - 2 * x0 + xm) / (h * h);
        const double gas = pulse_pressure(3.0 * i, c.kind, c.cycle) * d.piston_area;
        ref.position.push_back(x0);
        ref.velocity.push_back(v);
        ref.acceleration.push_back(acc);
        ref.gas.push_back(gas);
        // The series: gas torque F r sin(1 + q cos); inertia torque of the
        // reciprocating mass to its third harmonic; shaking force to the second.
        const double tg = gas * r * std::sin(th) * (1 + q * std::cos(th));
        const double ti = 0.5 * mb * r * r * w * w *
                          (q / 2 * std::sin(th) - std::sin(2 * th) - 1.5 * q * std::sin(3 * th));
        ref.gas_torque.push_back(tg);
        ref.inertia_torque.push_back(ti);
        ref.total_torque.push_back(tg + ti);
        ref.shake_x1.push_back((ma + mb) * r * w * w * std::cos(th));
        ref.shake_x2.push_back(mb * r * w * w * std::cos(2 * th) * q);
        ref.shake_y1.push_back(ma * r * w * w * std::sin(th));
        std::array<double, 5> px{}, py{};
        solve_free_bodies(r, l, th, w, acc, gas, px, py);
        ref.pin_x.push_back(px);
        ref.pin_y.push_back(py);
        const double mu = d.friction_coefficient;
        ref.friction_torque.push_back(-mu *
                                      (std::hypot(px[4], py[4]) * d.main_journal_diameter / 2 +
                                       std::hypot(px[1], py[1]) * d.crankpin_journal_diameter / 2 +
                                       py[3] * r * (q * std::cos(th) + 1) * std::sin(th)));
    }
    return ref;
}

// Every step within 1e-4 of the quantity's scale (its largest magnitude).
void expect_curve(const char* what, const std::vector<double>& ref,
                  const std::function<double(int)>& got) {
    double scale = 0;
    for (double v : ref) scale = std::max(scale, std::fabs(v));
    const double tolerance = 1e-4 * std::max(scale, 1e-6);
    for (int i = 0; i <= steps; ++i)
        ASSERT_NEAR(got(i), ref[size_t(i)], tolerance) << what << " at step " << i;
}

class SingleCylinder : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        test::fresh_engine_program();
        engine::EngineModule& m = em();
        const Case& c = GetParam();
        m.design.engine_kind = c.kind;
        m.design.stroke_cycle = c.cycle;
        m.design.speed_choice = c.speed;
        m.omega = m.design.engine_omega_table(c.speed);
        m.omega_squared = m.omega * m.omega;
        engine::compute_cylinder_forces();
    }
    ScriptedPc pc;
};

TEST_P(SingleCylinder, AgreesWithTheReferenceAtEveryStep) {
    const engine::EngineModule& m = em();
    const engine::EngineCurves& c = m.curves;
    const Reference ref = reference(GetParam());
    expect_curve("position", ref.position, [&](int i) { return c.piston_position(i); });
    expect_curve("velocity", ref.velocity, [&](int i) { return c.piston_velocity(i); });
    expect_curve("acceleration", ref.acceleration, [&](int i) { return c.piston_acceleration(i); });
    expect_curve("gas force", ref.gas, [&](int i) { return c.gas_force(i); });
    expect_curve("gas torque", ref.gas_torque, [&](int i) { return c.gas_torque(i); });
    expect_curve("inertia torque", ref.inertia_torque, [&](int i) { return c.inertia_torque(i); });
    expect_curve("total torque", ref.total_torque, [&](int i) { return c.total_torque(i); });
    std::vector<double> reaction;
    for (double t : ref.total_torque) reaction.push_back(-t);
    expect_curve("reaction torque", reaction, [&](int i) { return c.reaction_torque(i); });
    expect_curve("friction torque", ref.friction_torque,
                 [&](int i) { return c.friction_torque(i); });
    const auto& f = m.engine_shaking_force;
    expect_curve("x primary", ref.shake_x1, [&](int i) { return f(i, 1, 1, 0); });
    expect_curve("x secondary", ref.shake_x2, [&](int i) { return f(i, 1, 1, 1); });
    std::vector<double> x_total;
    for (size_t i = 0; i < ref.shake_x1.size(); ++i)
        x_total.push_back(ref.shake_x1[i] + ref.shake_x2[i]);
    expect_curve("x total", x_total, [&](int i) { return f(i, 1, 1, 2); });
    expect_curve("y primary", ref.shake_y1, [&](int i) { return f(i, 1, 2, 0); });
    expect_curve("y total", ref.shake_y1, [&](int i) { return f(i, 1, 2, 2); });
    for (int joint = 1; joint <= 4; ++joint) {
        std::vector<double> rx, ry;
        for (int i = 0; i <= steps; ++i) {
            rx.push_back(ref.pin_x[size_t(i)][size_t(joint)]);
            ry.push_back(ref.pin_y[size_t(i)][size_t(joint)]);
        }
        const std::string name = "joint " + std::to_string(joint);
        expect_curve((name + " x").c_str(), rx,
                     [&](int i) { return m.engine_pin_forces.x(i, joint); });
        expect_curve((name + " y").c_str(), ry,
                     [&](int i) { return m.engine_pin_forces.y(i, joint); });
    }
}

TEST_P(SingleCylinder, LeavesOtherBanksAndTheSecondaryAcrossTheAxisZero) {
    const auto& f = em().engine_shaking_force;
    for (int i = 0; i <= steps; i += 7) {
        EXPECT_EQ(f(i, 1, 2, 1), 0);
        for (int axis = 0; axis <= 2; ++axis)
            for (int harmonic = 0; harmonic <= 3; ++harmonic) {
                EXPECT_EQ(f(i, 0, axis, harmonic), 0);
                EXPECT_EQ(f(i, 2, axis, harmonic), 0);
            }
    }
    EXPECT_EQ(em().flags.calculated, 1);
    EXPECT_EQ(em().result_cylinders, 1);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedsAndCycles, SingleCylinder,
    ::testing::Values(Case{"FourStrokeIdle", 1, 4, 1}, Case{"FourStrokeMid", 1, 4, 2},
                      Case{"FourStrokeRedline", 1, 4, 3}, Case{"TwoStrokeIdle", 1, 2, 1},
                      Case{"TwoStrokeMid", 1, 2, 2}, Case{"TwoStrokeRedline", 1, 2, 3},
                      Case{"CompressorIdle", 2, 2, 1}, Case{"CompressorMid", 2, 2, 2},
                      Case{"CompressorRedline", 2, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The pulse's landmarks: 414.7281 psi at top dead centre and 600 at 30 degrees
// after it; the three-inch bore at factor 1 gives 2931.5 at 0 degrees.
TEST(GasForce, PulseLandmarks) {
    EXPECT_NEAR(engine::gas_pressure(0.1f, 1), 414.7281, 1e-3);
    EXPECT_NEAR(engine::gas_pressure(0.25f, 1), 600.0, 0.02);
    EXPECT_NEAR(engine::gas_pressure(0.985f, 2), 131.4, 0.05);
    ScriptedPc pc;
    test::fresh_engine_program();
    engine::compute_gas_force(em().curves.gas_force, 1);
    EXPECT_NEAR(em().curves.gas_force(0), 414.7281 * 7.0686, 0.05);
    EXPECT_EQ(em().curves.gas_force(240), em().curves.gas_force(0));
}

}  // namespace
