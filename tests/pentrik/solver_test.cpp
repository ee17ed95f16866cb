// The geared five-bar solver and its calculation modes: both examples over a
// full turn in both assembly modes and in a time run, row by row against an
// independent solution (circle intersection, finite differences); the loop and
// the coupler triangle closing at every stored row; a regular position where the
// second coupler is horizontal; the angle folding, the transmission angle, the
// one-position run; cannot-connect runs continued and aborted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numeric.h"
#include "support/scripted_pc.h"
#include "linkage/calc_dialogs.h"
#include "pentrik/calculate.h"
#include "pentrik/design.h"
#include "pentrik/examples.h"
#include "pentrik/menu_items.h"
#include "pentrik/solver.h"
#include "platform/numfmt.h"
#include "support/offered_step_cases.h"
#include "five_bar_reference.h"
#include "fresh_five_bar.h"

using pentrik::gm;
namespace ref = five_bar_reference;

namespace {

struct Example {
    const char* name;
    void (*load)();
    int rows;  // over 0..360 degrees
};

const Example examples[] = {
    {"#3 simple", pentrik::five_bar_load_example_simple_coupler_curve, 37},
    {"#4 complex", pentrik::five_bar_load_example_complex_coupler_curve, 73},
};

float point(const platform::Table2<float>& t, int row, int p, int xy) {
    return t(row, mech::point_column(p, xy));
}

class FiveBarSolver : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_five_bar_program(false); }
    ref::Design design() const {
        const auto& d = gm().design;
        return {d.l1,
                d.l2,
                d.l3,
                d.l4,
                d.l5,
                d.coupler_distance,
                d.coupler_angle,
                d.gear_ratio,
                d.phase,
                static_cast<int>(d.assembly_code)};
    }
    void set_code(float code) {
        gm().design.assembly_code = code;
        mech::set_assembly_from_code(code, gm().design.assembly_sign, gm().design.assembly_text);
    }
    ScriptedPc pc;
};

// Every quantity of every row against the reference, each to 1e-4 of its scale:
// the larger of the value and its largest magnitude over the run.
struct RowCheck {
    std::vector<ref::Motion> want;
    std::vector<double> theta2;

    void compare(int last) const {
        const auto& t = gm().results;
        auto scale = [&](auto get) {
            double s = 0;
            for (const auto& w : want) s = std::max(s, std::fabs(get(w)));
            return s;
        };
        auto expect = [&](double got, double value, double s, const char* what, int i) {
            EXPECT_NEAR(got, value, 1e-4 * std::max(std::fabs(value), s)) << what << " row " << i;
        };
        for (int k = 0; k < 4; ++k) {
            const double ws = scale([&](const ref::Motion& w) { return w.omega[k]; });
            const double as = scale([&](const ref::Motion& w) { return w.alpha[k]; });
            const double vs = scale(
                [&](const ref::Motion& w) { return std::hypot(w.velocity[k].x, w.velocity[k].y); });
            const double cs = scale([&](const ref::Motion& w) {
                return std::hypot(w.acceleration[k].x, w.acceleration[k].y);
            });
            for (int i = 0; i <= last; ++i) {
                const ref::Motion& w = want[size_t(i)];
                expect(t.link_omegas(i, k), w.omega[k], ws, "omega", i);
                expect(t.link_alphas(i, k), w.alpha[k], as, "alpha", i);
                expect(point(t.point_velocities, i, k, 0), w.velocity[k].x, vs, "vx", i);
                expect(point(t.point_velocities, i, k, 1), w.velocity[k].y, vs, "vy", i);
                expect(point(t.point_accelerations, i, k, 0), w.acceleration[k].x, cs, "ax", i);
                expect(point(t.point_accelerations, i, k, 1), w.acceleration[k].y, cs, "ay", i);
            }
        }
        const double vr = scale([](const ref::Motion& w) { return w.omega[2] / w.omega[0]; });
        const double ma = scale([](const ref::Motion& w) { return w.omega[0] / w.omega[2]; });
        for (int i = 0; i <= last; ++i) {
            const ref::Motion& w = want[size_t(i)];
            const double angles[4] = {theta2[size_t(i)], w.at.theta3, w.at.theta4, w.at.theta5};
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(ref::angle_diff(t.link_angles(i, k) * ref::deg, angles[k]), 0, 2e-5)
                    << "angle of link " << k + 2 << " row " << i;
            // the acute angle between the lines of the two couplers
            EXPECT_NEAR(t.link_angles(i, 4),
                        std::acos(std::fabs(std::cos(w.at.theta4 - w.at.theta3))) / ref::deg, 1e-3)
                << "transmission angle row " << i;
            const ref::Vec points[4] = {w.at.a, w.at.c, w.at.b, w.at.p};
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(point(t.point_positions, i, k, 0), points[k].x, 1e-5 * 10)
                    << "x row " << i;
                EXPECT_NEAR(point(t.point_positions, i, k, 1), points[k].y, 1e-5 * 10)
                    << "y row " << i;
            }
            expect(t.velocity_ratio(i, 0), w.omega[2] / w.omega[0], vr, "velocity ratio", i);
            expect(t.mechanical_advantage(i, 0), w.omega[0] / w.omega[2], ma,
                   "mechanical advantage", i);
        }
    }
};

