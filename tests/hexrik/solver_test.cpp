// The six-bar analyser's two-stage step and calculation modes: every example row
// by row, in both stage-two assemblies, against the circle-intersection solution
// with its motion by differences; the Stephenson step with link 5 level and with
// links 5 and 6 in line; the angle folding; the failure rows; abort and restart.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "hexrik/calculate.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/solver.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "six_bar_reference.h"
#include "support/scripted_pc.h"

using hexrik::hx;
namespace ref = six_bar_reference;

namespace {

struct Example {
    const char* name;
    void (*load)();
    int steps;  // of the default crank-angle run
};

const Example examples[] = {
    {"two coupler curves", hexrik::six_bar_load_example_watt_two_coupler_curves, 36},
    {"single dwell", hexrik::six_bar_load_example_single_dwell, 72},
    {"double dwell", hexrik::six_bar_load_example_stephenson_double_dwell, 36},
    {"Roberts stage", hexrik::six_bar_load_example_watt_roberts_stage, 36},
    {"Watts stage", hexrik::six_bar_load_example_watt_watts_stage, 72},
};

float point(const platform::Table2<float>& t, int row, int p, int xy) {
    return t(row, mech::point_column(p, xy));
}

// Values of one kind over a run, the program's beside the reference's.
struct Quantity {
    bool angle = false;
    std::vector<double> got, want;
};

class SixBarSolver : public ::testing::Test {
protected:
    void SetUp() override {
        hx() = hexrik::SixBarModule{};
        mech::shared_point_limit = 120;
        hexrik::main_trap().remove();
        mech::linkage_trap().remove();
    }
    static ref::Linkage linkage() {
        const auto& d = hx().design;
        return {d.six_bar_type == "W",
                d.l1,
                d.l2,
                d.l3,
                d.l4,
                d.l4_prime,
                d.delta4,
                d.l5,
                d.l6,
                d.x6,
                d.y6,
                d.p3,
                d.delta3,
                d.p5,
                d.delta5,
                d.stage_one.sign,
                d.stage_two.sign};
    }
    static void set_stage_two(float sign) {
        auto& s = hx().design.stage_two;
        s.sign = sign;
        s.code = sign < 0 ? 1.0f : 2.0f;
    }
    // Solves one row; true when both stages completed (a failed row answers the
    // report and the continue question).
    bool solve(int row, double theta2, float omega2, float alpha2) {
        auto& d = hx().design;
        d.theta2_current = static_cast<float>(theta2);
        d.omega2_current = omega2;
        d.motion.alpha2 = alpha2;
        hx().six_bar_step_index = static_cast<float>(row);
        hx().results_valid_flag = 0;
        pc.type("\n\n");
        hexrik::six_bar_solve_step();
        const bool solved = hx().results_valid_flag == 1;
        if (solved) pc.presenter().keys.clear();
        return solved;
    }
    ScriptedPc pc;
};

void add(std::map<std::string, Quantity>& q, const std::string& name, double got, double want,
         bool angle = false) {
    Quantity& k = q[name];
    k.angle = angle;
    k.got.push_back(got);
    k.want.push_back(want);
}

// Each value within 1e-4 of its scale: the larger of the value and the largest
// magnitude of the quantity over the run (angles in degrees within 1e-3).
void expect_agreement(const std::map<std::string, Quantity>& quantities) {
    for (const auto& [name, q] : quantities) {
        double scale = 0;
        for (double w : q.want) scale = std::max(scale, std::fabs(w));
        for (size_t r = 0; r < q.got.size(); ++r) {
            if (q.angle) {
                const double diff = ref::angle_diff(q.got[r] * ref::deg, q.want[r]) / ref::deg;
                EXPECT_NEAR(diff, 0, 1e-3) << name << " value " << r;
            } else {
                EXPECT_NEAR(q.got[r], q.want[r], 1e-4 * std::max(std::fabs(q.want[r]), scale))
                    << name << " value " << r;
            }
        }
    }
}

void compare_row(std::map<std::string, Quantity>& q, int i, const ref::Motion& w, bool watt,
                 double delta4, double omega2) {
    const auto& t = hx().results;
    const char* const links[] = {"3", "4", "5", "6"};
    for (int j = 0; j < 4; ++j) {
        const int column = j + 1;
        if (column != 2)
            add(q, std::string("theta") + links[j], t.link_angles(i, column),
                w.pose.theta[size_t(j)], true);
        add(q, std::string("omega") + links[j], t.link_omegas(i, column), w.omega[size_t(j)]);
        add(q, std::string("alpha") + links[j], t.link_alphas(i, column), w.alpha[size_t(j)]);
    }
    add(q, "column 2", t.link_angles(i, 2), w.pose.theta[1] + (watt ? delta4 : 0), true);
    // The transmission angles: the acute angle between the lines of links 3 and 4,
    // and of links 5 and 6.
    auto acute = [](double a, double b) {
        return std::acos(std::fabs(std::cos(a - b))) / ref::deg;
    };
    add(q, "transmission angle 1", t.link_angles(i, 5), acute(w.pose.theta[0], w.pose.theta[1]));
    add(q, "transmission angle 2", t.link_angles(i, 6), acute(w.pose.theta[2], w.pose.theta[3]));
    for (int p = 0; p < 6; ++p) {
        const std::string n = std::to_string(p);
        const size_t k = size_t(p);
        add(q, "x" + n, point(t.point_positions, i, p, 0), w.pose.point[k].x);
        add(q, "y" + n, point(t.point_positions, i, p, 1), w.pose.point[k].y);
        add(q, "vx" + n, point(t.point_velocities, i, p, 0), w.velocity[k].x);
        add(q, "vy" + n, point(t.point_velocities, i, p, 1), w.velocity[k].y);
        add(q, "ax" + n, point(t.point_accelerations, i, p, 0), w.acceleration[k].x);
        add(q, "ay" + n, point(t.point_accelerations, i, p, 1), w.acceleration[k].y);
    }
    add(q, "velocity ratio 1", t.velocity_ratios(i, 0), w.omega[1] / omega2);
    add(q, "velocity ratio 2", t.velocity_ratios(i, 1), w.omega[3] / omega2);
    // The advantage grows without bound where a rocker stops: its reciprocal is compared.
    for (int c = 0; c < 2; ++c) {
        const float advantage = t.mechanical_advantages(i, c);
        if (advantage != 0)
            add(q, "omega2 over mechanical advantage " + std::to_string(c + 1), omega2 / advantage,
                w.omega[c == 0 ? 1 : 3]);
    }
}

}  // namespace

