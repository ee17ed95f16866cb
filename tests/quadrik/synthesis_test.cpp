// The synthesis module through its menu, as the user drives it: two-position
// synthesis by both methods, three-position synthesis with free and with
// specified pivots on every built-in example, the circle-point and centre-point
// circles, the cases that give no linkage (the design is kept), the type and
// method menus, and the module's trap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/shared.h"
#include "quadrik/design.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "quadrik/synthesis.h"
#include "support/loop_closure.h"
#include "support/scripted_pc.h"

using quadrik::fb;
using quadrik::synth;
using loop_closure::deg;

namespace {

struct Example {
    const char* name;
    void (*load)();
};

const Example examples[] = {
    {"Testlink", quadrik::four_bar_load_example_testlink},
    {"Hoeckens", quadrik::four_bar_load_example_hoeckens},
    {"Roberts", quadrik::four_bar_load_example_roberts},
    {"Watts", quadrik::four_bar_load_example_watts},
    {"Chebyshev", quadrik::four_bar_load_example_chebyshev},
};

std::string enters(int n) { return std::string(static_cast<size_t>(n), '\n'); }

class Synthesis : public ::testing::Test {
protected:
    void SetUp() override {
        mech::session() = mech::SharedSession{};
        fb().design = quadrik::LinkageDesign{};
        fb().synthesis_type = 0;
        synth() = quadrik::SynthesisModule{};
        quadrik::install_synthesis_error_trap();
    }
    // Runs the synthesis menu on the keys; all keys must be used.
    bool run(const std::string& keys) {
        pc.type(keys);
        const bool made = quadrik::synthesis_menu("Inches", fb().synthesis_type);
        EXPECT_FALSE(pc.keys_left());
        return made;
    }
    double scale() const {
        const quadrik::LinkageDesign& d = fb().design;
        return std::fabs(d.l1) + std::fabs(d.l2) + std::fabs(d.l3) + std::fabs(d.l4);
    }
    ScriptedPc pc;
};

struct Point {
    double x, y;
};

// The coupler point of the synthesised design, in the coordinates of the
// precision points, with the crank turned by `rotation` degrees from position 1.
// The linkage is assembled in the circuit of its position 1 (the dyads' B).
Point coupler_point(double rotation) {
    const quadrik::LinkageDesign& d = fb().design;
    const quadrik::SynthesisData& s = d.synthesis;
    const double ground = std::atan2(s.o4y - s.o2y, s.o4x - s.o2x);
    loop_closure::Links k{d.l1, d.l2, d.l3, d.l4, d.coupler_distance, s.coupler_angle_deg * deg};
    // The circuit: the side of A-O4 on which B lies in position 1.
    const quadrik::SynthesisDyads& v = synth().dyads;
    const double bx = -v.sx, by = -v.sy, ax = -v.zx, ay = -v.zy;
    const double cross = (bx - ax) * (s.o4y - ay) - (by - ay) * (s.o4x - ax);
    auto pose = loop_closure::pose(k, (s.theta2_first + rotation) * deg, cross < 0 ? -1 : 1);
    EXPECT_TRUE(pose.has_value());
    if (!pose) return {1e9, 1e9};
    const double c = std::cos(ground), sn = std::sin(ground);
    return {s.o2x + c * pose->px - sn * pose->py, s.o2y + sn * pose->px + c * pose->py};
}

void expect_near_point(Point p, double x, double y, double tolerance) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

// Two-position synthesis on the Testlink data by both methods: the linkage made
// of the reported lengths, coupler point and crank angle puts its coupler point
// on point 1 and, with the crank turned by beta2, on point 2, with the coupler
// turned by alpha2.
TEST_F(Synthesis, TwoPositionsReachBothPoints) {
    struct Case {
        const char* method_keys;
        const char* links;  // theta, phi, sigma, xi or |Z|, phi, |S|, xi
    };
    const Case cases[] = {{"1\n", "30\n80\n100\n-20\n"}, {"2\n", "4\n80\n6\n-15\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method_keys);
        SetUp();
        quadrik::four_bar_load_example_testlink();
        ASSERT_TRUE(run(std::string("1\n") + c.method_keys + enters(5) + c.links + "x"));
        EXPECT_EQ(fb().synthesis_type, 1);
        const quadrik::SynthesisData& s = fb().design.synthesis;
        EXPECT_NEAR(s.theta2_last - s.theta2_first, s.beta2, 1e-4);
        const double tol = 1e-4 * scale();
        expect_near_point(coupler_point(0), 0, 0, tol);
        expect_near_point(coupler_point(s.beta2), s.p21x, s.p21y, tol);
        // The dyads close on the precision point in both positions.
        const quadrik::SynthesisDyads& v = synth().dyads;
        EXPECT_NEAR(-(v.wx + v.zx), s.o2x, tol);
        EXPECT_NEAR(-(v.ux + v.sx), s.o4x, tol);
    }
    EXPECT_NE(pc.screen().find("The solution to the two position synthesis problem is:"),
              std::string::npos);
}

// Three-position synthesis with the example's own rotations passes the coupler
// point through all three precision points; with its fixed pivots specified it
// returns those pivots (the Watts rocker needs the rotation compared a turn
// apart from the coupler rotation).
TEST_F(Synthesis, ThreePositionsOnEveryExample) {
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        SetUp();
        e.load();
        ASSERT_TRUE(run("2\n" + enters(10) + "x"));
        const quadrik::SynthesisData s = fb().design.synthesis;
        const double tol = 1e-4 * scale();
        expect_near_point(coupler_point(0), 0, 0, tol);
        expect_near_point(coupler_point(s.beta2), s.p21x, s.p21y, tol);
        expect_near_point(coupler_point(s.beta3), s.p31x, s.p31y, tol);
        EXPECT_NEAR(s.theta2_last - s.theta2_first, s.beta3, 1e-3);

        SetUp();
        e.load();
        const quadrik::SynthesisData given = fb().design.synthesis;
        ASSERT_TRUE(run("3\n" + enters(6) + enters(2) + "x" + enters(2) + "x" + "x"));
        const quadrik::SynthesisData& t = fb().design.synthesis;
        const double pivot_tol = 1e-3 * scale();
        EXPECT_NEAR(t.o2x, given.o2x, pivot_tol);
        EXPECT_NEAR(t.o2y, given.o2y, pivot_tol);
        EXPECT_NEAR(t.o4x, given.o4x, pivot_tol);
        EXPECT_NEAR(t.o4y, given.o4y, pivot_tol);
        // The rotations found are not the coupler's own (the trivial root).
        EXPECT_GT(std::fabs(std::remainder(t.gamma3 - t.alpha3, 360.0)), 1.0);
        EXPECT_GT(std::fabs(std::remainder(t.beta3 - t.alpha3, 360.0)), 1.0);
        expect_near_point(coupler_point(t.beta3), t.p31x, t.p31y, 1e-3 * scale());
    }
}

// The circles: every point of each locus (all ten rotations, not only the three
// that define it) lies on its circle; the rotations end at 400.
TEST_F(Synthesis, CirclesHoldTheirLoci) {
    quadrik::four_bar_load_example_testlink();
    fb().circle_table.fill(0);
    ASSERT_TRUE(run("4\n" + enters(6) + enters(2)));
    EXPECT_EQ(fb().synthesis_type, 4);
    EXPECT_EQ(fb().design.synthesis.beta3, 400);
    EXPECT_EQ(fb().design.synthesis.gamma3, 400);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const double cx = fb().circle_table(c + 1, 1), cy = fb().circle_table(c + 1, 2);
        const double r = fb().circle_table(c + 1, 3);
        EXPECT_GT(r, 0);
        for (int k = 1; k <= 10; ++k) {
            const double dist = std::hypot(synth().px(c, k) - cx, synth().py(c, k) - cy);
            EXPECT_NEAR(dist, r, 1e-3 * r + 1e-4) << "point " << k;
        }
    }
}

