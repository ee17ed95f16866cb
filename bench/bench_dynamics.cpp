// The dynamics step's cost beside the four-bar loop's: a full turn of the test
// linkage in 2-degree steps (181 rows, the tables' limit), each row solved with
// its kinematics, the 9 x 9 force system and the stored results; and the same
// turn beside a plain double-precision implementation of the same arithmetic.
#include <benchmark/benchmark.h>

#include "plain_linkage.h"
#include "side_by_side.h"
#include "torvalex/design.h"
#include "torvalex/shell.h"
#include "torvalex/solver.h"

namespace {

constexpr double degree = 3.14159265358979323846 / 180;

// Puts the module into its start state; both benchmarks call it before any timing, and
// plain_design() reads the design it loads.
void start_design() {
    torvalex::dynamics_install_traps();
    torvalex::dynamics_set_start_values();
    torvalex::dynamics_load_start_design();
}

void program_turn() {
    // Both ends of the turn are included: i = 180 gives 360 degrees, the same crank position as i
    // = 0. The crank runs at a constant 10 rad/s, with zero angular acceleration.
    for (int i = 0; i <= 180; ++i)
        torvalex::solve_design_step(static_cast<float>(i), static_cast<float>(2 * i * degree), 10,
                                    0);
}

void BM_DynamicsFullTurn(benchmark::State& state) {
    start_design();
    for (auto _ : state) {
        program_turn();
        benchmark::DoNotOptimize(torvalex::tv().results.dynamics_link_torques(180, 0));
    }
    state.SetItemsProcessed(state.iterations() * 181);  // items/s: solved rows
}

// The design of a dynamics step as plain numbers.
struct Design {
    // Angles come in two units: coupler_angle and cg_angle are added straight to radians, whereas
    // arm3_angle and arm4_angle are in degrees and get converted in plain_step().
    double l1, l2, l3, l4, coupler_distance, coupler_angle, sigma;
    // Indexed by link number, so link 2's mass is mass[2]; the step uses entries 2 to 4.
    double cg_length[5], cg_angle[5], mass[5], inertia[5];
    double t3, t4, f3x, f3y, f4x, f4y, arm3, arm3_angle, arm4, arm4_angle, friction;
};

Design plain_design() {
    const torvalex::DynamicsDesign& d = torvalex::tv().design;
    // The values are matched to the fields by position, so a field moved in Design must move here
    // too. The four empty braces hold the places of the arrays filled below.
    Design p{d.l1,
             d.l2,
             d.l3,
             d.l4,
             d.coupler_distance,
             d.coupler_angle,
             d.assembly_sign,
             {},
             {},
             {},
             {},
             d.load3.torque,
             d.load4.torque,
             d.load3.fx,
             d.load3.fy,
             d.load4.fx,
             d.load4.fy,
             d.load3.arm,
             d.load3.arm_angle,
             d.load4.arm,
             d.load4.arm_angle,
             d.coupler_friction_force};
    for (int k = 0; k <= 4; ++k) {
        p.cg_length[k] = d.link_cg_vectors(k, 0);
        p.cg_angle[k] = d.link_cg_vectors(k, 1);
        p.mass[k] = d.link_masses(k);
        p.inertia[k] = d.link_inertias(k);
    }
    return p;
}

// One row of the dynamics tables.
struct Row {
    // Positions, velocities and accelerations are x, y pairs: three points for position, six for
    // the other two.
    float angle[4], omega[3], alpha[3], position[6], velocity[12], acceleration[12];
    float ratio, advantage, pin[16], torque[4];
};

// The step: the loop, the six points, the loads and the friction at the coupler
// point, the 9 x 9 system of links 2, 3 and 4, the row.
void plain_step(const Design& d, double th2, double w2, double a2, Row& row) {
    using namespace plain;
    const FourBar m = four_bar(d.l1, d.l2, d.l3, d.l4, th2, w2, a2, d.sigma);
    // A position the linkage can't reach leaves the row as it was, without marking it.
    if (!m.solved) return;
    // From here index 0, 1, 2 means link 2, 3, 4.
    const double th[3] = {th2, m.theta3, m.theta4}, w[3] = {w2, m.omega3, m.omega4},
                 al[3] = {a2, m.alpha3, m.alpha4};
    const Vec ra = polar(d.l2, th2), rg2 = polar(d.cg_length[2], th2 + d.cg_angle[2]);
    const Vec rb3 = polar(d.l3, m.theta3), rg3 = polar(d.cg_length[3], m.theta3 + d.cg_angle[3]);
    const Vec rb4 = polar(d.l4, m.theta4), rg4 = polar(d.cg_length[4], m.theta4 + d.cg_angle[4]);
    const Vec rp = polar(d.coupler_distance, m.theta3 + d.coupler_angle);
    // Link 4 turns about (l1, 0), so its end needs that shift; the coupler point is measured from
    // the end of link 2.
    const Vec position[3] = {ra, rb4 + Vec{d.l1, 0}, ra + rp};
    const Vec va = relative_velocity(ra, w2), aa = relative_acceleration(ra, w2, a2);
    // The order is end of link 2, end of link 4, then the mass centres of links 3, 2 and 4, then
    // the coupler point. Link 3's centre comes before link 2's, which the inertia forces below
    // must respect.
    const Vec velocity[6] = {va,
                             relative_velocity(rb4, w[2]),
                             va + relative_velocity(rg3, w[1]),
                             relative_velocity(rg2, w2),
                             relative_velocity(rg4, w[2]),
                             va + relative_velocity(rp, w[1])};
    const Vec acceleration[6] = {aa,
                                 relative_acceleration(rb4, w[2], al[2]),
                                 aa + relative_acceleration(rg3, w[1], al[1]),
                                 relative_acceleration(rg2, w2, a2),
                                 relative_acceleration(rg4, w[2], al[2]),
                                 aa + relative_acceleration(rp, w[1], al[1])};

    const Vec f3{d.f3x, d.f3y}, f4{d.f4x, d.f4y};
    // The load keeps its direction in the fixed frame while its arm turns with the link, so the
    // moment changes along the turn.
    const double m3 = cross(polar(d.arm3, d.arm3_angle / degrees_per_radian + m.theta3), f3);
    const double m4 = cross(polar(d.arm4, d.arm4_angle / degrees_per_radian + m.theta4), f4);
    // Friction points against the coupler point's velocity: motion at 30 degrees gives a force at
    // 210.
    const Vec friction = polar(
        d.friction, (vector_angle_deg(velocity[5].x, velocity[5].y) + 180) / degrees_per_radian);
    // rp and rg3 both start at the end of link 2, so their difference is the arm from link 3's
    // mass centre to the coupler point.
    const double mf = cross(rp - rg3, friction);

    // Index 3 belongs to link 2 and index 2 to link 3, following the order of the acceleration
    // array.
    const Vec ma2 = d.mass[2] * acceleration[3], ma3 = d.mass[3] * acceleration[2],
              ma4 = d.mass[4] * acceleration[4];
    const double ia2 = d.inertia[2] * a2, ia3 = d.inertia[3] * m.alpha3,
                 ia4 = d.inertia[4] * m.alpha4;
    // Row and column 0 stay unused so that indices match the equation numbers. Unknowns 1-2 are
    // the force at link 2's ground pivot, 3-4 at the joint of links 2 and 3, 5-6 at the joint of 3
    // and 4, 7-8 at link 4's ground pivot, and 9 is the driving torque.
    double a[10][10] = {}, b[10] = {};
    a[1][1] = 1, a[1][3] = 1, b[1] = ma2.x;
    a[2][2] = 1, a[2][4] = 1, b[2] = ma2.y;
    // Moments are taken about the link's own mass centre, so the right side is simply inertia
    // times angular acceleration.
    a[3][1] = rg2.y, a[3][2] = -rg2.x, a[3][3] = -(ra.y - rg2.y), a[3][4] = ra.x - rg2.x,
    a[3][9] = 1;
    b[3] = ia2;
    // The -1 is the reaction to the force that enters link 2's equations with +1. The known load
    // and friction move to the right side with their signs reversed.
    a[4][3] = -1, a[4][5] = 1, b[4] = ma3.x - f3.x - friction.x;
    a[5][4] = -1, a[5][6] = 1, b[5] = ma3.y - f3.y - friction.y;
    a[6][3] = -rg3.y, a[6][4] = rg3.x, a[6][5] = -(rb3.y - rg3.y), a[6][6] = rb3.x - rg3.x;
    b[6] = ia3 - d.t3 - m3 - mf;
    a[7][5] = -1, a[7][7] = 1, b[7] = ma4.x - f4.x;
    a[8][6] = -1, a[8][8] = 1, b[8] = ma4.y - f4.y;
    // The arms run from link 4's mass centre to its two joints; the force shared with link 3 again
    // enters reversed.
    a[9][5] = rb4.y - rg4.y, a[9][6] = -(rb4.x - rg4.x), a[9][7] = rg4.y, a[9][8] = -rg4.x;
    b[9] = ia4 - d.t4 - m4;
    // On success b holds the nine unknowns instead of the right sides; on failure the row is left
    // untouched.
    if (!solve(9, a, b)) return;

    for (int k = 0; k < 3; ++k) {
        row.angle[k] = static_cast<float>(stored_degrees(th[k]));
        row.omega[k] = static_cast<float>(w[k]);
        row.alpha[k] = static_cast<float>(al[k]);
        row.position[2 * k] = static_cast<float>(position[k].x);
        row.position[2 * k + 1] = static_cast<float>(position[k].y);
    }
    // Needs the two angles just stored, those of links 3 and 4, so it must follow the loop.
    row.angle[3] = static_cast<float>(transmission_angle(row.angle[1], row.angle[2]));
    for (int p = 0; p < 6; ++p) {
        row.velocity[2 * p] = static_cast<float>(velocity[p].x);
        row.velocity[2 * p + 1] = static_cast<float>(velocity[p].y);
        row.acceleration[2 * p] = static_cast<float>(acceleration[p].x);
        row.acceleration[2 * p + 1] = static_cast<float>(acceleration[p].y);
    }
    row.ratio = static_cast<float>(w[2] / w2);
    row.advantage = static_cast<float>(w2 / w[2]);
    // After the two moving joints come the reversed inertia forces in the order link 3, 2, 4, then
    // the ground pivots. The last pair is the total force on the ground, the reversed sum of both
    // pivot reactions.
    const double pins[16] = {b[3],   b[4],   b[5],         b[6],        -ma3.x, -ma3.y,
                             -ma2.x, -ma2.y, -ma4.x,       -ma4.y,      b[1],   b[2],
                             b[7],   b[8],   -b[1] - b[7], -b[2] - b[8]};
    for (int c = 0; c < 16; ++c) row.pin[c] = static_cast<float>(pins[c]);
    const double torques[4] = {b[9], d.t3 - ia3 + m3 + mf, d.t4 - ia4 + m4, -b[9]};
    for (int k = 0; k < 4; ++k) row.torque[k] = static_cast<float>(torques[k]);
}

// The program's step and the plain one in turn over the same full turn; "ratio"
// the program's median time over the plain one's.
void BM_DynamicsStepBesidePlain(benchmark::State& state) {
    start_design();
    const Design design = plain_design();
    // Static storage keeps the table, 181 rows of 62 floats or about 45 KB, off the stack and
    // zeroes it before the first pass.
    static Row rows[181];
    bench::side_by_side(
        state,
        [&] {
            // The angle is rounded to float as in program_turn(), so both sides start from
            // identical input.
            for (int i = 0; i <= 180; ++i)
                plain_step(design, static_cast<float>(2 * i * degree), 10, 0, rows[i]);
            benchmark::DoNotOptimize(rows);
        },
        [&] {
            program_turn();
            benchmark::DoNotOptimize(torvalex::tv().results.dynamics_link_torques(180, 0));
        });
}

}  // namespace

BENCHMARK(BM_DynamicsFullTurn);
BENCHMARK(BM_DynamicsStepBesidePlain);
