// The six-bar step against its earlier arithmetic and its earlier statement,
// kept here as they were before each angle's sine and cosine were worked out
// once a step and a step whose stages both connect was stored at once: every
// example and random designs in both stage-two assemblies and every angle range,
// over a full turn, store the same rows to the last bit; a step that cannot
// connect, fails or is answered in the trap's menu shows the same screens and
// leaves the same rows.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/solver.h"
#include "linkage/angle_range.h"
#include "linkage/calc_dialogs.h"
#include "linkage/four_bar_kinematics.h"
#include "linkage/linkage_trap.h"
#include "linkage/step_keeping.h"
#include "linkage/transmission_angle.h"
#include "support/fresh_program.h"
#include "support/scripted_pc.h"
#include "support/same_bits.h"

using hexrik::hx;
using hexrik::SixBarResults;

using test::same_bits;

namespace {

namespace earlier {

using mech::AngleRange;
using mech::degrees_per_radian;

// A pair in single precision. The namespace's point, velocity and acceleration sums pass through
// it, so where a value is rounded to float is fixed here and belongs to the bits being compared.
struct Vec {
    float x = 0, y = 0;
};

Vec vec(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }
// Adds in double and rounds once. The operands are already rounded floats, so a chain of two arms
// is rounded at the first arm, at the second arm and again at the sum.
Vec plus(Vec a, Vec b) {
    return vec(static_cast<double>(a.x) + b.x, static_cast<double>(a.y) + b.y);
}

Vec arm(double r, double th) { return vec(r * std::cos(th), r * std::sin(th)); }
// Time derivative of arm() for a constant r turning at w. It cannot be used for a line whose
// length changes during the motion.
Vec arm_velocity(double r, double th, double w) {
    return vec(-r * w * std::sin(th), r * w * std::cos(th));
}
// The terms with w * w point back to the pivot, those with a lie across the arm. For r = 2, th =
// 0, w = 3, a = 5 the result is (-18, 10).
Vec arm_acceleration(double r, double th, double w, double a) {
    return vec(-r * w * w * std::cos(th) - r * a * std::sin(th),
               -r * w * w * std::sin(th) + r * a * std::cos(th));
}

// Rounds to float first and then folds by at most one turn each way, so the tests against 0 and
// 180 see the rounded value. With half_turn set and absolute clear, -60 becomes 300 and then -60
// again; -400 comes out as -40 whenever absolute is clear.
float folded_degrees(double radians, AngleRange range) {
    float degrees = static_cast<float>(radians * degrees_per_radian);
    if (!range.absolute && degrees < 0) degrees = static_cast<float>(degrees + 360.0);
    if (range.half_turn && degrees > 180) degrees = static_cast<float>(degrees - 360.0);
    return degrees;
}

// Holds one stage before anything reaches the tables. In stage one the three slots are links 2, 3,
// 4 and points 0 to 2; in stage two they are the column 2 angle with links 5 and 6, and points 3
// to 5. Stage two leaves omega[0] and alpha[0] at zero, and they are not stored.
struct StageResult {
    float angle[3] = {};
    float transmission = 0;
    float omega[3] = {}, alpha[3] = {};
    Vec position[3], velocity[3], acceleration[3];
    // Filled by stage one alone: radians and rates rounded to float but not folded. Stage two
    // starts from theta4, omega4 and alpha4 here, so the angle range chosen for display cannot
    // disturb its geometry.
    float theta3 = 0, theta4 = 0, omega3 = 0, omega4 = 0, alpha4 = 0;
    // False when the divisor is zero. The store functions then leave the ratio's cell with
    // whatever the row already held.
    bool has_ratio = false, has_advantage = false;
    float velocity_ratio = 0, mechanical_advantage = 0;
};

float ratio(float over, float under) {
    return static_cast<float>(static_cast<double>(over) / under);
}

// The two ratios are reciprocals, each with its own zero test: w2 = 10 and w_out = 4 give 0.4 and
// 2.5, while a rocker momentarily at rest gives a velocity ratio of 0 and no mechanical advantage.
void stage_ratios(float w2, float w_out, StageResult& r) {
    r.has_ratio = w2 != 0;
    if (r.has_ratio) r.velocity_ratio = ratio(w_out, w2);
    r.has_advantage = w_out != 0;
    if (r.has_advantage) r.mechanical_advantage = ratio(w2, w_out);
}

// Returns false with r untouched when the links do not meet, and raises failure 11 for a division
// by zero, so a caller has two kinds of bad ending to handle.
bool solve_stage_one(const hexrik::TwoStageDesign& d, AngleRange range, StageResult& r) {
    const mech::FourBarMotion m = mech::solve_four_bar(
        {d.l1, d.l2, d.l3, d.l4}, {d.theta2_current, d.omega2_current, d.motion.alpha2},
        d.stage_one.sign);
    if (m.status == mech::FourBarStatus::division_by_zero) platform::raise_failure(11);
    if (m.status == mech::FourBarStatus::cannot_connect) return false;
    const double th2 = d.theta2_current, w2 = d.omega2_current, a2 = d.motion.alpha2;
    // The point sums below take their angles and rates from these doubles and from m, not from the
    // rounded copies in r. Swapping one for the other can change the last bit of a stored cell.
    const double th3 = m.theta3, th4 = m.theta4, cp = th3 + d.delta3;
    r.theta3 = static_cast<float>(th3);
    r.theta4 = static_cast<float>(th4);
    r.omega3 = static_cast<float>(m.omega3);
    r.omega4 = static_cast<float>(m.omega4);
    r.alpha4 = static_cast<float>(m.alpha4);
    r.position[0] = arm(d.l2, th2);
    // Reached from the ground pivot at (l1, 0) along link 4, not from the crank end along link 3;
    // the two routes agree in geometry but need not round alike.
    r.position[1] = plus({d.l1, 0}, arm(d.l4, th4));
    r.position[2] = plus(r.position[0], arm(d.p3, cp));
    r.velocity[0] = arm_velocity(d.l2, th2, w2);
    r.velocity[1] = arm_velocity(d.l4, th4, m.omega4);
    r.velocity[2] = plus(r.velocity[0], arm_velocity(d.p3, cp, m.omega3));
    r.acceleration[0] = arm_acceleration(d.l2, th2, w2, a2);
    r.acceleration[1] = arm_acceleration(d.l4, th4, m.omega4, m.alpha4);
    r.acceleration[2] = plus(r.acceleration[0], arm_acceleration(d.p3, cp, m.omega3, m.alpha3));
    r.angle[0] = folded_degrees(th2, range);
    r.angle[1] = folded_degrees(th3, range);
    r.angle[2] = folded_degrees(th4, range);
    // Worked from the folded, rounded degrees rather than from th3 and th4, so the folding has to
    // come first.
    r.transmission = mech::transmission_angle(r.angle[1], r.angle[2]);
    r.omega[0] = static_cast<float>(w2);
    r.omega[1] = r.omega3;
    r.omega[2] = r.omega4;
    r.alpha[0] = static_cast<float>(a2);
    r.alpha[1] = static_cast<float>(m.alpha3);
    r.alpha[2] = r.alpha4;
    stage_ratios(r.omega[0], r.omega[2], r);
    return true;
}

// Solves the dyad's loop, differentiated once, for the two link rates by Cramer's rule: the matrix
// times (w5, w6) equals (-vx, -vy). With l5 = 2, l6 = 1, th5 = 90 degrees, th6 = 0 and v = (4, 3)
// the determinant is 2, w5 = 2 and w6 = 3. Accelerations have the same matrix, so the same
// function serves them.
bool stephenson_rates(double l5, double l6, double th5, double th6, double vx, double vy, float& w5,
                      float& w6) {
    const double m11 = -l5 * std::sin(th5), m12 = l6 * std::sin(th6);
    const double m21 = l5 * std::cos(th5), m22 = -l6 * std::cos(th6);
    // Equals l5 * l6 * sin(th5 - th6), so it vanishes when links 5 and 6 lie in line. It is
    // rounded to float before both the zero test and the divisions; on zero, w5 and w6 stay
    // unwritten.
    const double det = static_cast<float>(m11 * m22 - m12 * m21);
    if (det == 0) return false;
    w5 = static_cast<float>((-vx * m22 + vy * m12) / det);
    w6 = static_cast<float>((-vy * m11 + vx * m21) / det);
    return true;
}

// Treats the dyad of links 5 and 6 as a second four-bar whose crank runs from a fixed pivot to the
// dyad's driven end. For a Watt linkage that crank is the l4_prime arm on link 4; for a Stephenson
// linkage it is the line from the origin to the coupler point. A false return may leave r partly
// filled, so r must then not be stored.
bool solve_stage_two(const hexrik::TwoStageDesign& d, const hexrik::DerivedData& g,
                     AngleRange range, const StageResult& one, StageResult& r) {
    const bool watt = d.six_bar_type == "W";
    double crank = 0, phi = 0, ground = 0, gamma = 0;
    if (watt) {
        // Rounded to float before any sine or cosine is taken, as are q, th5 and th6 further down.
        phi = static_cast<float>(static_cast<double>(one.theta4) + d.delta4);
        crank = d.l4_prime;
        ground = g.ground46_length;
        gamma = g.ground46_angle;
        r.position[0] = plus({d.l1, 0}, arm(d.l4_prime, phi));
        r.velocity[0] = arm_velocity(d.l4_prime, phi, one.omega4);
        r.acceleration[0] = arm_acceleration(d.l4_prime, phi, one.omega4, one.alpha4);
    } else {
        // The coupler point's angle goes to float degrees and back to radians. A direct arctangent
        // in radians would skip those roundings and could give other bits.
        float length = 0, degrees = 0;
        mech::rect_to_polar(one.position[2].x, one.position[2].y, length, degrees);
        crank = length;
        phi = static_cast<float>(degrees / degrees_per_radian);
        ground = g.ground26_length;
        gamma = g.ground26_angle;
        r.position[0] = one.position[2];
        r.velocity[0] = one.velocity[2];
        r.acceleration[0] = one.acceleration[2];
    }
    // The four-bar solver measures from its own ground line, so gamma is taken off here and added
    // back to its results: phi = 100 and gamma = 30 degrees go in as 70, and an output of 80 comes
    // back as theta6 = 110.
    const double q = static_cast<float>(phi - gamma);
    // The Stephenson crank line changes length as the coupler point moves, which a rigid four-bar
    // crank cannot express. It is therefore given zero rates and the solver serves for the angles
    // alone.
    const mech::FourBarCrank drive =
        watt ? mech::FourBarCrank{q, one.omega4, one.alpha4} : mech::FourBarCrank{q, 0, 0};
    const mech::FourBarMotion m =
        mech::solve_four_bar({ground, crank, d.l5, d.l6}, drive, d.stage_two.sign);
    if (m.status == mech::FourBarStatus::division_by_zero) platform::raise_failure(11);
    if (m.status == mech::FourBarStatus::cannot_connect) return false;
    const double th6 = static_cast<float>(m.theta4 + gamma);
    const double th5 = static_cast<float>(m.theta3 + gamma);
    float w5 = 0, w6 = 0, a5 = 0, a6 = 0;
    if (watt) {
        w5 = static_cast<float>(m.omega3), w6 = static_cast<float>(m.omega4);
        a5 = static_cast<float>(m.alpha3), a6 = static_cast<float>(m.alpha4);
    } else {
        const Vec v = one.velocity[2], a = one.acceleration[2];
        // Links 5 and 6 in line have no finite rates in general; this is passed on as a stage that
        // cannot connect rather than as a division failure.
        if (!stephenson_rates(d.l5, d.l6, th5, th6, v.x, v.y, w5, w6)) return false;
        // Moves the known w * w terms to the side of the driven end's acceleration, leaving a5 and
        // a6 as the unknowns. The product d.l5 * w5 * w5 has float operands and so is of type
        // float until the cosine widens it, unlike the double products in arm_acceleration; a cast
        // here would alter the rounding.
        const double ax = a.x - d.l5 * w5 * w5 * std::cos(th5) + d.l6 * w6 * w6 * std::cos(th6);
        const double ay = a.y - d.l5 * w5 * w5 * std::sin(th5) + d.l6 * w6 * w6 * std::sin(th6);
        if (!stephenson_rates(d.l5, d.l6, th5, th6, static_cast<float>(ax), static_cast<float>(ay),
                              a5, a6))
            return false;
    }
    const double cp = th5 + d.delta5;
    r.position[1] = plus({d.x6, d.y6}, arm(d.l6, th6));
    r.position[2] = plus(r.position[0], arm(d.p5, cp));
    r.velocity[1] = arm_velocity(d.l6, th6, w6);
    r.velocity[2] = plus(r.velocity[0], arm_velocity(d.p5, cp, w5));
    r.acceleration[1] = arm_acceleration(d.l6, th6, w6, a6);
    r.acceleration[2] = plus(r.acceleration[0], arm_acceleration(d.p5, cp, w5, a5));
    // For a Watt linkage column 2 becomes the angle of the l4_prime arm, theta4 + delta4. For a
    // Stephenson linkage stage one's value is passed through, so overwriting the column changes
    // nothing.
    r.angle[0] = watt ? folded_degrees(phi, range) : one.angle[2];
    r.angle[1] = folded_degrees(th5, range);
    r.angle[2] = folded_degrees(th6, range);
    r.transmission = mech::transmission_angle(r.angle[1], r.angle[2]);
    r.omega[1] = w5, r.omega[2] = w6;
    r.alpha[1] = a5, r.alpha[2] = a6;
    // Measured against the input crank's speed from stage one, not against the stage-two crank, so
    // both pairs of ratios share one base.
    stage_ratios(one.omega[0], w6, r);
    return true;
}

void store_points(platform::Table2<float>& t, int i, int first, const Vec (&points)[3]) {
    for (int p = 0; p < 3; ++p) {
        t(i, mech::point_column(first + p, 0)) = points[p].x;
        t(i, mech::point_column(first + p, 1)) = points[p].y;
    }
}

// Fills columns 0 to 2 and the transmission angle in column 5; columns 3 and 4 wait for stage two.
void store_stage_one(SixBarResults& t, int i, const StageResult& r) {
    for (int k = 0; k < 3; ++k) {
        t.link_angles(i, k) = r.angle[k];
        t.link_omegas(i, k) = r.omega[k];
        t.link_alphas(i, k) = r.alpha[k];
    }
    store_points(t.point_positions, i, 0, r.position);
    store_points(t.point_velocities, i, 0, r.velocity);
    store_points(t.point_accelerations, i, 0, r.acceleration);
    t.link_angles(i, 5) = r.transmission;
    if (r.has_ratio) t.velocity_ratios(i, 0) = r.velocity_ratio;
    if (r.has_advantage) t.mechanical_advantages(i, 0) = r.mechanical_advantage;
}

// Must follow store_stage_one, because its angles start at column 2 and replace what stage one put
// there. The rates start at k = 1, so column 2 of the omega and alpha tables keeps link 4's
// values.
void store_stage_two(SixBarResults& t, int i, const StageResult& r) {
    for (int k = 0; k < 3; ++k) t.link_angles(i, 2 + k) = r.angle[k];
    for (int k = 1; k < 3; ++k) {
        t.link_omegas(i, 2 + k) = r.omega[k];
        t.link_alphas(i, 2 + k) = r.alpha[k];
    }
    store_points(t.point_positions, i, 3, r.position);
    store_points(t.point_velocities, i, 3, r.velocity);
    store_points(t.point_accelerations, i, 3, r.acceleration);
    t.link_angles(i, 6) = r.transmission;
    if (r.has_ratio) t.velocity_ratios(i, 1) = r.velocity_ratio;
    if (r.has_advantage) t.mechanical_advantages(i, 1) = r.mechanical_advantage;
}

// The step as one guarded statement: stage one checked, then stage two, each
// with its report.
void solve_step() {
    hexrik::SixBarModule& m = hx();
    const hexrik::TwoStageDesign& d = m.design;
    // Stands outside the guarded statement, so running that statement again does not by itself
    // show the line again.
    mech::show_step_line(m.six_bar_step_index, false);
    mech::run_step_keeping(
        hexrik::main_trap(),
        [&](auto& keeping) {
            const int i = platform::index_of(m.six_bar_step_index);
            const AngleRange range(m.config.angle_range);
            StageResult one, two;
            if (!solve_stage_one(d, range, one)) {
                keeping.keep();
                hexrik::six_bar_report_stage_one_cannot_connect();
                mech::ask_continue_after_problem(m.calculation_abort_flag);
                return;
            }
            // Comes before any write to the tables, as does the check after stage two, so a
            // failure raised at either leaves row i as it was.
            platform::check_arithmetic();
            if (!solve_stage_two(d, m.derived, range, one, two)) {
                keeping.keep();
                // Stage one's row and theta4 are put in place before the report, which announces
                // the failure by Theta4.
                store_stage_one(m.results, i, one);
                m.stage_one_theta4 = one.theta4;
                hexrik::six_bar_report_stage_two_cannot_connect();
                mech::ask_continue_after_problem(m.calculation_abort_flag);
                return;
            }
            platform::check_arithmetic();
            store_stage_one(m.results, i, one);
            m.stage_one_theta4 = one.theta4;
            store_stage_two(m.results, i, two);
            // Set last, once both stages have connected, passed their checks and been stored. The
            // two early returns do not touch it.
            m.results_valid_flag = 1;
        },
        m.results, m.stage_one_theta4, m.results_valid_flag);
}

// Row i of the tables for the design's step when both stages connect without a
// failure; false for any other step.
bool stored_row(SixBarResults& t, int i) {
    const hexrik::SixBarModule& m = hx();
    const AngleRange range(m.config.angle_range);
    StageResult one, two;
    // Floating-point flags stay raised until cleared; one left by earlier work would otherwise
    // make a good step look like a failed one.
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        if (!solve_stage_one(m.design, range, one)) return false;
        if (!solve_stage_two(m.design, m.derived, range, one, two)) return false;
    } catch (const platform::Failure&) {
        return false;
    }
    // Inexact and underflow are left out, since ordinary rounding raises the first constantly.
    if (std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) != 0) return false;
    store_stage_one(t, i, one);
    store_stage_two(t, i, two);
    return true;
}

}  // namespace earlier

