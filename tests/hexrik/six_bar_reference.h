// An independent solution of the six-bar linkages for the tests: every joint as
// the intersection of two circles (I3,4 about I2,3 and I4,1; I5,6 about the
// stage-two crank end and I6,1), the branch chosen by the side of the line from
// the dyad's driven end to its fixed pivot (OPEN: (B - A) x (O - A) < 0), and the
// motion of links and points by central differences along the crank angle.
#pragma once
#include <array>
#include <cmath>
#include <optional>

#include "support/loop_closure.h"

namespace six_bar_reference {

using loop_closure::angle_diff;
using loop_closure::deg;

struct Vec {
    double x = 0, y = 0;
};

struct Linkage {
    bool watt = true;
    double l1, l2, l3, l4, l4_prime, delta4, l5, l6, x6, y6;  // angles in radians
    double p3, delta3, p5, delta5;
    double sign1 = -1, sign2 = -1;
};

// Points 0..5 as the program numbers them, and theta3..6.
struct Pose {
    std::array<Vec, 6> point;
    std::array<double, 4> theta;  // theta3, theta4, theta5, theta6
};

// B at distance ra from A and rb from O, on the side the sign chooses.
inline std::optional<Vec> dyad(Vec a, double ra, Vec o, double rb, double sign) {
    const double dx = o.x - a.x, dy = o.y - a.y, dist = std::hypot(dx, dy);
    if (dist == 0 || dist > ra + rb || dist < std::fabs(ra - rb)) return std::nullopt;
    const double along = (ra * ra - rb * rb + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(0.0, ra * ra - along * along));
    const double mx = a.x + along * dx / dist, my = a.y + along * dy / dist;
    for (double side : {1.0, -1.0}) {
        const Vec b{mx - side * h * dy / dist, my + side * h * dx / dist};
        const double cross = (b.x - a.x) * dy - (b.y - a.y) * dx;
        if ((sign < 0) == (cross < 0)) return b;
    }
    return std::nullopt;
}

inline Vec at(Vec from, double r, double angle) {
    return {from.x + r * std::cos(angle), from.y + r * std::sin(angle)};
}
inline double direction(Vec from, Vec to) { return std::atan2(to.y - from.y, to.x - from.x); }

inline std::optional<Pose> pose(const Linkage& k, double theta2) {
    const Vec o2{0, 0}, o4{k.l1, 0}, o6{k.x6, k.y6};
    const Vec a = at(o2, k.l2, theta2);
    const auto b = dyad(a, k.l3, o4, k.l4, k.sign1);
    if (!b) return std::nullopt;
    Pose p;
    const double th3 = direction(a, *b), th4 = direction(o4, *b);
    const Vec cp3 = at(a, k.p3, th3 + k.delta3);
    const Vec crank_end = k.watt ? at(o4, k.l4_prime, th4 + k.delta4) : cp3;
    const auto c = dyad(crank_end, k.l5, o6, k.l6, k.sign2);
    if (!c) return std::nullopt;
    const double th5 = direction(crank_end, *c), th6 = direction(o6, *c);
    p.point = {a, *b, cp3, crank_end, *c, at(crank_end, k.p5, th5 + k.delta5)};
    p.theta = {th3, th4, th5, th6};
    return p;
}

struct Motion {
    Pose pose;
    std::array<double, 4> omega, alpha;  // links 3..6
    std::array<Vec, 6> velocity, acceleration;
};

inline std::optional<Motion> motion(const Linkage& k, double theta2, double omega2, double alpha2,
                                    double h = 1e-4) {
    const auto here = pose(k, theta2), ahead = pose(k, theta2 + h), behind = pose(k, theta2 - h);
    if (!here || !ahead || !behind) return std::nullopt;
    auto rate = [&](double d1, double d2) { return d2 * omega2 * omega2 + d1 * alpha2; };
    Motion m{*here, {}, {}, {}, {}};
    for (size_t j = 0; j < 4; ++j) {
        const double d1 = angle_diff(ahead->theta[j], behind->theta[j]) / (2 * h);
        const double d2 = (angle_diff(ahead->theta[j], here->theta[j]) -
                           angle_diff(here->theta[j], behind->theta[j])) /
                          (h * h);
        m.omega[j] = d1 * omega2;
        m.alpha[j] = rate(d1, d2);
    }
    for (size_t p = 0; p < 6; ++p) {
        const Vec f = ahead->point[p], c = here->point[p], b = behind->point[p];
        const Vec d1{(f.x - b.x) / (2 * h), (f.y - b.y) / (2 * h)};
        const Vec d2{(f.x - 2 * c.x + b.x) / (h * h), (f.y - 2 * c.y + b.y) / (h * h)};
        m.velocity[p] = {d1.x * omega2, d1.y * omega2};
        m.acceleration[p] = {rate(d1.x, d2.x), rate(d1.y, d2.y)};
    }
    return m;
}

}  // namespace six_bar_reference
