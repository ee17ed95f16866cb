// The dynamics step's cost beside the four-bar loop's: a full turn of the test
// linkage in 2-degree steps (181 rows, the tables' limit), each row solved with
// its kinematics, the 9 x 9 force system and the stored results.
#include <benchmark/benchmark.h>

#include "torvalex/design.h"
#include "torvalex/shell.h"
#include "torvalex/solver.h"

namespace {

void BM_DynamicsFullTurn(benchmark::State& state) {
    torvalex::dynamics_install_traps();
    torvalex::dynamics_set_start_values();
    torvalex::dynamics_load_start_design();
    constexpr double degree = 3.14159265358979323846 / 180;
    for (auto _ : state) {
        for (int i = 0; i <= 180; ++i)
            torvalex::solve_design_step(static_cast<float>(i), static_cast<float>(2 * i * degree), 10, 0);
        benchmark::DoNotOptimize(torvalex::tv().results.dynamics_link_torques(180, 0));
    }
    state.SetItemsProcessed(state.iterations() * 181);  // items/s: solved rows
}

}  // namespace

BENCHMARK(BM_DynamicsFullTurn);
