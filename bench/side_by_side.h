// Whole programs run beside their reference programs, for the start-up and
// scripted-run benchmarks (bench_startup.cpp, bench_scripted_runs.cpp): a scratch
// folder with a program's configuration file, a program run with its keys from a
// file, and the timing of the pairs, run in turn so that both see the same machine
// load.
#pragma once
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

inline std::string bin(const std::string& name) { return std::string(MECH_BIN_DIR) + "/" + name; }
inline fs::path data(const std::string& name) { return fs::path(MECH_BENCH_DATA) / name; }

// The configuration file of a program ("QUADRIK.CON" for quadrik).
inline std::string config_name(std::string program) {
    for (char& c : program) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return program + ".CON";
}

// A scratch folder holding the program's configuration file of the scripted
// sessions; headless runs with a fixed clock.
struct Scratch {
    fs::path dir;
    explicit Scratch(const std::string& program) {
        std::string tmpl = (fs::temp_directory_path() / "mech-bench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        fs::copy_file(data(config_name(program)), dir / config_name(program));
        ::setenv("MECH_DISPLAY", "headless", 1);
        ::setenv("MECH_CLOCK", "01-02-2027 10:20:30", 1);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

// Runs the program in the folder with standard input from `input` and standard
// output to `output` (standard error to /dev/null); its exit status, -1 when it
// did not end by itself.
inline int run(const std::string& program, const std::vector<std::string>& args,
               const fs::path& folder, const std::string& input,
               const std::string& output = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline double seconds_of(const std::function<void()>& f) {
    const auto t = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The reference and the program in turn, each iteration; the counters give the
// median times, "ratio" the program's median over the reference's, and
// "best_ratio" that of the fastest runs.
inline void side_by_side(benchmark::State& state, const std::function<void()>& reference,
                         const std::function<void()>& program) {
    std::vector<double> r, p;
    for (auto _ : state) {
        r.push_back(seconds_of(reference));
        p.push_back(seconds_of(program));
    }
    state.counters["reference_ms"] = 1000 * median(r);
    state.counters["program_ms"] = 1000 * median(p);
    state.counters["ratio"] = median(p) / median(r);
    state.counters["best_ratio"] =
        *std::min_element(p.begin(), p.end()) / *std::min_element(r.begin(), r.end());
}

}  // namespace bench