TEST_F(SixBarSolver, EveryExampleRowMatchesTheCircleIntersectionSolution) {
    const float alpha2 = -5;
    for (const auto& ex : examples) {
        for (float sign : {-1.0f, 1.0f}) {
            SetUp();
            ex.load();
            const bool own_assembly = sign == hx().design.stage_two.sign;
            set_stage_two(sign);
            hx().config.angle_range = "abs";
            const auto k = linkage();
            const auto& d = hx().design;
            SCOPED_TRACE(testing::Message() << ex.name << " stage two sign " << sign);
            std::map<std::string, Quantity> q;
            int solved_rows = 0;
            for (int i = 0; i <= ex.steps; ++i) {
                const double theta2 =
                    static_cast<float>(i * static_cast<double>(d.motion.range_step));
                const auto want = ref::motion(k, theta2, d.motion.omega2, alpha2);
                const bool solved = solve(i, theta2, d.motion.omega2, alpha2);
                if (ref::pose(k, theta2).has_value() != solved) {
                    ADD_FAILURE() << "row " << i << ": program " << (solved ? "solved" : "failed");
                    continue;
                }
                if (!solved || !want) {
                    continue;
                }
                ++solved_rows;
                compare_row(q, i, *want, k.watt, k.delta4, d.motion.omega2);
            }
            // The examples' own assembly connects at every step.
            if (own_assembly) {
                EXPECT_EQ(solved_rows, ex.steps + 1);
            }
            expect_agreement(q);
        }
    }
}

