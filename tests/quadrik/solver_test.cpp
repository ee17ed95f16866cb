// The four-bar analyser's solver step and calculation modes: what each step
// stores, checked against an independent loop solution for every built-in
// example in both circuits; the loop closing at every stored row; the angle
// folding; the handling of failed, aborted and zero-length runs; and the step
// that the crank-angle dialog offers after a one-position run.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/scripted_pc.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "support/loop_closure.h"
#include "quadrik/calculate.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "quadrik/solver.h"
#include "quadrik/input.h"
#include "quadrik/shell.h"
#include "support/offered_step_cases.h"
#include "example_ranges.h"
#include "fresh_four_bar.h"

using quadrik::fb;
using quadrik::FourBarModule;
using loop_closure::deg;

namespace {

using test::Example;
using test::examples;

class Solver : public ::testing::Test {
protected:
    void SetUp() override {
        fb() = FourBarModule{};
        mech::shared_point_limit = 180;
        quadrik::main_trap().remove();
        mech::linkage_trap().remove();
    }
    loop_closure::Links links() const {
        const auto& d = fb().design;
        return {d.l1, d.l2, d.l3, d.l4, d.coupler_distance, d.coupler_angle};
    }
    // Solves one row for the given crank state.
    void solve(int row, double theta2, float omega2, float alpha2) {
        auto& d = fb().design;
        d.theta2_current = static_cast<float>(theta2);
        d.omega2_current = omega2;
        d.motion.alpha2 = alpha2;
        fb().four_bar_step_index = static_cast<float>(row);
        quadrik::four_bar_solve_step();
    }
    void set_circuit(float sign) {
        auto& d = fb().design;
        d.assembly_sign = sign;
        d.assembly_code = sign < 0 ? 1.0f : 2.0f;
    }
    float point(const platform::Table2<float>& t, int row, int p, int xy) const {
        return t(row, mech::point_column(p, xy));
    }
    ScriptedPc pc;
};

void expect_rel(double got, double want, double scale, const char* what) {
    EXPECT_NEAR(got, want, 1e-4 * std::max(std::fabs(want), scale)) << what;
}

double folded_diff_deg(double a_deg, double b_rad) {
    return loop_closure::angle_diff(a_deg * deg, b_rad) / deg;
}

}  // namespace

TEST_F(Solver, StepMatchesTheIndependentSolution) {
    const float omega2 = 3, alpha2 = -5;
    for (const auto& ex : examples) {
        for (float sign : {-1.0f, 1.0f}) {
            SetUp();
            ex.load();
            set_circuit(sign);
            fb().config.angle_range = "abs";
            const auto k = links();
            const double l_scale = k.l2 * omega2;
            for (int n = 0; n < 5; ++n) {
                const double theta2 =
                    (ex.first_deg + (n + 0.5) * (ex.last_deg - ex.first_deg) / 5) * deg;
                SCOPED_TRACE(testing::Message()
                             << ex.name << " sign " << sign << " theta2 " << theta2 / deg);
                auto want =
                    loop_closure::motion(k, static_cast<float>(theta2), sign, omega2, alpha2);
                ASSERT_TRUE(want);
                solve(n, static_cast<float>(theta2), omega2, alpha2);
                const auto& t = fb().results;
                EXPECT_NEAR(folded_diff_deg(t.link_angles(n, 1), want->at.theta3), 0, 1e-4);
                EXPECT_NEAR(folded_diff_deg(t.link_angles(n, 2), want->at.theta4), 0, 1e-4);
                // the acute angle between the lines of coupler and rocker
                EXPECT_NEAR(t.link_angles(n, 3),
                            std::acos(std::fabs(std::cos(want->at.theta4 - want->at.theta3))) / deg,
                            1e-3)
                    << "transmission angle";
                expect_rel(t.link_omegas(n, 1), want->omega3, omega2, "omega3");
                expect_rel(t.link_omegas(n, 2), want->omega4, omega2, "omega4");
                expect_rel(t.link_alphas(n, 1), want->alpha3, omega2 * omega2, "alpha3");
                expect_rel(t.link_alphas(n, 2), want->alpha4, omega2 * omega2, "alpha4");
                expect_rel(point(t.point_positions, n, 2, 0), want->at.px, k.l2, "Px");
                expect_rel(point(t.point_positions, n, 2, 1), want->at.py, k.l2, "Py");
                expect_rel(point(t.point_velocities, n, 2, 0), want->vpx, l_scale, "VPx");
                expect_rel(point(t.point_velocities, n, 2, 1), want->vpy, l_scale, "VPy");
                expect_rel(point(t.point_accelerations, n, 2, 0), want->apx, l_scale * omega2,
                           "APx");
                expect_rel(point(t.point_accelerations, n, 2, 1), want->apy, l_scale * omega2,
                           "APy");
                // The coupler point's acceleration in the coupler frame has its size.
                expect_rel(std::hypot(point(t.point_accelerations, n, 4, 0),
                                      point(t.point_accelerations, n, 4, 1)),
                           std::hypot(want->apx, want->apy), l_scale * omega2, "AP in link 3");
                expect_rel(t.velocity_ratio(n, 0), want->omega4 / omega2, 1, "velocity ratio");
                expect_rel(t.mechanical_advantage(n, 0), omega2 / want->omega4, 1,
                           "mechanical advantage");
            }
            EXPECT_EQ(fb().results_valid_flag, 1);
        }
    }
}

