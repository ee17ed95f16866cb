// The geared five-bar analyser's calculation kernel beside a plain
// double-precision implementation of the same arithmetic (plain_linkage.h): the
// start-up design (example #4) over a full turn in 2-degree steps, 181 rows of
// positions, velocities, accelerations and the stored row.
#include <benchmark/benchmark.h>

#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/shell.h"
#include "pentrik/solver.h"
#include "plain_linkage.h"
#include "side_by_side.h"

namespace {

constexpr double degree = 3.14159265358979323846 / 180;
// Steps of 2 degrees from 0 to 360 with both ends included: 360 / 2 + 1.
constexpr int rows = 181;

void program_turn() {
    pentrik::FiveBarModule& m = pentrik::gm();
    for (int i = 0; i < rows; ++i) {
        // The solver takes no arguments: its row number, crank angle and crank speed are passed
        // through the shared module, so they must be set before the call.
        m.step_index = static_cast<float>(i);
        m.step.theta2 = static_cast<float>(2 * i * degree);
        m.step.omega2 = m.design.motion.omega2;
        pentrik::five_bar_solve_step();
    }
}

struct Design {
    double l1, l2, l3, l4, l5, coupler_distance, coupler_angle, gear_ratio, phase;
    bool open;
    // The conversion factor is copied from the program's module instead of computed here, so both
    // sides convert with the same value.
    double omega2, alpha2, degrees_per_radian;
};

// One row of the five-bar tables.
struct Row {
    // The first four angles are those of links 2 to 5 and the fifth is the transmission angle.
    // Position, velocity and acceleration hold four points as x, y pairs.
    float angle[5], omega[4], alpha[4], position[8], velocity[8], acceleration[8], ratio, advantage;
};

// The driven half angle of a coupler from its quadratic: the direction of
// (2 a, n) doubled, in -180..360 degrees.
double half_angle_root(double a, double n, double degrees_per_radian) {
    // The quadratic's unknown is the tangent of half the angle, n / (2 a). Keeping numerator and
    // denominator apart preserves the quadrant, and doubling gives the full angle: a direction of
    // 200 degrees becomes 400, then 40.
    double degrees = 2 * plain::vector_angle_deg(2 * a, n);
    if (degrees > 360) degrees -= 360;
    return degrees / degrees_per_radian;
}

// Motion of the tip of a link of length r about its other end. Two values are written through each
// pointer, x then y; the acceleration adds the part towards the pivot and the part along the
// motion.
void relative_motion(double r, double t, double w, double a, double* v, double* acc) {
    const double s = std::sin(t), c = std::cos(t);
    v[0] = -r * w * s, v[1] = r * w * c;
    acc[0] = -w * w * r * c - r * a * s, acc[1] = -w * w * r * s + r * a * c;
}

double folded_degrees(double radians, double degrees_per_radian) {
    double v = radians * degrees_per_radian;
    // Examples: -30 becomes 330, and -400 becomes 320. A value of -800 is still negative after 720
    // is added, so the last line lifts it from -80 to 280. Angles above 360 pass unchanged.
    if (v >= -360 && v < 0) v += 360;
    else if (v < -360) v += 720;
    return v < 0 ? v + 360 : v;
}

void plain_step(const Design& d, double th2, Row& row) {
    const double l1 = d.l1, l2 = d.l2, l3 = d.l3, l4 = d.l4, l5 = d.l5;
    // The gears tie link 5 to link 2: with a ratio of 2 and a phase of 60 degrees, link 2 at 30
    // puts link 5 at 120.
    const double th5 = th2 * d.gear_ratio + d.phase;
    const double c2 = std::cos(th2), s2 = std::sin(th2), c5 = std::cos(th5), s5 = std::sin(th5);
    const double ax = l2 * c2, ay = l2 * s2, cx = l5 * c5 + l1, cy = l5 * s5;
    const double dx = cx - ax, dy = cy - ay;
    // Squared distance between the free ends of links 2 and 5, expanded. With l2 = l5 = 1, l1 = 3
    // and both links at angle zero the ends lie at 1 and 4, and the sum is 1 + 1 + 9 - 6 + 4 = 9.
    const double base = l2 * l2 + l5 * l5 + l1 * l1 - 2 * l2 * l1 * c2 -
                        2 * (l2 * c2 - l1) * l5 * c5 - 2 * l2 * l5 * s2 * s5;
    const double k = base - l3 * l3 + l4 * l4;
    // Eliminating link 3 from the loop leaves one equation in link 4's angle, and the half-angle
    // substitution turns it into a quadratic. Link 3's quadratic below comes from eliminating link
    // 4, which swaps the lengths and flips the sign of the dx and dy terms.
    const double a4 = k - 2 * l4 * dx, b4 = 4 * l4 * dy, c4 = k + 2 * l4 * dx;
    const double d4 = b4 * b4 - 4 * a4 * c4;
    const double j = base + (l3 * l3 - l4 * l4);
    const double a3 = j + 2 * l3 * dx, b3 = -4 * l3 * dy, c3 = j - 2 * l3 * dx;
    const double d3 = b3 * b3 - 4 * a3 * c3;
    // A negative discriminant means links 3 and 4 can't close the loop; a zero leading coefficient
    // leaves no quadratic. The row then keeps its old contents.
    if (d4 < 0 || a4 == 0 || d3 < 0 || a3 == 0) return;
    // The two links take opposite signs of the root for the same assembly, so both lines must
    // change together or the angles would belong to different closures.
    const double n4 = d.open ? -b4 - std::sqrt(d4) : -b4 + std::sqrt(d4);
    const double n3 = d.open ? -b3 + std::sqrt(d3) : -b3 - std::sqrt(d3);
    const double th4 = half_angle_root(a4, n4, d.degrees_per_radian);
    const double th3 = half_angle_root(a3, n3, d.degrees_per_radian);
    const double e3x = l3 * std::cos(th3), e3y = l3 * std::sin(th3), e4x = l4 * std::cos(th4),
                 e4y = l4 * std::sin(th4);
    const double tp = th3 + d.coupler_angle;
    const double position[8] = {ax,
                                ay,
                                cx,
                                cy,
                                e3x + ax,
                                e3y + ay,
                                d.coupler_distance * std::cos(tp) + ax,
                                d.coupler_distance * std::sin(tp) + ay};
    // Equals l3 * l4 * sin(th4 - th3), so it vanishes when the two links are parallel and their
    // speeds can't be determined. Lengths 2 and 3 at right angles give a magnitude of 6.
    const double det = e3x * e4y - e3y * e4x;
    if (det == 0) return;
    // The phase is constant, so it drops out and link 5's speed and acceleration are just link 2's
    // times the ratio.
    const double w2 = d.omega2, w5 = w2 * d.gear_ratio, a2 = d.alpha2, a5 = a2 * d.gear_ratio;
    const double v1 = l2 * w2 * s2 - l5 * w5 * s5, v2 = -l2 * w2 * c2 + l5 * w5 * c5;
    const double w3 = (v1 * e4x + v2 * e4y) / det, w4 = (e3x * v1 + e3y * v2) / det;
    // Same pair of equations as for the speeds, with the same determinant. The right sides contain
    // w3 and w4 squared, so the speeds must be solved first.
    const double r1 = w2 * w2 * l2 * c2 + l2 * a2 * s2 + w3 * w3 * e3x - w4 * w4 * e4x -
                      w5 * w5 * l5 * c5 - l5 * a5 * s5;
    const double r2 = w2 * w2 * l2 * s2 - l2 * a2 * c2 + w3 * w3 * e3y - w4 * w4 * e4y -
                      w5 * w5 * l5 * s5 + l5 * a5 * c5;
    const double a3r = (r1 * e4x + r2 * e4y) / det, a4r = (e3x * r1 + e3y * r2) / det;

    double v[8], acc[8], rv[2], ra[2];
    // Slots 0-1 take the end of link 2 and slots 2-3 the end of link 5. The two remaining points
    // are built on slots 0-1 by adding motion relative to link 2's end, so this call comes first.
    relative_motion(l2, th2, w2, a2, v, acc);
    relative_motion(l5, th5, w5, a5, v + 2, acc + 2);
    relative_motion(l3, th3, w3, a3r, rv, ra);
    for (int xy = 0; xy < 2; ++xy) v[4 + xy] = v[xy] + rv[xy], acc[4 + xy] = acc[xy] + ra[xy];
    relative_motion(d.coupler_distance, tp, w3, a3r, rv, ra);
    for (int xy = 0; xy < 2; ++xy) v[6 + xy] = v[xy] + rv[xy], acc[6 + xy] = acc[xy] + ra[xy];
    for (int c = 0; c < 8; ++c) {
        row.position[c] = static_cast<float>(position[c]);
        row.velocity[c] = static_cast<float>(v[c]);
        row.acceleration[c] = static_cast<float>(acc[c]);
    }
    const double angles[4] = {th2, th3, th4, th5}, omegas[4] = {w2, w3, w4, w5},
                 alphas[4] = {a2, a3r, a4r, a5};
    for (int k = 0; k < 4; ++k) {
        row.angle[k] = static_cast<float>(folded_degrees(angles[k], d.degrees_per_radian));
        row.omega[k] = static_cast<float>(omegas[k]);
        row.alpha[k] = static_cast<float>(alphas[k]);
    }
    // Uses the folded angles of links 3 and 4 from the row, so the loop above must have run.
    row.angle[4] = static_cast<float>(plain::transmission_angle(row.angle[1], row.angle[2]));
    row.ratio = static_cast<float>(w4 / w2);
    row.advantage = static_cast<float>(w2 / w4);
}

// The program's step and the plain one in turn over the same full turn; "ratio"
// the program's median time over the plain one's.
void BM_FiveBarCalculateBesidePlain(benchmark::State& state) {
    pentrik::install_five_bar_error_trap();
    pentrik::five_bar_set_start_values();
    const pentrik::FiveBarModule& m = pentrik::gm();
    const pentrik::GearedDesign& g = m.design;
    // Filled by position, so the order must match the struct's fields. It is a copy made once,
    // after the start values are set; later changes to the module's design would not reach the
    // plain side.
    const Design design{g.l1,
                        g.l2,
                        g.l3,
                        g.l4,
                        g.l5,
                        g.coupler_distance,
                        g.coupler_angle,
                        g.gear_ratio,
                        g.phase,
                        g.assembly_code == 1,
                        g.motion.omega2,
                        g.motion.alpha2,
                        m.degrees_per_radian};
    static Row table[rows];
    bench::side_by_side(
        state,
        [&] {
            for (int i = 0; i < rows; ++i)
                plain_step(design, static_cast<float>(2 * i * degree), table[i]);
            benchmark::DoNotOptimize(table);
        },
        [&] {
            program_turn();
            // Reading an entry of the last row keeps the stored results in use, so the calculation
            // can't be dropped as dead code.
            benchmark::DoNotOptimize(m.results.link_alphas(rows - 1, 1));
        });
}

}  // namespace

BENCHMARK(BM_FiveBarCalculateBesidePlain);
