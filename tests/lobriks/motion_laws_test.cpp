// Every motion law against a reference rebuilt from its acceleration shape alone:
// the shape is integrated twice (v and s), its amplitude fixed by the lift, and
// the jerk taken as the shape's slope. Rises and falls at every degree; then the
// continuity of s and v at the segment joins of every example.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "fresh_cam.h"
#include "lobriks/motion.h"

namespace {

using lobriks::cam;
using Shape = std::function<double(double)>;
constexpr double pi = 3.14159265358979323846;

// Acceleration shapes (up to their amplitude) of the rise forms, in x = 0..1.
double modified_sine_shape(double x) {
    if (x <= 1.0 / 8) return std::sin(4 * pi * x);
    if (x <= 7.0 / 8) return std::cos(4 * pi / 3 * x - pi / 6);
    return std::sin(2 * pi * (2 * x - 1));
}

double modified_trapezoid_shape(double x) {
    if (x <= 1.0 / 8) return std::sin(4 * pi * x);
    if (x <= 3.0 / 8) return 1;
    if (x <= 4.0 / 8) return std::sin(4 * pi * x - pi);
    if (x <= 5.0 / 8) return -std::sin(4 * pi * x - 2 * pi);
    if (x <= 7.0 / 8) return -1;
    return -std::sin(4 * pi * x - 3 * pi);
}

// The reference law: s, and the first three derivatives with respect to x.
struct Law {
    std::vector<double> s, v, a, j;  // at the degrees 0..beta
};

// Integrates the shape from x = 0 (at rest there, or at rest at x = 1 when
// rest_at_end), scaled so that s goes from `from` to `to`.
Law rebuild(const Shape& shape, bool rest_at_end, double from, double to, int beta) {
    const int sub = 4000;  // integration steps per degree
    const int n = beta * sub;
    const double dx = 1.0 / n;
    std::vector<double> vel(n + 1, 0.0), dis(n + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        // Simpson's rule over each step
        const double x0 = (k - 1) * dx, x1 = k * dx;
        vel[k] = vel[k - 1] + dx / 6 * (shape(x0) + 4 * shape((x0 + x1) / 2) + shape(x1));
    }
    const double v0 = rest_at_end ? -vel[n] : 0.0;
    for (int k = 1; k <= n; ++k) dis[k] = dis[k - 1] + dx / 2 * (vel[k - 1] + vel[k] + 2 * v0);
    const double c = (to - from) / dis[n];
    Law law;
    const double d = 1e-5;
    for (int i = 0; i <= beta; ++i) {
        const double x = double(i) / beta;
        const int k = i * sub;
        law.s.push_back(from + c * dis[k]);
        law.v.push_back(c * (vel[k] + v0));
        law.a.push_back(c * shape(x));
        // the slope from the left (each zone includes its upper end), from the right at 0
        const double slope = i == 0
                                 ? (-3 * shape(x) + 4 * shape(x + d) - shape(x + 2 * d)) / (2 * d)
                                 : (3 * shape(x) - 4 * shape(x - d) + shape(x - 2 * d)) / (2 * d);
        law.j.push_back(c * slope);
    }
    return law;
}

struct LawCase {
    const char* name;
    void (*motion)();
    Shape rise_shape;
    bool rest_at_end;
    // the fall's own shape where the law has one (double harmonic); else the rise
    // mirrored: the negated shape
    Shape fall_shape;
};

std::vector<LawCase> law_cases() {
    return {
        {"simple harmonic", lobriks::simple_harmonic_full,
         [](double x) { return std::cos(pi * x); }, false, nullptr},
        {"harmonic first half", lobriks::harmonic_first_half,
         [](double x) { return std::cos(pi / 2 * x); }, false, nullptr},
        {"harmonic second half", lobriks::harmonic_second_half,
         [](double x) { return -std::sin(pi / 2 * x); }, true, nullptr},
        {"cycloidal", lobriks::cycloidal_full, [](double x) { return std::sin(2 * pi * x); }, false,
         nullptr},
        {"cycloidal first half", lobriks::cycloidal_first_half,
         [](double x) { return std::sin(pi * x); }, false, nullptr},
        {"cycloidal second half", lobriks::cycloidal_second_half,
         [](double x) { return -std::sin(pi * x); }, true, nullptr},
        {"modified sine", lobriks::modified_sine, modified_sine_shape, false, nullptr},
        {"modified trapezoid", lobriks::modified_trapezoid, modified_trapezoid_shape, false,
         nullptr},
        {"double harmonic", lobriks::double_harmonic,
         [](double x) { return std::cos(pi * x) - std::cos(2 * pi * x); }, false,
         [](double x) { return -(std::cos(pi * x) + std::cos(2 * pi * x)); }},
    };
}

double peak(const std::vector<double>& q) {
    double p = 0;
    for (double x : q) p = std::max(p, std::fabs(x));
    return p;
}

// The program's point at row i, turned back into derivatives with respect to x
// and divided by the lift. s agrees to 2e-5 of the lift; v, a and j to 2e-5 of
// their own peak, or 5e-5 for the laws whose coefficients are given rounded to
// five or six digits (their velocity is 4e-5 of its scale off the exact law).
void expect_law(const Law& ref, int beta, float lift, float omega, bool rounded,
                const std::string& what) {
    const double b = beta / 57.29577951;
    const double rel = rounded ? 5e-5 : 2e-5;
    const double tv = rel * peak(ref.v), ta = rel * peak(ref.a), tj = rel * peak(ref.j);
    for (int i = 0; i <= beta; ++i) {
        SCOPED_TRACE(what + " at degree " + std::to_string(i));
        EXPECT_NEAR(lobriks::result(lobriks::kind_s, i) / lift, ref.s[i], 2e-5);
        EXPECT_NEAR(lobriks::result(lobriks::kind_v, i) * b / omega / lift, ref.v[i], tv);
        EXPECT_NEAR(lobriks::result(lobriks::kind_a, i) * b * b / (omega * omega) / lift, ref.a[i],
                    ta);
        EXPECT_NEAR(
            lobriks::result(lobriks::kind_j, i) * b * b * b / (omega * omega * omega) / lift,
            ref.j[i], tj);
        EXPECT_EQ(lobriks::result(lobriks::kind_angle, i), i);
    }
}

TEST(MotionLaws, RiseAndFallAgreeWithTheLawRebuiltFromItsAccelerationShape) {
    test::FreshCam fresh;
    const float lift = 1.5f, omega = 2;
    for (const LawCase& law : law_cases()) {
        for (int beta : {90, 50}) {
            test::one_segment_cam(static_cast<float>(beta), "R", lift, omega);
            law.motion();
            const bool rounded =
                law.motion == lobriks::modified_sine || law.motion == lobriks::modified_trapezoid;
            expect_law(rebuild(law.rise_shape, law.rest_at_end, 0, 1, beta), beta, lift, omega,
                       rounded, std::string(law.name) + " rise over " + std::to_string(beta));

            test::one_segment_cam(static_cast<float>(beta), "F", lift, omega);
            law.motion();
            Shape fall =
                law.fall_shape ? law.fall_shape : [&](double x) { return -law.rise_shape(x); };
            expect_law(rebuild(fall, law.rest_at_end, 1, 0, beta), beta, lift, omega, rounded,
                       std::string(law.name) + " fall over " + std::to_string(beta));
        }
    }
}

TEST(MotionLaws, ASegmentWritesItsRowsOnlyAndAFollowingSegmentOwnsTheSharedRow) {
    test::FreshCam fresh;
    test::one_segment_cam(90, "R", 1, 1);
    lobriks::simple_harmonic_full();
    EXPECT_FLOAT_EQ(lobriks::result(lobriks::kind_s, 90), 1);
    EXPECT_FLOAT_EQ(lobriks::result(lobriks::kind_s, 91), 0);
    lobriks::CamModule& m = cam();
    m.segments.type_letter(2) = "F";
    m.segments.lift(2) = 1;
    m.design.current_segment = 2;
    lobriks::cycloidal_full();
    EXPECT_FLOAT_EQ(lobriks::result(lobriks::kind_s, 90), 1);  // the fall's own first point
    EXPECT_FLOAT_EQ(lobriks::result(lobriks::kind_s, 360), 0);
    EXPECT_FLOAT_EQ(lobriks::result(lobriks::kind_angle, 360), 360);
}

// |a - b| within the tolerance of the larger lift-scaled magnitude.
void expect_join(float before, float after, float scale, const std::string& what) {
    EXPECT_NEAR(before, after, 2e-5 * scale) << what;
}

TEST(MotionLaws, DisplacementAndVelocityAreContinuousAtTheJoinsOfEveryExample) {
    void (*const examples[])() = {
        lobriks::cam_load_example_single_dwell, lobriks::cam_load_example_double_dwell,
        lobriks::cam_load_example_four_dwell, lobriks::cam_load_example_second_four_dwell};
    int number = 3;
    for (auto load : examples) {
        test::FreshCam fresh;
        lobriks::reset_for_new_input();
        load();
        lobriks::CamModule& m = cam();
        const int count = platform::index_of(m.design.segment_count);
        const float lift = m.design.lift_h;
        for (int k = 1; k <= count; ++k) {
            const int next = k % count + 1;
            // a speed scale: the lift over the shorter segment angle, at the shaft speed
            const float b = std::min(m.segments.beta_rad(k), m.segments.beta_rad(next));
            const std::string what = "example " + std::to_string(number) + ", join of segments " +
                                     std::to_string(k) + " and " + std::to_string(next);
            expect_join(m.end_values(k, 2, 0), m.end_values(next, 1, 0), lift, what + " (s)");
            expect_join(m.end_values(k, 2, 1), m.end_values(next, 1, 1), lift * m.design.omega / b,
                        what + " (v)");
        }
        ++number;
    }
}

}  // namespace
