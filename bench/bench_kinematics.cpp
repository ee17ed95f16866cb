// The four-bar loop solution's cost per crank position: a full turn of the test
// linkage in 1-degree steps, in the OPEN and the CROSSED circuit.
#include <benchmark/benchmark.h>

#include "linkage/four_bar_kinematics.h"

namespace {

void full_turn(benchmark::State& state, double assembly_sign) {
    const mech::FourBarLinks links{9.375, 2, 8.625, 7};
    constexpr double degree = 3.14159265358979323846 / 180;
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

}  // namespace

BENCHMARK(BM_FourBarFullTurnOpen);
BENCHMARK(BM_FourBarFullTurnCrossed);