// Row i of every result table, in order.
std::vector<float> row_cells(SixBarResults& t, int i) {
    std::vector<float> cells;
    for (platform::Table2<float>* table :
         {&t.link_angles, &t.link_omegas, &t.link_alphas, &t.point_positions, &t.point_velocities,
          &t.point_accelerations, &t.velocity_ratios, &t.mechanical_advantages}) {
        const std::span<float> row = table->row(i);
        cells.insert(cells.end(), row.begin(), row.end());
    }
    return cells;
}


// The handlers are removed first so that none from a previous test survives; with_traps then
// installs the common, linkage and six-bar ones in that order. The limit of 120 goes with rows 0
// to 120.
void fresh_six_bar_program(bool with_traps) {
    test::fresh_program(
        hx(), "HEXRIK", [] { mech::shared_point_limit = 120; },
        [with_traps] {
            hexrik::main_trap().remove();
            mech::linkage_trap().remove();
            if (!with_traps) return;
            mech::install_error_trap();
            mech::install_linkage_error_trap();
            hexrik::install_six_bar_error_trap();
        });
}

void (*const examples[])() = {
    hexrik::six_bar_load_example_watt_two_coupler_curves, hexrik::six_bar_load_example_single_dwell,
    hexrik::six_bar_load_example_stephenson_double_dwell,
    hexrik::six_bar_load_example_watt_roberts_stage, hexrik::six_bar_load_example_watt_watts_stage};

