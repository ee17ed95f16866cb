// Four-bar geometry: the Grashof classes and their report, the toggle angles of
// the non-Grashof examples, line intersections, and the cognates, which must
// trace the coupler curve of the design they were made from.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "linkage/four_bar_kinematics.h"
#include "linkage/geometry.h"
#include "linkage/linkage_trap.h"
#include "platform/failure.h"
#include "support/scripted_pc.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180;

struct Design {
    const char* name;
    float l1, l2, l3, l4, distance, angle_deg;
    const char* grashof;
};

// The built-in examples of the four-bar analyser.
const Design examples[] = {
    {"Testlink", 9.375f, 2, 8.625f, 7, 10, 50, "Y"},
    {"Hoeckens", 50, 25, 62.5f, 62.5f, 125, 0, "Y"},
    {"Roberts", 2, 1, 1, 1, 1, -60, "N"},
    {"Watts", 2.5f, 1.25f, 0.625f, 1.25f, 0.375f, 0, "N"},
    {"Chebyshev", 2, 2.5f, 1, 2.5f, 0.5f, 0, "Y"},
};

class Geometry : public ::testing::Test {
protected:
    void SetUp() override { mech::linkage_trap().remove(); }
    ScriptedPc pc;
};

}  // namespace

TEST_F(Geometry, GrashofClassesAndReport) {
    struct Case {
        Design d;
        const char* report;
    };
    const Case cases[] = {
        {examples[0], "                   Linkage is  Grashof"},
        {examples[1], "                   Linkage is  Grashof"},
        {examples[2], "                   Linkage is NOT Grashof"},
        {examples[3], "                   Linkage is NOT Grashof"},
        {examples[4], "                   Linkage is  Grashof"},
        {{"1 2 3 4", 1, 2, 3, 4, 0.5f, 0, "SC"},
         "                   Linkage is Special Case Grashof"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d.name);
        mech::LinkLengths lengths(0, 4);
        mech::store_link_lengths(c.d.l2, c.d.l3, c.d.l4, c.d.l1, c.d.distance, lengths);
        std::string flag;
        pc.type("x");
        mech::classify_grashof(c.d.l2, c.d.l3, c.d.l4, c.d.l1, c.d.distance, lengths, flag);
        EXPECT_EQ(flag, c.d.grashof);
        EXPECT_NE(pc.transcript().find(std::string(c.report) + "\n"), std::string::npos);
        // The array is back in its own order after the sort.
        const float want[] = {c.d.distance, c.d.l1, c.d.l2, c.d.l3, c.d.l4};
        for (int i = 0; i <= 4; ++i) EXPECT_EQ(lengths(i), want[i]) << i;
    }
}

TEST_F(Geometry, ToggleAnglesOfTheNonGrashofExamples) {
    for (const auto& d : {examples[2], examples[3]}) {
        SCOPED_TRACE(d.name);
        mech::LinkLengths lengths(0, 4);
        mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.distance, lengths);
        float t1 = 0, t2 = 0;
        pc.type("x");
        mech::report_toggle_angles(lengths, t1, t2);
        EXPECT_EQ(t2, -t1);
        // At a toggle position coupler and rocker are in line: A lies at L3 + L4
        // or |L3 - L4| from O4.
        const double ax = d.l2 * std::cos(t1 * deg), ay = d.l2 * std::sin(t1 * deg);
        const double reach = std::hypot(d.l1 - ax, ay);
        const double nearest =
            std::min(std::fabs(reach - (d.l3 + d.l4)), std::fabs(reach - std::fabs(d.l3 - d.l4)));
        EXPECT_LT(nearest, 1e-5);
        EXPECT_EQ(pc.row(12), "    This Non-Grashof linkage has two toggle positions when:");
        EXPECT_EQ(pc.row(14).substr(0, 18), "         Theta2 = ");
    }
    // Roberts: cos theta2 = 1/4.
    mech::LinkLengths roberts(0, 4);
    mech::store_link_lengths(1, 1, 1, 2, 1, roberts);
    float t1 = 0, t2 = 0;
    pc.type("x");
    mech::report_toggle_angles(roberts, t1, t2);
    EXPECT_NEAR(t1, std::acos(0.25) / deg, 1e-3);
    // The angles are printed as numbers, each with its blank behind.
    EXPECT_EQ(pc.row(14), "         Theta2 =  75.52249   and Theta2 = -75.52249   degrees");
    EXPECT_EQ(pc.row(16), "    Make note of these values for use in calculating the linkage data");
}

