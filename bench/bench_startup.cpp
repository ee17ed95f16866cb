// Benchmarks of the start-up beside a trivial C++ program (run on demand,
// build/bin/bench_platform): each of the six programs headless to its first screen
// (its input is empty, so it ends there), in a scratch folder with its
// configuration file of the scripted sessions.
#include <benchmark/benchmark.h>

#include <string>

#include "side_by_side.h"

namespace {

void BM_StartHeadlessToFirstScreenBesideTrivial(benchmark::State& state,
                                                const std::string& program) {
    bench::Scratch scratch(program);
    const std::string trivial = bench::bin("bench_trivial"), binary = bench::bin(program);
    bench::side_by_side(
        state,
        [&] {
            if (bench::run(trivial, {}, scratch.dir, "/dev/null") != 0)
                state.SkipWithError("the trivial program failed");
        },
        [&] {
            if (bench::run(binary, {}, scratch.dir, "/dev/null") != 3)
                state.SkipWithError("the start did not end as expected");
        });
}

#define MECH_START_BENCHMARK(program)                                                \
    BENCHMARK_CAPTURE(BM_StartHeadlessToFirstScreenBesideTrivial, program, #program) \
        ->Unit(benchmark::kMillisecond)                                              \
        ->UseRealTime();
MECH_START_BENCHMARK(quadrik)
MECH_START_BENCHMARK(torvalex)
MECH_START_BENCHMARK(pentrik)
MECH_START_BENCHMARK(hexrik)
MECH_START_BENCHMARK(engine)
MECH_START_BENCHMARK(lobriks)
#undef MECH_START_BENCHMARK

}  // namespace