// Values that admit no linkage: the user is told, and the design and the type stay
// as they were; the synthesis answers stay as typed, so that the next dialog
// offers them, and its outputs as they were.
TEST_F(Synthesis, NoLinkageKeepsTheDesignAndTheAnswers) {
    struct Case {
        const char* name;
        std::string keys;
        const char* message;
        float quadrik::SynthesisData::*typed;  // one of the answers
        float typed_value;
    };
    using S = quadrik::SynthesisData;
    const Case cases[] = {
        // method 2 with beta2 = 0: W cannot turn; Z is still set from its length.
        {"two positions, zero divisor",
         "1\n2\n5\n" + enters(2) + "0\n\n" + "4\n80\n6\n-15\n" + "xx",
         "Divisor for two position method 2 is Zero", &S::p21x, 5},
        {"three positions, singular", "2\n" + enters(4) + "10\n20\n10\n20\n" + enters(2) + "x",
         "The equations of the three position synthesis are singular.", &S::beta3, 20},
        {"circles, singular", "4\n" + enters(4) + "10\n20\n10\n" + enters(1) + "x",
         "No circles can be made from these values - the current design is kept.", &S::alpha3, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        quadrik::four_bar_load_example_testlink();
        fb().synthesis_type = 2;
        fb().circle_table.fill(7);
        const quadrik::LinkageDesign before = fb().design;
        ASSERT_NE(before.synthesis.*c.typed, c.typed_value);
        EXPECT_FALSE(run(c.keys));
        const std::string screens = pc.transcript();
        EXPECT_NE(screens.find(c.message), std::string::npos);
        EXPECT_NE(screens.find("current"), std::string::npos);
        const quadrik::LinkageDesign& d = fb().design;
        EXPECT_EQ(d.l1, before.l1);
        EXPECT_EQ(d.l2, before.l2);
        EXPECT_EQ(d.l3, before.l3);
        EXPECT_EQ(d.l4, before.l4);
        EXPECT_EQ(d.coupler_distance, before.coupler_distance);
        EXPECT_EQ(d.synthesis.*c.typed, c.typed_value);
        EXPECT_EQ(d.synthesis.theta2_first, before.synthesis.theta2_first);
        EXPECT_EQ(d.synthesis.coupler_angle_deg, before.synthesis.coupler_angle_deg);
        EXPECT_EQ(fb().synthesis_type, 2);
        EXPECT_EQ(fb().circle_table(1, 3), 7);
    }
}

// Method 2 with beta2 = 0 sets Z from its length and angle before the divisor
// fails.
TEST_F(Synthesis, MethodTwoSetsZBeforeTheDivisor) {
    quadrik::four_bar_load_example_testlink();
    pc.type("xx");
    float length = 4, wx = 9, wy = 9, zx = 0, zy = 0;
    EXPECT_FALSE(quadrik::solve_two_position_dyad(2, 0, 90, 0, length, wx, wy, zx, zy));
    EXPECT_NEAR(zx, 0, 1e-6);
    EXPECT_NEAR(zy, 4, 1e-6);
    EXPECT_EQ(wx, 9);
    EXPECT_EQ(wy, 9);
}

// Method 1 keeps the length of Z as a single and makes Z from that stored
// length, so the vector and the reported length agree to the last digit.
TEST_F(Synthesis, MethodOneMakesZFromItsStoredLength) {
    quadrik::four_bar_load_example_testlink();
    const struct {
        float theta, phi, beta;
    } cases[] = {{30, 80, 45}, {100, -20, 3.355f}, {-61.3f, 17.9f, 12}, {7, 203, -33}};
    const double rad = 3.141592654 / 180;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phi);
        float length = 0, wx = 0, wy = 0, zx = 0, zy = 0;
        ASSERT_TRUE(
            quadrik::solve_two_position_dyad(1, c.theta, c.phi, c.beta, length, wx, wy, zx, zy));
        EXPECT_EQ(zx, static_cast<float>(length * std::cos(c.phi * rad)));
        EXPECT_EQ(zy, static_cast<float>(length * std::sin(c.phi * rad)));
    }
}