TEST_F(FiveBarSolver, CrankAngleRunsMatchTheIndependentSolution) {
    for (const Example& ex : examples) {
        for (float code : {1.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << ex.name << " code " << code);
            SetUp();
            ex.load();
            set_code(code);
            gm().config.angle_range = "abs";
            pc.type("\n\n\n\n");  // the example's range and crank speed
            pentrik::five_bar_calculate_crank_angles();
            ASSERT_FALSE(pc.keys_left());
            ASSERT_EQ(gm().last_step_index, ex.rows - 1);
            ASSERT_EQ(gm().results_valid_flag, 1);
            EXPECT_EQ(gm().must_reinput_flag, 0);
            const double step =
                platform::text_to_number(gm().design.motion.range_step_text) * ref::deg;
            RowCheck check;
            for (int i = 0; i < ex.rows; ++i) {
                const double theta2 = i * step;
                auto w = ref::motion(design(), theta2, 10, 0);
                ASSERT_TRUE(w) << i;
                check.want.push_back(*w);
                check.theta2.push_back(theta2);
            }
            check.compare(ex.rows - 1);
        }
    }
}

TEST_F(FiveBarSolver, TimeRunsMatchTheIndependentSolution) {
    for (const Example& ex : examples) {
        SCOPED_TRACE(ex.name);
        SetUp();
        ex.load();
        auto& d = gm().design;
        d.motion.time_start = 0, d.motion.time_final = 2, d.motion.time_step = 0.02f;
        d.motion.theta2_at_time_zero = 0.3f, d.motion.omega2 = 4, d.motion.alpha2 = 3;
        pc.type("\n\n\n\n\n\n");  // time range, theta2 at time zero, omega2, alpha2
        pentrik::five_bar_calculate_time_steps();
        ASSERT_FALSE(pc.keys_left());
        ASSERT_EQ(gm().last_step_index, 100);
        ASSERT_EQ(gm().results_valid_flag, 1);
        RowCheck check;
        // The crank's given motion at each time of the run (a running sum of steps).
        float t = 0;
        for (int i = 0; i <= 100;
             ++i, t = static_cast<float>(static_cast<double>(t) + d.motion.time_step)) {
            const double theta2 = mech::line_integral(t, 3, 4, 0.3f);
            auto w = ref::motion(design(), theta2, mech::line_value(t, 3, 4), 3);
            ASSERT_TRUE(w) << i;
            check.want.push_back(*w);
            check.theta2.push_back(theta2);
        }
        check.compare(100);
    }
}

