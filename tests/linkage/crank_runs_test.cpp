// The step loops of the linkage runs: the crank motion each step is given, the
// stop on the solver's word, and a range of no steps.
#include <gtest/gtest.h>

#include <vector>

#include "linkage/crank_runs.h"

namespace {

struct Motion {
    float time_start = 0, time_step = 0.5f;
    float theta2_at_time_zero = 1, omega2 = 2, alpha2 = 4;
};

struct Step {
    int index;
    float theta2, omega2;
};

std::vector<Step> time_run(const Motion& d, float last, int stop_at = -1) {
    std::vector<Step> steps;
    mech::run_time_steps(d, last, [&](int i, float theta2, float omega2) {
        steps.push_back({i, theta2, omega2});
        return i == stop_at;
    });
    return steps;
}

TEST(TimeSteps, EachStepHasTheMotionOfConstantAcceleration) {
    const std::vector<Step> steps = time_run(Motion{}, 2);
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
    Motion d;
    d.time_start = 1;
    const std::vector<Step> steps = time_run(d, 0);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FLOAT_EQ(steps[0].theta2, 5);
    EXPECT_FLOAT_EQ(steps[0].omega2, 6);
}

TEST(TimeSteps, StopWhenTheSolverSaysSo) {
    EXPECT_EQ(time_run(Motion{}, 5, 1).size(), 2u);
}

TEST(TimeSteps, NoStepsBelowZero) {
    EXPECT_TRUE(time_run(Motion{}, -1).empty());
}

TEST(CrankAngleSteps, TheAngleGrowsByTheStepAfterEachStep) {
    float theta2 = 0.25f;
    std::vector<float> seen;
    mech::run_crank_angle_steps(3, theta2, 0.5f, [&](int) {
        seen.push_back(theta2);
        return false;
    });
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.25f, 1.75f}));
    EXPECT_FLOAT_EQ(theta2, 2.25f);
}

TEST(CrankAngleSteps, AStoppedRunKeepsTheAngleOfItsLastStep) {
    float theta2 = 0;
    int solved = 0;
    mech::run_crank_angle_steps(10, theta2, 1, [&](int i) {
        ++solved;
        return i == 2;
    });
    EXPECT_EQ(solved, 3);
    EXPECT_FLOAT_EQ(theta2, 2);
}

TEST(CrankAngleSteps, NoStepsBelowZero) {
    float theta2 = 7;
    int solved = 0;
    mech::run_crank_angle_steps(-1, theta2, 1, [&](int) { return ++solved > 0; });
    EXPECT_EQ(solved, 0);
    EXPECT_FLOAT_EQ(theta2, 7);
}

}  // namespace