TEST_F(SixBarSolver, TheExamplesRunTheirDefaultRangeWithoutAReport) {
    for (const auto& ex : examples) {
        SCOPED_TRACE(ex.name);
        SetUp();
        ex.load();
        pc.type("\n\n\n\n");  // the example's range and crank speed
        hexrik::six_bar_calculate_crank_angles();
        EXPECT_FALSE(pc.keys_left());
        EXPECT_EQ(hx().six_bar_step_count, ex.steps);
        EXPECT_EQ(hx().results_valid_flag, 1);
        EXPECT_EQ(pc.transcript().find("Cannot CONNECT"), std::string::npos);
        EXPECT_NEAR(hx().results.link_angles(ex.steps, 0), 360, 1e-3);
    }
}

// Each row's crank angle is the start plus the row's steps: a run from -90 to 90
// by 5 passes 0 at row 18, which is stored as 0, not as 360.
TEST_F(SixBarSolver, EachRowsCrankAngleIsTheStartPlusItsSteps) {
    hexrik::six_bar_load_example_single_dwell();
    hx().config.angle_range = "360";
    pc.type("-90\n90\n5\n\n");
    hexrik::six_bar_calculate_crank_angles();
    ASSERT_FALSE(pc.keys_left());
    ASSERT_EQ(hx().six_bar_step_count, 36);
    const auto& a = hx().results.link_angles;
    EXPECT_EQ(a(18, 0), 0);
    for (int i = 0; i <= 36; ++i) {
        const double degrees = -90 + 5 * i;
        EXPECT_NEAR(a(i, 0), degrees < 0 ? degrees + 360 : degrees, 2e-5) << i;
    }
}

// A Stephenson linkage whose link 5 is level at theta2 = 40 degrees: I6,1 is
// placed from the coupler point of link 3 so that theta5 = 0 and theta6 = 100.
class LevelLinkFive : public SixBarSolver {
protected:
    void build(double theta6_deg) {
        hexrik::six_bar_load_example_stephenson_double_dwell();
        auto& d = hx().design;
        hx().config.angle_range = "abs";
        const auto stage_one = ref::pose(linkage(), theta2);
        ASSERT_TRUE(stage_one);
        const ref::Vec cp3 = stage_one->point[2];
        const ref::Vec joint{cp3.x + d.l5, cp3.y};
        d.x6 = static_cast<float>(joint.x - d.l6 * std::cos(theta6_deg * ref::deg));
        d.y6 = static_cast<float>(joint.y - d.l6 * std::sin(theta6_deg * ref::deg));
        hexrik::six_bar_derive_design_data();
        // the assembly whose joint is that one
        for (float sign : {-1.0f, 1.0f}) {
            set_stage_two(sign);
            const auto p = ref::pose(linkage(), theta2);
            if (p && std::fabs(p->theta[2]) < 1e-4) return;
        }
        FAIL() << "no assembly puts link 5 level";
    }
    const double theta2 = 40 * ref::deg;
};

