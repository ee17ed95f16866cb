// Pressure angles and radii of curvature of every example against the profile
// geometry worked out here: the follower's pitch point (roller) or the contact
// point of the flat face, carried round with the cam, with its first and second
// derivatives by the product rule; the pressure angle is the angle between the
// pitch curve's normal and the follower's line of motion, the radius of curvature
// |C'|^3 / (C' x C''). Then the extremes and their edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/numeric.h"
#include "fresh_cam.h"
#include "lobriks/geometry.h"
#include "lobriks/profile.h"
#include "lobriks/result_rows.h"
#include "platform/numfmt.h"

namespace {

using lobriks::cam;
using lobriks::result;

struct Vec {
    double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
// J v: v turned a quarter turn counter-clockwise.
Vec turn(Vec v) { return {-v.y, v.x}; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double length(Vec a) { return std::hypot(a.x, a.y); }

// A point c(theta) given in the follower's frame, seen from the cam turned by
// theta: C = R(-theta) c. Its derivatives, rotated back into the follower frame:
// C' ~ c' - J c and C'' ~ (c'' - J c') - J (c' - J c).
struct Track {
    Vec d1, d2;
};
Track track(Vec c, Vec c1, Vec c2) {
    const Vec u = c1 - turn(c);
    const Vec u1 = c2 - turn(c1);
    return {u, u1 - turn(u)};
}

// s and its derivatives per radian from the stored motion at row i.
struct Motion {
    double s, s1, s2, s3;
};
Motion motion_at(int i) {
    const lobriks::CamDesign& d = cam().design;
    return {result(lobriks::kind_s, i), result(lobriks::kind_v, i) / d.omega,
            result(lobriks::kind_a, i) / (double(d.omega) * d.omega),
            result(lobriks::kind_j, i) / (double(d.omega) * d.omega * d.omega)};
}

// The radius with the program's sign: positive where the curve turns the way a
// convex cam does (the cam turns counter-clockwise).
double radius_of(const Track& t) { return -std::pow(length(t.d1), 3) / cross(t.d1, t.d2); }

void (*const examples[])() = {
    lobriks::cam_load_example_single_dwell, lobriks::cam_load_example_double_dwell,
    lobriks::cam_load_example_four_dwell, lobriks::cam_load_example_second_four_dwell};

void load(int k) {
    lobriks::reset_for_new_input();
    examples[k]();
}

TEST(FollowerGeometry, RollerPressureAngleAndCurvatureOfEveryExampleFollowThePitchCurve) {
    for (int k = 0; k < 4; ++k) {
        test::FreshCam fresh;
        load(k);
        const lobriks::CamDesign& d = cam().design;
        ASSERT_EQ(d.follower_type, 1);
        ASSERT_EQ(d.eccentricity, 0);
        for (int i = 0; i <= 360; ++i) {
            const Motion q = motion_at(i);
            // the pitch point on the follower's line, at the prime radius plus s
            const Track t = track({d.circle_radius + q.s, 0}, {q.s1, 0}, {q.s2, 0});
            // the pitch curve's outward normal against the follower's line (+x)
            const Vec normal = turn(t.d1);
            const double pressure = std::atan2(normal.y, normal.x) * 180 / M_PI;
            SCOPED_TRACE("example " + std::to_string(k + 3) + " at " + std::to_string(i));
            EXPECT_NEAR(result(lobriks::kind_pressure, i), pressure, 1e-4);
            const double radius = radius_of(t);
            EXPECT_NEAR(result(lobriks::kind_curvature, i), radius,
                        1e-5 * std::fabs(radius) + 1e-5);
        }
        EXPECT_EQ(cam().flags.pressure_computed, 1);
        EXPECT_EQ(cam().flags.curvature_computed, 1);
    }
}

// An offset roller follower: its line of motion runs e off the centre, the pitch
// point sits sqrt(Rp^2 - e^2) + s along it. On a dwell at 0 the pitch curve is the
// prime circle itself.
TEST(FollowerGeometry, OffsetRollerPressureAngleAndCurvatureFollowThePitchCurve) {
    for (const float e : {0.5f, -0.8f, 1.5f}) {
        test::FreshCam fresh;
        load(0);  // single dwell: prime circle 3, a dwell at 0 from 180 to 360 degrees
        lobriks::CamDesign& d = cam().design;
        d.eccentricity = e;
        lobriks::compute_pressure_angles();
        lobriks::compute_radii_of_curvature();
        const double foot = std::sqrt(double(d.circle_radius) * d.circle_radius - double(e) * e);
        for (int i = 0; i <= 360; ++i) {
            const Motion q = motion_at(i);
            const Track t = track({foot + q.s, -e}, {q.s1, 0}, {q.s2, 0});
            const Vec normal = turn(t.d1);
            const double pressure = std::atan2(normal.y, normal.x) * 180 / M_PI;
            const double radius = radius_of(t);
            SCOPED_TRACE("eccentricity " + std::to_string(e) + " at " + std::to_string(i));
            EXPECT_NEAR(result(lobriks::kind_pressure, i), pressure, 1e-4);
            EXPECT_NEAR(result(lobriks::kind_curvature, i), radius,
                        1e-5 * std::fabs(radius) + 1e-5);
            if (i > 180) {
                EXPECT_NEAR(result(lobriks::kind_curvature, i), d.circle_radius, 1e-5);
            }
        }
    }
}

// The drawn follower positions are the pitch points of the computations: turned
// back by the cam angle, each lies on the follower's line y = -e at
// sqrt(Rp^2 - e^2) + s, so that on a dwell at 0 it runs on the prime circle.
TEST(FollowerGeometry, ProfilePointsOfAnOffsetRollerLieOnTheFollowerLine) {
    for (const float e : {0.0f, 0.5f, -1.5f}) {
        test::FreshCam fresh;
        load(0);
        lobriks::CamDesign& d = cam().design;
        d.eccentricity = e;
        const double foot = std::sqrt(double(d.circle_radius) * d.circle_radius - double(e) * e);
        for (int i = 1; i <= 360; ++i) {
            double x = 0, y = 0, phi = 0;
            lobriks::compute_profile_point(float(i), x, y, phi);
            const double turn_back = i * M_PI / 180;
            const double fx = x * std::cos(turn_back) - y * std::sin(turn_back);
            const double fy = x * std::sin(turn_back) + y * std::cos(turn_back);
            SCOPED_TRACE("eccentricity " + std::to_string(e) + " at " + std::to_string(i));
            EXPECT_NEAR(fx, foot + result(lobriks::kind_s, i), 1e-5);
            EXPECT_NEAR(fy, -e, 1e-5);
            if (i > 180) {
                EXPECT_NEAR(std::hypot(x, y), d.circle_radius, 1e-5);
            }
        }
    }
}

TEST(FollowerGeometry, FlatFaceCurvatureOfEveryExampleFollowsTheContactPoint) {
    for (int k = 0; k < 4; ++k) {
        test::FreshCam fresh;
        load(k);
        lobriks::CamDesign& d = cam().design;
        d.follower_type = 2;
        d.circle_radius = 5;
        lobriks::compute_pressure_angles();
        lobriks::compute_radii_of_curvature();
        for (int i = 0; i <= 360; ++i) {
            const Motion q = motion_at(i);
            // the face touches the cam s' off the follower's line
            const Track t = track({d.circle_radius + q.s, -q.s1}, {q.s1, -q.s2}, {q.s2, -q.s3});
            // along the face the track runs downward where the cam is convex
            const double speed = -t.d1.y;
            const double radius = -std::pow(speed, 3) / cross(t.d1, t.d2);
            SCOPED_TRACE("example " + std::to_string(k + 3) + " at " + std::to_string(i));
            EXPECT_NEAR(t.d1.x, 0, 1e-3 * (1 + std::fabs(speed)));
            EXPECT_NEAR(result(lobriks::kind_curvature, i), radius,
                        1e-5 * std::fabs(radius) + 1e-5);
            EXPECT_EQ(result(lobriks::kind_pressure, i), 0);
        }
        const lobriks::GeometryExtremes& x = cam().extremes;
        EXPECT_EQ(x.largest_pressure, 0);
        EXPECT_EQ(x.largest_pressure_angle, 0);
        EXPECT_EQ(x.smallest_pressure, 0);
        EXPECT_EQ(x.smallest_pressure_angle, 0);  // the first angle of the range
    }
}

// Over a fall with a positive offset every pressure angle is negative: the
// largest is the largest of them, at an angle of the fall.
TEST(FollowerGeometry, TheLargestPressureAngleOfARangeIsOneOfItsOwn) {
    test::FreshCam fresh;
    load(0);
    lobriks::CamModule& m = cam();
    m.design.eccentricity = 0.5f;
    m.range_start = 90;  // segment 2, the fall
    m.range_end = 180;
    lobriks::compute_pressure_angles();
    float largest = -1e9f;
    int at = -1;
    for (int i = 90; i <= 180; ++i) {
        ASSERT_LT(result(lobriks::kind_pressure, i), 0) << i;
        if (result(lobriks::kind_pressure, i) > largest) {
            largest = result(lobriks::kind_pressure, i);
            at = i;
        }
    }
    EXPECT_EQ(m.extremes.largest_pressure, largest);
    EXPECT_EQ(m.extremes.largest_pressure_angle, at);
}

TEST(FollowerGeometry, CurvatureExtremesKeepTheFirstAngleAndCountZeroAsNegative) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();  // angles in kind 0
    lobriks::CamModule& m = cam();
    m.range_start = 10;
    m.range_end = 15;
    const float radii[] = {4, 2, 0, -3, 2, -1};
    for (int i = 0; i < 6; ++i) result(lobriks::kind_curvature, 10 + i) = radii[i];
    lobriks::find_curvature_extremes();
    const lobriks::GeometryExtremes& x = m.extremes;
    EXPECT_EQ(x.radius(0), 4);
    EXPECT_EQ(x.radius_angle(0), 10);
    EXPECT_EQ(x.radius(1), 2);
    EXPECT_EQ(x.radius_angle(1), 11);  // the tie at 14 keeps 11
    EXPECT_EQ(x.radius(2), -3);
    EXPECT_EQ(x.radius_text(2), "-3");
    EXPECT_EQ(x.radius(3), 0);  // exactly 0 is negative
    EXPECT_EQ(x.radius_angle(3), 12);
    EXPECT_EQ(x.radius_text(1), " 2");

    for (int i = 0; i < 6; ++i) result(lobriks::kind_curvature, 10 + i) = 1;
    lobriks::find_curvature_extremes();
    EXPECT_EQ(x.radius_text(2), "NONE");
    EXPECT_EQ(x.radius_text(3), "NONE");
    EXPECT_EQ(x.radius_angle(3), 0);
}

// The extremes' texts against the extremes found here with each sign's texts
// written after every radius of that sign: over 600 ranges of 361 random radii of
// both signs (small, large, zero, infinite, ties) the radii, their
// angles and their texts are the same.
TEST(FollowerGeometry, CurvatureExtremeTextsAreThoseOfTheExtremesOfEachSign) {
    test::FreshCam fresh;
    lobriks::reset_for_new_input();  // angles in kind 0
    lobriks::CamModule& m = cam();
    m.range_start = 0;
    m.range_end = 360;
    std::mt19937 random(29);
    std::uniform_real_distribution<float> unit(-1, 1);
    auto radius = [&](int kind) -> float {
        switch (kind) {
            case 0: return 0;
            case 1: return unit(random) > 0 ? INFINITY : -INFINITY;
            case 2: return 10000;
            case 3: return unit(random) * 3.0e38f;
            case 4: return std::round(unit(random) * 8);  // ties
            case 5: return unit(random) * 1e-6f;
            default: return unit(random) * std::pow(10.0f, 4 * unit(random));
        }
    };
    std::uniform_int_distribution<int> kind(0, 40);
    for (int range = 0; range < 600; ++range) {
        const bool one_sign = range % 5 == 0;
        float radii[361];
        for (float& r : radii) {
            r = radius(kind(random));
            if (one_sign) r = std::fabs(r) + (range % 10 == 0 ? 0 : 1);
            if (one_sign && range % 10 == 0) r = -r;
        }
        for (int i = 0; i <= 360; ++i) result(lobriks::kind_curvature, i) = radii[i];
        lobriks::find_curvature_extremes();
        float x[4] = {0, 10000, 0, 10000}, at[4] = {0, 0, 0, 0};
        std::string text[4] = {"NONE", "NONE", "NONE", "NONE"};
        auto written = [](float r) { return platform::format_free_number(mech::round3(r)); };
        for (int i = 0; i <= 360; ++i) {
            const float r = radii[i], angle = static_cast<float>(i);
            const int first = r > 0 ? 0 : 2;
            if (r > 0) {
                if (r > x[0]) x[0] = r, at[0] = angle;
                if (r < x[1]) x[1] = r, at[1] = angle;
            } else {
                if (std::fabs(r) > std::fabs(x[2])) x[2] = r, at[2] = angle;
                if (std::fabs(r) < std::fabs(x[3])) x[3] = r, at[3] = angle;
            }
            text[first] = written(x[first]);
            text[first + 1] = written(x[first + 1]);
        }
        const lobriks::GeometryExtremes& got = m.extremes;
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(got.radius(k), x[k]) << range << " " << k;
            ASSERT_EQ(got.radius_angle(k), at[k]) << range << " " << k;
            ASSERT_EQ(got.radius_text(k), text[k]) << range << " " << k;
        }
    }
}

TEST(FollowerGeometry, RowExtremesNameTheStartIndexWhenTheFirstValueIsTheExtreme) {
    test::FreshCam fresh;
    platform::Table2<float> table(8, 361);
    table(2, 1) = 5;  // the largest is the start value
    table(2, 7) = -2;  // the smallest comes later
    float largest = 0, smallest = 0, at_largest = -1, at_smallest = -1;
    lobriks::result_row_extremes(table, 2, 1, 361, largest, smallest, at_largest, at_smallest);
    EXPECT_EQ(largest, 5);
    EXPECT_EQ(at_largest, 1);
    EXPECT_EQ(smallest, -2);
    EXPECT_EQ(at_smallest, 7);
    float span = 0;
    lobriks::result_row_span(table, 2, 1, 361, span);
    EXPECT_EQ(span, 7);
}

}  // namespace