TEST_F(Geometry, ToggleAnglesFailToTheTrap) {
    struct Case {
        const char* what;
        float l1, l2;
        int code;
    };
    // A ground of 0 divides by zero; a ground longer than the three other links
    // together cannot be assembled, so the inverse cosine fails.
    const Case cases[] = {
        {"ground 0", 0, 1, 11}, {"crank 0", 2, 0, 11}, {"ground too long", 10, 1, 5}};
    for (const auto& c : cases) {
        mech::LinkLengths lengths(0, 4);
        mech::store_link_lengths(c.l2, 1, 1, c.l1, 1, lengths);
        float t1 = 0, t2 = 0;
        try {
            mech::report_toggle_angles(lengths, t1, t2);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const platform::Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.what;
        }
    }
}

TEST_F(Geometry, IntersectLines) {
    struct Case {
        const char* what;
        float p[8];
        float xi, yi, flag;
        const char* message;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 1, 1, 0, 2, 2, 0}, 1, 1, 0, ""},
        {"line 1 vertical",
         {1, 0, 1, 5, 0, 2, 4, 2},
         1,
         2,
         1,
         "Line 1 is vertical, has infinite slope"},
        {"line 2 vertical",
         {0, 2, 4, 2, 3, 0, 3, 1},
         3,
         2,
         1,
         "Line 2 is vertical, has infinite slope"},
        {"both vertical",
         {1, 0, 1, 1, 2, 0, 2, 1},
         0,
         0,
         1,
         "The lines are parallel - No intersection"},
        {"parallel", {0, 0, 1, 1, 0, 1, 1, 2}, 0, 0, 1, "The lines are parallel - No intersection"},
    };
    for (const auto& c : cases) {
        float xi = 9, yi = 9, flag = 9;
        std::string message = "old";
        const float* p = c.p;
        mech::intersect_lines(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], xi, yi, flag,
                              message);
        EXPECT_NEAR(xi, c.xi, 1e-4) << c.what;
        // A vertical line counts with a slope of 1E6, which costs y some accuracy.
        EXPECT_NEAR(yi, c.yi, c.flag == 0 ? 1e-4 : 0.05) << c.what;
        EXPECT_EQ(flag, c.flag) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

namespace {

struct Pt {
    double x, y;
};

std::optional<Pt> coupler_point(const float row[7], double theta2, double sigma) {
    const mech::FourBarLinks k{row[1], row[2], row[3], row[4]};
    auto m = mech::solve_four_bar(k, {theta2, 0, 0}, sigma);
    if (m.status != mech::FourBarStatus::solved) return std::nullopt;
    return Pt{k.l2 * std::cos(theta2) + row[5] * std::cos(m.theta3 + row[6]),
              k.l2 * std::sin(theta2) + row[5] * std::sin(m.theta3 + row[6])};
}

// How far a point is from the design's coupler curve: A must lie on the crank
// circle at the coupler distance from the point; the coupler triangle then puts B,
// which must lie on the rocker circle. The smaller miss of the two choices of A.
double miss(const float design[7], Pt p) {
    const double l1 = design[1], l2 = design[2], l3 = design[3], l4 = design[4];
    const double rpa = design[5], delta = design[6];
    const double dist = std::hypot(p.x, p.y);
    if (dist > l2 + rpa || dist < std::fabs(l2 - rpa) || dist == 0) return 1e300;
    const double along = (l2 * l2 - rpa * rpa + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(0.0, l2 * l2 - along * along));
    double best = 1e300;
    for (double side : {1.0, -1.0}) {
        const double ax = along * p.x / dist - side * h * p.y / dist;
        const double ay = along * p.y / dist + side * h * p.x / dist;
        // B: the direction A->P turned back by delta, scaled to the coupler length.
        const double ux = (p.x - ax) / rpa, uy = (p.y - ay) / rpa;
        const double bx = ax + l3 * (ux * std::cos(delta) + uy * std::sin(delta));
        const double by = ay + l3 * (-ux * std::sin(delta) + uy * std::cos(delta));
        best = std::min(best, std::fabs(std::hypot(bx - l1, by) - l4));
    }
    return best;
}

// Largest distance of the cognate's coupler points from the design's coupler
// curve, for the placement of the cognate's pivots on two of the design's three
// ground pivots that fits best, in either circuit of the cognate.
double worst_miss(const float design[7], const float cognate[7], int& points) {
    const double scale = design[5] * design[1] / design[3];
    const Pt pivots[] = {
        {0, 0}, {design[1], 0}, {scale * std::cos(design[6]), scale * std::sin(design[6])}};
    double best = 1e300;
    points = 0;
    for (const Pt& x : pivots)
        for (const Pt& y : pivots) {
            if (std::fabs(std::hypot(y.x - x.x, y.y - x.y) - cognate[1]) > 1e-4 * cognate[1])
                continue;
            const double phi = std::atan2(y.y - x.y, y.x - x.x);
            for (double sigma : {-1.0, 1.0}) {
                double worst = 0;
                int n_solved = 0;
                for (int n = 0; n < 360; n += 3) {
                    auto q = coupler_point(cognate, n * deg, sigma);
                    if (!q) continue;
                    ++n_solved;
                    const Pt p{x.x + q->x * std::cos(phi) - q->y * std::sin(phi),
                               x.y + q->x * std::sin(phi) + q->y * std::cos(phi)};
                    worst = std::max(worst, miss(design, p));
                }
                if (n_solved >= 5 && worst < best) {
                    best = worst;
                    points = n_solved;
                }
            }
        }
    return best;
}

}  // namespace