TEST_F(LevelLinkFive, GivesFiniteSpeedsEqualToCramersRule) {
    build(100);
    const auto& d = hx().design;
    ASSERT_TRUE(solve(0, theta2, 10, 3));
    const auto& t = hx().results;
    const double th5 = t.link_angles(0, 3) * ref::deg, th6 = t.link_angles(0, 4) * ref::deg;
    EXPECT_NEAR(th5, 0, 1e-5);
    // Cramer's rule on the dyad's loop, with the stored motion of I3,5.
    const double vx = point(t.point_velocities, 0, 3, 0), vy = point(t.point_velocities, 0, 3, 1);
    const double a11 = -d.l5 * std::sin(th5), a12 = d.l6 * std::sin(th6);
    const double a21 = d.l5 * std::cos(th5), a22 = -d.l6 * std::cos(th6);
    const double det = a11 * a22 - a12 * a21;
    const double w5 = (-vx * a22 + vy * a12) / det, w6 = (-vy * a11 + vx * a21) / det;
    const double w5_stored = t.link_omegas(0, 3), w6_stored = t.link_omegas(0, 4);
    ASSERT_TRUE(std::isfinite(w5_stored) && std::isfinite(w6_stored));
    EXPECT_NEAR(w5_stored, w5, 1e-5 * (std::fabs(w5) + std::fabs(w6)));
    EXPECT_NEAR(w6_stored, w6, 1e-5 * (std::fabs(w5) + std::fabs(w6)));
    const double ax = point(t.point_accelerations, 0, 3, 0) - d.l5 * w5 * w5 * std::cos(th5) +
                      d.l6 * w6 * w6 * std::cos(th6);
    const double ay = point(t.point_accelerations, 0, 3, 1) - d.l5 * w5 * w5 * std::sin(th5) +
                      d.l6 * w6 * w6 * std::sin(th6);
    const double a5 = (-ax * a22 + ay * a12) / det, a6 = (-ay * a11 + ax * a21) / det;
    EXPECT_NEAR(t.link_alphas(0, 3), a5, 1e-4 * (std::fabs(a5) + std::fabs(a6)));
    EXPECT_NEAR(t.link_alphas(0, 4), a6, 1e-4 * (std::fabs(a5) + std::fabs(a6)));
    // and the same as the motion by differences
    const auto want = ref::motion(linkage(), theta2, 10, 3);
    ASSERT_TRUE(want);
    EXPECT_NEAR(w5_stored, want->omega[2], 1e-4 * std::fabs(want->omega[3]));
    EXPECT_NEAR(w6_stored, want->omega[3], 1e-4 * std::fabs(want->omega[3]));
}

TEST_F(SixBarSolver, LinksFiveAndSixInLineGiveTheStageTwoReport) {
    // At theta2 = 0 the pin I3,5 (p3 = 0: I2,3 itself) lies at (2.5, 0); links 5
    // and 6 lie folded along the x axis, I5,6 at (4.5, 0), I6,1 at (3.5, 0).
    hexrik::six_bar_load_example_stephenson_double_dwell();
    auto& d = hx().design;
    d.p3 = 0, d.l5 = 2, d.l6 = 1, d.x6 = 3.5f, d.y6 = 0;
    hexrik::six_bar_derive_design_data();
    for (float sign : {-1.0f, 1.0f}) {
        SCOPED_TRACE(sign);
        set_stage_two(sign);
        EXPECT_FALSE(solve(0, 0, 10, 0));
        const std::string screen = pc.transcript();
        EXPECT_NE(screen.find("Links Cannot CONNECT at Theta4 =  "), std::string::npos);
        EXPECT_EQ(screen.find("Error"), std::string::npos);
        EXPECT_NE(hx().results.link_angles(0, 5), 0);  // stage one's transmission angle stays
        EXPECT_EQ(hx().results.link_angles(0, 1), 0);
    }
}

TEST_F(SixBarSolver, WattAndStephensonShareStageOne) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    ASSERT_TRUE(solve(0, 1.0, 10, 2));
    const hexrik::SixBarResults watt = hx().results;
    hx().design.six_bar_type = "S";
    hx().design.x6 = 9, hx().design.y6 = 12;
    hexrik::six_bar_derive_design_data();
    ASSERT_TRUE(solve(0, 1.0, 10, 2));
    const auto& steph = hx().results;
    for (int c : {0, 1, 5}) EXPECT_EQ(watt.link_angles(0, c), steph.link_angles(0, c)) << c;
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(watt.point_positions(0, c), steph.point_positions(0, c)) << c;
        EXPECT_EQ(watt.point_velocities(0, c), steph.point_velocities(0, c)) << c;
        EXPECT_EQ(watt.point_accelerations(0, c), steph.point_accelerations(0, c)) << c;
    }
    // A Stephenson linkage keeps theta4 in column 2; its point 3 is the coupler point.
    const double arm =
        ref::angle_diff((watt.link_angles(0, 2) - steph.link_angles(0, 2)) * ref::deg, 0);
    EXPECT_NEAR(arm / ref::deg, -30, 1e-3);
    for (int xy = 0; xy < 2; ++xy) {
        EXPECT_EQ(point(steph.point_positions, 0, 3, xy), point(steph.point_positions, 0, 2, xy));
        EXPECT_EQ(point(steph.point_accelerations, 0, 3, xy),
                  point(steph.point_accelerations, 0, 2, xy));
    }
}

