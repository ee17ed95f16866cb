// Benchmarks of each program's scripted run beside a reference program (run on
// demand, build/bin/bench_platform): the run names the user and the design, does
// the program's heaviest calculation, prints one table to a disk file and quits
// (keys in data/PROGRAM.keys; the four-bar analyser a full turn by 2 degrees, 181
// rows). The reference (reference/scripted_reference.cpp) is fed the same keys and
// writes the same screens and the same report file the same safe way, replaying
// what the program wrote in a first run.
#include <benchmark/benchmark.h>

#include <string>

#include "side_by_side.h"

namespace {

namespace fs = std::filesystem;

void BM_ScriptedRunBesideReference(benchmark::State& state, const std::string& program,
                                   const std::string& report) {
    bench::Scratch capture(program), ran(program), replayed(program);
    const std::string keys = bench::data(program + ".keys").string();
    const std::string binary = bench::bin(program),
                      reference = bench::bin("bench_scripted_reference");
    const std::string screens = (capture.dir / "screens").string(),
                      bytes = (capture.dir / "report").string();
    if (bench::run(binary, {}, ran.dir, keys, screens) != 0 || !fs::exists(ran.dir / report)) {
        state.SkipWithError("the scripted run did not end as expected");
        return;
    }
    fs::copy_file(ran.dir / report, bytes);
    const std::vector<std::string> args{screens, bytes, report};
    if (bench::run(reference, args, replayed.dir, keys) != 0) {
        state.SkipWithError("the reference failed");
        return;
    }
    bench::side_by_side(
        state,
        [&] {
            if (bench::run(reference, args, replayed.dir, keys) != 0)
                state.SkipWithError("the reference failed");
        },
        [&] {
            if (bench::run(binary, {}, ran.dir, keys) != 0)
                state.SkipWithError("the scripted run failed");
        });
}

#define MECH_SCRIPTED_RUN_BENCHMARK(program, report)                            \
    BENCHMARK_CAPTURE(BM_ScriptedRunBesideReference, program, #program, report) \
        ->Unit(benchmark::kMillisecond)                                         \
        ->UseRealTime();
MECH_SCRIPTED_RUN_BENCHMARK(quadrik, "T1.OP4")
MECH_SCRIPTED_RUN_BENCHMARK(torvalex, "P1.OP5")
MECH_SCRIPTED_RUN_BENCHMARK(pentrik, "T1.OT5")
MECH_SCRIPTED_RUN_BENCHMARK(hexrik, "ANGLES.OP6")
MECH_SCRIPTED_RUN_BENCHMARK(engine, "T1.ENG")
MECH_SCRIPTED_RUN_BENCHMARK(lobriks, "DISP.OUT")
#undef MECH_SCRIPTED_RUN_BENCHMARK

}  // namespace