TEST_F(FiveBarSolver, EveryStoredRowClosesTheLoopAndKeepsTheCouplerTriangle) {
    for (const Example& ex : examples) {
        for (float code : {1.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << ex.name << " code " << code);
            SetUp();
            ex.load();
            set_code(code);
            pc.type("\n\n\n\n");
            pentrik::five_bar_calculate_crank_angles();
            const auto& d = gm().design;
            const auto& t = gm().results;
            const double pb =
                std::sqrt(d.l3 * d.l3 + d.coupler_distance * d.coupler_distance -
                          2.0 * d.l3 * d.coupler_distance * std::cos(d.coupler_angle));
            const double tol = 1e-5 * (d.l1 + d.l2 + d.l3 + d.l4 + d.l5 + d.coupler_distance);
            for (int i = 0; i < ex.rows; ++i) {
                auto at = [&](int p) {
                    return ref::Vec{point(t.point_positions, i, p, 0),
                                    point(t.point_positions, i, p, 1)};
                };
                const ref::Vec a = at(0), c = at(1), b = at(2), p = at(3);
                EXPECT_NEAR(std::hypot(a.x, a.y), d.l2, tol) << i;
                EXPECT_NEAR(std::hypot(c.x - d.l1, c.y), d.l5, tol) << i;
                EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), d.l3, tol) << i;
                EXPECT_NEAR(std::hypot(b.x - c.x, b.y - c.y), d.l4, tol) << i;
                EXPECT_NEAR(std::hypot(p.x - a.x, p.y - a.y), d.coupler_distance, tol) << i;
                EXPECT_NEAR(std::hypot(p.x - b.x, p.y - b.y), pb, tol) << i;
                // The gears: theta5 = ratio * theta2 + phase.
                EXPECT_NEAR(
                    ref::angle_diff(t.link_angles(i, 3) * ref::deg,
                                    d.gear_ratio * t.link_angles(i, 0) * ref::deg + d.phase),
                    0, 1e-5)
                    << i;
            }
        }
    }
}

// At theta2 = 0 the second coupler of this linkage lies along the x axis (theta4
// = 0, L4 sin theta4 = 0): a regular position, solved like any other.
TEST_F(FiveBarSolver, AHorizontalSecondCouplerIsARegularPosition) {
    auto& d = gm().design;
    d.l1 = 2, d.l2 = 1, d.l3 = 5, d.l4 = 2, d.l5 = 4;
    d.gear_ratio = -1;
    d.phase = static_cast<float>(90 / 57.29578);
    d.coupler_distance = 3, d.coupler_angle = 0.5f;
    set_code(2);
    d.motion.theta2_at_time_zero = 0, d.motion.omega2 = 10, d.motion.alpha2 = -5;
    pc.type("\n\n\n");
    pentrik::five_bar_calculate_one_position();
    ASSERT_EQ(gm().results_valid_flag, 1);
    EXPECT_NEAR(std::remainder(gm().results.link_angles(0, 2), 360.0), 0, 1e-3);  // theta4 = 0
    auto w = ref::motion(design(), 0, 10, -5);
    ASSERT_TRUE(w);
    RowCheck check{{*w}, {0}};
    check.compare(0);
    EXPECT_EQ(pc.screen().find("INFINITY"), std::string::npos) << pc.screen();
}

TEST_F(FiveBarSolver, AWholeTurnInOneDegreeStepsFillsRowsZeroTo360) {
    pc.type("\n\n1\n\n");
    pentrik::five_bar_calculate_crank_angles();
    ASSERT_FALSE(pc.keys_left());
    EXPECT_EQ(gm().last_step_index, 360);
    EXPECT_EQ(gm().results_valid_flag, 1);
    // The crank angle is a single-precision running sum of the step.
    EXPECT_NEAR(gm().results.link_angles(360, 0), 360, 0.01);
    EXPECT_NEAR(gm().results.link_angles(359, 0), 359, 0.01);
}

TEST_F(FiveBarSolver, OnePositionRunGivesOneRowAndItsRangeTexts) {
    auto& d = gm().design;
    pc.type("100\n\n\n");
    pentrik::five_bar_calculate_one_position();
    EXPECT_EQ(gm().last_step_index, 0);
    EXPECT_EQ(gm().results_valid_flag, 1);
    EXPECT_EQ(d.motion.range_start_text,
              platform::format_free_number(static_cast<float>(
                  static_cast<double>(d.motion.theta2_at_time_zero) * 57.29578f)));
    EXPECT_EQ(d.motion.range_final_text, d.motion.range_start_text);
    EXPECT_EQ(d.motion.range_step_text, "0");
    EXPECT_NEAR(gm().results.link_angles(0, 0), 100, 1e-3);
    EXPECT_EQ(gm().results.link_angles(1, 0), 0);
}

