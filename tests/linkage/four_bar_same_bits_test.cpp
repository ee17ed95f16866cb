// The four-bar loop solution against its earlier form, kept here as it was
// before the sine of th4 - th3 was taken from that of th3 - th4, the sines and
// cosines were taken together and the velocities came from the sum formulas
// where their singles are certain: over a few hundred thousand random linkages
// and crank states, and over whole turns of linkages solved in turn, every
// status, failed test and result is the same to the last bit, so no table,
// screen or file changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "linkage/four_bar_kinematics.h"
#include "support/same_bits.h"

using mech::FourBarCrank;
using mech::FourBarLinks;
using mech::FourBarMotion;
using mech::FourBarStatus;

using test::same_bits;

namespace {

namespace earlier {

FourBarMotion failed(FourBarStatus status, int test = 0) {
    FourBarMotion m;
    m.status = status;
    m.failed_test = test;
    return m;
}

double single(double x) { return static_cast<float>(x); }

FourBarMotion solve_four_bar(const FourBarLinks& k, const FourBarCrank& crank, double sigma) {
    const double l1 = single(k.l1), l2 = single(k.l2), l3 = single(k.l3), l4 = single(k.l4);
    if (l2 == 0 || l3 == 0 || l4 == 0) return failed(FourBarStatus::division_by_zero);
    const double th2 = single(crank.theta2);
    const double s2 = single(std::sin(th2)), c2 = single(std::cos(th2));
    const double k1 = single(l1 / l2), k2 = single(l1 / l4), k4 = single(l1 / l3);
    const double k3 = single((l2 * l2 - l3 * l3 + l4 * l4 + l1 * l1) / (2 * l4 * l2));
    const double k5 = single((l4 * l4 - l1 * l1 - l2 * l2 - l3 * l3) / (2 * l3 * l2));
    const double a = single(c2 - k1 - k2 * c2 + k3);
    const double b = single(-2 * s2);
    const double c = single(k1 - (k2 + 1) * c2 + k3);
    const double d1 = single(b * b - 4 * a * c);
    if (d1 < 0) return failed(FourBarStatus::cannot_connect, 1);
    if (a == 0) return failed(FourBarStatus::cannot_connect, 2);
    FourBarMotion m;
    m.theta4 = single(2 * std::atan((-b + sigma * std::sqrt(d1)) / (2 * a)));
    const double d = single(c2 - k1 + k4 * c2 + k5);
    const double e = single(-2 * s2);
    const double f = single(k1 + (k4 - 1) * c2 + k5);
    const double d2 = single(e * e - 4 * d * f);
    if (d2 < 0) return failed(FourBarStatus::cannot_connect, 3);
    if (d == 0) return failed(FourBarStatus::cannot_connect, 4);
    m.theta3 = single(2 * std::atan((-e + sigma * std::sqrt(d2)) / (2 * d)));
    const double th3 = m.theta3, th4 = m.theta4;
    if (std::sin(th3 - th4) == 0 || std::sin(th4 - th3) == 0)
        return failed(FourBarStatus::cannot_connect, 5);
    const double w2 = single(crank.omega2), a2 = single(crank.alpha2);
    m.omega3 = single(l2 * w2 * std::sin(th4 - th2) / (l3 * std::sin(th3 - th4)));
    m.omega4 = single(l2 * w2 * std::sin(th2 - th3) / (l4 * std::sin(th4 - th3)));
    const double sa = single(l4 * std::sin(th4)), sb = single(l3 * std::sin(th3));
    const double sd = single(l4 * std::cos(th4)), se = single(l3 * std::cos(th3));
    const double w3 = m.omega3, w4 = m.omega4;
    const double sc = single(l2 * a2 * s2 + l2 * w2 * w2 * c2 + l3 * w3 * w3 * std::cos(th3) -
                             l4 * w4 * w4 * std::cos(th4));
    const double sf = single(l2 * a2 * c2 - l2 * w2 * w2 * s2 - l3 * w3 * w3 * std::sin(th3) +
                             l4 * w4 * w4 * std::sin(th4));
    const double det = single(sa * se - sb * sd);
    if (det == 0) return failed(FourBarStatus::cannot_connect, 6);
    m.alpha3 = single((sc * sd - sa * sf) / det);
    m.alpha4 = single((sc * se - sb * sf) / det);
    return m;
}

}  // namespace earlier


void expect_same(const FourBarMotion& got, const FourBarMotion& want, const std::string& where) {
    ASSERT_EQ(got.status, want.status) << where;
    ASSERT_EQ(got.failed_test, want.failed_test) << where;
    if (want.status != FourBarStatus::solved) return;
    const double g[] = {got.theta3, got.theta4, got.omega3, got.omega4, got.alpha3, got.alpha4};
    const double w[] = {want.theta3, want.theta4, want.omega3,
                        want.omega4, want.alpha3, want.alpha4};
    for (int v = 0; v < 6; ++v) ASSERT_TRUE(same_bits(g[v], w[v])) << where << " value " << v;
}

}  // namespace