TEST_F(Solver, LoopClosesAtEveryStoredStep) {
    for (const auto& ex : examples) {
        for (float sign : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << ex.name << " sign " << sign);
            SetUp();
            ex.load();
            set_circuit(sign);
            pc.type("\n\n\n\n");  // the example's range and crank speed
            quadrik::four_bar_calculate_crank_angles();
            ASSERT_FALSE(pc.keys_left());
            ASSERT_EQ(fb().results_valid_flag, 1);
            const auto k = links();
            const auto& t = fb().results;
            for (int i = 0; i <= fb().four_bar_step_count; ++i) {
                const double ax = point(t.point_positions, i, 0, 0),
                             ay = point(t.point_positions, i, 0, 1);
                const double bx = point(t.point_positions, i, 1, 0),
                             by = point(t.point_positions, i, 1, 1);
                const double px = point(t.point_positions, i, 2, 0),
                             py = point(t.point_positions, i, 2, 1);
                const double size = k.l1 + k.l2 + k.l3 + k.l4;
                EXPECT_NEAR(std::hypot(ax, ay), k.l2, 1e-5 * size) << i;
                EXPECT_NEAR(std::hypot(bx - ax, by - ay), k.l3, 1e-5 * size) << i;
                EXPECT_NEAR(std::hypot(bx - k.l1, by), k.l4, 1e-5 * size) << i;
                EXPECT_NEAR(std::hypot(px - ax, py - ay), k.coupler_distance, 1e-5 * size) << i;
                EXPECT_EQ(t.link_alphas(i, 0), 0) << i;  // constant crank speed
            }
        }
    }
}

TEST_F(Solver, AnglesAreFoldedByTheAngleRange) {
    struct Case {
        const char* range;
        float sign;
        double theta2;  // rad
        float theta2_deg, theta3_deg, theta4_deg;
    };
    const Case cases[] = {
        {"360", 1, 0.5, 28.648f, 302.4f, 244.6f},
        {"180", 1, 0.5, 28.648f, -57.6f, -115.4f},
        {"abs", 1, 0.5, 28.648f, -57.6f, -115.4f},
        {"360", -1, 0.5, 28.648f, 43.3f, 101.0f},
        {"360", -1, 7, 401.07f, 0, 0},  // above 360: kept
        {"360", -1, -7, -41.07f, 0, 0},  // below -360: one 360 added
        {"180", -1, -7, -41.07f, 0, 0},
        {"abs", -1, -7, -401.07f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.sign << " " << c.theta2);
        SetUp();
        quadrik::four_bar_load_example_testlink();
        set_circuit(c.sign);
        fb().config.angle_range = c.range;
        solve(0, c.theta2, 10, 0);
        const auto& t = fb().results;
        EXPECT_NEAR(t.link_angles(0, 0), c.theta2_deg, 0.01);
        if (c.theta3_deg != 0) {
            EXPECT_NEAR(t.link_angles(0, 1), c.theta3_deg, 0.06);
            EXPECT_NEAR(t.link_angles(0, 2), c.theta4_deg, 0.06);
        }
        // The transmission angle lies in 0..90 (from the angles before the
        // +-180 fold) and is the same in every range.
        const float mu = t.link_angles(0, 3);
        EXPECT_GE(mu, 0);
        EXPECT_LE(mu, 90);
        if (c.theta2 == 0.5) {
            EXPECT_NEAR(mu, 57.8, 0.06);
        }
    }
}

