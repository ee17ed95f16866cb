// The calculation modes and torque statistics: the statistics against sums made
// here, one position, a range of no steps, an abort after a failed step, the
// clearing of every run, mode 0, and the solver's edge cases (no masses, a
// coupler point at rest, unchanged ratio cells, the transmission-angle fold).
#include <gtest/gtest.h>

#include <cmath>

#include "common/scripted_pc.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/examples.h"
#include "torvalex/solver.h"
#include "fresh_program.h"

using torvalex::tv;

namespace {

class Calculation : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_dynamics_program(); }
    torvalex::DynamicsResults& results() { return tv().results; }
    torvalex::DynamicsDesign& design() { return tv().design; }
    ScriptedPc pc;
};

TEST_F(Calculation, StatisticsAreTheMeanAndRmsOfEachTorqueColumn) {
    pc.type("3\n\n\n\n\n\n");  // crank angles, OPEN, 0..360 by 10, omega 10
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    ASSERT_EQ(design().step_count, 36);
    for (int k = 0; k < 4; ++k) {
        double sum = 0, squares = 0;
        for (int i = 0; i <= 36; ++i) {
            const double t = results().dynamics_link_torques(i, k);
            sum += t;
            squares += t * t;
        }
        EXPECT_NEAR(results().torque_average(1, k), sum / 37, 1e-5 * std::fabs(sum / 37) + 1e-6);
        EXPECT_NEAR(results().torque_rms(1, k), std::sqrt(squares / 37), 1e-5 * std::sqrt(squares / 37));
        EXPECT_GE(results().torque_rms(1, k), std::fabs(results().torque_average(1, k)));
    }
    // the rocker's torque column is the constant external torque 20 less I4 alpha4,
    // here far from constant; the ground plane's is minus the input torque
    EXPECT_FLOAT_EQ(results().torque_average(1, 3), -results().torque_average(1, 0));
    EXPECT_EQ(tv().link_or_point_choice, 4);
}

TEST_F(Calculation, AConstantTorqueColumnHasItsValueAsMeanAndRms) {
    auto& d = design();
    for (int k = 2; k <= 4; ++k) d.link_masses(k) = d.link_inertias(k) = 0;
    pc.type("3\n\n\n\n\n\n");  // 37 rows; the rocker's torque column is T4 = 20 throughout
    torvalex::dynamics_calculate();
    ASSERT_EQ(d.step_count, 36);
    EXPECT_FLOAT_EQ(results().torque_average(1, 2), 20);
    EXPECT_FLOAT_EQ(results().torque_rms(1, 2), 20);
}

TEST_F(Calculation, OnePositionStatisticsAreTheRowItself) {
    pc.type("1\n\n30\n\n-3\n");  // one position, OPEN, 30 degrees, omega 10, alpha -3
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(results().torque_average(1, k), results().dynamics_link_torques(0, k));
        EXPECT_EQ(results().torque_rms(1, k), results().dynamics_link_torques(0, k));
    }
    EXPECT_EQ(design().range_start_text, " 30");
    EXPECT_EQ(design().range_final_text, " 30");
    EXPECT_EQ(design().range_step_text, "0");
    EXPECT_NEAR(results().dynamics_link_angles(0, 0), 30, 1e-4);
}

TEST_F(Calculation, ARangeOfNoStepsStoresNoRowAndLeavesTheResultsInvalid) {
    tv().results_valid_flag = 1;
    results().torque_average(1, 0) = 7;
    pc.type("3\n\n90\n10\n5\n\n");  // final below start with a positive step
    torvalex::dynamics_calculate();
    EXPECT_LT(design().step_count, 0);
    EXPECT_EQ(tv().results_valid_flag, 0);
    EXPECT_EQ(results().torque_average(1, 0), 7) << "no statistics of no rows";
    EXPECT_EQ(results().dynamics_link_torques(0, 0), 0);
}

TEST_F(Calculation, AbortAfterAFailedStepInvalidatesAndTheNextRunIsClean) {
    torvalex::dynamics_load_example_roberts();  // a double rocker: fails beyond 75 degrees
    tv().balanced_results_flag = 1;
    tv().balance_state = 3;
    tv().flywheel_done_flag = 1;
    pc.type("3\n\n70\n90\n2\n\n\n1\n");  // continue at the first failure, abort at the second
    torvalex::dynamics_calculate();
    EXPECT_EQ(tv().results_valid_flag, 0);
    EXPECT_EQ(tv().calculation_abort_flag, 0);
    EXPECT_EQ(tv().balanced_results_flag, 0);
    EXPECT_EQ(tv().balance_state, 1);
    EXPECT_EQ(tv().flywheel_done_flag, 0);

    // an earlier run's value in a row this run does not reach, a stale abort flag
    results().dynamics_pin_forces(150, 0) = 99;
    results().balanced_link_torques(3, 0) = 99;
    tv().calculation_abort_flag = 1;
    pc.type("3\n\n29\n75\n2\n\n");
    torvalex::dynamics_calculate();
    EXPECT_EQ(tv().results_valid_flag, 1);
    EXPECT_EQ(results().dynamics_pin_forces(150, 0), 0);
    EXPECT_EQ(results().balanced_link_torques(3, 0), 0);
    EXPECT_NE(results().dynamics_pin_forces(23, 0), 0);
}

