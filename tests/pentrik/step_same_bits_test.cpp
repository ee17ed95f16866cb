// The geared five-bar step against its earlier arithmetic, kept here as it was
// before each angle's sine and cosine were worked out once a step: random
// designs in both assembly modes and every angle range, over a full turn, give
// the same working values and the same stored row to the last bit. And the step
// against its earlier three guarded statements (positions and velocities,
// accelerations, the stored row): a step that cannot connect, fails in one of
// them or is answered in the trap's menu shows the same screens and leaves the
// same values and rows.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "common/numeric.h"
#include "common/prompts.h"
#include "fresh_five_bar.h"
#include "linkage/calc_dialogs.h"
#include "linkage/transmission_angle.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/solver.h"
#include "platform/console.h"
#include "support/scripted_pc.h"
#include "support/same_bits.h"

using pentrik::gm;
using pentrik::GearedDesign;
using pentrik::StepState;

using test::same_bits;

namespace {

namespace earlier {

// Results are worked out in double and rounded to float here, at the points where a value is
// stored. Moving a rounding, or keeping a double where a float was read back, can change the last
// bit that the tests compare.
float f(double x) { return static_cast<float>(x); }

// Solves a*t*t + b*t + c = 0 for t = tan(angle / 2), given n, the numerator -b ± sqrt(d) of its
// root n / (2 * a). Taking the half angle from the pair (2a, n) avoids the division, and the signs
// of both may flip together: that turns the half angle by 180 degrees and the doubled one by a
// full turn.
float half_angle_root(double a, double n) {
    float magnitude = 0, angle = 0;
    mech::rect_to_polar(f(2 * a), f(n), magnitude, angle);
    double degrees = 2.0 * angle;
    // A half angle of 200 degrees doubles to 400 and comes back as 40.
    if (degrees > 360) degrees -= 360;
    return f(degrees / gm().degrees_per_radian);
}

// Finds where links 3 and 4 meet by squaring the loop closure, which leaves one quadratic in the
// tangent of the half angle for each link. On false, theta5 and the points a and c have already
// been overwritten, so callers pass a copy they can throw away.
bool solve_positions(const GearedDesign& d, StepState& s) {
    const double l1 = d.l1, l2 = d.l2, l3 = d.l3, l4 = d.l4, l5 = d.l5;
    // Theta5 is rounded before its sine and cosine are taken; using the unrounded sum would give
    // other bits.
    s.theta5 = f(static_cast<double>(s.theta2) * d.gear_ratio + d.phase);
    const double c2 = std::cos(static_cast<double>(s.theta2)),
                 s2 = std::sin(static_cast<double>(s.theta2));
    const double c5 = std::cos(static_cast<double>(s.theta5)),
                 s5 = std::sin(static_cast<double>(s.theta5));
    s.ax = f(l2 * c2);
    s.ay = f(l2 * s2);
    s.cx = f(l5 * c5 + l1);
    s.cy = f(l5 * s5);
    const double dx = static_cast<double>(s.cx) - s.ax, dy = static_cast<double>(s.cy) - s.ay;
    const double common = -2 * l2 * l1 * c2 - 2 * (l2 * c2 - l1) * l5 * c5 - 2 * l2 * l5 * s2 * s5;
    // This equals the squared distance from a to c, but is expanded from the unrounded sines and
    // cosines, whereas dx and dy come from rounded coordinates. Replacing it by dx * dx + dy * dy
    // would not keep the bits.
    const double base = l2 * l2 + l5 * l5 + l1 * l1 + common;
    const double k = base - l3 * l3 + l4 * l4;
    const double a4 = k - 2 * l4 * dx, b4 = 2 * 2 * l4 * dy, c4 = k + 2 * l4 * dx;
    const double d4 = b4 * b4 - 4 * a4 * c4;
    const double j = base + (l3 * l3 - l4 * l4);
    const double a3 = j + 2 * l3 * dx, b3 = -2 * 2 * l3 * dy, c3 = j - 2 * l3 * dx;
    const double d3 = b3 * b3 - 4 * a3 * c3;
    // A negative discriminant means the two links cannot span the distance from a to c. A zero
    // leading coefficient is refused as well, since the quadratic then has no second-degree term.
    if (d4 < 0 || a4 == 0 || d3 < 0 || a3 == 0) return false;
    const bool open = d.assembly_code == 1;
    // The roots take opposite signs so that both links meet on the same side of the line from a to
    // c. With dx = 4, dy = 0 and l3 = l4 = 3, code 1 gives a4 = -8, n4 = -35.8 and theta4 = 131.8
    // degrees, and a3 = 40, n3 = 35.8 and theta3 = 48.2 degrees; both put b 2 along and 2.24
    // above. A code other than 1 gives the mirror image.
    const double n4 = open ? -b4 - std::sqrt(d4) : -b4 + std::sqrt(d4);
    const double n3 = open ? -b3 + std::sqrt(d3) : -b3 - std::sqrt(d3);
    s.theta4 = half_angle_root(a4, n4);
    s.theta3 = half_angle_root(a3, n3);
    const double t3 = s.theta3, tp = t3 + d.coupler_angle;
    s.bx = f(l3 * std::cos(t3) + s.ax);
    s.by = f(l3 * std::sin(t3) + s.ay);
    s.px = f(d.coupler_distance * std::cos(tp) + s.ax);
    s.py = f(d.coupler_distance * std::sin(tp) + s.ay);
    return true;
}

// The two linear equations shared by velocities and accelerations: -e3y * x + e4y * y = r1 and e3x
// * x - e4x * y = r2, with e3 and e4 the vectors of links 3 and 4. Only the right-hand sides
// differ between the two uses.
struct LoopSystem {
    double e3x, e3y, e4x, e4y;
    // Equals l3 * l4 * sin(theta4 - theta3), so it vanishes when the two links are parallel; solve
    // divides by it and relies on the caller having tested it first.
    double determinant() const { return e3x * e4y - e3y * e4x; }
    void solve(double r1, double r2, float& x, float& y) const {
        const double det = determinant();
        x = f((r1 * e4x + r2 * e4y) / det);
        y = f((e3x * r1 + e3y * r2) / det);
    }
};

LoopSystem loop_system(const GearedDesign& d, const StepState& s) {
    const double t3 = s.theta3, t4 = s.theta4;
    return {d.l3 * std::cos(t3), d.l3 * std::sin(t3), d.l4 * std::cos(t4), d.l4 * std::sin(t4)};
}

// Needs the angles from solve_positions. It differentiates the loop closure once and solves for
// omega3 and omega4; on false those two keep what they held, while omega5 is already new.
bool solve_velocities(const GearedDesign& d, StepState& s) {
    s.omega5 = f(static_cast<double>(s.omega2) * d.gear_ratio);
    const LoopSystem loop = loop_system(d, s);
    if (loop.determinant() == 0) return false;
    const double w2 = s.omega2, w5 = s.omega5;
    const double t2 = s.theta2, t5 = s.theta5;
    const double s1 = d.l2 * w2 * std::sin(t2) - d.l5 * w5 * std::sin(t5);
    const double s2 = -d.l2 * w2 * std::cos(t2) + d.l5 * w5 * std::cos(t5);
    loop.solve(s1, s2, s.omega3, s.omega4);
    return true;
}

// The loop closure differentiated twice. The squared speeds of links 3 and 4 enter the right-hand
// sides, so solve_velocities must have run on the same state. On false alpha3 and alpha4 are
// unchanged and alpha5 is new.
bool solve_accelerations(const GearedDesign& d, StepState& s) {
    s.alpha5 = f(static_cast<double>(s.alpha2) * d.gear_ratio);
    const LoopSystem loop = loop_system(d, s);
    if (loop.determinant() == 0) return false;
    const double w2 = s.omega2, w3 = s.omega3, w4 = s.omega4, w5 = s.omega5;
    const double a2 = s.alpha2, a5 = s.alpha5;
    const double t2 = s.theta2, t5 = s.theta5;
    const double l2 = d.l2, l5 = d.l5;
    const double r1 = w2 * w2 * l2 * std::cos(t2) + l2 * a2 * std::sin(t2) + w3 * w3 * loop.e3x -
                      w4 * w4 * loop.e4x - w5 * w5 * l5 * std::cos(t5) - l5 * a5 * std::sin(t5);
    const double r2 = w2 * w2 * l2 * std::sin(t2) - l2 * a2 * std::cos(t2) + w3 * w3 * loop.e3y -
                      w4 * w4 * loop.e4y - w5 * w5 * l5 * std::sin(t5) + l5 * a5 * std::cos(t5);
    loop.solve(r1, r2, s.alpha3, s.alpha4);
    return true;
}

// Brings negative angles up by whole turns: -90 becomes 270, and -400 becomes 320. An angle of
// -900 becomes -180, which stays so for "abs" and becomes 180 for the other ranges. Angles above
// 360 are not reduced.
float folded_degrees(float radians, const std::string& range) {
    double v = f(static_cast<double>(radians) * gm().degrees_per_radian);
    if (v >= -360 && v < 0) v += 360;
    else if (v < -360) v += 720;
    if (range != "abs" && v < 0) v += 360;
    return f(v);
}

// Velocity and acceleration of the far end of a vector of length r at angle t, relative to its
// near end. Rows for b and p add this to the motion of a.
void relative_motion(double r, double t, double w, double a, double& vx, double& vy, double& ax,
                     double& ay) {
    vx = -r * w * std::sin(t);
    vy = r * w * std::cos(t);
    ax = -w * w * r * std::cos(t) - r * a * std::sin(t);
    ay = -w * w * r * std::sin(t) + r * a * std::cos(t);
}

// The stored row: the table columns of points 0..3, angles 0..4, omegas and
// alphas 0..3, the ratio and the advantage.
struct Row {
    float velocity[8], acceleration[8], position[8], angle[5], omega[4], alpha[4], ratio, advantage;
};

Row stored_row(const GearedDesign& d, const StepState& s, const std::string& range) {
    // Zeroed first, so ratio and advantage are 0 when their divisor is 0; write_row then leaves
    // those cells alone instead of storing the 0.
    Row r{};
    const double t3p = static_cast<double>(s.theta3) + d.coupler_angle;
    double v[4][2], a[4][2], rv[2], ra[2];
    relative_motion(d.l2, s.theta2, s.omega2, s.alpha2, v[0][0], v[0][1], a[0][0], a[0][1]);
    relative_motion(d.l5, s.theta5, s.omega5, s.alpha5, v[1][0], v[1][1], a[1][0], a[1][1]);
    relative_motion(d.l3, s.theta3, s.omega3, s.alpha3, rv[0], rv[1], ra[0], ra[1]);
    for (int xy = 0; xy < 2; ++xy) v[2][xy] = v[0][xy] + rv[xy], a[2][xy] = a[0][xy] + ra[xy];
    relative_motion(d.coupler_distance, t3p, s.omega3, s.alpha3, rv[0], rv[1], ra[0], ra[1]);
    for (int xy = 0; xy < 2; ++xy) v[3][xy] = v[0][xy] + rv[xy], a[3][xy] = a[0][xy] + ra[xy];
    // The points go in the order a, c, b, p, matching v and a above, with x and y side by side:
    // the y of b lands in column 2 * 2 + 1 = 5.
    const float positions[4][2] = {{s.ax, s.ay}, {s.cx, s.cy}, {s.bx, s.by}, {s.px, s.py}};
    for (int p = 0; p < 4; ++p)
        for (int xy = 0; xy < 2; ++xy) {
            r.velocity[2 * p + xy] = f(v[p][xy]);
            r.acceleration[2 * p + xy] = f(a[p][xy]);
            r.position[2 * p + xy] = positions[p][xy];
        }
    if (s.omega2 != 0) r.ratio = f(static_cast<double>(s.omega4) / s.omega2);
    if (s.omega4 != 0) r.advantage = f(static_cast<double>(s.omega2) / s.omega4);
    const float angles[4] = {s.theta2, s.theta3, s.theta4, s.theta5};
    for (int k = 0; k < 4; ++k) r.angle[k] = folded_degrees(angles[k], range);
    // Taken from the folded angles of links 3 and 4 before the "180" range shifts them, and not
    // shifted itself.
    r.angle[4] = mech::transmission_angle(r.angle[1], r.angle[2]);
    // In this range 270 is stored as -90, while 180 itself stays.
    if (range == "180")
        for (int k = 0; k < 4; ++k)
            if (r.angle[k] > 180) r.angle[k] = f(r.angle[k] - 360.0);
    const float omegas[4] = {s.omega2, s.omega3, s.omega4, s.omega5};
    const float alphas[4] = {s.alpha2, s.alpha3, s.alpha4, s.alpha5};
    for (int k = 0; k < 4; ++k) r.omega[k] = omegas[k], r.alpha[k] = alphas[k];
    return r;
}

void write_row(const Row& r, const StepState& s, int i) {
    auto& t = gm().results;
    for (int c = 0; c < 8; ++c) t.point_velocities(i, c) = r.velocity[c];
    for (int c = 0; c < 8; ++c) t.point_accelerations(i, c) = r.acceleration[c];
    for (int c = 0; c < 8; ++c) t.point_positions(i, c) = r.position[c];
    // A crank at rest leaves the ratio cell as it was, and a link 4 at rest leaves the advantage
    // cell, so values of an earlier run can remain in the row.
    if (s.omega2 != 0) t.velocity_ratio(i, 0) = r.ratio;
    if (s.omega4 != 0) t.mechanical_advantage(i, 0) = r.advantage;
    for (int k = 0; k < 5; ++k) t.link_angles(i, k) = r.angle[k];
    for (int k = 0; k < 4; ++k) t.link_omegas(i, k) = r.omega[k];
    for (int k = 0; k < 4; ++k) t.link_alphas(i, k) = r.alpha[k];
}

void report_infinity(const std::string& text) {
    pc::spaces(10);
    pc::print(text);
    pc::print_number(gm().step.theta2);
    pc::println();
    mech::press_any_key();
}

// Works on a copy and commits it only when the guarded statement got to its end. False means the
// trap went on past a failure, so no row may be stored; a zero determinant is reported but still
// counts as done.
bool solve_accelerations_statement() {
    pentrik::FiveBarModule& m = gm();
    StepState next = m.step;
    bool regular = true, done = false;
    pentrik::main_trap().run([&] {
        // The copy is made afresh inside the statement because a retry runs the whole lambda again
        // and must not start from half-changed values.
        next = m.step;
        regular = solve_accelerations(m.design, next);
        platform::check_arithmetic();
        done = true;
    });
    if (!done) return false;
    m.step = next;
    if (!regular) report_infinity("Alpha3 Approaches INFINITY at Theta2 = ");
    return true;
}

// The row is worked out and checked in full before the first table write, so an overflow leaves
// the old row whole. The valid flag comes last and is not set by a statement that fails before it.
void store_statement() {
    pentrik::FiveBarModule& m = gm();
    pentrik::main_trap().run([&] {
        const int i = platform::index_of(m.step_index);
        const Row row = stored_row(m.design, m.step, m.config.angle_range);
        platform::check_arithmetic();
        write_row(row, m.step, i);
        m.results_valid_flag = 1;
    });
}

// Returns false only when the links cannot connect. A failure that the trap goes on from returns
// true: the step then lacks its new values or its row, but the caller is not told to stop.
bool solve_step() {
    pentrik::FiveBarModule& m = gm();
    StepState& s = m.step;
    mech::show_step_line(m.step_index, true);
    // Set outside the guarded statement, so the new alpha2 stays in the step even if the positions
    // or velocities fail. Omega2 is not copied; the caller must have set it.
    s.alpha2 = m.design.motion.alpha2;
    bool connected = false, regular = true, done = false;
    StepState next = s;
    pentrik::main_trap().run([&] {
        next = s;
        connected = solve_positions(m.design, next);
        if (connected) regular = solve_velocities(m.design, next);
        // Checked before done is set, so an arithmetic error leaves done false and the copy is
        // dropped.
        platform::check_arithmetic();
        done = true;
    });
    if (!done) return true;
    if (!connected) {
        pentrik::five_bar_report_cannot_connect();
        m.must_reinput_flag = 1;
        return false;
    }
    // Positions and velocities are kept from here on, even if the accelerations or the row fail
    // afterwards. With a zero determinant the flow continues too, and the accelerations meet the
    // same determinant and report in their turn.
    s = next;
    if (!regular) report_infinity("Omega3 Approaches INFINITY at Theta2 = ");
    if (solve_accelerations_statement()) store_statement();
    return true;
}

}  // namespace earlier


}  // namespace

