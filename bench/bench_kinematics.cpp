// The four-bar loop solution's cost per crank position: a full turn of the test
// linkage in 1-degree steps, in the OPEN and the CROSSED circuit, and the same
// turn beside a hand-tuned closed form in double precision.
#include <benchmark/benchmark.h>

#include <cmath>

#include "linkage/four_bar_kinematics.h"
#include "side_by_side.h"

namespace {

constexpr double degree = 3.14159265358979323846 / 180;

void full_turn(benchmark::State& state, double assembly_sign) {
    const mech::FourBarLinks links{9.375, 2, 8.625, 7};
    for (auto _ : state) {
        for (int d = 0; d < 360; ++d) {
            auto motion = mech::solve_four_bar(links, {d * degree, 10, -5}, assembly_sign);
            benchmark::DoNotOptimize(motion);
        }
    }
    state.SetItemsProcessed(state.iterations() * 360);  // items/s: solved positions
}

void BM_FourBarFullTurnOpen(benchmark::State& state) { full_turn(state, -1); }
void BM_FourBarFullTurnCrossed(benchmark::State& state) { full_turn(state, 1); }

// The loop solution written for speed: double precision throughout, the sine
// and cosine of each angle once, the sines of the angle differences from them.
struct ClosedForm {
    double theta3, theta4, omega3, omega4, alpha3, alpha4;
    bool solved;
};

ClosedForm closed_form(const mech::FourBarLinks& k, double th2, double w2, double a2,
                       double sigma) {
    const double l1 = k.l1, l2 = k.l2, l3 = k.l3, l4 = k.l4;
    const double s2 = std::sin(th2), c2 = std::cos(th2);
    const double k1 = l1 / l2, k2 = l1 / l4, k4 = l1 / l3;
    const double k3 = (l2 * l2 - l3 * l3 + l4 * l4 + l1 * l1) / (2 * l4 * l2);
    const double k5 = (l4 * l4 - l1 * l1 - l2 * l2 - l3 * l3) / (2 * l3 * l2);
    const double a = c2 - k1 - k2 * c2 + k3, b = -2 * s2, c = k1 - (k2 + 1) * c2 + k3;
    const double d = c2 - k1 + k4 * c2 + k5, f = k1 + (k4 - 1) * c2 + k5;
    const double d1 = b * b - 4 * a * c, d2 = b * b - 4 * d * f;
    if (d1 < 0 || d2 < 0 || a == 0 || d == 0) return {0, 0, 0, 0, 0, 0, false};
    const double th4 = 2 * std::atan((-b + sigma * std::sqrt(d1)) / (2 * a));
    const double th3 = 2 * std::atan((-b + sigma * std::sqrt(d2)) / (2 * d));
    const double s3 = std::sin(th3), c3 = std::cos(th3), s4 = std::sin(th4), c4 = std::cos(th4);
    const double s34 = s3 * c4 - c3 * s4;
    if (s34 == 0) return {0, 0, 0, 0, 0, 0, false};
    const double w3 = l2 * w2 * (s4 * c2 - c4 * s2) / (l3 * s34);
    const double w4 = l2 * w2 * (s2 * c3 - c2 * s3) / (-l4 * s34);
    const double sa = l4 * s4, sb = l3 * s3, sd = l4 * c4, se = l3 * c3;
    const double sc = l2 * a2 * s2 + l2 * w2 * w2 * c2 + l3 * w3 * w3 * c3 - l4 * w4 * w4 * c4;
    const double sf = l2 * a2 * c2 - l2 * w2 * w2 * s2 - l3 * w3 * w3 * s3 + l4 * w4 * w4 * s4;
    const double det = sa * se - sb * sd;
    if (det == 0) return {0, 0, 0, 0, 0, 0, false};
    return {th3, th4, w3, w4, (sc * sd - sa * sf) / det, (sc * se - sb * sf) / det, true};
}

// The program's loop solution and the closed form in turn over a full turn of
// the test linkage in both circuits; "ratio" the program's median time over
// the closed form's.
void BM_FourBarStepBesideClosedForm(benchmark::State& state) {
    const mech::FourBarLinks links{9.375, 2, 8.625, 7};
    bench::side_by_side(
        state,
        [&] {
            for (double sigma : {-1.0, 1.0})
                for (int d = 0; d < 360; ++d) {
                    auto motion = closed_form(links, d * degree, 10, -5, sigma);
                    benchmark::DoNotOptimize(motion);
                }
        },
        [&] {
            for (double sigma : {-1.0, 1.0})
                for (int d = 0; d < 360; ++d) {
                    auto motion = mech::solve_four_bar(links, {d * degree, 10, -5}, sigma);
                    benchmark::DoNotOptimize(motion);
                }
        });
}

}  // namespace

BENCHMARK(BM_FourBarFullTurnOpen);
BENCHMARK(BM_FourBarFullTurnCrossed);
BENCHMARK(BM_FourBarStepBesideClosedForm);