TEST_F(Solver, EveryRunStartsWithTheAbortFlagClear) {
    quadrik::four_bar_load_example_testlink();
    fb().calculation_abort_flag = 1;
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    EXPECT_EQ(fb().results_valid_flag, 1);
    EXPECT_EQ(fb().calculation_abort_flag, 0);
    EXPECT_NEAR(fb().results.link_angles(36, 0), 360, 1e-3);  // the last row
    EXPECT_NEAR(fb().results.link_angles(35, 0), 350, 1e-3);
}

TEST_F(Solver, AFailedOnePositionRunLeavesNoResults) {
    quadrik::four_bar_load_example_testlink();
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    ASSERT_EQ(fb().results_valid_flag, 1);
    // The Roberts linkage cannot reach 180 degrees.
    quadrik::four_bar_load_example_roberts();
    pc.type("180\n\n\n\n");  // crank angle, speed, acceleration; continue
    quadrik::four_bar_calculate_one_position();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(fb().results_valid_flag, 0);
    EXPECT_EQ(fb().results.link_angles(0, 0), 180);
    EXPECT_EQ(fb().results.link_angles(0, 1), 0);
    EXPECT_EQ(fb().design.motion.range_start_text, " 180");
    EXPECT_EQ(fb().design.motion.range_step_text, "0");
}

TEST_F(Solver, CellsAStepLeavesUnwrittenShowNoEarlierValues) {
    quadrik::four_bar_load_example_testlink();
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    ASSERT_NE(fb().results.velocity_ratio(3, 0), 0);
    ASSERT_NE(fb().results.point_positions(30, 0), 0);
    // A time run with the crank at rest writes neither ratio and only 11 rows.
    fb().design.motion.time_start = 0;
    fb().design.motion.time_final = 1;
    fb().design.motion.time_step = 0.1f;
    pc.type("\n\n\n30\n0\n0\n");
    quadrik::four_bar_calculate_time_steps();
    ASSERT_FALSE(pc.keys_left());
    ASSERT_EQ(fb().four_bar_step_count, 10);
    const auto& t = fb().results;
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(t.velocity_ratio(i, 0), 0) << i;
        EXPECT_EQ(t.mechanical_advantage(i, 0), 0) << i;
        EXPECT_EQ(t.link_omegas(i, 1), 0) << i;
        EXPECT_NEAR(t.link_angles(i, 0), 30, 1e-3) << i;
    }
    for (int i = 11; i <= 36; ++i) EXPECT_EQ(t.point_positions(i, 0), 0) << i;
}

TEST_F(Solver, MovingCentrodeStartsFromTheFirstSolvedPose) {
    // An earlier run leaves a pose of its own.
    quadrik::four_bar_load_example_testlink();
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    // The Roberts linkage toggles near -75.5 degrees: the first three steps fail.
    quadrik::four_bar_load_example_roberts();
    fb().design.motion.range_start_text = "-80";
    fb().design.motion.range_final_text = "-60";
    fb().design.motion.range_step_text = "2";
    pc.type("\n\n\n\n\n\n\n");  // range, speed, then continue three times
    quadrik::four_bar_calculate_crank_angles();
    ASSERT_FALSE(pc.keys_left());
    const auto& t = fb().results;
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(t.link_angles(i, 1), 0) << i;
    ASSERT_NE(t.link_angles(3, 1), 0);
    // At the reference pose the moving centrode is the instant centre itself.
    EXPECT_NEAR(t.moving_centrode(3, 0), t.fixed_centrode(3, 0), 1e-4);
    EXPECT_NEAR(t.moving_centrode(3, 1), t.fixed_centrode(3, 1), 1e-4);
    EXPECT_EQ(fb().results_valid_flag, 1);
}