TEST_F(Calculation, AFailedRowHoldsNoForcesOfAnEarlierRun) {
    torvalex::dynamics_load_example_roberts();
    pc.type("3\n\n70\n80\n2\n\n");  // 76 and 78 fail: continue at both
    pc.type("\n\n\n");
    torvalex::dynamics_calculate();
    EXPECT_EQ(tv().results_valid_flag, 1);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(results().dynamics_pin_forces(4, c), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(results().dynamics_link_torques(4, k), 0);
    EXPECT_NEAR(results().dynamics_link_angles(4, 0), 78, 1e-4);
    EXPECT_NE(results().dynamics_link_torques(2, 0), 0);
}

TEST_F(Calculation, ModeZeroKeepsTheModeAndTheResults) {
    pc.type("1\n\n\n\n\n");
    torvalex::dynamics_calculate();
    const float torque = results().dynamics_link_torques(0, 0);
    pc.type("0\n");
    torvalex::dynamics_calculate();
    EXPECT_EQ(design().calculation_mode, 1);
    EXPECT_EQ(tv().results_valid_flag, 1);
    EXPECT_EQ(results().dynamics_link_torques(0, 0), torque);
}

// A calculation abandoned in its dialogs (a failure there, and the user goes back
// to the main menu) leaves no results: the earlier run's rows no longer match the
// range and step count the dialogs changed.
TEST_F(Calculation, ACalculationAbandonedInItsDialogsLeavesNoResults) {
    pc.type("3\n\n\n\n\n\n");
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    // start, a final angle whose step count overflows, the step; "return to main menu"
    pc.type("3\n\n\n1e39\n1\n1\n");
    EXPECT_THROW(torvalex::dynamics_calculate(), platform::ReturnToMainMenu);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(tv().results_valid_flag, 0);
    EXPECT_EQ(results().dynamics_link_angles(1, 0), 0);
}

TEST_F(Calculation, WithoutMassesAndLoadsEveryForceAndTorqueIsZero) {
    auto& d = design();
    for (int k = 2; k <= 4; ++k) d.link_masses(k) = d.link_inertias(k) = 0;
    d.load4.torque = 0;
    pc.type("3\n\n\n\n\n\n");
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    for (int i = 0; i <= 36; ++i) {
        for (int c = 0; c < 16; ++c) EXPECT_EQ(results().dynamics_pin_forces(i, c), 0) << i;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(results().dynamics_link_torques(i, k), 0) << i;
    }
}

TEST_F(Calculation, FrictionAtACouplerPointAtRestPointsAlongMinusX) {
    auto& d = design();
    d.coupler_distance = 0;
    for (int k = 2; k <= 4; ++k) d.link_masses(k) = d.link_inertias(k) = 0;
    d.load4.torque = 0;
    d.coupler_friction_force = 4;
    pc.type("1\n\n30\n0\n0\n");  // one position at rest
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    // the friction force acts at A on the coupler: the crank holds it back, so
    // the force of the coupler on the crank is the friction force itself
    EXPECT_NEAR(results().dynamics_pin_forces(0, 0), -4, 1e-5);
    EXPECT_NEAR(results().dynamics_pin_forces(0, 1), 0, 1e-5);
}

TEST_F(Calculation, ACrankAtRestLeavesTheVelocityRatioCellAsItWas) {
    results().dynamics_velocity_ratio(0, 0) = 3;
    pc.type("1\n\n30\n0\n0\n");
    torvalex::dynamics_calculate();
    EXPECT_EQ(results().dynamics_velocity_ratio(0, 0), 0) << "cleared by the run, not written";
    EXPECT_EQ(results().dynamics_mechanical_advantage(0, 0), 0);
}

TEST_F(Calculation, StoredAnglesLieInZeroTo360AndTheTransmissionAngleFoldsOnce) {
    pc.type("3\n2\n\n\n\n\n");  // CROSSED
    torvalex::dynamics_calculate();
    ASSERT_EQ(tv().results_valid_flag, 1);
    for (int i = 0; i <= 36; ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(results().dynamics_link_angles(i, k), 0);
            EXPECT_LT(results().dynamics_link_angles(i, k), 360);
        }
        float t = std::fabs(results().dynamics_link_angles(i, 2) - results().dynamics_link_angles(i, 1));
        if (t > 90) t = std::fabs(180 - t);
        EXPECT_EQ(results().dynamics_link_angles(i, 3), t);
    }
}

}  // namespace
