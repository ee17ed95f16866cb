// BALANCE: the counterweight of the default size (the crankpin mass at the crank
// radius, opposite the crankpin) removes the rotating primary force, leaving the
// reciprocating mass's primary along the axis; a second balance replaces the
// first counterweight instead of adding to it; the torques stay as they were.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/balance.h"
#include "engine/calculate.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;
constexpr double pi = 3.14159265358979323846;

class Balance : public ::testing::Test {
protected:
    void SetUp() override {
        test::fresh_engine_program();
        test::calculate_cylinder(3);
    }
    // Runs BALANCE with the three answers (empty keeps the value).
    void balance(const std::string& mass, const std::string& radius, const std::string& angle) {
        pc.type(mass + "\n" + radius + "\n" + angle + "\n");
        engine::engine_balance_crank();
    }
    ScriptedPc pc;
};

TEST_F(Balance, DefaultCounterweightRemovesTheRotatingPrimary) {
    const engine::EngineModule& m = em();
    const engine::EngineDesign& d = m.design;
    const std::vector<float> torque_before = [&] {
        std::vector<float> t;
        for (int i = 0; i <= 240; ++i) t.push_back(m.curves.total_torque(i));
        return t;
    }();
    balance("", "", "");
    ASSERT_EQ(m.flags.balanced, 1);
    const double rw2 = d.crank_radius * double(m.omega_squared);
    const double scale = (d.masses.crankpin_mass + d.masses.wristpin_mass) * rw2;
    for (int i = 0; i <= 240; ++i) {
        const double th = 3.0 * i * pi / 180;
        const auto& f = m.engine_shaking_force;
        ASSERT_NEAR(f(i, 1, 2, 0), 0, 1e-4 * scale) << "step " << i;
        ASSERT_NEAR(f(i, 1, 1, 0), d.masses.wristpin_mass * rw2 * std::cos(th), 1e-4 * scale);
        ASSERT_NEAR(f(i, 1, 1, 2), f(i, 1, 1, 0) + f(i, 1, 1, 1), 1e-4 * scale);
        ASSERT_EQ(m.curves.total_torque(i), torque_before[size_t(i)]);
    }
}

TEST_F(Balance, SecondBalanceReplacesTheFirstCounterweight) {
    const engine::EngineModule& m = em();
    balance("", "", "");
    const float once = m.engine_pin_forces.x(20, 4);
    balance("", "", "");
    EXPECT_FLOAT_EQ(m.engine_pin_forces.x(20, 4), once);
    balance("0", "", "");
    engine::EngineModule unbalanced = m;
    EXPECT_EQ(m.flags.balanced, 1);
    // A zero counterweight gives back the cylinder as calculated.
    engine::compute_cylinder_forces();
    for (int i = 0; i <= 240; i += 5)
        EXPECT_FLOAT_EQ(unbalanced.engine_pin_forces.y(i, 4), m.engine_pin_forces.y(i, 4));
}

TEST_F(Balance, RefusedBeforeCalculateAndAfterAssembly) {
    engine::EngineModule& m = em();
    m.flags.calculated = 0;
    pc.type("\n");
    engine::engine_balance_crank();
    EXPECT_NE(pc.transcript().find("Use item 3 on Main Menu FIRST"), std::string::npos);
    m.flags.calculated = 1;
    m.flags.assembled = 1;
    pc.type("\n");
    engine::engine_balance_crank();
    EXPECT_NE(pc.transcript().find("too late to balance"), std::string::npos);
    EXPECT_EQ(m.flags.balanced, 0);
}

}  // namespace