TEST_F(Solver, CannotConnectContinueThenAbort) {
    quadrik::four_bar_load_example_roberts();
    fb().design.motion.range_start_text = "60";
    fb().design.motion.range_final_text = "100";
    fb().design.motion.range_step_text = "10";
    pc.type("\n\n\n\n\n1\n");  // range, speed; continue at 80, abort at 90
    quadrik::four_bar_calculate_crank_angles();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_NE(pc.transcript().find(
                  "Linkage Cannot Connect or is Indeterminate at Theta2 =   80  Degrees"),
              std::string::npos);
    EXPECT_EQ(fb().results_valid_flag, 0);
    EXPECT_EQ(fb().calculation_abort_flag, 0);
    const auto& t = fb().results;
    EXPECT_NE(t.link_angles(1, 1), 0);
    EXPECT_NEAR(t.link_angles(2, 0), 80, 1e-3);
    EXPECT_NEAR(t.link_angles(3, 0), 90, 1e-3);
    EXPECT_EQ(t.link_angles(4, 0), 0);  // the run stopped
}

TEST_F(Solver, ZeroLinkLengthsReachTheTrapAsDivisionByZero) {
    for (int link = 2; link <= 4; ++link) {
        SCOPED_TRACE(link);
        SetUp();
        quadrik::four_bar_load_example_testlink();
        auto& d = fb().design;
        (link == 2 ? d.l2 : link == 3 ? d.l3 : d.l4) = 0;
        std::vector<int> codes;
        quadrik::main_trap().install([&](int code) {
            codes.push_back(code);
            return platform::TrapAction::Next;
        });
        pc.type("\n\n\n\n");
        quadrik::four_bar_calculate_crank_angles();
        EXPECT_EQ(codes, std::vector<int>(37, 11));
        EXPECT_EQ(fb().results_valid_flag, 0);
        const auto& t = fb().results;
        for (int i = 0; i <= 36; ++i) {
            for (int c = 0; c <= 3; ++c) EXPECT_EQ(t.link_angles(i, c), 0);
            for (int c = 0; c <= 9; ++c) EXPECT_EQ(t.point_accelerations(i, c), 0);
            EXPECT_EQ(t.velocity_ratio(i, 0) + t.moving_centrode(i, 0) + t.fixed_centrode(i, 1), 0);
        }
    }
}

TEST_F(Solver, CalculateAbortedAtTheModeMenuKeepsTheMode) {
    quadrik::four_bar_load_example_testlink();
    fb().design.calculation_mode = 2;
    pc.type("0\n");
    quadrik::four_bar_calculate();
    EXPECT_EQ(fb().design.calculation_mode, 2);
    EXPECT_FALSE(pc.keys_left());
}

TEST_F(Solver, CrankAngleRunSetsAlpha2ToZero) {
    quadrik::four_bar_load_example_testlink();
    EXPECT_EQ(fb().design.motion.alpha2, -5);
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    EXPECT_EQ(fb().design.motion.alpha2, 0);
}

// Each row's crank angle is the start plus the row's steps: the Watts example's
// run from -40 to 20 by 2 passes 0 at row 20, which is stored as 0, not as 360.
TEST_F(Solver, EachRowsCrankAngleIsTheStartPlusItsSteps) {
    quadrik::four_bar_load_example_watts();
    fb().config.angle_range = "360";
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    ASSERT_EQ(fb().four_bar_step_count, 30);
    const auto& a = fb().results.link_angles;
    EXPECT_EQ(a(20, 0), 0);
    for (int i = 0; i <= 30; ++i) {
        const double degrees = -40 + 2 * i;
        EXPECT_NEAR(a(i, 0), degrees < 0 ? degrees + 360 : degrees, 2e-5) << i;
    }
}

