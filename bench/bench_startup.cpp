// Benchmarks of whole runs beside a trivial C++ program (run on demand,
// build/bin/bench_platform): the four-bar program headless to its first screen
// (its input is empty, so it ends there), and a scripted run (start, a full-turn
// calculation, a table printed to a file, quit). Each runs in a scratch folder with
// the configuration file of the scripted sessions.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch folder with the configuration file, made the current directory.
struct Scratch {
    fs::path dir;
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "mech-bench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        fs::copy_file(fs::path(MECH_BENCH_DATA) / "QUADRIK.CON", dir / "QUADRIK.CON");
        fs::current_path(dir);
        ::setenv("MECH_DISPLAY", "headless", 1);
        ::setenv("MECH_CLOCK", "01-02-2027 10:20:30", 1);
    }
    ~Scratch() {
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(dir);
    }
};

// Runs the program with standard input from the file and output to /dev/null;
// returns its exit status.
int run(const std::string& program, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0) ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double seconds_since(const std::chrono::steady_clock::time_point& t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Runs the trivial program and the four-bar program in turn, so that both see the
// same machine load; the counters give the mean times and their ratio, and the
// ratio of the fastest runs.
void side_by_side(benchmark::State& state, const std::string& input, int want) {
    Scratch scratch;
    const std::string trivial = std::string(MECH_BIN_DIR) + "/bench_trivial";
    const std::string program = std::string(MECH_BIN_DIR) + "/quadrik";
    double reference = 0, measured = 0, best_reference = 1e9, best_measured = 1e9;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        if (run(trivial, "/dev/null") != 0) state.SkipWithError("the trivial program failed");
        const double r = seconds_since(t);
        t = std::chrono::steady_clock::now();
        if (run(program, input) != want) state.SkipWithError("the run did not end as expected");
        const double m = seconds_since(t);
        reference += r;
        measured += m;
        best_reference = std::min(best_reference, r);
        best_measured = std::min(best_measured, m);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["trivial_ms"] = 1000 * reference / n;
    state.counters["program_ms"] = 1000 * measured / n;
    state.counters["ratio"] = measured / reference;
    state.counters["best_ratio"] = best_measured / best_reference;
}

void BM_StartHeadlessToFirstScreenBesideTrivial(benchmark::State& state) {
    side_by_side(state, "/dev/null", 3);
}
BENCHMARK(BM_StartHeadlessToFirstScreenBesideTrivial)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScriptedRunCalculatePrintQuitBesideTrivial(benchmark::State& state) {
    side_by_side(state, std::string(MECH_BENCH_DATA) + "/scripted_run.keys", 0);
}
BENCHMARK(BM_ScriptedRunCalculatePrintQuitBesideTrivial)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
