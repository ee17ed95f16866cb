// The four-bar loop-closure solution: half-angle quadratics for theta4 and
// theta3, then the velocity and acceleration equations of the loop. Each named
// quantity is kept in single precision, as the linkage programs store their
// reals; the expressions between them run in double.
#include "linkage/four_bar_kinematics.h"

#include <cmath>

namespace mech {

namespace {

FourBarMotion failed(FourBarStatus status, int test = 0) {
    FourBarMotion m;
    m.status = status;
    m.failed_test = test;
    return m;
}

// A value as it is stored: rounded to single precision.
double single(double x) { return static_cast<float>(x); }

}  // namespace

FourBarMotion solve_four_bar(const FourBarLinks& k, const FourBarCrank& crank, double sigma) {
    const double l1 = single(k.l1), l2 = single(k.l2), l3 = single(k.l3), l4 = single(k.l4);
    if (l2 == 0 || l3 == 0 || l4 == 0) return failed(FourBarStatus::division_by_zero);

    const double th2 = single(crank.theta2);
    const double s2 = single(std::sin(th2)), c2 = single(std::cos(th2));
    const double k1 = single(l1 / l2), k2 = single(l1 / l4), k4 = single(l1 / l3);
    const double k3 = single((l2 * l2 - l3 * l3 + l4 * l4 + l1 * l1) / (2 * l4 * l2));
    const double k5 = single((l4 * l4 - l1 * l1 - l2 * l2 - l3 * l3) / (2 * l3 * l2));

    // Rocker angle.
    const double a = single(c2 - k1 - k2 * c2 + k3);
    const double b = -2 * s2;  // twice a single is a single
    const double c = single(k1 - (k2 + 1) * c2 + k3);
    const double d1 = single(b * b - 4 * a * c);
    if (d1 < 0) return failed(FourBarStatus::cannot_connect, 1);
    if (a == 0) return failed(FourBarStatus::cannot_connect, 2);

    // Coupler angle.
    const double d = single(c2 - k1 + k4 * c2 + k5);
    const double e = b;
    const double f = single(k1 + (k4 - 1) * c2 + k5);
    const double d2 = single(e * e - 4 * d * f);
    if (d2 < 0) return failed(FourBarStatus::cannot_connect, 3);
    if (d == 0) return failed(FourBarStatus::cannot_connect, 4);

    // Both angles from their half-angle tangents, both ready before either arc
    // tangent is taken (neither raises a flag the error trap reads: a and d are
    // not 0, d1 and d2 not negative).
    const double tan4 = (-b + sigma * std::sqrt(d1)) / (2 * a);
    const double tan3 = (-e + sigma * std::sqrt(d2)) / (2 * d);
    FourBarMotion m;
    const double th4 = m.theta4 = single(2 * std::atan(tan4));
    const double th3 = m.theta3 = single(2 * std::atan(tan3));

    // The sines and cosines of the angles and of their differences.
    // sin(th4 - th3) is -sin(th3 - th4) to the last bit: th4 - th3 is exactly
    // -(th3 - th4), and the sine is odd.
    const double s34 = std::sin(th3 - th4), s43 = -s34;
    const double s42 = std::sin(th4 - th2), s23 = std::sin(th2 - th3);
    const double s3 = std::sin(th3), c3 = std::cos(th3), s4 = std::sin(th4), c4 = std::cos(th4);
    if (s34 == 0) return failed(FourBarStatus::cannot_connect, 5);

    // Velocities.
    const double w2 = single(crank.omega2), a2 = single(crank.alpha2);
    m.omega3 = single(l2 * w2 * s42 / (l3 * s34));
    m.omega4 = single(l2 * w2 * s23 / (l4 * s43));

    // Accelerations: the 2 by 2 system of the loop, by Cramer's rule.
    const double sa = single(l4 * s4), sb = single(l3 * s3);
    const double sd = single(l4 * c4), se = single(l3 * c3);
    const double w3 = m.omega3, w4 = m.omega4;
    const double sc =
        single(l2 * a2 * s2 + l2 * w2 * w2 * c2 + l3 * w3 * w3 * c3 - l4 * w4 * w4 * c4);
    const double sf =
        single(l2 * a2 * c2 - l2 * w2 * w2 * s2 - l3 * w3 * w3 * s3 + l4 * w4 * w4 * s4);
    const double det = single(sa * se - sb * sd);
    if (det == 0) return failed(FourBarStatus::cannot_connect, 6);
    m.alpha3 = single((sc * sd - sa * sf) / det);
    m.alpha4 = single((sc * se - sb * sf) / det);
    return m;
}

}  // namespace mech
