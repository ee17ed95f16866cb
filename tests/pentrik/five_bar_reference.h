// An independent solution of the geared five-bar for the tests: joint B as the
// intersection of the circle of radius L3 about A and the circle of radius L4
// about C (OPEN: the intersection where (B - A) x (C - A) < 0), and the motion
// of the links and points by finite differences of those positions along the
// driver crank (the gears tie theta5 to theta2, so d/dt = omega2 d/dtheta2).
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

namespace five_bar_reference {

constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180;

struct Design {
    double l1, l2, l3, l4, l5, rpa, delta, ratio, phase;
    int code;  // 1 OPEN, 2 CROSSED
};

struct Vec {
    double x = 0, y = 0;
};

struct Pose {
    double theta3, theta4, theta5;
    Vec a, c, b, p;  // I 2,3, I 4,5, I 3,4, coupler point (the tables' order)
};

inline std::optional<Pose> pose(const Design& g, double theta2) {
    const double theta5 = g.ratio * theta2 + g.phase;
    const Vec a{g.l2 * std::cos(theta2), g.l2 * std::sin(theta2)};
    const Vec c{g.l1 + g.l5 * std::cos(theta5), g.l5 * std::sin(theta5)};
    const double dx = c.x - a.x, dy = c.y - a.y, dist = std::hypot(dx, dy);
    if (dist == 0 || dist > g.l3 + g.l4 || dist < std::fabs(g.l3 - g.l4)) return std::nullopt;
    const double along = (g.l3 * g.l3 - g.l4 * g.l4 + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(0.0, g.l3 * g.l3 - along * along));
    const double mx = a.x + along * dx / dist, my = a.y + along * dy / dist;
    for (double side : {1.0, -1.0}) {
        const Vec b{mx - side * h * dy / dist, my + side * h * dx / dist};
        const double cross = (b.x - a.x) * dy - (b.y - a.y) * dx;
        if ((g.code == 1) != (cross < 0)) continue;
        const double theta3 = std::atan2(b.y - a.y, b.x - a.x);
        const Vec p{a.x + g.rpa * std::cos(theta3 + g.delta),
                    a.y + g.rpa * std::sin(theta3 + g.delta)};
        return Pose{theta3, std::atan2(b.y - c.y, b.x - c.x), theta5, a, c, b, p};
    }
    return std::nullopt;
}

// Difference of two angles folded into -pi..pi.
inline double angle_diff(double a, double b) { return std::remainder(a - b, 2 * pi); }

struct Motion {
    Pose at;
    double omega[4], alpha[4];  // links 2..5
    Vec velocity[4], acceleration[4];  // the four points
};

inline std::optional<Motion> motion(const Design& g, double theta2, double omega2, double alpha2,
                                    double h = 1e-4) {
    const auto here = pose(g, theta2), ahead = pose(g, theta2 + h), behind = pose(g, theta2 - h);
    if (!here || !ahead || !behind) return std::nullopt;
    // First and second time derivatives from the first and second crank-angle ones.
    auto rate = [&](double d1) { return d1 * omega2; };
    auto accel = [&](double d1, double d2) { return d2 * omega2 * omega2 + d1 * alpha2; };
    Motion m{*here, {}, {}, {}, {}};
    const double angles[2][3] = {{behind->theta3, here->theta3, ahead->theta3},
                                 {behind->theta4, here->theta4, ahead->theta4}};
    // The cranks: the driver's given motion and the gears' law for the driven one.
    m.omega[0] = omega2;
    m.alpha[0] = alpha2;
    m.omega[3] = g.ratio * omega2;
    m.alpha[3] = g.ratio * alpha2;
    for (int k = 0; k < 2; ++k) {
        const double d1 = angle_diff(angles[k][2], angles[k][0]) / (2 * h);
        const double d2 =
            (angle_diff(angles[k][2], angles[k][1]) - angle_diff(angles[k][1], angles[k][0])) /
            (h * h);
        m.omega[k + 1] = rate(d1);
        m.alpha[k + 1] = accel(d1, d2);
    }
    const Vec Pose::*points[4] = {&Pose::a, &Pose::c, &Pose::b, &Pose::p};
    for (int k = 0; k < 4; ++k) {
        const Vec p0 = (*behind).*points[k], p1 = (*here).*points[k], p2 = (*ahead).*points[k];
        m.velocity[k] = {rate((p2.x - p0.x) / (2 * h)), rate((p2.y - p0.y) / (2 * h))};
        m.acceleration[k] = {accel((p2.x - p0.x) / (2 * h), (p2.x - 2 * p1.x + p0.x) / (h * h)),
                             accel((p2.y - p0.y) / (2 * h), (p2.y - 2 * p1.y + p0.y) / (h * h))};
    }
    return m;
}

}  // namespace five_bar_reference
