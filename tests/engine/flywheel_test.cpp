// FLYWHEEL: the pulse areas against the pulse rule applied on its own (each
// interval's trapezoid goes to the run of equal signs it belongs to, the sign of
// its right end; the runs of each sign numbered in order), for the single
// cylinder and an assembled engine; the coefficient dialog and the smoothed torque.
#include <gtest/gtest.h>

#include <cmath>

#include "common/scripted_pc.h"
#include "engine/assemble.h"
#include "engine/calculate.h"
#include "engine/examples.h"
#include "engine/flywheel.h"
#include "engine/print.h"
#include "fresh_engine.h"

namespace {

using engine::em;

struct Run {
    bool positive;
    double area;
};

std::vector<Run> pulse_runs(const std::vector<double>& torque, double mean, double width) {
    std::vector<Run> runs;
    for (size_t i = 2; i < torque.size(); ++i) {
        const double left = torque[i - 1] - mean, right = torque[i] - mean;
        const bool positive = right >= 0;
        const double area = width * (left + right) / 2;
        if (runs.empty() || runs.back().positive != positive) runs.push_back({positive, 0});
        runs.back().area += area;
    }
    return runs;
}

void expect_areas_follow_the_rule() {
    const engine::EngineModule& m = em();
    std::vector<double> torque;
    double sum = 0;
    for (int i = 0; i <= 240; ++i) torque.push_back(m.curves.total_torque(i));
    for (int i = 1; i <= 240; ++i) sum += torque[size_t(i)];
    const double mean = float(sum / 240);
    const std::vector<Run> runs = pulse_runs(torque, mean, 3 * 3.14159265358979 / 180);
    int pos = 0, neg = 0;
    double scale = 0;
    for (const Run& r : runs) scale = std::max(scale, std::fabs(r.area));
    for (const Run& r : runs) {
        const int k = r.positive ? ++pos : ++neg;
        if (k > 10) continue;
        const float got = r.positive ? m.pulse_areas.positive(k) : m.pulse_areas.negative(k);
        EXPECT_NEAR(got, r.area, 1e-4 * scale) << (r.positive ? "positive " : "negative ") << k;
    }
    for (int k = pos + 1; k <= 10; ++k) EXPECT_EQ(m.pulse_areas.positive(k), 0);
    for (int k = neg + 1; k <= 10; ++k) EXPECT_EQ(m.pulse_areas.negative(k), 0);
}

class Flywheel : public ::testing::Test {
protected:
    void SetUp() override {
        test::fresh_engine_program();
        test::calculate_cylinder(2);
    }
    ScriptedPc pc;
};

TEST_F(Flywheel, SingleCylinderPulsesFollowTheRule) {
    pc.type(".2\nx");
    engine::engine_flywheel();
    expect_areas_follow_the_rule();
    EXPECT_EQ(em().flags.flywheel_done, 1);
    EXPECT_FLOAT_EQ(em().coefficient_of_fluctuation, 0.2f);
}

TEST_F(Flywheel, AssembledEnginePulsesFollowTheRule) {
    test::balance_and_assemble(pc);
    pc.type("\nx");
    engine::engine_flywheel();
    expect_areas_follow_the_rule();
    EXPECT_NE(pc.transcript().find("For Crankshaft Phase Angles:"), std::string::npos);
}

TEST_F(Flywheel, CoefficientOutsideItsRangeIsAskedAgainAndOneKeepsTheTorque) {
    pc.type("0\n1.5\n\nx");
    engine::engine_flywheel();
    const std::string t = pc.transcript();
    size_t count = 0;
    for (size_t at = t.find("Coefficient must be between"); at != std::string::npos;
         at = t.find("Coefficient must be between", at + 1))
        ++count;
    EXPECT_GE(count, 2u);
    EXPECT_EQ(em().coefficient_of_fluctuation, 1);
    for (int i = 0; i <= 240; i += 10)
        EXPECT_NEAR(em().curves.smoothed_torque(i), em().curves.total_torque(i),
                    1e-3 * std::fabs(em().curves.total_torque(i)) + 1e-3);
}

TEST(PulseAreas, TorqueAboveItsMeanFromStepOneIsOnePositivePulse) {
    platform::Table1<float> torque(0, 240), negative(0, 20), positive(0, 20);
    for (int i = 0; i <= 240; ++i) torque(i) = i == 0 ? -50.0f : 10.0f + float(i % 7);
    engine::compute_engine_pulse_areas(torque, 240, 1, 0, negative, positive, 10);
    EXPECT_GT(positive(1), 0);
    EXPECT_EQ(positive(2), 0);
    EXPECT_EQ(negative(1), 0);
}

TEST(PulseAreas, TwentyFirstPulseOfOneSignIsFailureNine) {
    platform::Table1<float> torque(0, 240), negative(0, 20), positive(0, 20);
    for (int i = 0; i <= 240; ++i) torque(i) = (i / 4) % 2 ? 1.0f : -1.0f;
    try {
        engine::compute_engine_pulse_areas(torque, 240, 1, 0, negative, positive, 10);
        FAIL() << "no failure";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code, 9);
    }
}

TEST(ResultMenu, ShowsAssemblyAndFlywheelResultsOnlyWhenTheyAreCurrent) {
    for (int n : {11, 12, 13, 17}) {
        EXPECT_FALSE(engine::result_line_shown(n, 0, 1)) << n;
        EXPECT_TRUE(engine::result_line_shown(n, 1, 0)) << n;
    }
    EXPECT_FALSE(engine::result_line_shown(19, 1, 0));
    EXPECT_TRUE(engine::result_line_shown(19, 0, 1));
    for (int n : {0, 21, -1}) EXPECT_FALSE(engine::result_line_shown(n, 1, 1));
}

}  // namespace