TEST(FiveBarStep, EveryValueIsTheEarlierArithmeticsToTheLastBit) {
    test::fresh_five_bar_program(false);
    ScriptedPc pc;
    // The fixed seed repeats the same designs on each run of a given build, so a reported design
    // number can be found again.
    std::mt19937_64 random(2029);
    std::uniform_real_distribution<double> length(0.5, 12), angle(-3.2, 3.2), rate(-40, 40);
    const float ratios[] = {-1, -2, -0.5f, 1, 2, 3};
    const char* ranges[] = {"360", "180", "abs"};
    long compared = 0;
    for (int design = 0; design < 90; ++design) {
        GearedDesign& d = gm().design;
        // The comma operators fix the order of the draws. Links 2 and 5 are a third as long as the
        // others' range, about 0.17 to 4.
        d.l1 = static_cast<float>(length(random)), d.l2 = static_cast<float>(length(random) / 3);
        d.l3 = static_cast<float>(length(random)), d.l4 = static_cast<float>(length(random));
        d.l5 = static_cast<float>(length(random) / 3);
        d.coupler_distance = static_cast<float>(length(random));
        d.coupler_angle = static_cast<float>(angle(random));
        // The choices cycle together with the design number: design 2 has ratio -0.5, assembly
        // code 1, a random phase and the range "abs".
        d.gear_ratio = ratios[design % 6];
        d.phase = design % 4 == 0 ? 0.0f : static_cast<float>(angle(random));
        d.assembly_code = design % 2 == 0 ? 1.0f : 2.0f;
        d.motion.omega2 = static_cast<float>(rate(random));
        d.motion.alpha2 = static_cast<float>(rate(random));
        const std::string range = ranges[design % 3];
        gm().config.angle_range = range;
        for (int i = 0; i <= 180; ++i) {
            StepState s{};
            // Rows are 2 degrees apart, 0 to 360, and each design starts 0.01 radian later than
            // the one before, so designs do not share the same crank angles.
            s.theta2 = static_cast<float>(2 * i / gm().degrees_per_radian + 0.01 * design);
            s.omega2 = d.motion.omega2;
            s.alpha2 = d.motion.alpha2;
            StepState want = s;
            if (!earlier::solve_positions(d, want)) continue;  // the report asks for a key
            // A zero determinant would also stop at a key press, and no keys are typed in this
            // test.
            if (!earlier::solve_velocities(d, want) || !earlier::solve_accelerations(d, want))
                continue;
            if (want.omega4 == 0) continue;  // a row that keeps its old ratio
            const earlier::Row row = earlier::stored_row(d, want, range);
            // The whole step is replaced, so results of the previous row cannot hide a value the
            // solver fails to set.
            gm().step = s;
            gm().step_index = static_cast<float>(i);
            ASSERT_TRUE(pentrik::five_bar_solve_step());
            const StepState& got = gm().step;
            const float gv[] = {got.theta3, got.theta4, got.theta5, got.omega3, got.omega4,
                                got.omega5, got.alpha3, got.alpha4, got.alpha5, got.ax,
                                got.ay,     got.bx,     got.by,     got.cx,     got.cy,
                                got.px,     got.py};
            const float wv[] = {want.theta3, want.theta4, want.theta5, want.omega3, want.omega4,
                                want.omega5, want.alpha3, want.alpha4, want.alpha5, want.ax,
                                want.ay,     want.bx,     want.by,     want.cx,     want.cy,
                                want.px,     want.py};
            for (size_t v = 0; v < std::size(gv); ++v)
                ASSERT_TRUE(same_bits(gv[v], wv[v]))
                    << "design " << design << " row " << i << " value " << v;
            const auto& t = gm().results;
            // A failed assertion leaves only this lambda: the remaining cells are still compared,
            // and the failed one is not counted.
            auto expect_cell = [&](float cell, float value, const char* table, int column) {
                ASSERT_TRUE(same_bits(cell, value))
                    << "design " << design << " row " << i << " " << table << " " << column;
                ++compared;
            };
            for (int c = 0; c < 8; ++c) {
                expect_cell(t.point_velocities(i, c), row.velocity[c], "velocity", c);
                expect_cell(t.point_accelerations(i, c), row.acceleration[c], "acceleration", c);
                expect_cell(t.point_positions(i, c), row.position[c], "position", c);
            }
            for (int k = 0; k < 5; ++k) expect_cell(t.link_angles(i, k), row.angle[k], "angle", k);
            for (int k = 0; k < 4; ++k) {
                expect_cell(t.link_omegas(i, k), row.omega[k], "omega", k);
                expect_cell(t.link_alphas(i, k), row.alpha[k], "alpha", k);
            }
            expect_cell(t.velocity_ratio(i, 0), row.ratio, "ratio", 0);
            expect_cell(t.mechanical_advantage(i, 0), row.advantage, "advantage", 0);
        }
    }
    // A row gives 24 + 5 + 8 + 2 = 39 cells, so at least 7693 of the 90 * 181 = 16290 rows must
    // have been compared. This fails if the skips above grow to swallow the test.
    EXPECT_GT(compared, 300000);
}