TEST_F(SixBarSolver, AnglesAreFoldedByTheAngleRange) {
    // theta2 = 300 degrees in the start-up design; theta6 lies near 200 degrees.
    struct Case {
        const char* range;
        bool below_zero_allowed, above_180_allowed;
    };
    for (const Case c :
         {Case{"360", false, true}, Case{"180", true, false}, Case{"abs", true, true}}) {
        SCOPED_TRACE(c.range);
        SetUp();
        hexrik::six_bar_load_example_single_dwell();
        hx().config.angle_range = c.range;
        for (int i = 0; i <= 72; i += 6) {
            ASSERT_TRUE(solve(i, i * 5 * ref::deg, 10, 0));
            for (int col = 0; col <= 4; ++col) {
                const float a = hx().results.link_angles(i, col);
                if (!c.below_zero_allowed) {
                    EXPECT_GE(a, 0) << i << " " << col;
                }
                if (!c.above_180_allowed) {
                    EXPECT_LE(a, 180) << i << " " << col;
                    EXPECT_GE(a, -180) << i << " " << col;
                }
            }
            for (int col : {5, 6}) EXPECT_GE(hx().results.link_angles(i, col), 0);
        }
    }
    // 300 degrees of crank comes out as -60 with "180" and as 300 with "360".
    EXPECT_NEAR(hx().results.link_angles(60, 0), 300, 1e-3);
    SetUp();
    hexrik::six_bar_load_example_single_dwell();
    hx().config.angle_range = "180";
    ASSERT_TRUE(solve(0, 300 * ref::deg, 10, 0));
    EXPECT_NEAR(hx().results.link_angles(0, 0), -60, 1e-3);
}

TEST_F(SixBarSolver, AOnePositionRunWithTheCrankAtRestWritesNoRatios) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    pc.type("30\n0\n0\n");  // theta2, omega2, alpha2
    hexrik::six_bar_calculate_one_position();
    EXPECT_EQ(hx().results_valid_flag, 1);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(hx().results.velocity_ratios(0, c), 0);
        EXPECT_EQ(hx().results.mechanical_advantages(0, c), 0);
    }
}

TEST_F(SixBarSolver, AStageTwoFailureZeroesTheRowButStageOnesTransmissionAndRatio) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    hx().design.l6 = 0.5f;  // link 6 too short to reach
    ASSERT_FALSE(solve(3, 0.5, 10, 0));
    const auto& t = hx().results;
    EXPECT_NE(pc.transcript().find("Links Cannot CONNECT at Theta4 =  "), std::string::npos);
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(t.link_angles(3, c), 0) << c;
    for (int c = 0; c < 10; ++c) EXPECT_EQ(t.point_positions(3, c), 0) << c;
    EXPECT_NE(t.link_angles(3, 5), 0);
    EXPECT_NE(t.velocity_ratios(3, 0), 0);
}

// The crank angle in degrees to two decimals, as the other linkage programs show it.
TEST_F(SixBarSolver, AStageOneFailureIsReportedWithTheCrankAngle) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    hx().design.l1 = 30;  // ground too long for stage one
    EXPECT_FALSE(solve(0, 0.5, 10, 0));
    EXPECT_NE(pc.transcript().find("\n           Links Cannot CONNECT at Theta2 =   28.65\n"),
              std::string::npos);
}