// A calculation abandoned in its dialogs (a failure there, and the user goes back
// to the main menu) leaves no results: the earlier run's rows no longer match the
// range and step count the dialogs changed.
TEST(FourBarCalculation, ACalculationAbandonedInItsDialogsLeavesNoResults) {
    test::fresh_four_bar_program();
    mech::shared_point_limit = 180;
    ScriptedPc pc;
    quadrik::four_bar_load_example_testlink();
    pc.type("\n\n\n\n");
    quadrik::four_bar_calculate_crank_angles();
    ASSERT_EQ(fb().results_valid_flag, 1);
    // start, a final angle whose step count overflows, the step; "return to main menu"
    pc.type("\n1e39\n1\n1\n");
    EXPECT_THROW(quadrik::four_bar_calculate_crank_angles(), platform::ReturnToMainMenu);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(fb().results_valid_flag, 0);
    EXPECT_EQ(fb().results.link_angles(1, 0), 0);
}

// A one-position run leaves the step text "0"; the crank-angle dialog after it
// offers the step of the last crank-angle range (an example's, a synthesis's or
// the dialog's), so that Enter throughout runs. A 0 that the user types is still
// the division by zero of the range dialog.
TEST(FourBarCalculation, TheCrankAngleDialogNeverOffersAStepOfZero) {
    ScriptedPc pc;
    auto start = [] {
        test::fresh_four_bar_program();
        mech::shared_point_limit = 180;
        quadrik::four_bar_set_start_values();
        quadrik::four_bar_load_example_roberts();  // by 2, from 29: it reaches 30
    };
    auto run_then_expect_offered = [&](const std::string& offered) {
        auto& d = fb().design;
        pc.type("30\n\n\n");  // one position at 30 degrees
        quadrik::four_bar_calculate_one_position();
        ASSERT_EQ(d.motion.range_step_text, "0");
        ASSERT_EQ(d.motion.range_start_text, " 30");
        pc.type("\n\n\n\n");  // Enter throughout
        EXPECT_NO_THROW(quadrik::four_bar_calculate_crank_angles());
        EXPECT_FALSE(pc.keys_left());
        const std::string all = pc.transcript();
        EXPECT_EQ(all.find("Division by Zero"), std::string::npos) << all;
        EXPECT_EQ(test::step_offered(all), offered);
        EXPECT_EQ(d.motion.range_step_text, offered);
        EXPECT_EQ(fb().four_bar_step_count, 0);  // from 30 to 30: one row
        EXPECT_EQ(fb().results_valid_flag, 1);
        EXPECT_NEAR(fb().results.link_angles(0, 0), 30, 1e-3);
    };
    for (const test::OfferedStepCase& c : test::offered_step_cases) {
        SCOPED_TRACE(c.what);
        start();
        const std::string example_step = fb().design.motion.range_step_text;
        ASSERT_EQ(example_step, "2");
        if (c.range_step) {
            pc.type(test::crank_range_answers(c.range_step));
            quadrik::four_bar_calculate_crank_angles();
        }
        if (c.time_run_after) {
            pc.type(test::time_run_answers);
            quadrik::four_bar_calculate_time_steps();
        }
        run_then_expect_offered(test::step_to_offer(c, example_step));
    }
    {
        SCOPED_TRACE("after a synthesis");
        start();
        quadrik::four_bar_load_example_testlink();
        quadrik::four_bar_take_synthesis_result();  // from 30 to 120 by 45
        run_then_expect_offered(" 45");
    }
    // A typed 0: failure 11 in the linkage module's trap, and "go on" keeps it.
    start();
    pc.type("\n\n0\n3\n\n");
    quadrik::four_bar_calculate_crank_angles();
    EXPECT_FALSE(pc.keys_left());
    const std::string all = pc.transcript();
    EXPECT_NE(all.find("Division by Zero"), std::string::npos);
    EXPECT_NE(all.find("Trapped in module LINKSUBS"), std::string::npos);
    EXPECT_EQ(fb().design.motion.range_step_text, "0");
}