TEST(FourBarKinematics, EveryResultIsTheEarlierSolutionsToTheLastBit) {
    std::mt19937_64 random(2029);
    std::uniform_real_distribution<double> length(0.05, 40), angle(-12.6, 12.6), rate(-50, 50);
    std::uniform_int_distribution<int> pick(0, 9);
    int cases = 0, solved = 0, by_test[7] = {};
    for (int n = 0; n < 300000; ++n) {
        FourBarLinks k{length(random), length(random), length(random), length(random)};
        // Now and then links of equal length (parallelograms, kites, folding
        // positions) or of no length, and crank angles held in single precision.
        if (pick(random) == 0) k.l3 = k.l1, k.l4 = k.l2;
        if (pick(random) == 0) k.l4 = k.l3;
        if (n % 5000 == 0) k.l2 = 0;
        FourBarCrank crank{angle(random), rate(random), rate(random)};
        if (pick(random) < 5) crank.theta2 = static_cast<float>(crank.theta2);
        if (pick(random) == 0) crank.theta2 = 0;
        const double sigma = pick(random) < 5 ? -1 : 1;
        const FourBarMotion want = earlier::solve_four_bar(k, crank, sigma);
        const FourBarMotion got = mech::solve_four_bar(k, crank, sigma);
        ++cases;
        ASSERT_EQ(got.status, want.status) << n;
        ASSERT_EQ(got.failed_test, want.failed_test) << n;
        ++by_test[want.failed_test];
        if (want.status != FourBarStatus::solved) continue;
        ++solved;
        const double g[] = {got.theta3, got.theta4, got.omega3, got.omega4, got.alpha3, got.alpha4};
        const double w[] = {want.theta3, want.theta4, want.omega3,
                            want.omega4, want.alpha3, want.alpha4};
        for (int v = 0; v < 6; ++v)
            ASSERT_TRUE(same_bits(g[v], w[v])) << "case " << n << " value " << v;
    }
    // Most positions close; the failures come from the tests that fire in practice.
    EXPECT_GT(solved, cases / 3);
    EXPECT_GT(by_test[1], 1000);
}

// A calculation solves one linkage at every crank position, and the programs
// solve several loops in turn (a six-bar's two stages): whole turns of one
// linkage, two linkages step by step in turn, lengths that differ only in their
// last bit or in the sign of a zero ground, and a linkage whose ratios overflow,
// each as the earlier solution has it, with the same arithmetic flags raised at
// each solution (the error trap reads them).
TEST(FourBarKinematics, LinkagesSolvedInTurnKeepTheirOwnResultsAndFlags) {
    const double next_up = std::nextafter(7.0, 8.0);
    struct Case {
        const char* what;
        std::vector<FourBarLinks> linkages;  // solved in turn at each crank angle
        double omega2 = 10;
    } cases[] = {
        {"one linkage over a turn", {{9.375, 2, 8.625, 7}}},
        {"two stages in turn", {{9.375, 2, 8.625, 7}, {7, 3, 6, 5}}},
        {"a last bit apart", {{9.375, 2, 8.625, 7}, {9.375, 2, 8.625, next_up}}},
        {"a ground of 0 and of -0", {{0.0, 2, 3, 3}, {-0.0, 2, 3, 3}}},
        {"the same lengths again after another", {{4, 1, 3, 3}, {4, 1, 3, 3}, {5, 1, 4, 4}}},
        {"ratios beyond single precision", {{1e38, 0.01, 3, 3}, {1e38, 0.01, 3, 3}}},
        {"ratios beyond single precision after a good linkage", {{4, 1, 3, 3}, {1e38, 3, 3, 1e-3}}},
        {"a crank at rest", {{9.375, 2, 8.625, 7}}, 0.0},
        {"a crank at rest, turning back", {{9.375, 2, 8.625, 7}}, -0.0},
        {"velocities about the largest single", {{9.375, 2, 8.625, 7}}, 3e37},
        {"a parallelogram (the coupler stays parallel to the ground)", {{5, 2, 5, 2}}},
    };
    constexpr int trapped = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    auto flags_of = [](auto solve) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const FourBarMotion m = solve();
        return std::make_pair(m, std::fetestexcept(trapped));
    };
    for (const Case& c : cases)
        for (double sigma : {-1.0, 1.0})
            for (int d = -360; d <= 360; d += 3)
                for (size_t k = 0; k < c.linkages.size(); ++k) {
                    const FourBarLinks& links = c.linkages[k];
                    const FourBarCrank crank{d * 0.017453292519943295, c.omega2, -5};
                    const auto want =
                        flags_of([&] { return earlier::solve_four_bar(links, crank, sigma); });
                    const auto got =
                        flags_of([&] { return mech::solve_four_bar(links, crank, sigma); });
                    const std::string where = std::string(c.what) + " linkage " +
                                              std::to_string(k) + " at " + std::to_string(d);
                    expect_same(got.first, want.first, where);
                    ASSERT_EQ(got.second, want.second) << where;
                }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The velocities' shorter road rests on this: the sine of the difference of two
// angles held in single precision, from the sum formula on the library's sines
// and cosines, is the library's sine of the difference to within 2^-46 (the
// solution allows 2^-40).
TEST(FourBarKinematics, TheSumFormulaGivesTheSineOfADifferenceWellWithinItsAllowance) {
    std::mt19937_64 random(73);
    std::uniform_real_distribution<double> angle(-3.2, 3.2), crank(-12.6, 12.6);
    double worst = 0;
    for (int n = 0; n < 2000000; ++n) {
        const double x = static_cast<float>(angle(random));
        const double y = static_cast<float>(n % 2 ? angle(random) : crank(random));
        const double sum_formula = std::sin(x) * std::cos(y) - std::cos(x) * std::sin(y);
        worst = std::max(worst, std::fabs(sum_formula - std::sin(x - y)));
    }
    EXPECT_LE(worst, 0x1p-46);
}
