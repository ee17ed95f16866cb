// The four-bar loop-closure solution: half-angle quadratics for theta4 and
// theta3, then the velocity and acceleration equations of the loop.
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

}  // namespace

FourBarMotion solve_four_bar(const FourBarLinks& k, const FourBarCrank& crank,
                             double sigma) {
    const double l1 = k.l1, l2 = k.l2, l3 = k.l3, l4 = k.l4;
    if (l2 == 0 || l3 == 0 || l4 == 0) return failed(FourBarStatus::division_by_zero);

    const double s2 = std::sin(crank.theta2), c2 = std::cos(crank.theta2);
    const double k1 = l1 / l2, k2 = l1 / l4, k4 = l1 / l3;
    const double k3 = (l2 * l2 - l3 * l3 + l4 * l4 + l1 * l1) / (2 * l4 * l2);
    const double k5 = (l4 * l4 - l1 * l1 - l2 * l2 - l3 * l3) / (2 * l3 * l2);

    // Rocker angle.
    const double a = c2 - k1 - k2 * c2 + k3;
    const double b = -2 * s2;
    const double c = k1 - (k2 + 1) * c2 + k3;
    const double d1 = b * b - 4 * a * c;
    if (d1 < 0) return failed(FourBarStatus::cannot_connect, 1);
    if (a == 0) return failed(FourBarStatus::cannot_connect, 2);
    FourBarMotion m;
    m.theta4 = 2 * std::atan((-b + sigma * std::sqrt(d1)) / (2 * a));

    // Coupler angle.
    const double d = c2 - k1 + k4 * c2 + k5;
    const double e = -2 * s2;
    const double f = k1 + (k4 - 1) * c2 + k5;
    const double d2 = e * e - 4 * d * f;
    if (d2 < 0) return failed(FourBarStatus::cannot_connect, 3);
    if (d == 0) return failed(FourBarStatus::cannot_connect, 4);
    m.theta3 = 2 * std::atan((-e + sigma * std::sqrt(d2)) / (2 * d));

    const double th2 = crank.theta2, th3 = m.theta3, th4 = m.theta4;
    if (std::sin(th3 - th4) == 0 || std::sin(th4 - th3) == 0)
        return failed(FourBarStatus::cannot_connect, 5);

    // Velocities.
    const double w2 = crank.omega2, a2 = crank.alpha2;
    m.omega3 = l2 * w2 * std::sin(th4 - th2) / (l3 * std::sin(th3 - th4));
    m.omega4 = l2 * w2 * std::sin(th2 - th3) / (l4 * std::sin(th4 - th3));

    // Accelerations: the 2 by 2 system of the loop, by Cramer's rule.
    const double sa = l4 * std::sin(th4), sb = l3 * std::sin(th3);
    const double sd = l4 * std::cos(th4), se = l3 * std::cos(th3);
    const double w3 = m.omega3, w4 = m.omega4;
    const double sc = l2 * a2 * s2 + l2 * w2 * w2 * c2 + l3 * w3 * w3 * std::cos(th3) -
                      l4 * w4 * w4 * std::cos(th4);
    const double sf = l2 * a2 * c2 - l2 * w2 * w2 * s2 - l3 * w3 * w3 * std::sin(th3) +
                      l4 * w4 * w4 * std::sin(th4);
    const double det = sa * se - sb * sd;
    if (det == 0) return failed(FourBarStatus::cannot_connect, 6);
    m.alpha3 = (sc * sd - sa * sf) / det;
    m.alpha4 = (sc * se - sb * sf) / det;
    return m;
}

}  // namespace mech