// Sign and code describe the same assembly, so they are changed together.
void set_stage_two(float sign) {
    hx().design.stage_two.sign = sign;
    hx().design.stage_two.code = sign < 0 ? 1.0f : 2.0f;
}

// Every connecting step of a full turn in quarter degrees (rows 0..120 in turn),
// the program's row beside the earlier one; the cells compared.
long compare_turn(const std::string& what) {
    long compared = 0;
    // Lives for the whole turn, as the program's tables do. A ratio cell that a step leaves
    // unwritten then holds the same older value on both sides.
    SixBarResults want;
    for (int k = 0; k < 1440; ++k) {
        // The 1440 steps go through the 121 rows eleven times and then fill rows 0 to 108 once
        // more, so most writes land on a row already in use.
        const int i = k % 121;
        hexrik::TwoStageDesign& d = hx().design;
        d.theta2_current = static_cast<float>(k * 0.25 / mech::degrees_per_radian);
        d.omega2_current = d.motion.omega2;
        hx().six_bar_step_index = static_cast<float>(i);
        // Skipped before the program's step runs, so neither side's row changes and the two sets
        // of tables stay in step.
        if (!earlier::stored_row(want, i)) continue;
        // Cleared so that the 1 expected below can come from this step and not from the one
        // before.
        hx().results_valid_flag = 0;
        hexrik::six_bar_solve_step();
        EXPECT_EQ(hx().results_valid_flag, 1) << what << " step " << k;
        const std::vector<float> got = row_cells(hx().results, i), expected = row_cells(want, i);
        if (!same_bits(got, expected)) {
            ADD_FAILURE() << what << " step " << k;
            return compared;
        }
        compared += static_cast<long>(got.size());
    }
    return compared;
}

}  // namespace