TEST_F(FiveBarSolver, ZeroCrankSpeedLeavesTheVelocityRatioCell) {
    gm().design.motion.omega2 = 0;
    gm().results.velocity_ratio(0, 0) = 7;
    pc.type("\n\n\n");
    pentrik::five_bar_calculate_one_position();
    ASSERT_EQ(gm().results_valid_flag, 1);
    // The run cleared the row; a zero crank speed writes no ratio into it.
    EXPECT_EQ(gm().results.velocity_ratio(0, 0), 0);
    EXPECT_EQ(gm().results.link_omegas(0, 1), 0);
}

// The stored angles of a step, from its working values.
TEST_F(FiveBarSolver, AnglesAreFoldedByTheAngleRange) {
    struct Case {
        const char* range;
        float theta2, theta3, theta4, theta5;  // degrees
        float want2, want3, want4, want5, transmission;
    };
    const Case cases[] = {
        {"180", 270, -30, 90, 400, -90, -30, 90, 40, 60},
        {"360", 270, -30, 90, 400, 270, 330, 90, 400, 60},
        {"abs", 270, -30, 90, -400, 270, 330, 90, 320, 60},
        {"abs", -800, 10, 130, -100, -80, 10, 130, 260, 60},
        {"360", -800, 10, 40, 0, 280, 10, 40, 0, 30},
        {"360", 30, 2.07f, -3.03f, 0, 30, 2.07f, 356.97f, 0, 5.1f},  // either side of 0
        {"abs", 50, 10, -400, 0, 50, 10, 320, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.theta2);
        gm().config.angle_range = c.range;
        auto& s = gm().step;
        const double deg = 57.29578;
        s.theta2 = static_cast<float>(c.theta2 / deg);
        s.theta3 = static_cast<float>(c.theta3 / deg);
        s.theta4 = static_cast<float>(c.theta4 / deg);
        s.theta5 = static_cast<float>(c.theta5 / deg);
        gm().step_index = 4;
        pentrik::five_bar_store_step();
        const auto& t = gm().results.link_angles;
        EXPECT_NEAR(t(4, 0), c.want2, 1e-3);
        EXPECT_NEAR(t(4, 1), c.want3, 1e-3);
        EXPECT_NEAR(t(4, 2), c.want4, 1e-3);
        EXPECT_NEAR(t(4, 3), c.want5, 1e-3);
        EXPECT_NEAR(t(4, 4), c.transmission, 1e-3);
    }
}

// Each row's crank angle is the start plus the row's steps: a run from -90 to 90
// by 5 passes 0 at row 18, which is stored as 0, not as 360.
TEST_F(FiveBarSolver, EachRowsCrankAngleIsTheStartPlusItsSteps) {
    pentrik::five_bar_load_example_complex_coupler_curve();
    gm().config.angle_range = "360";
    pc.type("-90\n90\n5\n\n");
    pentrik::five_bar_calculate_crank_angles();
    ASSERT_FALSE(pc.keys_left());
    ASSERT_EQ(gm().last_step_index, 36);
    const auto& a = gm().results.link_angles;
    EXPECT_EQ(a(18, 0), 0);
    for (int i = 0; i <= 36; ++i) {
        const double degrees = -90 + 5 * i;
        EXPECT_NEAR(a(i, 0), degrees < 0 ? degrees + 360 : degrees, 2e-5) << i;
    }
}