// The type menu: an empty answer leaves at once without any input (and the
// stored data stand); 5 shows the menu again; the method dialog asks again
// after an empty answer.
TEST_F(Synthesis, MenusAskAgain) {
    quadrik::four_bar_load_example_testlink();
    fb().synthesis_type = 3;
    EXPECT_TRUE(run("\n"));
    EXPECT_EQ(fb().synthesis_type, 3);

    EXPECT_TRUE(run("5\n\n"));
    EXPECT_EQ(pc.presenter().screens.size(), 3u);  // the menu, the menu again, the end

    pc.presenter().screens.clear();
    ASSERT_TRUE(run("1\n\n3\n1\n" + enters(5) + "30\n80\n100\n-20\n" + "x"));
    int method_screens = 0;
    for (const std::string& s : pc.presenter().screens)
        if (s.find(" 2 - Choose length and angle of vector Z to coupler point") !=
            std::string::npos)
            ++method_screens;
    EXPECT_EQ(method_screens, 3);
}

// The type menu ends each of its lines; the exit line and the choice prompt
// follow the last item after an empty line each.
TEST_F(Synthesis, TypeMenuEndsItsLinesBeforeTheChoice) {
    EXPECT_TRUE(run("\n"));
    const struct {
        int row;
        std::string text;
    } rows[] = {{3, std::string(9, ' ') + "Select Type of Linkage Synthesis Desired"},
                {8, std::string(11, ' ') + "1 - Two Position Motion Synthesis"},
                {14, std::string(11, ' ') + "4 - Circle Point and Center Point Circles"},
                {15, ""},
                {16, std::string(30, ' ') + " <Ret> - EXIT"},
                {17, std::string(50, ' ') + "Choice ?"}};
    for (const auto& r : rows) EXPECT_EQ(pc.row(r.row), r.text) << "row " << r.row;
}

