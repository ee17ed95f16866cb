// The six-bar analyser's calculation kernel beside a plain double-precision
// implementation of the same arithmetic (plain_linkage.h): a Stephenson design
// (the start-up design) and a Watt design over a full turn in 3-degree steps,
// 121 rows of both stages' positions, velocities, accelerations and the stored
// rows.
#include <benchmark/benchmark.h>

#include "hexrik/design.h"
#include "hexrik/examples.h"
#include "hexrik/input.h"
#include "hexrik/shell.h"
#include "hexrik/solver.h"
#include "plain_linkage.h"
#include "side_by_side.h"

namespace {

constexpr double degree = 3.14159265358979323846 / 180;
// 120 steps of 3 degrees and both ends, so 0 and 360 degrees each have a row.
constexpr int rows = 121;

// The solver takes its input from the shared module, so the step index, crank angle and speed are
// set there before each call. The angle is narrowed to float exactly as in the plain loop, which
// gives both sides the same input.
void program_turn() {
    hexrik::SixBarModule& m = hexrik::hx();
    for (int i = 0; i < rows; ++i) {
        m.six_bar_step_index = static_cast<float>(i);
        m.design.theta2_current = static_cast<float>(3 * i * degree);
        m.design.omega2_current = m.design.motion.omega2;
        hexrik::six_bar_solve_step();
    }
}

struct Design {
    bool watt;
    double l1, l2, l3, l4, l4_prime, delta4, l5, l6, x6, y6, p3, delta3, p5, delta5;
    double sign1, sign2, omega2, alpha2;
    double ground46_length, ground46_angle, ground26_length, ground26_angle;
};

// The initialiser is positional: its order must match the fields of Design, and since nearly all
// are doubles, two swapped entries would still compile. The values are a snapshot, so a later
// change to the module does not reach the plain side.
Design plain_design() {
    const hexrik::TwoStageDesign& d = hexrik::hx().design;
    const hexrik::DerivedData& g = hexrik::hx().derived;
    return {d.six_bar_type == "W",
            d.l1,
            d.l2,
            d.l3,
            d.l4,
            d.l4_prime,
            d.delta4,
            d.l5,
            d.l6,
            d.x6,
            d.y6,
            d.p3,
            d.delta3,
            d.p5,
            d.delta5,
            d.stage_one.sign,
            d.stage_two.sign,
            d.motion.omega2,
            d.motion.alpha2,
            g.ground46_length,
            g.ground46_angle,
            g.ground26_length,
            g.ground26_angle};
}

// One row of the six-bar tables.
struct Row {
    // Points are x, y pairs, six to an array. Of the seven angles the first five belong to links
    // and the last two are the transmission angles of the two stages.
    float angle[7], omega[5], alpha[5], position[12], velocity[12], acceleration[12];
    float ratio[2], advantage[2];
};

struct Motion {
    plain::Vec position, velocity, acceleration;
};

// A point on a link of length r at angle th turning at w and a, from the link's
// other end.
Motion arm(double r, double th, double w, double a) {
    // With r = 2, th = 0, w = 10 and a = -5 the position is (2, 0), the velocity (0, 20) and the
    // acceleration (-200, -10).
    const double s = std::sin(th), c = std::cos(th);
    return {{r * c, r * s},
            {-r * w * s, r * w * c},
            {-r * w * w * c - r * a * s, -r * w * w * s + r * a * c}};
}
// Adding an arm to the motion of its base gives the motion of its far end; a fixed pivot is a base
// with zero velocity and acceleration.
Motion operator+(const Motion& u, const Motion& v) {
    return {u.position + v.position, u.velocity + v.velocity, u.acceleration + v.acceleration};
}

// The Stephenson dyad's rates from the loop of links 5 and 6 by Cramer's rule.
bool dyad_rates(double l5, double l6, double th5, double th6, double vx, double vy, double& w5,
                double& w6) {
    // The unknowns satisfy m * (w5, w6) = (-vx, -vy): the drive point's velocity plus link 5's arm
    // minus link 6's arm is zero.
    const double m11 = -l5 * std::sin(th5), m12 = l6 * std::sin(th6);
    const double m21 = l5 * std::cos(th5), m22 = -l6 * std::cos(th6);
    const double det = m11 * m22 - m12 * m21;
    // The determinant equals l5 * l6 * sin(th5 - th6), so it vanishes when links 5 and 6 are in
    // line; the outputs are then left untouched.
    if (det == 0) return false;
    w5 = (-vx * m22 + vy * m12) / det;
    w6 = (-vy * m11 + vx * m21) / det;
    return true;
}

void store(float* table, int point, const plain::Vec& v) {
    table[2 * point] = static_cast<float>(v.x);
    table[2 * point + 1] = static_cast<float>(v.y);
}

// Each early return comes before the first write to row, so a position that cannot be solved
// leaves the row's earlier contents in place.
void plain_step(const Design& d, double th2, Row& row) {
    using namespace plain;
    const double w2 = d.omega2, a2 = d.alpha2;
    const FourBar one = four_bar(d.l1, d.l2, d.l3, d.l4, th2, w2, a2, d.sign1);
    if (!one.solved) return;
    const Motion a = arm(d.l2, th2, w2, a2);
    const Motion b = Motion{{d.l1, 0}, {}, {}} + arm(d.l4, one.theta4, one.omega4, one.alpha4);
    const Motion p = a + arm(d.p3, one.theta3 + d.delta3, one.omega3, one.alpha3);

    Motion drive;
    double crank, phi, ground, gamma, w = 0, al = 0;
    // In a Watt design the second stage is driven by a second arm of link 4, fixed at delta4 to
    // it, so it shares link 4's rates. In a Stephenson design it is driven by coupler point p,
    // seen as a crank from the origin whose length changes with every step.
    if (d.watt) {
        phi = one.theta4 + d.delta4, crank = d.l4_prime;
        ground = d.ground46_length, gamma = d.ground46_angle;
        drive = Motion{{d.l1, 0}, {}, {}} + arm(d.l4_prime, phi, one.omega4, one.alpha4);
        w = one.omega4, al = one.alpha4;
    } else {
        crank = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
        phi = vector_angle_deg(p.position.x, p.position.y) / degrees_per_radian;
        ground = d.ground26_length, gamma = d.ground26_angle;
        drive = p;
    }
    // The second loop is solved with its ground line as the x axis, hence phi - gamma, and gamma
    // is added back to both angles below. The rates need no correction because gamma is constant.
    const FourBar two = four_bar(ground, crank, d.l5, d.l6, phi - gamma, w, al, d.sign2);
    if (!two.solved) return;
    const double th6 = two.theta4 + gamma, th5 = two.theta3 + gamma;
    double w5 = two.omega3, w6 = two.omega4, a5 = two.alpha3, a6 = two.alpha4;
    // four_bar assumes a crank of constant length, so for the Stephenson case only its angles are
    // used and the rates come from the drive point's own motion.
    if (!d.watt) {
        const Vec v = drive.velocity, acc = drive.acceleration;
        if (!dyad_rates(d.l5, d.l6, th5, th6, v.x, v.y, w5, w6)) return;
        // The acceleration loop has the same matrix as the velocity loop once the centripetal
        // terms join the known side. They need w5 and w6, so the velocities must be solved first.
        const double ax = acc.x - d.l5 * w5 * w5 * std::cos(th5) + d.l6 * w6 * w6 * std::cos(th6);
        const double ay = acc.y - d.l5 * w5 * w5 * std::sin(th5) + d.l6 * w6 * w6 * std::sin(th6);
        if (!dyad_rates(d.l5, d.l6, th5, th6, ax, ay, a5, a6)) return;
    }
    const Motion e = Motion{{d.x6, d.y6}, {}, {}} + arm(d.l6, th6, w6, a6);
    const Motion q = drive + arm(d.p5, th5 + d.delta5, w5, a5);

    // This order fixes each point's place in the stored arrays. In the Stephenson case p and drive
    // are the same point and it is stored twice.
    const Motion points[6] = {a, b, p, drive, e, q};
    for (int k = 0; k < 6; ++k) {
        store(row.position, k, points[k].position);
        store(row.velocity, k, points[k].velocity);
        store(row.acceleration, k, points[k].acceleration);
    }
    // For Watt the third angle is that of the driving arm, theta4 + delta4, while its rates remain
    // those of link 4.
    const double angles[5] = {th2, one.theta3, d.watt ? phi : one.theta4, th5, th6};
    const double omegas[5] = {w2, one.omega3, one.omega4, w5, w6};
    const double alphas[5] = {a2, one.alpha3, one.alpha4, a5, a6};
    for (int k = 0; k < 5; ++k) {
        row.angle[k] = static_cast<float>(stored_degrees(angles[k]));
        row.omega[k] = static_cast<float>(omegas[k]);
        row.alpha[k] = static_cast<float>(alphas[k]);
    }
    // The difference is folded into 0 to 90 degrees: 350 and 40 differ by 310, which leaves 130
    // after the modulo and gives 50. The second stage's angle below starts from values already
    // rounded to float.
    row.angle[5] = static_cast<float>(
        transmission_angle(stored_degrees(one.theta3), stored_degrees(one.theta4)));
    row.angle[6] = static_cast<float>(transmission_angle(row.angle[3], row.angle[4]));
    row.ratio[0] = static_cast<float>(one.omega4 / w2);
    row.advantage[0] = static_cast<float>(w2 / one.omega4);
    row.ratio[1] = static_cast<float>(w6 / w2);
    row.advantage[1] = static_cast<float>(w2 / w6);
}

// The program's step and the plain one in turn over the same full turn of the
// design the loader sets; "ratio" the program's median time over the plain one's.
void BM_SixBarCalculateBesidePlain(benchmark::State& state, void (*load)()) {
    hexrik::six_bar_install_traps();
    hexrik::six_bar_set_start_values();
    load();
    // The copy must follow the loader, since it reads the design and the derived ground lengths
    // and angles from the module.
    const Design design = plain_design();
    static Row table[rows];
    bench::side_by_side(
        state,
        [&] {
            for (int i = 0; i < rows; ++i)
                plain_step(design, static_cast<float>(3 * i * degree), table[i]);
            benchmark::DoNotOptimize(table);
        },
        [&] {
            program_turn();
            // Reading a value of the last row gives the program's results a use, as the table does
            // for the plain side.
            benchmark::DoNotOptimize(hexrik::hx().results.link_alphas(rows - 1, 4));
        });
}

}  // namespace

// The loader runs inside the benchmark function but ahead of the side-by-side runs, so it is not
// part of either compared step.
BENCHMARK_CAPTURE(BM_SixBarCalculateBesidePlain, stephenson,
                  hexrik::six_bar_load_example_single_dwell);
BENCHMARK_CAPTURE(BM_SixBarCalculateBesidePlain, watt,
                  hexrik::six_bar_load_example_watt_two_coupler_curves);