// Two couplers nearly in line: at theta2 = 30 their stored directions, about 2
// and 357 degrees, lie 5.1 degrees apart, which is the transmission angle; its
// supplement would read as a healthy linkage close to locking.
TEST_F(FiveBarSolver, CouplersNearlyInLineHaveASmallTransmissionAngle) {
    auto& d = gm().design;
    d.l2 = 1.776f, d.l3 = 8.22f, d.l4 = 4.445f, d.l5 = 2.1f, d.l1 = 7.384f;
    d.coupler_distance = 1, d.coupler_angle = static_cast<float>(30 * ref::deg);
    d.gear_ratio = 2, d.phase = static_cast<float>(112 * ref::deg);
    set_code(1);
    d.motion.range_start_text = "0";
    d.motion.range_final_text = "360";
    d.motion.range_step_text = "5";
    pc.type("\n\n\n\n");
    pentrik::five_bar_calculate_crank_angles();
    ASSERT_FALSE(pc.keys_left());
    ASSERT_EQ(gm().results_valid_flag, 1);
    const auto& t = gm().results.link_angles;
    EXPECT_NEAR(t(6, 0), 30, 1e-4);
    EXPECT_NEAR(t(6, 4), 5.1, 0.05);
    for (int i = 0; i <= 72; ++i) {
        const double between = (t(i, 2) - t(i, 1)) * ref::deg;
        EXPECT_NEAR(t(i, 4), std::acos(std::fabs(std::cos(between))) / ref::deg, 1e-3) << i;
    }
}

// Example #3 with couplers that reach across only where |sin theta2| < 0.63.
void load_short_couplers() {
    pentrik::five_bar_load_example_simple_coupler_curve();
    gm().design.l3 = 1.4f;
    gm().design.l4 = 1.4f;
}

