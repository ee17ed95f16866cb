// The calculation modes and torque statistics: the statistics against sums made
// here, one position, a range of no steps asked again, an abort after a failed step, the
// clearing of every run, mode 0, and the solver's edge cases (no masses, a
// coupler point at rest, unchanged ratio cells, the transmission-angle fold), and
// the step that the crank-angle dialog offers after a one-position run.
#include <gtest/gtest.h>

#include <cmath>

#include "support/scripted_pc.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/examples.h"
#include "torvalex/solver.h"
#include "support/offered_step_cases.h"
#include "fresh_dynamics.h"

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
        EXPECT_NEAR(results().torque_rms(1, k), std::sqrt(squares / 37),
                    1e-5 * std::sqrt(squares / 37));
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
    EXPECT_EQ(design().motion.range_start_text, " 30");
    EXPECT_EQ(design().motion.range_final_text, " 30");
    EXPECT_EQ(design().motion.range_step_text, "0");
    EXPECT_NEAR(results().dynamics_link_angles(0, 0), 30, 1e-4);
}

// A final angle or time before the start in the direction of the step gives no
// step: the range dialog says so and asks again, and the run goes on with the
// range given then.
TEST_F(Calculation, ARangeWithNoStepIsAskedAgain) {
    struct Case {
        const char* keys;
        const char* message;
        float step_count;
    };
    const Case cases[] = {
        {"3\n\n90\n10\n5\nx0\n360\n10\n\n", "initial and the final angle", 36},
        {"3\n\n0\n360\n-5\nx\n\n5\n\n", "initial and the final angle", 72},
        {"2\n\n1\n0\n.1\nx0\n1\n\n\n\n\n", "initial and the final time", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        pc.presenter().screens.clear();
        pc.type(c.keys);
        torvalex::dynamics_calculate();
        EXPECT_FALSE(pc.keys_left());
        EXPECT_NE(pc.transcript().find(std::string("No step of this range lies between the ") +
                                       c.message),
                  std::string::npos);
        EXPECT_EQ(design().step_count, c.step_count);
        EXPECT_EQ(tv().results_valid_flag, 1);
    }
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

// Each row's crank angle is the start plus the row's steps: the Watts example's
// run from -40 to 20 by 2 passes 0 at row 20, which is stored as 0, not as 360.
TEST_F(Calculation, EachRowsCrankAngleIsTheStartPlusItsSteps) {
    torvalex::dynamics_load_example_watts();
    pc.type("3\n\n\n\n\n\n");
    torvalex::dynamics_calculate();
    ASSERT_EQ(design().step_count, 30);
    const auto& a = results().dynamics_link_angles;
    EXPECT_EQ(a(20, 0), 0);
    for (int i = 0; i <= 30; ++i) {
        const double degrees = -40 + 2 * i;
        EXPECT_NEAR(a(i, 0), degrees < 0 ? degrees + 360 : degrees, 2e-5) << i;
    }
}

// The transmission angle is the acute angle between coupler and rocker, taken
// here from the directions of the two links as stored (acos |cos(theta4 - theta3)|):
// the start-up design in both circuits, and a double rocker between 60 and 100
// degrees whose coupler points just below 360 while its rocker points above 0.
TEST_F(Calculation, StoredAnglesLieInZeroTo360AndTheTransmissionAngleIsAcute) {
    struct Case {
        const char* keys;
        bool double_rocker;
        int last;
    };
    const Case cases[] = {{"3\n2\n\n\n\n\n", false, 36},  // CROSSED
                          {"3\n1\n\n\n\n\n", false, 36},  // OPEN
                          {"3\n1\n60\n100\n10\n\n", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        if (c.double_rocker) {
            auto& d = design();
            d.l2 = 2, d.l3 = 5, d.l4 = 2, d.l1 = 4;
        }
        pc.type(c.keys);
        torvalex::dynamics_calculate();
        ASSERT_EQ(tv().results_valid_flag, 1);
        ASSERT_EQ(design().step_count, c.last);
        const auto& a = results().dynamics_link_angles;
        for (int i = 0; i <= c.last; ++i) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(a(i, k), 0);
                EXPECT_LE(a(i, k), 360);
            }
            const double between = (a(i, 2) - a(i, 1)) / 57.29577951;
            EXPECT_NEAR(a(i, 3), std::acos(std::fabs(std::cos(between))) * 57.29577951, 1e-3) << i;
        }
        if (c.double_rocker) {
            EXPECT_GT(a(0, 1), 340);
            EXPECT_LT(a(0, 2), 20);
        }
    }
}

// A one-position run leaves the step text "0"; the crank-angle dialog after it
// offers the step of the last crank-angle range (an example's or the dialog's),
// so that Enter throughout runs. A 0 that the user types is still the division
// by zero of the range dialog.
TEST_F(Calculation, TheCrankAngleDialogNeverOffersAStepOfZero) {
    for (const test::OfferedStepCase& c : test::offered_step_cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        torvalex::dynamics_load_example_roberts();  // by 2, from 29: it reaches 30
        const std::string example_step = design().motion.range_step_text;
        ASSERT_EQ(example_step, "2");
        if (c.range_step) {
            pc.type("3\n\n" + test::crank_range_answers(c.range_step));
            torvalex::dynamics_calculate();
        }
        if (c.time_run_after) {
            pc.type(std::string("2\n\n") + test::time_run_answers);
            torvalex::dynamics_calculate();
        }
        pc.type("1\n\n30\n\n\n");  // one position at 30 degrees
        torvalex::dynamics_calculate();
        ASSERT_EQ(design().motion.range_step_text, "0");
        ASSERT_EQ(design().motion.range_start_text, " 30");
        pc.type("3\n\n\n\n\n\n");  // crank angles, Enter throughout
        EXPECT_NO_THROW(torvalex::dynamics_calculate());
        EXPECT_FALSE(pc.keys_left());
        const std::string all = pc.transcript();
        const std::string offered = test::step_to_offer(c, example_step);
        EXPECT_EQ(all.find("Division by Zero"), std::string::npos) << all;
        EXPECT_EQ(test::step_offered(all), offered);
        EXPECT_EQ(design().motion.range_step_text, offered);
        EXPECT_EQ(design().step_count, 0);  // from 30 to 30: one row
        EXPECT_EQ(tv().results_valid_flag, 1);
        EXPECT_NEAR(results().dynamics_link_angles(0, 0), 30, 1e-3);
    }
    // A typed 0: failure 11 in the linkage module's trap, and "go on" keeps it.
    SetUp();
    pc.type("3\n\n\n\n0\n3\n\n");
    torvalex::dynamics_calculate();
    EXPECT_FALSE(pc.keys_left());
    const std::string all = pc.transcript();
    EXPECT_NE(all.find("Division by Zero"), std::string::npos);
    EXPECT_NE(all.find("Trapped in module LINKSUBS"), std::string::npos);
    EXPECT_EQ(design().motion.range_step_text, "0");
}

}  // namespace