// The module's trap: its own failure number, the disk-error flag and the
// colours left alone, a full disk and a drive that is not ready retried, and the
// short report with its module line.
TEST_F(Synthesis, TrapVariant) {
    mech::session().drive_name = "B:";
    mech::session().file_extension = "IP4";
    struct Case {
        int code;
        const char* message;
        platform::TrapAction action;
    };
    const Case cases[] = {
        {53, "There are no files with the extension IP4 on disk B:", platform::TrapAction::Next},
        {61, " The Disk in drive B: is full - substitute another", platform::TrapAction::Retry},
        {57, "Device I/O error- bad drive or disk - try another drive", platform::TrapAction::Next},
        {71, "Disk not Ready - is drive empty or door open?", platform::TrapAction::Retry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        mech::session().disk_error_flag = 1;
        mech::session().last_error_code = 0;
        pc.machine().text.color(3, 0);
        pc.type("x");
        EXPECT_EQ(quadrik::synthesis_error_trap(c.code), c.action);
        EXPECT_EQ(pc.row(4), "           Trapped in module SYNTHSUB");
        EXPECT_EQ(pc.row(6), c.message);
        EXPECT_EQ(synth().error_code, c.code);
        EXPECT_EQ(mech::session().last_error_code, 0);
        EXPECT_EQ(mech::session().disk_error_flag, 1);
        EXPECT_EQ(pc.machine().text.fg(), 3);
    }
    // A failure in a calculation: the short report; 1 abandons to the main menu.
    pc.type("1\n");
    EXPECT_THROW(quadrik::synthesis_trap().run([] { platform::raise_failure(5); }),
                 platform::ReturnToMainMenu);
    EXPECT_EQ(pc.row(7), "Error #  5");
}

// An arc cosine out of range in the pivot solution reaches the module's trap;
// going on past it gives no linkage and keeps the design.
TEST_F(Synthesis, FailureInPivotSolutionKeepsTheDesign) {
    quadrik::four_bar_load_example_testlink();
    const quadrik::LinkageDesign before = fb().design;
    // Point 3 on point 1 with no coupler rotation: every pivot sees them as one
    // point, and the solution divides by zero.
    EXPECT_FALSE(run("3\n" + enters(2) + "0\n0\n" + enters(1) + "0\n" + enters(2) + "3\n" + "x"));
    EXPECT_NE(pc.transcript().find("Trapped in module SYNTHSUB"), std::string::npos);
    EXPECT_EQ(fb().design.l3, before.l3);
    EXPECT_EQ(fb().design.synthesis.o2x, before.synthesis.o2x);
}

}  // namespace
