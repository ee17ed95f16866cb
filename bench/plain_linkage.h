// Plain references for the in-process benchmarks of the linkage programs'
// calculation kernels (bench_dynamics.cpp, bench_five_bar.cpp,
// bench_six_bar.cpp): the same arithmetic as the programs' steps, written
// plainly in double precision, over plain arrays, without checks, traps or
// screen, each result stored once in single precision at the end.
#pragma once
#include <cmath>
#include <utility>

namespace plain {

constexpr double degrees_per_radian = 57.29577951;
constexpr double pi = 3.14159265358979323846;

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double cross(Vec u, Vec v) { return u.x * v.y - u.y * v.x; }
inline Vec perp(Vec r) { return {-r.y, r.x}; }
inline Vec polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
}
// The velocity and acceleration of a point at r from a pivot of a link turning
// at omega, alpha.
inline Vec relative_velocity(Vec r, double omega) { return omega * perp(r); }
inline Vec relative_acceleration(Vec r, double omega, double alpha) {
    return -omega * omega * r + alpha * perp(r);
}

// Direction of (x, y) in degrees, as the programs take it: atan(y / x), a half
// turn more for x < 0.
inline double vector_angle_deg(double x, double y) {
    double a = 0;
    if (x != 0) {
        a = std::atan(y / x);
        if (x < 0) a += pi;
    } else if (y != 0) {
        a = y > 0 ? pi / 2 : -pi / 2;
    }
    return a * degrees_per_radian;
}

// Degrees as the tables hold them: below 0 gets a turn added.
inline double stored_degrees(double radians) {
    const double degrees = radians * degrees_per_radian;
    return degrees < 0 ? degrees + 360 : degrees;
}

inline double transmission_angle(double a, double b) {
    const double angle = std::fmod(std::fabs(a - b), 180.0);
    return angle > 90 ? 180 - angle : angle;
}

// The four-bar loop: half-angle quadratics for theta4 and theta3, the loop's
// velocity equations, and its 2 x 2 acceleration system by Cramer's rule.
struct FourBar {
    double theta3 = 0, theta4 = 0, omega3 = 0, omega4 = 0, alpha3 = 0, alpha4 = 0;
    bool solved = false;
};

inline FourBar four_bar(double l1, double l2, double l3, double l4, double th2, double w2,
                        double a2, double sigma) {
    FourBar m;
    const double s2 = std::sin(th2), c2 = std::cos(th2);
    const double k1 = l1 / l2, k2 = l1 / l4, k4 = l1 / l3;
    const double k3 = (l2 * l2 - l3 * l3 + l4 * l4 + l1 * l1) / (2 * l4 * l2);
    const double k5 = (l4 * l4 - l1 * l1 - l2 * l2 - l3 * l3) / (2 * l3 * l2);
    const double a = c2 - k1 - k2 * c2 + k3, b = -2 * s2, c = k1 - (k2 + 1) * c2 + k3;
    const double d1 = b * b - 4 * a * c;
    if (d1 < 0 || a == 0) return m;
    m.theta4 = 2 * std::atan((-b + sigma * std::sqrt(d1)) / (2 * a));
    const double d = c2 - k1 + k4 * c2 + k5, f = k1 + (k4 - 1) * c2 + k5;
    const double d2 = b * b - 4 * d * f;
    if (d2 < 0 || d == 0) return m;
    m.theta3 = 2 * std::atan((-b + sigma * std::sqrt(d2)) / (2 * d));
    const double th3 = m.theta3, th4 = m.theta4;
    const double s34 = std::sin(th3 - th4);
    if (s34 == 0) return m;
    m.omega3 = l2 * w2 * std::sin(th4 - th2) / (l3 * s34);
    m.omega4 = l2 * w2 * std::sin(th2 - th3) / (l4 * -s34);
    const double w3 = m.omega3, w4 = m.omega4;
    const double s3 = std::sin(th3), c3 = std::cos(th3), s4 = std::sin(th4), c4 = std::cos(th4);
    const double sa = l4 * s4, sb = l3 * s3, sd = l4 * c4, se = l3 * c3;
    const double sc = l2 * a2 * s2 + l2 * w2 * w2 * c2 + l3 * w3 * w3 * c3 - l4 * w4 * w4 * c4;
    const double sf = l2 * a2 * c2 - l2 * w2 * w2 * s2 - l3 * w3 * w3 * s3 + l4 * w4 * w4 * s4;
    const double det = sa * se - sb * sd;
    if (det == 0) return m;
    m.alpha3 = (sc * sd - sa * sf) / det;
    m.alpha4 = (sc * se - sb * sf) / det;
    m.solved = true;
    return m;
}

// Gauss elimination with row pivoting of the n x n system (indices 1..n), in
// place, by the programs' arithmetic: each reduced row is the negative of the
// usual one, a(k, j) a(i, k) / a(k, k) - a(i, j).
template <int N>
bool solve(int n, double (&a)[N][N], double (&b)[N]) {
    for (int k = 1; k < n; ++k) {
        int p = 0;
        double big = 0;
        for (int i = k; i <= n; ++i)
            if (std::fabs(a[i][k]) > big) big = std::fabs(a[i][k]), p = i;
        if (p == 0) return false;
        if (p != k) {
            for (int j = k; j <= n; ++j) std::swap(a[k][j], a[p][j]);
            std::swap(b[k], b[p]);
        }
        for (int i = k + 1; i <= n; ++i) {
            for (int j = k + 1; j <= n; ++j) a[i][j] = a[k][j] * a[i][k] / a[k][k] - a[i][j];
            b[i] = b[k] * a[i][k] / a[k][k] - b[i];
        }
    }
    if (a[n][n] == 0) return false;
    for (int i = n; i >= 1; --i) {
        double s = b[i];
        for (int j = i + 1; j <= n; ++j) s -= a[i][j] * b[j];
        b[i] = s / a[i][i];
    }
    return true;
}

}  // namespace plain