TEST(SixBarStep, EveryStoredCellIsTheEarlierArithmeticsToTheLastBit) {
    ScriptedPc pc;
    long compared = 0;
    const char* ranges[] = {"360", "180", "abs"};
    for (int e = 0; e < 5; ++e)
        for (float sign : {-1.0f, 1.0f})
            for (const char* range : ranges) {
                fresh_six_bar_program(false);
                examples[e]();
                set_stage_two(sign);
                hx().config.angle_range = range;
                // Nonzero in every example, so the terms in the crank's acceleration take part in
                // the comparison.
                hx().design.motion.alpha2 = e % 2 == 0 ? -5.0f : 3.0f;
                compared += compare_turn("example " + std::to_string(e + 1));
            }
    // Designs about each example's, of both types, with random crank speeds.
    std::mt19937_64 random(2029);
    // The seed is fixed and the draws are taken in statement order, so an added or moved draw
    // changes every design after it. The angle span is slightly wider than a full turn, pi being
    // about 3.14.
    std::uniform_real_distribution<double> scale(0.7, 1.4), angle(-3.2, 3.2), rate(-40, 40);
    for (int n = 0; n < 40; ++n) {
        fresh_six_bar_program(false);
        examples[n % 5]();
        hexrik::TwoStageDesign& d = hx().design;
        for (float* length : {&d.l1, &d.l2, &d.l3, &d.l4, &d.l4_prime, &d.l5, &d.l6, &d.p3, &d.p5})
            *length = static_cast<float>(*length * scale(random));
        d.x6 = static_cast<float>(d.x6 * scale(random));
        d.delta3 = static_cast<float>(angle(random)), d.delta5 = static_cast<float>(angle(random));
        d.delta4 = static_cast<float>(angle(random));
        // Type follows n % 2 and assembly n % 4, so four designs in a row cover all four pairings.
        // With five examples taken in turn, the 40 designs meet each example, type and assembly
        // together twice.
        d.six_bar_type = n % 2 == 0 ? "W" : "S";
        d.motion.omega2 = static_cast<float>(rate(random));
        d.motion.alpha2 = static_cast<float>(rate(random));
        set_stage_two(n % 4 < 2 ? -1.0f : 1.0f);
        hx().config.angle_range = ranges[n % 3];
        // Needed after the lengths and x6 have changed: stage two reads its ground length and
        // angle from the derived data, not from the design.
        hexrik::six_bar_derive_design_data();
        compared += compare_turn("random design " + std::to_string(n));
    }
    // Steps that do not connect are passed over silently, so without this floor the test could
    // succeed having compared almost nothing.
    EXPECT_GT(compared, 1000000);
}