TEST_F(FiveBarSolver, CannotConnectContinuedZeroesItsRowsAndAsksForNewInput) {
    load_short_couplers();
    gm().results.link_angles(0, 1) = 99;
    pc.type("\n\n\n\n" + std::string(200, '\n'));  // range, speed; then key and continue each time
    pentrik::five_bar_calculate_crank_angles();
    EXPECT_EQ(gm().must_reinput_flag, 1);
    int solved = 0, failed = 0;
    for (int i = 0; i <= 36; ++i) {
        if (gm().results.point_positions(i, 0) == 0 && gm().results.point_positions(i, 1) == 0) {
            ++failed;
            EXPECT_EQ(gm().results.link_angles(i, 0), 0) << i;
            EXPECT_EQ(gm().results.link_omegas(i, 0), 0) << i;
        } else {
            ++solved;
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(solved, 0);
    EXPECT_EQ(gm().results_valid_flag, 1);
    EXPECT_NE(pc.transcript().find("Links Cannot CONNECT at Theta2 ="), std::string::npos);

    // CALCULATE now refuses until new input.
    pc.type("\n");
    pentrik::five_bar_calculate();
    EXPECT_NE(pc.screen().find("You must re-input data before calculating - use # 1 on main menu"),
              std::string::npos);
}

TEST_F(FiveBarSolver, AnAbortedRunLeavesNoResultsAndNoOldRows) {
    pc.type("\n\n\n\n");
    pentrik::five_bar_calculate_crank_angles();  // example #4, 73 rows
    ASSERT_EQ(gm().results_valid_flag, 1);
    load_short_couplers();
    gm().calculation_abort_flag = 1;
    // range and speed; the first position that fails: a key, then "1" aborts
    pc.type("\n\n\n\n\n1\n");
    pentrik::five_bar_calculate_crank_angles();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(gm().results_valid_flag, 0);
    EXPECT_EQ(gm().calculation_abort_flag, 0);
    EXPECT_EQ(gm().must_reinput_flag, 1);
    // Rows 0 to 3 connect; the run ends at row 4 and no row of the earlier run is left.
    EXPECT_NE(gm().results.point_positions(3, 0), 0);
    for (int i = 4; i <= 72; ++i) EXPECT_EQ(gm().results.point_positions(i, 0), 0) << i;
}

}  // namespace

// A step whose solution overflows goes to the main module's trap; when the user
// goes on, that step is not stored: no infinite or undefined values in its row,
// and a run that stored nothing leaves no results.
class FiveBarSolverTrapped : public ::testing::Test {
protected:
    void SetUp() override { test::fresh_five_bar_program(true); }
    ScriptedPc pc;
};

TEST_F(FiveBarSolverTrapped, AStepThatOverflowsIsReportedAndNotStored) {
    struct Case {
        const char* what;
        float omega2, alpha2;
    };
    const Case cases[] = {
        {"the couplers' speeds", 3e38f, -5},  // omega5 = 3 omega2 exceeds the single range
        {"the driven crank's acceleration", 10, 3e38f},  // alpha5 = 3 alpha2 does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto& d = gm().design;
        d.motion.omega2 = c.omega2;
        d.motion.alpha2 = c.alpha2;
        d.motion.theta2_at_time_zero = 0.5f;
        // theta2, omega2, alpha2; then "go on with the next statement" to the trap
        pc.type("\n\n\n3\n");
        pentrik::five_bar_calculate_one_position();
        EXPECT_FALSE(pc.keys_left());
        const std::string all = pc.transcript();
        EXPECT_NE(all.find("Error encountered in main module PENTRIK"), std::string::npos) << all;
        EXPECT_EQ(gm().results_valid_flag, 0);
        const auto& t = gm().results;
        for (int k = 0; k <= 7; ++k) {
            EXPECT_EQ(t.point_velocities(0, k), 0) << k;
            EXPECT_EQ(t.point_accelerations(0, k), 0) << k;
            EXPECT_EQ(t.point_positions(0, k), 0) << k;
        }
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(t.link_alphas(0, k), 0) << k;
    }
}

// A calculation abandoned in its dialogs (a failure there, and the user goes back
// to the main menu) leaves no results: the earlier run's rows no longer match the
// range and step count the dialogs changed.
TEST_F(FiveBarSolverTrapped, ACalculationAbandonedInItsDialogsLeavesNoResults) {
    pc.type("\n\n\n\n");
    pentrik::five_bar_calculate_crank_angles();
    ASSERT_EQ(gm().results_valid_flag, 1);
    // start, a final angle whose step count overflows, the step; "return to main menu"
    pc.type("\n1e39\n1\n1\n");
    EXPECT_THROW(pentrik::five_bar_calculate_crank_angles(), platform::ReturnToMainMenu);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(gm().results_valid_flag, 0);
}

// A one-position run leaves the step text "0"; the crank-angle dialog after it
// offers the step of the last crank-angle range (at start-up the example's), so
// that Enter throughout runs. The texts of the one-position run stay as written;
// a 0 that the user types is still the division by zero of the range dialog.
TEST_F(FiveBarSolverTrapped, TheCrankAngleDialogNeverOffersAStepOfZero) {
    for (const test::OfferedStepCase& c : test::offered_step_cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // the start-up design, example #4
        auto& d = gm().design;
        const std::string example_step = d.motion.range_step_text;
        ASSERT_EQ(example_step, "5");
        if (c.range_step) {
            pc.type(test::crank_range_answers(c.range_step));
            pentrik::five_bar_calculate_crank_angles();
        }
        if (c.time_run_after) {
            pc.type(test::time_run_answers);
            pentrik::five_bar_calculate_time_steps();
        }
        pc.type("30\n\n\n");
        pentrik::five_bar_calculate_one_position();
        ASSERT_EQ(d.motion.range_step_text, "0");
        ASSERT_EQ(d.motion.range_start_text, " 30");
        pc.type("\n\n\n\n");  // Enter throughout
        EXPECT_NO_THROW(pentrik::five_bar_calculate_crank_angles());
        EXPECT_FALSE(pc.keys_left());
        const std::string all = pc.transcript();
        const std::string offered = test::step_to_offer(c, example_step);
        EXPECT_EQ(all.find("Division by Zero"), std::string::npos) << all;
        EXPECT_EQ(test::step_offered(all), offered);
        EXPECT_EQ(d.motion.range_step_text, offered);
        EXPECT_EQ(gm().last_step_index, 0);  // from 30 to 30: one row
        EXPECT_EQ(gm().results_valid_flag, 1);
        EXPECT_NEAR(gm().results.link_angles(0, 0), 30, 1e-3);
    }
    // A typed 0: failure 11 in the linkage module's trap; going on keeps the step
    // count the dialog had.
    SetUp();
    pc.type("\n\n0\n3\n\n");
    pentrik::five_bar_calculate_crank_angles();
    EXPECT_FALSE(pc.keys_left());
    const std::string all = pc.transcript();
    EXPECT_NE(all.find("Division by Zero"), std::string::npos);
    EXPECT_NE(all.find("Trapped in module LINKSUBS"), std::string::npos);
    EXPECT_EQ(gm().design.motion.range_step_text, "0");
}
