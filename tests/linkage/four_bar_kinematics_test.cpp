// The four-bar kinematics against an independent solution of the loop-closure
// equations: B as the intersection of the coupler circle about A and the rocker
// circle about O4, and velocities and accelerations by finite differences of
// those positions along the crank motion.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "linkage/four_bar_kinematics.h"
#include "support/loop_closure.h"

using mech::FourBarCrank;
using mech::FourBarLinks;
using mech::FourBarStatus;
using mech::solve_four_bar;

namespace {

using loop_closure::deg;

struct Example {
    const char* name;
    FourBarLinks links;
    double first_deg, last_deg;  // the example's crank-angle range
};

const std::vector<Example> examples = {
    {"Testlink", {9.375, 2, 8.625, 7}, 0, 360}, {"Hoeckens", {50, 25, 62.5, 62.5}, 0, 360},
    {"Roberts", {2, 1, 1, 1}, 29, 75},          {"Watts", {2.5, 1.25, 0.625, 1.25}, -40, 20},
    {"Chebyshev", {2, 2.5, 1, 2.5}, 37, 90},
};

void expect_close(double got, double want, double scale, const char* what) {
    EXPECT_NEAR(got, want, 1e-4 * std::max(std::fabs(want), scale)) << what;
}

}  // namespace

TEST(FourBarKinematics, MatchesCircleIntersectionAndFiniteDifferences) {
    const double omega2 = 3, alpha2 = -5;
    for (const auto& ex : examples) {
        for (double sigma : {-1.0, 1.0}) {
            int solved = 0;
            for (int n = 0; n <= 6; ++n) {
                // Inside the range: near a toggle position the finite differences lose accuracy.
                const double theta2 =
                    (ex.first_deg + (n + 0.5) * (ex.last_deg - ex.first_deg) / 7) * deg;
                SCOPED_TRACE(testing::Message()
                             << ex.name << " sigma " << sigma << " theta2 " << theta2 / deg);
                const loop_closure::Links k{ex.links.l1, ex.links.l2, ex.links.l3, ex.links.l4};
                auto want = loop_closure::motion(k, theta2, sigma, omega2, alpha2);
                auto got = solve_four_bar(ex.links, {theta2, omega2, alpha2}, sigma);
                if (!want) {
                    EXPECT_EQ(got.status, FourBarStatus::cannot_connect);
                    continue;
                }
                ASSERT_EQ(got.status, FourBarStatus::solved);
                ++solved;
                EXPECT_NEAR(loop_closure::angle_diff(got.theta3, want->at.theta3), 0, 1e-6);
                EXPECT_NEAR(loop_closure::angle_diff(got.theta4, want->at.theta4), 0, 1e-6);
                expect_close(got.omega3, want->omega3, omega2, "omega3");
                expect_close(got.omega4, want->omega4, omega2, "omega4");
                expect_close(got.alpha3, want->alpha3, omega2 * omega2, "alpha3");
                expect_close(got.alpha4, want->alpha4, omega2 * omega2, "alpha4");
            }
            EXPECT_GE(solved, 3) << ex.name << " sigma " << sigma;
        }
    }
}

TEST(FourBarKinematics, KnownPosesOfTheTestLinkage) {
    // theta2 = 0.5 rad: OPEN about 43.3 and 101.0 degrees, CROSSED about -57.6 and -115.4.
    const FourBarLinks k{9.375, 2, 8.625, 7};
    auto open = solve_four_bar(k, {0.5, 10, 0}, -1);
    auto crossed = solve_four_bar(k, {0.5, 10, 0}, 1);
    EXPECT_NEAR(open.theta3 / deg, 43.3, 0.05);
    EXPECT_NEAR(open.theta4 / deg, 101.0, 0.05);
    EXPECT_NEAR(crossed.theta3 / deg, -57.6, 0.05);
    EXPECT_NEAR(crossed.theta4 / deg, -115.4, 0.05);
}

TEST(FourBarKinematics, LoopClosesOverAFullTurn) {
    const FourBarLinks k{9.375, 2, 8.625, 7};
    for (double sigma : {-1.0, 1.0})
        for (int d = 0; d < 360; d += 7) {
            const double t2 = d * deg;
            auto m = solve_four_bar(k, {t2, 1, 0}, sigma);
            ASSERT_EQ(m.status, FourBarStatus::solved);
            // Every result is kept as the programs store their reals: in single precision.
            for (double v : {m.theta3, m.theta4, m.omega3, m.omega4, m.alpha3, m.alpha4})
                EXPECT_EQ(v, static_cast<double>(static_cast<float>(v)));
            const double gx =
                k.l2 * std::cos(t2) + k.l3 * std::cos(m.theta3) - k.l4 * std::cos(m.theta4) - k.l1;
            const double gy =
                k.l2 * std::sin(t2) + k.l3 * std::sin(m.theta3) - k.l4 * std::sin(m.theta4);
            // Closed to single precision over links of about 10.
            EXPECT_NEAR(gx, 0, 1e-5);
            EXPECT_NEAR(gy, 0, 1e-5);
        }
}

TEST(FourBarKinematics, FailuresAreReportedNotComputed) {
    struct Case {
        const char* what;
        FourBarLinks links;
        double theta2_deg;
        FourBarStatus status;
        int test;
    };
    const Case cases[] = {
        // Roberts linkage past its toggle position: the links cannot close.
        {"unreachable", {2, 1, 1, 1}, 180, FourBarStatus::cannot_connect, 1},
        {"crank of zero length", {9.375, 0, 8.625, 7}, 30, FourBarStatus::division_by_zero, 0},
        {"coupler of zero length", {9.375, 2, 0, 7}, 30, FourBarStatus::division_by_zero, 0},
        {"rocker of zero length", {9.375, 2, 8.625, 0}, 30, FourBarStatus::division_by_zero, 0},
        // Stretched out along the ground line: the theta4 quadratic degenerates.
        {"coupler in line with rocker", {3, 1, 1, 1}, 0, FourBarStatus::cannot_connect, 2},
    };
    for (const auto& c : cases) {
        auto m = solve_four_bar(c.links, {c.theta2_deg * deg, 1, 1}, -1);
        EXPECT_EQ(m.status, c.status) << c.what;
        EXPECT_EQ(m.failed_test, c.test) << c.what;
        EXPECT_TRUE(std::isfinite(m.theta3) && std::isfinite(m.omega4) && std::isfinite(m.alpha4))
            << c.what;
    }
}
