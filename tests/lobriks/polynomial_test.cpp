// Polynomial segments through the condition editor: the classic 3-4-5 rise and
// 4-5-6-7 fall from their end conditions, against their closed forms; the scaling
// of a velocity condition; conditions inside the interval (and a refused order);
// too many conditions; the kept answers; and the example cam's polynomial segments.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fresh_cam.h"
#include "lobriks/polynomial.h"

namespace {

using lobriks::cam;
using lobriks::result;

void expect_coefficients(int seg, const std::vector<double>& expected) {
    const lobriks::CamModule& m = cam();
    EXPECT_EQ(m.conditions.coefficient(seg, 0), static_cast<float>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(m.conditions.coefficient(seg, static_cast<int>(i + 1)), expected[i], 2e-5)
            << "coefficient " << i + 1;
        EXPECT_EQ(m.conditions.exponent(seg, static_cast<int>(i + 1)), static_cast<float>(i));
    }
}

double classic_345(double x) {
    return 10 * std::pow(x, 3) - 15 * std::pow(x, 4) + 6 * std::pow(x, 5);
}
double classic_4567_fall(double x) {
    return 1 -
           (35 * std::pow(x, 4) - 84 * std::pow(x, 5) + 70 * std::pow(x, 6) - 20 * std::pow(x, 7));
}

TEST(PolynomialSegments, TheThreeFourFivePolynomialComesFromItsEndConditions) {
    test::FreshCam fresh;
    test::one_segment_cam(90, "P", 0, 2);
    cam().segments.function_label(1) = "Poly";
    fresh.pc.type("6\n0\n0\n0\nn\n1\n0\n0\nn\n");
    lobriks::edit_polynomial_conditions();
    EXPECT_FALSE(fresh.pc.keys_left());
    expect_coefficients(1, {0, 0, 0, 10, -15, 6});
    for (int i = 0; i <= 90; ++i)
        EXPECT_NEAR(result(lobriks::kind_s, i), classic_345(i / 90.0), 2e-5);
    EXPECT_EQ(cam().segments.function_label(1), "Poly 5");
    EXPECT_FLOAT_EQ(cam().design.lift_h, 1);  // raised to the largest displacement condition

    // the next edit offers every answer again
    fresh.pc.type("\n\n\n\n\n\n\n\n\n");
    lobriks::edit_polynomial_conditions();
    EXPECT_FALSE(fresh.pc.keys_left());
    expect_coefficients(1, {0, 0, 0, 10, -15, 6});
}

TEST(PolynomialSegments, TheFourFiveSixSevenFallComesFromItsEightEndConditions) {
    test::FreshCam fresh;
    test::one_segment_cam(90, "P", 0, 2);
    fresh.pc.type("8\n1\n0\n0\n0\n0\n0\n0\n0\n");
    lobriks::edit_polynomial_conditions();
    expect_coefficients(1, {1, 0, 0, 0, -35, 84, -70, 20});
    for (int i = 0; i <= 90; ++i)
        EXPECT_NEAR(result(lobriks::kind_s, i), classic_4567_fall(i / 90.0), 2e-5);
}

TEST(PolynomialSegments, AVelocityConditionIsScaledByBetaOverOmega) {
    test::FreshCam fresh;
    test::one_segment_cam(90, "P", 0, 2);
    // s(0) = 0 and v(0) = 10 per second: s = C2 x with C2 = 10 * (pi/2) / 2
    fresh.pc.type("2\n0\n10\nn\nn\nn\nn\nn\nn\n");
    lobriks::edit_polynomial_conditions();
    expect_coefficients(1, {0, 10 * 1.5707963 / 2});
    for (int i = 0; i <= 90; ++i) EXPECT_NEAR(result(lobriks::kind_v, i), 10, 1e-4);
}

TEST(PolynomialSegments, ConditionsInsideTheIntervalAreAskedAndABadOrderIsRefused) {
    test::FreshCam fresh;
    test::one_segment_cam(90, "P", 0, 1);
    // s(0) = s(1) = 0 and s = 1 at 45 degrees: 4 x (1 - x); an order of 4 and a
    // theta outside the segment are refused first
    fresh.pc.type(
        "3\n0\nn\nn\nn\n0\nn\nn\nn\nk"
        "4\n45\n1\nk"
        "0\n100\n1\nk"
        "0\n45\n1\nn\n"
        "0\n45\n1\n\n");
    lobriks::edit_polynomial_conditions();
    EXPECT_FALSE(fresh.pc.keys_left());
    expect_coefficients(1, {0, 4, -4});
    EXPECT_NEAR(result(lobriks::kind_s, 45), 1, 1e-6);
    EXPECT_FLOAT_EQ(cam().conditions.theta(1, 3), 0.5f);
    EXPECT_FLOAT_EQ(cam().conditions.order(1, 3), 0);
}

TEST(PolynomialSegments, TooManyConditionsStartTheEditorAgain) {
    test::FreshCam fresh;
    test::one_segment_cam(90, "P", 0, 1);
    fresh.pc.type(
        "1\n0\n0\nn\nn\nn\nn\nn\nn\nk"
        "1\n\nn\n\n\n\n\n\n\n");
    lobriks::edit_polynomial_conditions();
    EXPECT_FALSE(fresh.pc.keys_left());
    expect_coefficients(1, {0});
}

TEST(PolynomialSegments, TheFourDwellExampleSegmentsMeetTheirConditions) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();
    lobriks::cam_load_example_four_dwell();
    const lobriks::CamModule& m = cam();
    expect_coefficients(5, {0, 0, 0, 10, -15, 6});
    expect_coefficients(7, {1, 0, 0, 0, -35, 84, -70, 20});
    EXPECT_EQ(m.segments.function_label(5), "Poly5 rise");
    EXPECT_EQ(m.segments.function_label(7), "Poly7 fall");
    // rise 180..230 and fall 270..320: s, v, a at both ends; the fall's jerk too
    for (int k : {1, 2}) {
        EXPECT_NEAR(m.end_values(5, k, 0), k == 1 ? 0 : 1, 1e-5);
        EXPECT_NEAR(m.end_values(7, k, 0), k == 1 ? 1 : 0, 1e-5);
        for (int q = 1; q <= 2; ++q) {
            EXPECT_NEAR(m.end_values(5, k, q), 0, 1e-3);
            EXPECT_NEAR(m.end_values(7, k, q), 0, 1e-3);
        }
        EXPECT_NEAR(m.end_values(7, k, 3), 0, 1e-1);
    }
    for (int i = 0; i <= 50; ++i) {
        EXPECT_NEAR(result(lobriks::kind_s, 180 + i), classic_345(i / 50.0), 2e-5);
        EXPECT_NEAR(result(lobriks::kind_s, 270 + i), classic_4567_fall(i / 50.0), 2e-5);
    }
}

}  // namespace