namespace {

// What a step leaves: how it ended, the screens, the flags and the rows around it.
struct StepOutcome {
    std::string ended, transcript;
    float stage_one_theta4 = 0, results_valid = 0, abort = 0;
    std::vector<float> cells;
};

// Starts each run from an identical program, so two solvers given the same prepare and keys can
// differ through their own work alone.
StepOutcome run_step(void (*solve)(), void (*prepare)(), const std::string& keys) {
    fresh_six_bar_program(true);
    ScriptedPc pc;
    hexrik::six_bar_load_example_single_dwell();
    SixBarResults& t = hx().results;
    // Marks row 4, the row about to be solved, with values a real step would hardly produce. The
    // outcome then shows which cells a path wrote, cleared or left alone.
    for (int k = 0; k <= 6; ++k) t.link_angles(4, k) = 77;
    for (int k = 0; k <= 11; ++k) t.point_velocities(4, k) = -2;
    t.velocity_ratios(4, 0) = 1.5f;
    hexrik::TwoStageDesign& d = hx().design;
    d.theta2_current = 0.5f;
    d.omega2_current = 10;
    d.motion.alpha2 = -3;
    hx().six_bar_step_index = 4;
    // Runs after the default inputs so that a case can override them, including the step index.
    prepare();
    pc.type(keys);
    StepOutcome o;
    o.ended = "returned";
    // Going back to the main menu arrives as an exception and is recorded as an ending; any other
    // exception escapes and fails the test.
    try {
        solve();
    } catch (const platform::ReturnToMainMenu&) {
        o.ended = "back to the main menu";
    }
    // Leftover keys would mean the step asked fewer questions than the case supplies answers for.
    EXPECT_FALSE(pc.keys_left());
    o.transcript = pc.transcript();
    o.stage_one_theta4 = hx().stage_one_theta4;
    o.results_valid = hx().results_valid_flag;
    o.abort = hx().calculation_abort_flag;
    // The solved row, its neighbours and both ends of the tables, to catch a write that lands on
    // the wrong row.
    for (int i : {0, 3, 4, 5, 120}) {
        const std::vector<float> row = row_cells(t, i);
        o.cells.insert(o.cells.end(), row.begin(), row.end());
    }
    return o;
}

}  // namespace

