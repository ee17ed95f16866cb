// The cam's motion, dwell, pressure angle and radius of curvature passes against
// the arithmetic they were first written with, kept here point by point as it was:
// each point computed on its own into single precision reals, its row stored
// whole. Every example cam and some hundreds of random cams (every law, rises and
// falls, roller and flat-faced followers, offset lines, whole and half degree
// segments) must store the same bits in every row; and a pass in which points
// fail stores, point by point, what the old passes stored, each failing point
// reaching the trap.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "fresh_cam.h"
#include "lobriks/design.h"
#include "lobriks/geometry.h"
#include "lobriks/motion.h"
#include "lobriks/segment_motion.h"
#include "platform/numfmt.h"
#include "support/same_bits.h"

namespace {

using lobriks::cam;

// ---- the old arithmetic, point by point ----

constexpr double pi = 3.141592654;
constexpr double two_pi = 6.283185308;
constexpr double half_pi = 1.570796327;
constexpr double four_pi = two_pi * 2;
constexpr double four_pi_thirds = four_pi / 3;
constexpr double pi_sixths = pi / 6;
constexpr double three_pi = pi * 3;
constexpr double half_pi_squared = 4.934802201833382;
constexpr double half_pi_cubed = 15.50313834622278;

struct PointArgs {
    double x, i, beta, h, b, b2, b3;
};

// The current point (derivatives per radian) and the segment's type letter.
struct OldPoint {
    float s = 0, v = 0, a = 0, j = 0;
};
OldPoint point_now;
std::string type_now;

void set_point(double s, double v, double a, double j) {
    point_now = {static_cast<float>(s), static_cast<float>(v), static_cast<float>(a),
                 static_cast<float>(j)};
}
const std::string& current_type() { return type_now; }

void harmonic_full_point(const PointArgs& q) {
    double c = std::cos(pi * q.x), s = std::sin(pi * q.x);
    set_point(0.5 * q.h * (1 - c), 0.5 * q.h * pi * s / q.b, 0.5 * q.h * std::pow(pi, 2) * c / q.b2,
              -0.5 * q.h * std::pow(pi, 3) * s / q.b3);
}

void harmonic_first_point(const PointArgs& q) {
    double c = std::cos(q.x * half_pi), s = std::sin(q.x * half_pi);
    set_point(q.h * (1 - c), 0.5 * q.h * pi * s / q.b, 0.25 * q.h * std::pow(pi, 2) * c / q.b2,
              -0.125 * q.h * std::pow(pi, 3) * s / q.b3);
}

void harmonic_second_point(const PointArgs& q) {
    double c = std::cos(q.x * half_pi), s = std::sin(q.x * half_pi);
    set_point(q.h * s, 0.5 * q.h * pi * c / q.b, -0.25 * q.h * std::pow(pi, 2) * s / q.b2,
              -0.125 * q.h * std::pow(pi, 3) * c / q.b3);
}

void cycloid_full_point(const PointArgs& q) {
    double c = std::cos(two_pi * q.x), s = std::sin(two_pi * q.x);
    set_point(q.h * (q.x - s * (1 / two_pi)), q.h * (1 - c) / q.b, two_pi * q.h * s / q.b2,
              std::pow(two_pi, 2) * q.h * c / q.b3);
}

void cycloid_first_point(const PointArgs& q) {
    double c = std::cos(pi * q.x), s = std::sin(pi * q.x);
    set_point(q.h * (q.x - s * (1 / pi)), q.h * (1 - c) / q.b, pi * q.h * s / q.b2,
              std::pow(pi, 2) * q.h * c / q.b3);
}

void cycloid_second_point(const PointArgs& q) {
    double c = std::cos(pi * q.x), s = std::sin(pi * q.x);
    set_point(q.h * (q.x + s * (1 / pi)), q.h * (1 + c) / q.b, -pi * q.h * s / q.b2,
              -std::pow(pi, 2) * q.h * c / q.b3);
}

void modified_sine_point(const PointArgs& q) {
    const double h = q.h, x = q.x;
    if (q.i <= q.beta / 8) {
        double w = four_pi * x;
        set_point(h * (0.43989 * x - 0.035014 * std::sin(w)), 0.43989 * h * (1 - std::cos(w)) / q.b,
                  5.52794 * h * std::sin(w) / q.b2, 69.4659 * h * std::cos(w) / q.b3);
    } else if (q.i <= 7 * q.beta / 8) {
        double u = four_pi_thirds * x - pi_sixths;
        set_point(h * (0.43989 * x - 0.31505 * std::cos(u) + 0.28005),
                  h * (1.31967 * std::sin(u) + 0.43989) / q.b, 5.52794 * h * std::cos(u) / q.b2,
                  -23.1553 * h * std::sin(u) / q.b3);
    } else {
        double w = two_pi * (2 * x - 1);
        set_point(h * (0.43989 * x - 0.035014 * std::sin(w) + 0.5601),
                  0.43989 * h * (1 - std::cos(w)) / q.b, 5.52794 * h * std::sin(w) / q.b2,
                  69.4659 * h * std::cos(w) / q.b3);
    }
}

void modified_trapezoid_point(const PointArgs& q) {
    const double h = q.h, x = q.x, i = q.i, beta = q.beta;
    if (i <= beta / 8) {
        double w = four_pi * x;
        set_point(h * (0.3889845 * x - 0.03095 * std::sin(w)),
                  0.3889845 * h * (1 - std::cos(w)) / q.b, 4.888124 * h * std::sin(w) / q.b2,
                  61.425769 * h * std::cos(w) / q.b3);
    } else if (i <= 3 * beta / 8) {
        set_point(h * (2.44406184 * x * x - 0.22203097 * x + 0.00723407),
                  h * (4.888124 * x - 0.222031) / q.b, 4.888124 * h / q.b2, 0);
    } else if (i <= beta / 2) {
        double u = four_pi * x - pi;
        set_point(h * (1.6110154 * x - 0.0309544 * std::sin(u) - 0.3055077),
                  h * (1.61102 - 0.3889845 * std::cos(u)) / q.b, 4.888124 * h * std::sin(u) / q.b2,
                  61.425769 * h * std::cos(u) / q.b3);
    } else if (i <= 5 * beta / 8) {
        double u = four_pi * x - two_pi;
        set_point(h * (1.6110154 * x + 0.0309544 * std::sin(u) - 0.3055077),
                  h * (1.61102 + 0.3889845 * std::cos(u)) / q.b, -4.888124 * h * std::sin(u) / q.b2,
                  -61.425769 * h * std::cos(u) / q.b3);
    } else if (i <= 7 * beta / 8) {
        set_point(h * (-2.44406184 * x * x + 4.6660917 * x - 1.2292648),
                  h * (4.6660917 - 4.888124 * x) / q.b, -4.888124 * h / q.b2, 0);
    } else {
        double u = four_pi * x - three_pi;
        set_point(h * (0.3889845 * x + 0.6110154 + 0.0309544 * std::sin(u)),
                  0.3889845 * h * (1 + std::cos(u)) / q.b, -4.888124 * h * std::sin(u) / q.b2,
                  -61.425769 * h * std::cos(u) / q.b3);
    }
}

void double_harmonic_point(const PointArgs& q) {
    const double h = q.h;
    const double c1 = std::cos(pi * q.x), s1 = std::sin(pi * q.x);
    const double c2 = std::cos(two_pi * q.x), s2 = std::sin(two_pi * q.x);
    if (current_type() == "R") {
        set_point((h / 2) * ((1 - c1) - 0.25 * (1 - c2)), half_pi * h * (s1 - 0.5 * s2) / q.b,
                  half_pi_squared * h * (c1 - c2) / q.b2,
                  -half_pi_cubed * h * (s1 - 2 * s2) / q.b3);
    } else if (current_type() == "F") {
        set_point((h / 2) * ((1 + c1) - 0.25 * (1 - c2)), -half_pi * h * (s1 + 0.5 * s2) / q.b,
                  -half_pi_squared * h * (c1 + c2) / q.b2,
                  half_pi_cubed * h * (s1 + 2 * s2) / q.b3);
    }
    // any other type letter: the point keeps the values of the last computation
}


// The extremes of the pressure angle and the radius of curvature over the range,
// as the old searches left them.
struct OldExtremes {
    float largest = 0, largest_at = 0, smallest = 0, smallest_at = 0;
    // 0 largest positive, 1 smallest positive, 2 largest negative, 3 smallest negative
    float radius[4] = {}, radius_at[4] = {};
    std::string text[4];
};

// The results as the old passes left them: rows 0..361 of kinds 0..6.
struct OldCam {
    float cell[7][lobriks::cam_angle_steps + 1] = {};
    OldPoint last;
    OldExtremes extremes;
    int failures = 0;  // points and searches that failed (each one trap entry)
};

bool outside_rows(int row) { return row < 0 || row > lobriks::cam_angle_steps; }

// Copies what a pass does not write from the program's results as they are.
OldCam old_cam_from_results() {
    OldCam c;
    for (int kind = 0; kind <= 6; ++kind)
        for (int r = 0; r <= lobriks::cam_angle_steps; ++r)
            c.cell[kind][r] = cam().results(kind, r);
    const lobriks::CamModule& m = cam();
    c.last = {m.s, m.v, m.a, m.j};
    return c;
}

// A row stored whole when its values are finite and it lies in the table.
bool store_row(OldCam& c, float row, const float (&values)[5]) {
    for (float value : values)
        if (!std::isfinite(value)) return false;
    const int r = static_cast<int>(std::nearbyint(row));
    if (r < 0 || r > lobriks::cam_angle_steps) return false;
    for (int kind = 0; kind <= 4; ++kind) c.cell[kind][r] = values[kind];
    return true;
}

// The old run_motion (law != nullptr) or dwell (law == nullptr) of segment seg.
void old_segment(OldCam& c, int seg, void (*law)(const PointArgs&), bool fall_by_conversion,
                 float dwell) {
    const lobriks::CamModule& m = cam();
    const lobriks::CamDesign& d = m.design;
    const float beta_deg = m.segments.beta_deg(seg), b = m.segments.beta_rad(seg);
    const float b2 = b * b, b3 = b2 * b;
    const float start = m.segments.start_angle(seg), offset = m.segments.offset(seg);
    type_now = m.segments.type_letter(seg);
    point_now = c.last;
    const bool fall = fall_by_conversion && type_now == "F";
    for (float i = law ? 0.0f : 1.0f; i <= beta_deg; i += 1) {
        const OldPoint before = point_now;
        if (law) {
            float x = static_cast<float>(i / beta_deg);
            law({x, i, beta_deg, d.lift_h, b, b2, b3});
            if (fall) {
                point_now.s = d.lift_h - point_now.s;
                point_now.v = -point_now.v;
                point_now.a = -point_now.a;
                point_now.j = -point_now.j;
            }
        } else {
            point_now = {dwell, 0, 0, 0};
        }
        const float v = static_cast<float>(double(point_now.v) * d.omega);
        const float a = static_cast<float>(double(point_now.a) * d.omega_squared);
        const float j = static_cast<float>(double(point_now.j) * d.omega_cubed);
        const float values[5] = {start + i, offset + point_now.s, v, a, j};
        if (!store_row(c, start + i, values)) {
            ++c.failures;
            if (law) point_now = before;  // a law's point keeps the values it had
        }
    }
    c.last = point_now;
}

double old_foot_distance() {
    const lobriks::CamDesign& d = cam().design;
    if (d.follower_type != 1) return 0;
    return std::sqrt(double(d.circle_radius) * d.circle_radius -
                     double(d.eccentricity) * d.eccentricity);
}

// The old searches of the extremes over the range: a row outside the results fails
// the search, which then leaves the extremes as they started.
void old_extremes(OldCam& c) {
    const lobriks::CamModule& m = cam();
    OldExtremes& x = c.extremes;
    auto start_pressures = [&] {
        x.largest = -10000, x.largest_at = 0;
        x.smallest = 10000, x.smallest_at = 0;
    };
    start_pressures();
    for (float i = m.range_start; i <= m.range_end; ++i) {
        const int row = static_cast<int>(std::nearbyint(i));
        if (outside_rows(row)) {
            ++c.failures;
            start_pressures();
            break;
        }
        const float angle = c.cell[5][row];
        if (angle > x.largest) x.largest = angle, x.largest_at = c.cell[0][row];
        if (angle < x.smallest) x.smallest = angle, x.smallest_at = c.cell[0][row];
    }
    const float radius_start[] = {0, 10000, 0, 10000};
    auto start_radii = [&] {
        for (int k = 0; k < 4; ++k) x.radius[k] = radius_start[k], x.radius_at[k] = 0;
        for (std::string& text : x.text) text = "NONE";
    };
    start_radii();
    bool seen[2] = {false, false};
    bool failed = false;
    for (float i = m.range_start; i <= m.range_end; ++i) {
        const int row = static_cast<int>(std::nearbyint(i));
        if (outside_rows(row)) {
            failed = true;
            break;
        }
        const float r = c.cell[6][row], angle = c.cell[0][row];
        auto take = [&](int k) { x.radius[k] = r, x.radius_at[k] = angle; };
        if (r > 0) {
            if (r > x.radius[0]) take(0);
            if (r < x.radius[1]) take(1);
        } else {
            if (std::fabs(r) > std::fabs(x.radius[2])) take(2);
            if (std::fabs(r) < std::fabs(x.radius[3])) take(3);
        }
        seen[r > 0 ? 0 : 1] = true;
    }
    if (failed) {
        ++c.failures;
        start_radii();
        return;
    }
    for (int k = 0; k < 4; ++k)
        if (seen[k / 2]) x.text[k] = platform::format_free_number(mech::round3(x.radius[k]));
}

// The old pressure angle and radius of curvature passes over the range, then the
// extremes. A point fails when it divides by zero, its value is not finite or its
// row lies outside the results.
void old_geometry(OldCam& c) {
    const lobriks::CamModule& m = cam();
    const lobriks::CamDesign& d = m.design;
    const double d0 = old_foot_distance();
    auto keep = [&](int kind, int row, bool divides_by_zero, float value) {
        if (divides_by_zero || !std::isfinite(value)) ++c.failures;
        else c.cell[kind][row] = value;
    };
    for (float i = m.range_start; i <= m.range_end; ++i) {
        const int row = static_cast<int>(std::nearbyint(i));
        if (outside_rows(row)) {
            ++c.failures;
            continue;
        }
        float angle = 0;
        bool zero = false;
        if (d.follower_type == 1) {
            const double p = c.cell[2][row] / double(d.omega) - d.eccentricity;
            zero = c.cell[1][row] + d0 == 0;
            angle =
                static_cast<float>(std::atan(p / (c.cell[1][row] + d0)) * mech::degrees_per_radian);
        }
        keep(5, row, zero, angle);
    }
    for (float i = m.range_start; i <= m.range_end; ++i) {
        const int row = static_cast<int>(std::nearbyint(i));
        if (outside_rows(row)) {
            ++c.failures;
            continue;
        }
        float radius = 0;
        bool zero = false;
        if (d.follower_type == 1) {
            const double e = d.eccentricity;
            const double b = c.cell[1][row] + d0;
            const double p = c.cell[2][row] / double(d.omega) - e;
            const double q = c.cell[3][row] / double(d.omega_squared);
            zero = b * b + 2 * p * p + e * p - b * q == 0;
            radius = static_cast<float>(std::sqrt(std::pow(b * b + p * p, 3)) /
                                        (b * b + 2 * p * p + e * p - b * q));
        } else {
            radius = static_cast<float>(c.cell[1][row] + double(d.circle_radius) +
                                        c.cell[3][row] / double(d.omega_squared));
        }
        keep(6, row, zero, radius);
    }
    old_extremes(c);
}

// ---- the cams ----

// A law of the program with the old law it was, and whether its fall is the rise
// converted.
struct LawPair {
    void (*program)();
    void (*old)(const PointArgs&);
    bool fall_by_conversion;
};
const LawPair laws[] = {
    {lobriks::simple_harmonic_full, harmonic_full_point, true},
    {lobriks::harmonic_first_half, harmonic_first_point, true},
    {lobriks::harmonic_second_half, harmonic_second_point, true},
    {lobriks::cycloidal_full, cycloid_full_point, true},
    {lobriks::cycloidal_first_half, cycloid_first_point, true},
    {lobriks::cycloidal_second_half, cycloid_second_point, true},
    {lobriks::modified_sine, modified_sine_point, true},
    {lobriks::modified_trapezoid, modified_trapezoid_point, true},
    {lobriks::double_harmonic, double_harmonic_point, false},
};

struct Segment {
    float beta;
    int law;  // into laws, -1 a dwell
    const char* type;
    float dwell;
};

struct Design {
    float omega, lift, follower_type, circle_radius, eccentricity;
    std::vector<Segment> segments;
};

// The design into the program, as the examples set one up.
void set_design(const Design& g) {
    lobriks::CamModule& m = cam();
    lobriks::reset_for_new_input();
    m.design.omega = g.omega;
    m.design.lift_h = g.lift;
    m.design.follower_type = g.follower_type;
    m.design.circle_radius = g.circle_radius;
    m.design.eccentricity = g.eccentricity;
    m.design.segment_count = static_cast<float>(g.segments.size());
    for (size_t k = 0; k < g.segments.size(); ++k) {
        const int seg = static_cast<int>(k) + 1;
        m.segments.beta_deg(seg) = g.segments[k].beta;
        m.segments.beta_rad(seg) =
            static_cast<float>(g.segments[k].beta / mech::degrees_per_radian);
        m.segments.offset(seg) = 0;
        m.segments.type_letter(seg) = g.segments[k].type;
        m.segments.lift(seg) = g.lift;
    }
    lobriks::compute_segment_angles();
    lobriks::update_speed_powers();
    m.range_start = 0;
    m.range_end = 360;
}

// Every segment's motion, then the geometry: by the program, then by the old
// arithmetic from the results the program started from.
void compute_both(const Design& g, OldCam& old) {
    lobriks::CamModule& m = cam();
    old = old_cam_from_results();
    for (size_t k = 0; k < g.segments.size(); ++k) {
        const Segment& s = g.segments[k];
        m.design.current_segment = static_cast<float>(k + 1);
        if (s.law < 0) {
            m.dwell_displacement = s.dwell;
            lobriks::compute_dwell_segment();
            old_segment(old, static_cast<int>(k) + 1, nullptr, false, s.dwell);
        } else {
            laws[s.law].program();
            old_segment(old, static_cast<int>(k) + 1, laws[s.law].old,
                        laws[s.law].fall_by_conversion, 0);
        }
    }
    lobriks::compute_pressure_angles();
    lobriks::compute_radii_of_curvature();
    old_geometry(old);
}

// The bits of every stored value, the program's against the old; the count of
// values that differ (each named once, up to a few).
int differing_bits(const OldCam& old, const std::string& what) {
    int differ = 0;
    for (int kind = 0; kind <= 6; ++kind)
        for (int r = 0; r <= lobriks::cam_angle_steps; ++r) {
            const float now = cam().results(kind, r), was = old.cell[kind][r];
            if (test::same_bits(now, was)) continue;
            if (++differ <= 3)
                ADD_FAILURE() << what << ": kind " << kind << " row " << r << " now " << now
                              << " was " << was;
        }
    const lobriks::CamModule& m = cam();
    const float point[] = {m.s, m.v, m.a, m.j},
                was[] = {old.last.s, old.last.v, old.last.a, old.last.j};
    for (int q = 0; q < 4; ++q)
        if (!test::same_bits(point[q], was[q])) {
            ++differ;
            ADD_FAILURE() << what << ": current point value " << q;
        }
    const lobriks::GeometryExtremes& x = m.extremes;
    const OldExtremes& o = old.extremes;
    const float found[] = {x.largest_pressure,
                           x.largest_pressure_angle,
                           x.smallest_pressure,
                           x.smallest_pressure_angle,
                           m.design.smallest_pressure_angle,
                           m.design.smallest_positive_radius},
                found_was[] = {o.largest,     o.largest_at, o.smallest,
                               o.smallest_at, o.smallest,   o.radius[1]};
    for (size_t q = 0; q < std::size(found); ++q)
        if (!test::same_bits(found[q], found_was[q])) {
            ++differ;
            ADD_FAILURE() << what << ": pressure extreme or copy " << q << " now " << found[q]
                          << " was " << found_was[q];
        }
    for (int k = 0; k < 4; ++k) {
        const float now[] = {x.radius(k), x.radius_angle(k)}, was[] = {o.radius[k], o.radius_at[k]};
        for (int q = 0; q < 2; ++q)
            if (!test::same_bits(now[q], was[q])) {
                ++differ;
                ADD_FAILURE() << what << ": radius extreme " << k << " now " << now[q] << " was "
                              << was[q];
            }
        if (x.radius_text(k) != o.text[k]) {
            ++differ;
            ADD_FAILURE() << what << ": radius text " << k << " now \"" << x.radius_text(k)
                          << "\" was \"" << o.text[k] << "\"";
        }
    }
    return differ;
}

// A random cam: up to eight segments over the turn, whole degrees or (one cam in
// four) halves, rises and falls of any law between dwells.
Design random_design(std::mt19937& rng) {
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Design g;
    g.omega = uniform(0.5f, 60);
    g.lift = uniform(0.05f, 4);
    g.follower_type = pick(1, 4) == 4 ? 2.0f : 1.0f;
    g.circle_radius = g.lift + uniform(0.2f, 8);
    g.eccentricity = g.follower_type == 1 ? uniform(-0.8f, 0.8f) * g.circle_radius : 0;
    const float unit = pick(1, 4) == 4 ? 0.5f : 1.0f;
    const int count = pick(1, 8);
    float left = 360;
    for (int k = 0; k < count; ++k) {
        const int most = static_cast<int>(left / unit) - (count - 1 - k) * 10;
        const float beta =
            k == count - 1 ? left : unit * static_cast<float>(pick(10, std::max(10, most / 2)));
        left -= beta;
        const int law = pick(-1, 8);
        const char* type = law < 0 ? "D" : pick(0, 1) ? "R" : "F";
        g.segments.push_back({beta, law, type, law < 0 ? uniform(0, g.lift) : 0});
    }
    return g;
}

class CalculationPass : public ::testing::Test {
protected:
    test::FreshCam fresh_;
};

TEST_F(CalculationPass, EveryExampleStoresTheOldBitsInEveryRow) {
    // the examples' own segments, laws and speeds
    const Design examples[] = {
        {15, 1, 1, 3, 0, {{90, 8, "R", 0}, {90, 8, "F", 0}, {180, -1, "D", 0}}},
        {6.28f,
         1,
         1,
         1.8f,
         0,
         {{90, -1, "D", 0}, {90, 7, "R", 0}, {90, -1, "D", 1}, {90, 6, "F", 0}}},
        {18.85f,
         1,
         1,
         4,
         0,
         {{50, 6, "R", 0},
          {40, -1, "D", 1},
          {50, 3, "F", 0},
          {40, -1, "D", 0},
          {50, 6, "R", 0},
          {40, -1, "D", 1},
          {50, 7, "F", 0},
          {40, -1, "D", 0}}},
        {38,
         0.4f,
         1,
         2.5f,
         0,
         {{60, 3, "R", 0},
          {30, -1, "D", 0.4f},
          {60, 6, "F", 0},
          {30, -1, "D", 0},
          {60, 7, "R", 0},
          {30, -1, "D", 0.4f},
          {60, 0, "F", 0},
          {30, -1, "D", 0}}},
    };
    for (size_t k = 0; k < std::size(examples); ++k)
        for (float follower : {1.0f, 2.0f}) {
            Design g = examples[k];
            g.follower_type = follower;
            set_design(g);
            OldCam old;
            compute_both(g, old);
            EXPECT_EQ(old.failures, 0);
            EXPECT_EQ(differing_bits(old, "example " + std::to_string(k + 1)), 0);
        }
}

TEST_F(CalculationPass, RandomCamsStoreTheOldBitsInEveryRow) {
    std::mt19937 rng(20270102);
    int compared = 0;
    for (int n = 0; n < 400; ++n) {
        const Design g = random_design(rng);
        set_design(g);
        OldCam old;
        compute_both(g, old);
        ASSERT_EQ(old.failures, 0) << "cam " << n << " fails: it would wait for the trap";
        ASSERT_EQ(differing_bits(old, "cam " + std::to_string(n)), 0);
        compared += 7 * (lobriks::cam_angle_steps + 1);
    }
    EXPECT_GT(compared, 1000000);
}

// Passes in which points fail: each failing point answered "go on with the next
// statement" stores nothing, the others store what the old passes stored.
TEST_F(CalculationPass, FailingPointsStoreWhatTheOldPassesStored) {
    struct Case {
        const char* what;
        Design design;
        float last_start;  // the last segment's start, moved (0: as computed)
    };
    const Case cases[] = {
        // a roller whose line runs at the prime radius: the foot distance is 0, so
        // at every row of zero lift the pressure angle divides by zero
        {"line at the prime radius",
         {6.28f,
          1,
          1,
          1.8f,
          1.8f,
          {{90, -1, "D", 0}, {90, 7, "R", 0}, {90, -1, "D", 1}, {90, 6, "F", 0}}},
         0},
        // the last segment moved to start at 300: its rows past 361 are outside the
        // results, for a law and for a dwell
        {"law past the last row", {10, 1, 1, 3, 0, {{260, -1, "D", 0}, {100, 3, "R", 0}}}, 300},
        {"dwell past the last row", {10, 1, 1, 3, 0, {{260, 6, "R", 0}, {100, -1, "D", 1}}}, 300},
        // a level that is no number: every row of the dwell fails without an
        // arithmetic flag being raised
        {"dwell at an infinite level",
         {10,
          1,
          1,
          3,
          0,
          {{180, 3, "R", 0}, {180, -1, "D", std::numeric_limits<float>::infinity()}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_design(c.design);
        if (c.last_start != 0)
            cam().segments.start_angle(static_cast<int>(c.design.segments.size())) = c.last_start;
        // the old passes on their own first, to count the failing points
        OldCam counted = old_cam_from_results();
        for (size_t k = 0; k < c.design.segments.size(); ++k) {
            const Segment& s = c.design.segments[k];
            old_segment(counted, static_cast<int>(k) + 1, s.law < 0 ? nullptr : laws[s.law].old,
                        s.law < 0 || laws[s.law].fall_by_conversion, s.dwell);
        }
        old_geometry(counted);
        ASSERT_GT(counted.failures, 0);
        std::string answers;
        for (int k = 0; k < counted.failures; ++k) answers += "3\n";  // go on
        fresh_.pc.type(answers);
        OldCam old;
        compute_both(c.design, old);
        EXPECT_EQ(old.failures, counted.failures);
        EXPECT_FALSE(fresh_.pc.keys_left()) << "a failing point did not reach the trap";
        EXPECT_EQ(differing_bits(old, c.what), 0);
    }
}

// The pressure angles and radii of curvature over ranges other than the whole
// cam, with their extremes: a segment, ranges starting between rows, an empty
// range, and ranges reaching outside the results (each point there and each
// search over it failing, answered "go on").
TEST_F(CalculationPass, GeometryOverARangeStoresWhatTheOldPassesStored) {
    struct Range {
        float start, end;
    };
    const Range ranges[] = {
        {0, 360},        {90, 180},  {270, 361}, {0.5f, 359.5f}, {100.25f, 103.75f}, {200, 100},
        {180.5f, 90.5f}, {300, 400}, {350, 362}, {-2, 5},        {359.5f, 370},
    };
    std::mt19937 rng(20270214);
    std::vector<Design> designs = {
        {6.28f,
         1,
         1,
         1.8f,
         0,
         {{90, -1, "D", 0}, {90, 7, "R", 0}, {90, -1, "D", 1}, {90, 6, "F", 0}}}};
    for (int n = 0; n < 6; ++n) designs.push_back(random_design(rng));
    for (size_t n = 0; n < designs.size(); ++n)
        for (const Range& range : ranges) {
            const std::string what = "cam " + std::to_string(n) + " range " +
                                     std::to_string(range.start) + " to " +
                                     std::to_string(range.end);
            SCOPED_TRACE(what);
            set_design(designs[n]);
            OldCam whole;
            compute_both(designs[n], whole);
            ASSERT_EQ(whole.failures, 0);
            cam().range_start = range.start;
            cam().range_end = range.end;
            OldCam old = old_cam_from_results();
            old_geometry(old);
            std::string answers;
            for (int k = 0; k < old.failures; ++k) answers += "3\n";  // go on
            fresh_.pc.type(answers);
            lobriks::compute_pressure_angles();
            lobriks::compute_radii_of_curvature();
            EXPECT_FALSE(fresh_.pc.keys_left()) << "a failing point did not reach the trap";
            EXPECT_EQ(differing_bits(old, what), 0);
        }
}

}  // namespace