namespace {

// What a step leaves: its answer, how it ended, the screens, the working values
// and flags, and the rows around it.
struct StepOutcome {
    bool solved = false;
    std::string ended, transcript;
    StepState step;
    float must_reinput = 0, results_valid = 0;
    std::vector<float> cells;
};

// Runs one solver from a fresh program, so the two runs of a case share no state. The preparation
// comes after the reset because it writes into the program's data.
StepOutcome run_step(bool (*solve)(), void (*prepare)(), const std::string& keys) {
    test::fresh_five_bar_program(true);
    ScriptedPc pc;
    prepare();
    pc.type(keys);
    StepOutcome o;
    o.ended = "returned";
    try {
        o.solved = solve();
    } catch (const platform::ReturnToMainMenu&) {
        o.ended = "back to the main menu";
    }
    // Typed keys left over mean the step asked fewer questions than the case expects.
    EXPECT_FALSE(pc.keys_left());
    o.transcript = pc.transcript();
    o.step = gm().step;
    o.must_reinput = gm().must_reinput_flag;
    o.results_valid = gm().results_valid_flag;
    const auto& t = gm().results;
    // The first and last rows and both neighbours of row 5 are read as well, so a write to a wrong
    // row among them shows up.
    for (int i : {0, 4, 5, 6, 360}) {
        for (int c = 0; c < 8; ++c)
            o.cells.insert(o.cells.end(), {t.point_velocities(i, c), t.point_accelerations(i, c),
                                           t.point_positions(i, c)});
        for (int k = 0; k < 5; ++k) o.cells.push_back(t.link_angles(i, k));
        for (int k = 0; k < 4; ++k)
            o.cells.insert(o.cells.end(), {t.link_omegas(i, k), t.link_alphas(i, k)});
        o.cells.insert(o.cells.end(), {t.velocity_ratio(i, 0), t.mechanical_advantage(i, 0)});
    }
    return o;
}

// Row 5 with values of an earlier run, and the step set to theta2.
void earlier_row_and_step(float theta2) {
    auto& t = gm().results;
    for (int c = 0; c < 8; ++c) t.point_velocities(5, c) = t.point_positions(5, c) = 3.5f + c;
    for (int k = 0; k < 5; ++k) t.link_angles(5, k) = 17.25f * k;
    t.velocity_ratio(5, 0) = t.mechanical_advantage(5, 0) = -2;
    gm().step_index = 5;
    gm().step.theta2 = theta2;
    // The step takes omega2 from here and not from the design, which is why the cases below change
    // the speed in the step but the acceleration in the design.
    gm().step.omega2 = gm().design.motion.omega2;
}


}  // namespace