TEST_F(Geometry, CognatesTraceTheCouplerCurveOfTheDesign) {
    for (const auto& d : examples) {
        SCOPED_TRACE(d.name);
        mech::CognateTable cognates(3, 6), angles(3, 6);
        const float row1[] = {d.l1, d.l2,       d.l3,
                              d.l4, d.distance, static_cast<float>(d.angle_deg * deg)};
        for (int col = 1; col <= 6; ++col) cognates(1, col) = row1[col - 1];
        mech::compute_cognates(cognates, angles);
        const float design[7] = {0, d.l1, d.l2, d.l3, d.l4, d.distance, row1[5]};
        const double size = d.l1 + d.l2 + d.l3 + d.l4;
        for (int k = 2; k <= 3; ++k) {
            float cognate[7] = {0};
            for (int col = 1; col <= 6; ++col) cognate[col] = cognates(k, col);
            // The crank is the shorter of the two pivoted links.
            EXPECT_LE(cognate[2], cognate[4]) << "cognate " << k;
            int points = 0;
            EXPECT_LT(worst_miss(design, cognate, points), 1e-4 * size) << "cognate " << k;
            EXPECT_GE(points, 5) << "cognate " << k;
        }
        // Row 1 of the angle table is the design itself.
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(angles(1, col), row1[col - 1]);
    }
}

TEST_F(Geometry, CognateLengthsOfTheTestLinkage) {
    // Ground pivots O2, O4 and the third pivot form a triangle similar to the
    // coupler triangle; each cognate's links are the coupler-triangle sides scaled.
    mech::CognateTable cognates(3, 6), angles(3, 6);
    const float row1[] = {9.375f, 2, 8.625f, 7, 10, static_cast<float>(50 * deg)};
    for (int col = 1; col <= 6; ++col) cognates(1, col) = row1[col - 1];
    mech::compute_cognates(cognates, angles);
    const double rpb = std::sqrt(8.625 * 8.625 + 100 - 2 * 8.625 * 10 * std::cos(50 * deg));
    const double s2 = 2 / 8.625, s4 = 7 / 8.625, s1 = 9.375 / 8.625;
    // cognate 2: ground Rpa L1/L3, links L4 Rpa/L3 (crank), L2 Rpa/L3, Rpa
    const double row2[] = {10 * s1, 10 * s4, 10 * s2, 10, rpb * s2};
    // cognate 3, crank and rocker swapped: ground Rpb L1/L3, L2 Rpb/L3, L4 Rpb/L3, Rpb, L4 Rpa/L3
    const double row3[] = {rpb * s1, rpb * s2, rpb * s4, rpb, 10 * s4};
    for (int col = 1; col <= 5; ++col) {
        EXPECT_NEAR(cognates(2, col), row2[col - 1], 1e-4) << "row 2 col " << col;
        EXPECT_NEAR(cognates(3, col), row3[col - 1], 1e-4) << "row 3 col " << col;
    }
}

TEST_F(Geometry, SelectCognate) {
    mech::CognateTable cognates(3, 6), angles(3, 6);
    const float row1[] = {9.375f, 2, 8.625f, 7, 10, 0.8f};
    for (int col = 1; col <= 6; ++col) cognates(1, col) = row1[col - 1];
    mech::compute_cognates(cognates, angles);
    for (float k : {1.0f, 2.0f, 3.0f}) {
        float l1, l2, l3, l4, dist, angle;
        mech::select_cognate(cognates, k, l2, l3, l4, l1, dist, angle);
        const float got[] = {l1, l2, l3, l4, dist, angle};
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(got[col - 1], cognates(static_cast<int>(k), col)) << k << " " << col;
    }
    float l1, l2, l3, l4, dist, angle;
    mech::select_cognate(cognates, 1, l2, l3, l4, l1, dist, angle);
    EXPECT_EQ(l3, 8.625f);
    EXPECT_EQ(angle, 0.8f);
}

TEST_F(Geometry, CognatesOfAllZeroLinksFailToTheTrap) {
    mech::CognateTable cognates(3, 6), angles(3, 6);
    cognates(1, 1) = 5;
    try {
        mech::compute_cognates(cognates, angles);
        ADD_FAILURE() << "no failure";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code, 11);
    }
}
