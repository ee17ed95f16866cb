// The transmission angle of the result tables: the acute angle between the two
// links, whatever the turns between their stored directions.
#include <gtest/gtest.h>

#include <cmath>

#include "linkage/transmission_angle.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The angle between two lines from their directions: acos |cos(a - b)|.
double acute_angle_between_lines(double a, double b) {
    return std::acos(std::fabs(std::cos((a - b) * pi / 180))) * 180 / pi;
}

TEST(TransmissionAngle, IsTheAcuteAngleBetweenTheTwoLines) {
    struct Case {
        float a, b, expected;
    };
    const Case cases[] = {
        {100, 0, 80},      {0, 300, 60},        {350, 10, 20},        {10, 350, 20},
        {354.9f, 0, 5.1f}, {52.46f, 0, 52.46f}, {307.54f, 0, 52.46f}, {0, 0, 0},
        {90, 0, 90},       {180, 0, 0},         {270, 0, 90},         {360, 0, 0},
        {-30, 330, 0},     {-170, 200, 10},     {500, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        const float mu = mech::transmission_angle(c.a, c.b);
        EXPECT_NEAR(mu, c.expected, 1e-4);
        EXPECT_NEAR(mu, acute_angle_between_lines(c.a, c.b), 1e-3);
        EXPECT_EQ(mu, mech::transmission_angle(c.b, c.a));
    }
}

// Every pair of stored directions gives 0 to 90; where the single fold gave 90 or
// less the value is the same to the last bit.
TEST(TransmissionAngle, StaysInZeroTo90AndKeepsEveryValueTheSingleFoldGot) {
    for (float a = -360; a <= 720; a += 7.3f) {
        for (float b = -360; b <= 720; b += 11.9f) {
            const float mu = mech::transmission_angle(a, b);
            ASSERT_GE(mu, 0) << a << " " << b;
            ASSERT_LE(mu, 90) << a << " " << b;
            ASSERT_NEAR(mu, acute_angle_between_lines(a, b), 1e-3) << a << " " << b;
            float once = std::fabs(b - a);
            if (once > 90) once = std::fabs(180 - once);
            if (once <= 90) {
                ASSERT_EQ(mu, once) << a << " " << b;
            }
        }
    }
}

}  // namespace