TEST(FiveBarStep, EveryPathIsThatOfTheEarlierStatements) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* keys;  // the keys the step waits for
        const char* shows;  // what its screens show
    };
    const Case cases[] = {
        {"a regular step", [] { earlier_row_and_step(0.5f); }, "", " For Step  5"},
        {"flags left set from before the step",
         [] {
             earlier_row_and_step(0.5f);
             std::feraiseexcept(FE_OVERFLOW);
         },
         "", " For Step  5"},
        {"the crank at rest",
         [] {
             earlier_row_and_step(2.5f);
             // Omega5 is then 0 too, so the velocity equations have zero right-hand sides and
             // omega4 is 0. Neither ratio is written, and the -2 placed in row 5 has to survive.
             gm().design.motion.omega2 = gm().step.omega2 = 0;
         },
         "", " For Step  5"},
        {"links that cannot connect",
         [] {
             earlier_row_and_step(1);
             gm().design.l3 = gm().design.l4 = 0.1f;
         },
         "\n", "Links Cannot CONNECT at Theta2 =   57.3"},
        {"couplers' speeds beyond single precision, go on",
         [] {
             earlier_row_and_step(0.5f);
             // Still a finite float, the largest being about 3.4e38, so the overflow arises in
             // what is worked out from it.
             gm().step.omega2 = 3e38f;
         },
         "3\n", "Error #  5"},
        {"the same, back to the main menu",
         [] {
             earlier_row_and_step(0.5f);
             gm().step.omega2 = 3e38f;
         },
         "1\n", "Error #  5"},
        {"the same, retried then gone on",
         [] {
             earlier_row_and_step(0.5f);
             gm().step.omega2 = 3e38f;
         },
         "2\n3\n", "Error #  5"},
        {"accelerations beyond single precision, go on",
         [] {
             earlier_row_and_step(0.5f);
             // Positions and velocities succeed and are kept; the failure comes in the second
             // statement, and the row is never reached.
             gm().design.motion.alpha2 = 3e38f;
         },
         "3\n", "Error #  5"},
        {"a row beyond the tables, go on",
         [] {
             earlier_row_and_step(0.5f);
             // One past the last row, 360. The mechanism itself solves normally, so the new step
             // values stay although no row is stored.
             gm().step_index = 361;
         },
         "3\n", "Error #  9"},
        {"a row beyond the tables, back to the main menu",
         [] {
             earlier_row_and_step(0.5f);
             gm().step_index = -1;
         },
         "1\n", "Error #  9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StepOutcome want = run_step(earlier::solve_step, c.prepare, c.keys);
        const StepOutcome got = run_step(pentrik::five_bar_solve_step, c.prepare, c.keys);
        // Checked on the earlier step's screens, so that two runs agreeing on the wrong path do
        // not pass.
        EXPECT_NE(want.transcript.find(c.shows), std::string::npos) << want.transcript;
        EXPECT_EQ(got.solved, want.solved);
        EXPECT_EQ(got.ended, want.ended);
        EXPECT_EQ(got.transcript, want.transcript);
        // Comparing bytes tells -0 from 0 and accepts identical NaNs, which == would not.
        EXPECT_EQ(std::memcmp(&got.step, &want.step, sizeof got.step), 0);
        EXPECT_EQ(got.must_reinput, want.must_reinput);
        EXPECT_EQ(got.results_valid, want.results_valid);
        EXPECT_TRUE(same_bits(got.cells, want.cells));
    }
}
