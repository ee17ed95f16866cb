// Benchmarks of the safe file writes beside stdio, run on demand
// (build/bin/bench_platform): a design file (one item a line) and a printed table
// (six items a row), each written through a channel that replaces the file safely
// (temporary file, flush to disk, rename) and, as the reference, through stdio
// doing the same: the same bytes to a temporary file, fflush, fsync, fclose,
// rename. The pairs run in turn in a scratch folder; "ratio" is the channel's
// median time over stdio's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/numfmt.h"
#include "side_by_side.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder made the current directory (drive C:) while it lives.
struct ScratchFolder {
    fs::path dir, before = fs::current_path();
    ScratchFolder() {
        std::string tmpl = (fs::temp_directory_path() / "mech-bench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        fs::current_path(dir);
    }
    ~ScratchFolder() {
        fs::current_path(before);
        fs::remove_all(dir);
    }
};

// One write of the job: a piece of text, with or without its line end.
struct Piece {
    std::string text;
    bool line_end;
};

// A design file of the kind the programs save: a heading, then some hundred values
// one to a line (about 1.5 KB).
std::vector<Piece> design_file() {
    std::vector<Piece> pieces{{"QUADRIK 5.2.2  design 1  01-02-2027  10:20:30", true}};
    for (int i = 0; i < 110; ++i)
        pieces.push_back(
            {platform::printed_number(static_cast<float>(9.375 * std::sin(i * 0.37) + i)), true});
    return pieces;
}

// A printed table: 181 rows of six 12-column items (about 13 KB).
std::vector<Piece> table_report() {
    std::vector<Piece> pieces;
    for (int row = 0; row < 181; ++row)
        for (int col = 0; col < 6; ++col) {
            const double v =
                static_cast<float>(123.456 * std::sin((row + col) * 0.0349) + row * 0.75);
            pieces.push_back({platform::format_picture_number("#######.###", v), col == 5});
        }
    return pieces;
}

void through_channel(platform::Machine& m, const std::vector<Piece>& pieces) {
    m.channels.open(1, "SAFE.OUT", platform::OpenMode::Output, {.replace_safely = true});
    for (const Piece& p : pieces) {
        m.channels[1].text(p.text);
        if (p.line_end) m.channels[1].newline();
    }
    m.channels.close(1);
}

void through_stdio(const std::vector<Piece>& pieces) {
    std::FILE* f = std::fopen(".SAFE.OUT.tmp", "w");
    for (const Piece& p : pieces) {
        std::fputs(p.text.c_str(), f);
        if (p.line_end) std::fputs("\r\n", f);
    }
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
    std::rename(".SAFE.OUT.tmp", "SAFE.OUT");
}

void safe_write_beside_stdio(benchmark::State& state, const std::vector<Piece>& pieces) {
    ScratchFolder scratch;
    platform::Machine m(platform::make_headless_presenter());
    platform::install_machine(&m);
    bench::side_by_side(
        state, [&] { through_stdio(pieces); }, [&] { through_channel(m, pieces); });
    platform::install_machine(nullptr);
}

void BM_SafeDesignFileBesideStdio(benchmark::State& state) {
    safe_write_beside_stdio(state, design_file());
}
BENCHMARK(BM_SafeDesignFileBesideStdio)->UseRealTime();

void BM_SafeReportBesideStdio(benchmark::State& state) {
    safe_write_beside_stdio(state, table_report());
}
BENCHMARK(BM_SafeReportBesideStdio)->UseRealTime();

}  // namespace
