// The four-bar loop-closure solution: half-angle quadratics for theta4 and
// theta3, then the velocity and acceleration equations of the loop. Each named
// quantity is kept in single precision, as the linkage programs store their
// reals; the expressions between them run in double.
#include "linkage/four_bar_kinematics.h"

#include <cmath>

#include "linkage/sine_cosine.h"
#include "linkage/single_rounding.h"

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

// The velocities are defined by the sines of the angle differences,
// sin(th4 - th2), sin(th2 - th3) and sin(th3 - th4). Those sines also follow
// from the sum formulas on the angles' own sines and cosines, which the
// accelerations need anyway; the two differ by a few units in the last place,
// far below `sine_error`. Away from 0 the velocities from the sum formulas are
// then within a known relative error of the defined ones, and where no rounding
// boundary of a single lies within that error both round to the same single:
// the stored velocity to the last bit. (A sine that far from 0 is not 0, so the
// test of links 3 and 4 in line cannot fire.) Where that is not certain the
// answer is false, nothing is stored, and the caller takes the sines of the
// differences themselves.
constexpr double sine_error = 0x1p-40;
constexpr double smallest_sine = 0x1p-30;  // keeps each relative error under 2^-10

bool velocities_from_sum_formulas(double l2, double l3, double l4, double w2, SineCosine e2,
                                  SineCosine e3, SineCosine e4, FourBarMotion& m) {
    const double s34 = e3.sin * e4.cos - e3.cos * e4.sin;
    const double s42 = e4.sin * e2.cos - e4.cos * e2.sin;
    const double s23 = e2.sin * e3.cos - e2.cos * e3.sin;
    const double size34 = std::fabs(s34), size42 = std::fabs(s42), size23 = std::fabs(s23);
    if (std::isless(size34, smallest_sine) || std::isless(size42, smallest_sine) ||
        std::isless(size23, smallest_sine))
        return false;
    // Each sine off by at most its share, and a few roundings of the quotients.
    const double of34 = sine_error / size34;
    const double error3 = 2 * (sine_error / size42 + of34) + 0x1p-48;
    const double error4 = 2 * (sine_error / size23 + of34) + 0x1p-48;
    float w3, w4;
    if (!rounds_to_single(l2 * w2 * s42 / (l3 * s34), error3, w3)) return false;
    if (!rounds_to_single(l2 * w2 * s23 / (l4 * -s34), error4, w4)) return false;
    m.omega3 = w3;
    m.omega4 = w4;
    return true;
}

}  // namespace

FourBarMotion solve_four_bar(const FourBarLinks& k, const FourBarCrank& crank, double sigma) {
    const double l1 = single(k.l1), l2 = single(k.l2), l3 = single(k.l3), l4 = single(k.l4);
    if (l2 == 0 || l3 == 0 || l4 == 0) return failed(FourBarStatus::division_by_zero);

    const double th2 = single(crank.theta2);
    const SineCosine e2 = sine_cosine(th2);
    const double s2 = single(e2.sin), c2 = single(e2.cos);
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

    const SineCosine e3 = sine_cosine(th3), e4 = sine_cosine(th4);
    const double s3 = e3.sin, c3 = e3.cos, s4 = e4.sin, c4 = e4.cos;

    // Velocities.
    const double w2 = single(crank.omega2), a2 = single(crank.alpha2);
    if (!velocities_from_sum_formulas(l2, l3, l4, w2, e2, e3, e4, m)) {
        // sin(th4 - th3) is -sin(th3 - th4) to the last bit: th4 - th3 is exactly
        // -(th3 - th4), and the sine is odd.
        const double s34 = std::sin(th3 - th4), s43 = -s34;
        const double s42 = std::sin(th4 - th2), s23 = std::sin(th2 - th3);
        if (s34 == 0) return failed(FourBarStatus::cannot_connect, 5);
        m.omega3 = single(l2 * w2 * s42 / (l3 * s34));
        m.omega4 = single(l2 * w2 * s23 / (l4 * s43));
    }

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