TEST_F(SixBarSolver, AnAbortLeavesNoResultsAndTheNextRunGoesThrough) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    const float l6 = hx().design.l6;
    hx().design.l6 = 0.5f;
    pc.type("30\n\n\n");  // one position: theta2, omega2, alpha2
    pc.type("\n1\n");  // the report's key, then abort
    hexrik::six_bar_calculate_one_position();
    EXPECT_EQ(hx().results_valid_flag, 0);
    hx().design.l6 = l6;
    pc.type("\n\n\n\n");
    hexrik::six_bar_calculate_crank_angles();
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(hx().results_valid_flag, 1);
    EXPECT_NEAR(hx().results.link_angles(36, 0), 360, 1e-3);
}

// A calculation abandoned in its dialogs (a failure there, and the user goes back
// to the main menu) leaves no results: the earlier run's rows no longer match the
// range and step count the dialogs changed.
TEST_F(SixBarSolver, ACalculationAbandonedInItsDialogsLeavesNoResults) {
    mech::install_linkage_error_trap();
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    pc.type("\n\n\n\n");
    hexrik::six_bar_calculate_crank_angles();
    ASSERT_EQ(hx().results_valid_flag, 1);
    // start, a final angle whose step count overflows, the step; "return to main menu"
    pc.type("\n1e39\n1\n1\n");
    EXPECT_THROW(hexrik::six_bar_calculate_crank_angles(), platform::ReturnToMainMenu);
    EXPECT_FALSE(pc.keys_left());
    EXPECT_EQ(hx().results_valid_flag, 0);
    EXPECT_EQ(hx().results.link_angles(1, 0), 0);
}

TEST_F(SixBarSolver, AbortingATimeRunStopsItWithNoResults) {
    hexrik::six_bar_load_example_watt_two_coupler_curves();
    hx().design.l6 = 0.5f;
    pc.type("\n\n\n\n\n\n");  // time range, theta2 at time zero, omega2, alpha2
    pc.type("\n1\n");
    hexrik::six_bar_calculate_time_steps();
    EXPECT_EQ(hx().results_valid_flag, 0);
    EXPECT_EQ(hx().calculation_abort_flag, 0);
    EXPECT_EQ(hx().six_bar_step_count, 20);
}

TEST_F(SixBarSolver, ATimeRunFollowsTheCrankUnderConstantAcceleration) {
    // Watt and Stephenson: from theta2 = 30 degrees at omega2 = 4 and alpha2 = 6,
    // times 0 to 1 by 0.05; row i holds the linkage at t = 0.05 i.
    for (auto load : {hexrik::six_bar_load_example_watt_two_coupler_curves,
                      hexrik::six_bar_load_example_single_dwell}) {
        SetUp();
        load();
        hx().config.angle_range = "abs";
        pc.type("0\n1\n.05\n30\n4\n6\n");
        hexrik::six_bar_calculate_time_steps();
        ASSERT_FALSE(pc.keys_left());
        ASSERT_EQ(hx().six_bar_step_count, 20);
        ASSERT_EQ(hx().results_valid_flag, 1);
        const auto k = linkage();
        SCOPED_TRACE(hx().design.title);
        std::map<std::string, Quantity> q;
        for (int i = 0; i <= 20; ++i) {
            const double t = 0.05 * i, omega2 = 4 + 6 * t;
            const double theta2 = 30 * ref::deg + 4 * t + 3 * t * t;
            const auto want = ref::motion(k, theta2, omega2, 6);
            ASSERT_TRUE(want) << i;
            add(q, "theta2", hx().results.link_angles(i, 0), theta2, true);
            add(q, "omega2", hx().results.link_omegas(i, 0), omega2);
            compare_row(q, i, *want, k.watt, k.delta4, omega2);
        }
        expect_agreement(q);
    }
}
