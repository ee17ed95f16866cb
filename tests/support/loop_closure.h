// An independent solution of the four-bar loop for the tests: B as the
// intersection of the coupler circle about A and the rocker circle about O4
// (OPEN: the intersection where (B - A) x (O4 - A) < 0), and the motion of the
// links and points by finite differences of those positions along the crank.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

namespace loop_closure {

constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180;

struct Links {
    double l1, l2, l3, l4;
    double coupler_distance = 0, coupler_angle = 0;  // radians
};

struct Pose {
    double theta3, theta4;
    double ax, ay, bx, by, px, py;
};

inline std::optional<Pose> pose(const Links& k, double theta2, double sigma) {
    const double ax = k.l2 * std::cos(theta2), ay = k.l2 * std::sin(theta2);
    const double dx = k.l1 - ax, dy = -ay;
    const double dist = std::hypot(dx, dy);
    if (dist > k.l3 + k.l4 || dist < std::fabs(k.l3 - k.l4) || dist == 0) return std::nullopt;
    const double along = (k.l3 * k.l3 - k.l4 * k.l4 + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(0.0, k.l3 * k.l3 - along * along));
    const double mx = ax + along * dx / dist, my = ay + along * dy / dist;
    for (double side : {1.0, -1.0}) {
        const double bx = mx - side * h * dy / dist, by = my + side * h * dx / dist;
        const double cross = (bx - ax) * dy - (by - ay) * dx;
        if ((sigma < 0) != (cross < 0)) continue;
        const double theta3 = std::atan2(by - ay, bx - ax);
        return Pose{theta3,
                    std::atan2(by, bx - k.l1),
                    ax,
                    ay,
                    bx,
                    by,
                    ax + k.coupler_distance * std::cos(theta3 + k.coupler_angle),
                    ay + k.coupler_distance * std::sin(theta3 + k.coupler_angle)};
    }
    return std::nullopt;
}

// Difference of two angles folded into -pi..pi.
inline double angle_diff(double a, double b) { return std::remainder(a - b, 2 * pi); }

// First and second time derivatives of the pose under crank speed omega2 and
// acceleration alpha2, from central differences along the crank angle.
struct Motion {
    Pose at;
    double omega3, omega4, alpha3, alpha4;
    double vpx, vpy, apx, apy;  // coupler point
};

inline std::optional<Motion> motion(const Links& k, double theta2, double sigma, double omega2,
                                    double alpha2, double h = 1e-4) {
    auto here = pose(k, theta2, sigma), ahead = pose(k, theta2 + h, sigma),
         behind = pose(k, theta2 - h, sigma);
    if (!here || !ahead || !behind) return std::nullopt;
    auto rate = [&](double d1, double d2) { return d2 * omega2 * omega2 + d1 * alpha2; };
    const double d3 = angle_diff(ahead->theta3, behind->theta3) / (2 * h);
    const double d4 = angle_diff(ahead->theta4, behind->theta4) / (2 * h);
    const double dd3 =
        (angle_diff(ahead->theta3, here->theta3) - angle_diff(here->theta3, behind->theta3)) /
        (h * h);
    const double dd4 =
        (angle_diff(ahead->theta4, here->theta4) - angle_diff(here->theta4, behind->theta4)) /
        (h * h);
    const double dpx = (ahead->px - behind->px) / (2 * h), dpy = (ahead->py - behind->py) / (2 * h);
    const double ddpx = (ahead->px - 2 * here->px + behind->px) / (h * h);
    const double ddpy = (ahead->py - 2 * here->py + behind->py) / (h * h);
    return Motion{*here,        d3 * omega2,  d4 * omega2,     rate(d3, dd3),  rate(d4, dd4),
                  dpx * omega2, dpy * omega2, rate(dpx, ddpx), rate(dpy, ddpy)};
}

}  // namespace loop_closure
