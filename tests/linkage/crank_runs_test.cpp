// The step loops of the linkage runs: the crank motion each step is given, the
// stop on the solver's word, and a range of no steps; the crank angle of each
// step of a crank-angle range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "linkage/crank_runs.h"

namespace {

// A crank that starts at 1 rad with 2 rad/s and speeds up by 4 rad/s^2, in steps of 0.5 s.
mech::CrankMotion accelerating_crank() {
    mech::CrankMotion d;
    d.time_step = 0.5f;
    d.theta2_at_time_zero = 1, d.omega2 = 2, d.alpha2 = 4;
    return d;
}

struct Step {
    int index;
    float theta2, omega2;
};

std::vector<Step> time_run(const mech::CrankMotion& d, float last, int stop_at = -1) {
    std::vector<Step> steps;
    mech::run_time_steps(d, last, [&](int i, float theta2, float omega2) {
        steps.push_back({i, theta2, omega2});
        return i == stop_at;
    });
    return steps;
}

TEST(TimeSteps, EachStepHasTheMotionOfConstantAcceleration) {
    const std::vector<Step> steps = time_run(accelerating_crank(), 2);
    ASSERT_EQ(steps.size(), 3u);
    // t = 0, 0.5, 1: theta2 = 1 + 2 t + 2 t^2, omega2 = 2 + 4 t
    const float theta2[] = {1, 2.5f, 5}, omega2[] = {2, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[size_t(i)].index, i);
        EXPECT_FLOAT_EQ(steps[size_t(i)].theta2, theta2[i]);
        EXPECT_FLOAT_EQ(steps[size_t(i)].omega2, omega2[i]);
    }
}

TEST(TimeSteps, StartsAtTheStartTime) {
    mech::CrankMotion d = accelerating_crank();
    d.time_start = 1;
    const std::vector<Step> steps = time_run(d, 0);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FLOAT_EQ(steps[0].theta2, 5);
    EXPECT_FLOAT_EQ(steps[0].omega2, 6);
}

TEST(TimeSteps, StopWhenTheSolverSaysSo) {
    EXPECT_EQ(time_run(accelerating_crank(), 5, 1).size(), 2u);
}

TEST(TimeSteps, NoStepsBelowZero) { EXPECT_TRUE(time_run(accelerating_crank(), -1).empty()); }

// A crank-angle range from its start and step texts.
mech::CrankMotion range(const std::string& start, const std::string& step) {
    mech::CrankMotion d;
    d.range_start_text = start, d.range_step_text = step;
    return d;
}

std::vector<float> crank_angle_run(const mech::CrankMotion& d, float last, int stop_at = -1) {
    float theta2 = 99;
    std::vector<float> seen;
    mech::run_crank_angle_steps(d, last, theta2, [&](int i) {
        seen.push_back(theta2);
        return i == stop_at;
    });
    if (!seen.empty()) {
        EXPECT_EQ(theta2, seen.back()) << "theta2 holds the last step's angle";
    }
    return seen;
}

// Each step lies at start + i * step to the rounding of one single-precision
// value (half a unit in the last place), however long the run: nothing piles up from step to step, and a step
// that lies at 0 degrees is 0 (so it is never folded to 360).
TEST(CrankAngleSteps, EachStepIsTheStartPlusItsStepsAndAStepAtZeroIsZero) {
    struct Case {
        const char *start, *step;
        int last, at_zero;  // at_zero: the step at 0 degrees, -1 for none
    };
    const Case cases[] = {
        {"-40", "2", 30, 20}, {"-30", "2.5", 24, 12},  {"-90", "5", 36, 18},
        {"-1", ".1", 20, 10}, {"-179", "1", 358, 179}, {"0", "1", 360, 0},
        {"29", "2", 23, -1},  {"360", "-10", 36, -1},
    };
    constexpr double degrees_per_radian = 57.29577951;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.step);
        const std::vector<float> seen = crank_angle_run(range(c.start, c.step), float(c.last));
        ASSERT_EQ(seen.size(), size_t(c.last + 1));
        EXPECT_EQ(seen[0], static_cast<float>(std::atof(c.start) / degrees_per_radian));
        for (int i = 0; i <= c.last; ++i) {
            const double exact = (std::atof(c.start) + i * std::atof(c.step)) / degrees_per_radian;
            EXPECT_NEAR(seen[size_t(i)], exact, 6e-8 * std::max(1.0, std::fabs(exact))) << i;
        }
        if (c.at_zero >= 0) {
            EXPECT_EQ(seen[size_t(c.at_zero)], 0);
        }
    }
}

TEST(CrankAngleSteps, AStoppedRunKeepsTheAngleOfItsLastStep) {
    const std::vector<float> seen = crank_angle_run(range("0", "57.29577951"), 10, 2);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[2], 2);
}

TEST(CrankAngleSteps, NoStepsBelowZero) {
    float theta2 = 7;
    int solved = 0;
    mech::run_crank_angle_steps(range("0", "1"), -1, theta2, [&](int) { return ++solved > 0; });
    EXPECT_EQ(solved, 0);
    EXPECT_FLOAT_EQ(theta2, 7);
}

}  // namespace
