// Benchmark of the terminal presenter's output for one animation picture, run on
// demand (build/bin/bench_platform): the bytes written for the cells that changed
// between two pictures of a turning crank, beside the bytes of those cells' glyphs
// alone (the least any terminal output could be).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/machine.h"
#include "platform/presenters/terminal_grid.h"

namespace {

// The braille picture of the crank at the angle, on an 80 x 25 terminal.
platform::TermGrid crank_picture(platform::Machine& m, double angle) {
    m.gfx.clear();
    m.gfx.line(0, 0, std::cos(angle), std::sin(angle), 14);
    m.gfx.circle(std::cos(angle), std::sin(angle), 0.1, 12);
    return platform::graphics_grid(m, {80, 25});
}

void BM_TerminalPictureBesideItsGlyphs(benchmark::State& state) {
    platform::Machine m(platform::make_headless_presenter());
    m.gfx.screen('E');
    m.gfx.window(-2, -1.5, 2, 1.5);
    const platform::TermGrid first = crank_picture(m, 0.0), second = crank_picture(m, 0.2);
    size_t glyph_bytes = 0;
    for (size_t i = 0; i < second.cells.size(); ++i)
        if (!(first.cells[i] == second.cells[i])) glyph_bytes += second.cells[i].glyph.size();
    size_t bytes = 0;
    for (auto _ : state) {
        platform::CellWriter writer(true);
        std::string out;
        writer.changes(out, first, second);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["glyph_bytes"] = static_cast<double>(glyph_bytes);
    state.counters["ratio"] = static_cast<double>(bytes) / static_cast<double>(glyph_bytes);
}
BENCHMARK(BM_TerminalPictureBesideItsGlyphs);

}  // namespace