TEST(SixBarStep, EveryPathIsThatOfTheEarlierStatement) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* keys;  // the keys the step waits for
        // Guards the case itself: two solvers could agree while both missed the path meant.
        // Checking one transcript is enough, since the two are compared with each other.
        const char* shows;  // what its screens show
    };
    // Two kinds of prompt are answered. A report of links that cannot connect takes a key and then
    // the continue question, where 1 aborts; the trap's menu takes 1 for the main menu, 2 to retry
    // and 3 to go on. A retry meets the same failure because its cause remains, hence 2 and then
    // 3. Index 121 is the first beyond rows 0 to 120.
    const Case cases[] = {
        {"a regular step", [] {}, "", " For Step  4"},
        {"a Watt step", [] { hexrik::six_bar_load_example_watt_watts_stage(); }, "",
         " For Step  4"},
        {"flags left set from before the step", [] { std::feraiseexcept(FE_DIVBYZERO); }, "",
         " For Step  4"},
        {"the crank at rest", [] { hx().design.omega2_current = 0; }, "", " For Step  4"},
        {"stage one cannot connect, go on", [] { hx().design.l3 = hx().design.l4 = 0.1f; }, "\n\n",
         "Links Cannot CONNECT at Theta2"},
        {"stage one cannot connect, abort", [] { hx().design.l3 = hx().design.l4 = 0.1f; }, "\n1\n",
         "Links Cannot CONNECT at Theta2"},
        {"stage two cannot connect",
         [] {
             hx().design.l5 = hx().design.l6 = 0.1f;
             hexrik::six_bar_derive_design_data();
         },
         "\n\n", "Links Cannot CONNECT at Theta4"},
        {"stage two divides by zero, go on", [] { hx().design.l5 = 0; }, "3\n", "Error #  11"},
        {"speeds beyond single precision, go on", [] { hx().design.omega2_current = 3e38f; }, "3\n",
         "Error #  5"},
        {"the same, back to the main menu", [] { hx().design.omega2_current = 3e38f; }, "1\n",
         "Error #  5"},
        {"the same, retried then gone on", [] { hx().design.omega2_current = 3e38f; }, "2\n3\n",
         "Error #  5"},
        {"reported as not connecting after an overflow", [] { hx().design.l1 = 1e20f; }, "\n\n3\n",
         "Error #  6"},
        {"a row beyond the tables, go on", [] { hx().six_bar_step_index = 121; }, "3\n",
         "Error #  9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StepOutcome want = run_step(earlier::solve_step, c.prepare, c.keys);
        const StepOutcome got = run_step(hexrik::six_bar_solve_step, c.prepare, c.keys);
        EXPECT_NE(want.transcript.find(c.shows), std::string::npos) << want.transcript;
        EXPECT_EQ(got.ended, want.ended);
        EXPECT_EQ(got.transcript, want.transcript);
        // Compared as bytes because a float comparison takes -0 for 0 and finds a NaN unequal to
        // itself.
        EXPECT_EQ(std::memcmp(&got.stage_one_theta4, &want.stage_one_theta4, sizeof(float)), 0);
        EXPECT_EQ(got.results_valid, want.results_valid);
        EXPECT_EQ(got.abort, want.abort);
        EXPECT_TRUE(same_bits(got.cells, want.cells));
    }
}
