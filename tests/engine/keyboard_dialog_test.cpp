// The keyboard dialog (and the balance dialog) ask again, with a one-line reason,
// for a value that makes the engine impossible or is too large to compute with:
// a conrod-crank ratio of 1 or below, a size at or below 0, a negative mass,
// speed, diameter or friction, a size that gives a stroke beyond computing; the
// refused answer is not kept and the next answer is. At the largest values the
// dialogs take, CALCULATE, BALANCE, ASSEMBLE and FLYWHEEL run without a failure
// and every result is finite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assemble.h"
#include "engine/balance.h"
#include "engine/calculate.h"
#include "engine/derived_data.h"
#include "engine/flywheel.h"
#include "engine/keyboard_dialog.h"
#include "fresh_engine.h"
#include "support/scripted_pc.h"

namespace {

using engine::em;

// The dialog's answers of an inline engine, in the order it asks them.
enum Field {
    Kind,
    Cycle,
    Type,
    Displacement,
    Cylinders,
    SizeChoice,
    Size,
    Ratio,
    PistonMass,
    RodMass,
    CrankMass,
    CrankCg,
    RodCg,
    Idle,
    Redline,
    Friction,
    MainJournal,
    PinJournal,
    FieldCount
};

struct Refusal {
    const char* name;
    Field field;
    const char* size_choice;  // "" keeps the bore
    const char* refused;
    const char* accepted;
    const char* reason;
    float engine::EngineDesign::*value;
    float expected;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

using D = engine::EngineDesign;
const Refusal refusals[] = {
    {"RatioBelowOne", Ratio, "", "0.5", "1.5", "must be more than 1", &D::rod_crank_ratio, 1.5f},
    {"RatioOfOne", Ratio, "", "1", "2", "must be more than 1", &D::rod_crank_ratio, 2},
    {"RatioTooLarge", Ratio, "", "1e39", "4", "is too large to compute with (above 1000)",
     &D::rod_crank_ratio, 4},
    {"NegativeBore", Size, "", "-9", "3.2", "must be more than 0", &D::bore, 3.2f},
    {"NegativeCrankRadius", Size, "r", "-9", "1.5", "must be more than 0", &D::crank_radius, 1.5f},
    {"ZeroStroke", Size, "s", "0", "2.5", "must be more than 0", &D::stroke, 2.5f},
    {"BoreGivingAStrokeTooLarge", Size, "", "1e-20", "3",
     "gives a stroke that is too large to compute with", &D::bore, 3},
    {"ZeroDisplacement", Displacement, "", "0", "120", "must be more than 0",
     &D::total_displacement, 120},
    {"NegativePistonMass", PistonMass, "", "-1", "0", "must not be below 0", &D::piston_mass, 0},
    {"HugeCrankMass", CrankMass, "", "1e39", ".04", "is too large to compute with (above 1000000)",
     &D::crank_mass, .04f},
    {"HugeCentreOfGravity", RodCg, "", "-3.4E+38", ".4",
     "is too large to compute with (above 1000)", &D::rod_cg_fraction, .4f},
    {"IdleAboveTheLargest", Idle, "", "2e6", "1e6", "is too large to compute with (above 1000000)",
     &D::idle_rpm, 1e6f},
    {"NegativeFriction", Friction, "", "-.1", ".05", "must not be below 0",
     &D::friction_coefficient, .05f},
    {"NegativeJournal", MainJournal, "", "-2", "2.5", "must not be below 0",
     &D::main_journal_diameter, 2.5f},
};

std::string dialog_keys(const std::vector<std::string>& answers) {
    std::string keys;
    for (const std::string& a : answers) keys += a + "\n";
    return keys;
}

class ImpossibleValue : public ::testing::TestWithParam<Refusal> {
protected:
    void SetUp() override { test::fresh_engine_program(); }
    ScriptedPc pc;
};

TEST_P(ImpossibleValue, IsAskedAgainWithItsReasonAndNotKept) {
    const Refusal& r = GetParam();
    std::vector<std::string> answers(FieldCount, "");
    if (*r.size_choice) answers[SizeChoice] = r.size_choice;
    answers[r.field] = std::string(r.refused) + "\n" + r.accepted;
    pc.type(dialog_keys(answers));
    engine::engine_enter_design_data();
    EXPECT_FALSE(pc.keys_left());
    const std::string t = pc.transcript();
    const std::string line = std::string("\nThis value ") + r.reason + " - please reenter\n";
    const size_t at = t.find(line);
    ASSERT_NE(at, std::string::npos) << t;
    EXPECT_EQ(em().design.*r.value, r.expected);
    for (float v : {em().design.bore, em().design.stroke, em().design.crank_radius})
        EXPECT_TRUE(std::isfinite(v) && v > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpossibleValue, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BalanceDialog, ImpossibleCounterweightIsAskedAgain) {
    ScriptedPc pc;
    test::fresh_engine_program();
    test::calculate_cylinder(2);
    pc.type("-3.4E+38\n.02\n-1\n2\n1e7\n90\n");
    engine::engine_balance_crank();
    const std::string t = pc.transcript();
    EXPECT_NE(
        t.find("\nThis value is too large to compute with (above 1000000) - please reenter\n"),
        std::string::npos);
    EXPECT_NE(t.find("\nThis value must not be below 0 - please reenter\n"), std::string::npos);
    const engine::EngineDesign& d = em().design;
    EXPECT_FLOAT_EQ(d.counterweight_mass, .02f);
    EXPECT_EQ(d.counterweight_radius, 2);
    EXPECT_EQ(d.counterweight_angle, 90);
    EXPECT_EQ(em().flags.balanced, 1);
}

// Twelve cylinders, every size, mass, speed and diameter at the largest value the
// dialog takes (the crank radius half of it, so that the stroke is the largest),
// every ratio at its largest, a counterweight at the largest: no failure.
TEST(LargestValues, ComputeWithoutAFailure) {
    ScriptedPc pc;
    test::fresh_engine_program();
    std::vector<std::string> answers(FieldCount, "1e6");
    answers[Kind] = answers[Cycle] = answers[Type] = "";
    answers[Cylinders] = "12";
    answers[SizeChoice] = "r";
    answers[Size] = "5e5";
    answers[Ratio] = answers[CrankCg] = answers[Friction] = "1000";
    answers[RodCg] = "-1000";
    pc.type(dialog_keys(answers));
    engine::engine_enter_design_data();
    ASSERT_FALSE(pc.keys_left());
    ASSERT_EQ(pc.transcript().find("please reenter"), std::string::npos) << pc.transcript();
    engine::EngineModule& m = em();
    for (int c = 1; c <= 12; ++c) {
        m.cylinder.phase_angle(c) = m.cylinder.power_angle(c) = 30.0f * float(c - 1);
        m.cylinder.firing_order(c) = float(c);
    }
    engine::engine_derive_design_data();
    m.flags.data_entered = 1;
    m.omega = m.design.engine_omega_table(3);
    m.omega_squared = m.omega * m.omega;
    engine::compute_cylinder_forces();
    pc.type("1e6\n1e6\n1e6\n");
    engine::engine_balance_crank();
    m.user_name = "kwz";
    pc.type("xxxx");
    engine::assemble_engine();
    pc.type("\nx");
    engine::engine_flywheel();
    EXPECT_EQ(pc.transcript().find("Error #"), std::string::npos) << pc.transcript();
    EXPECT_EQ(m.flags.flywheel_done, 1);
    const engine::EngineCurves& c = m.curves;
    for (int i = 0; i <= engine::engine_angle_steps; ++i) {
        for (float v : {c.piston_position(i), c.piston_velocity(i), c.piston_acceleration(i),
                        c.gas_force(i), c.gas_torque(i), c.inertia_torque(i), c.total_torque(i),
                        c.friction_torque(i), c.reaction_torque(i), c.smoothed_torque(i)})
            ASSERT_TRUE(std::isfinite(v)) << "step " << i;
        for (int b = 0; b <= 3; ++b)
            for (int axis = 1; axis <= 2; ++axis)
                for (int h = 0; h <= 2; ++h)
                    ASSERT_TRUE(std::isfinite(m.engine_shaking_force(i, b, axis, h)) &&
                                std::isfinite(m.engine_shaking_moment(i, b, axis, h)));
    }
    for (int k = 1; k <= engine::max_torque_pulses; ++k)
        ASSERT_TRUE(std::isfinite(m.pulse_areas.positive(k)) &&
                    std::isfinite(m.pulse_areas.negative(k)));
}

}  // namespace
