// The circle-point and centre-point circles of three-position synthesis: for
// ten rotations of each fixed link the pivot and the moving joint of its dyad are
// found; the circle through three of each locus goes into the circle table that
// the circle plot draws. Called by the synthesis menu (type 4).
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/synthesis.h"

namespace quadrik {

namespace {

constexpr int loci = 4;  // O2, A, O4, B
const int defining_points[3] = {1, 4, 7};  // rotations 0, 120 and 240 degrees

bool is_defining(int k) { return k == 1 || k == 4 || k == 7; }

// Ten passes of one end; false when a pass that defines a circle is singular.
bool run_end(bool left) {
    SynthesisData& s = fb().design.synthesis;
    SynthesisModule& m = synth();
    const SynthesisDyads& v = m.dyads;
    pc::cls();
    pc::locate(10, 10);
    pc::println(left ? "Calculating Circles for Left end of Linkage"
                     : "Calculating Circles for Right end of Linkage");
    float& rotation = left ? s.beta3 : s.gamma3;
    bool regular = true;
    int k = 1;
    for (rotation = 0; rotation <= 360; rotation += 40, ++k) {
        const ThreePositionPass pass = solve_three_position_pass(true);
        if (!(left ? pass.left : pass.right) && is_defining(k)) regular = false;
        if (left) {
            m.px(0, k) = -v.zx - v.wx;
            m.py(0, k) = -v.zy - v.wy;
            m.px(1, k) = -v.zx;
            m.py(1, k) = -v.zy;
        } else {
            m.px(2, k) = -v.sx - v.ux;
            m.py(2, k) = -v.sy - v.uy;
            m.px(3, k) = -v.sx;
            m.py(3, k) = -v.sy;
        }
    }
    return regular;
}

struct Circle {
    float x = 0, y = 0, r = 0;
};

// The circle x^2 + y^2 + D x + E y + F = 0 through the defining points of locus
// c; false when they lie on a straight line (or coincide).
bool fit_circle(int c, Circle& out) {
    const SynthesisModule& m = synth();
    platform::Table2<double> a(3, 3);
    platform::Table1<double> b(3);
    for (int i = 1; i <= 3; ++i) {
        const double x = m.px(c, defining_points[i - 1]), y = m.py(c, defining_points[i - 1]);
        a(i, 1) = x;
        a(i, 2) = y;
        a(i, 3) = 1;
        b(i) = -(x * x + y * y);
    }
    float flag = 0;
    bool fitted = false;
    synthesis_trap().run([&] {
        mech::solve_linear_system(3, a, b, flag);
        if (flag != 0) return;
        const double d = b(1), e = b(2), f = b(3);
        const double square = (d * d + e * e - 4 * f) / 4;
        if (square < 0) platform::raise_failure(5);
        Circle circle;
        circle.x = static_cast<float>(-d / 2);
        circle.y = static_cast<float>(-e / 2);
        circle.r = static_cast<float>(std::sqrt(square));
        platform::check_results(circle.x, circle.y, circle.r);
        out = circle;
        fitted = true;
    });
    return fitted;
}

}  // namespace

bool synthesis_circles() {
    SynthesisData& s = fb().design.synthesis;
    const mech::ValuePrompt form{.indent = 20, .unit = synthesis_degree_unit};
    mech::ask_value("beta2 ", s.beta2, form);
    const bool left_regular = run_end(true);
    mech::ask_value("Gamma2 ", s.gamma2, form);
    const bool right_regular = run_end(false);
    if (!left_regular || !right_regular) {
        report_no_circles("The equations of the three position synthesis are singular.");
        return false;
    }
    Circle circles[loci];
    for (int c = 0; c < loci; ++c) {
        if (!fit_circle(c, circles[c])) {
            report_no_circles("Three points of a circle lie on a straight line.");
            return false;
        }
    }
    platform::Table2<float>& table = fb().circle_table;
    for (int c = 0; c < loci; ++c) {
        table(c + 1, 1) = circles[c].x;
        table(c + 1, 2) = circles[c].y;
        table(c + 1, 3) = circles[c].r;
    }
    return true;
}

}  // namespace quadrik
