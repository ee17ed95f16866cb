// Benchmarks of the number formats and of file output beside their references, run
// on demand (build/bin/bench_platform): the picture and free formats beside
// snprintf, and a table printed to a disk file beside stdio writing the same bytes.
// The ratios of each pair are the figures to read.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/numfmt.h"
#include "side_by_side.h"

namespace {

// Values of the kind a result table holds: single-precision results of a crank turn.
std::vector<double> table_values() {
    std::vector<double> v;
    for (int i = 0; i < 181; ++i)
        v.push_back(static_cast<float>(123.456 * std::sin(i * 0.0349) + i * 0.75));
    return v;
}

void BM_FreeFormat(benchmark::State& state) {
    const auto values = table_values();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            platform::format_free_number(static_cast<float>(values[i++ % values.size()])));
    }
}
BENCHMARK(BM_FreeFormat);

void BM_FreeFormatReferenceSnprintf(benchmark::State& state) {
    const auto values = table_values();
    size_t i = 0;
    char text[64];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%.7g", values[i++ % values.size()]);
        benchmark::DoNotOptimize(std::string(text));
    }
}
BENCHMARK(BM_FreeFormatReferenceSnprintf);

// The lines of a printed table: 181 rows of six 12-column items, about 13 KB, as
// text already formatted, so that only the writing is measured.
std::vector<std::string> table_items() {
    std::vector<std::string> items;
    const auto values = table_values();
    for (int row = 0; row < 181; ++row)
        for (int col = 0; col < 6; ++col)
            items.push_back(platform::format_picture_number("#######.###",
                                                            values[(row + col) % values.size()]));
    return items;
}

// The table file, in the temporary folder (made the current directory, drive C:).
std::string scratch_file() {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    return "MECHBNCH.OUT";
}

// The table through channel 1, as PRINT writes it: each item, a line end after six.
void table_through_channel(platform::Machine& m, const std::vector<std::string>& items,
                           const std::string& path) {
    m.channels.open(1, path, platform::OpenMode::Output);
    for (size_t i = 0; i < items.size(); ++i) {
        m.channels[1].text(items[i]);
        if (i % 6 == 5) m.channels[1].newline();
    }
    m.channels.close(1);
}

// The same bytes through stdio.
void table_through_stdio(const std::vector<std::string>& items, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    for (size_t i = 0; i < items.size(); ++i) {
        std::fputs(items[i].c_str(), f);
        if (i % 6 == 5) std::fputs("\r\n", f);
    }
    std::fclose(f);
}

// Both in turn, so that both see the same machine load; "ratio" is the channel's
// median time over stdio's.
void BM_TableToFileBesideStdio(benchmark::State& state) {
    const auto items = table_items();
    const std::string path = scratch_file();
    platform::Machine m(platform::make_headless_presenter());
    platform::install_machine(&m);
    bench::side_by_side(
        state, [&] { table_through_stdio(items, path); },
        [&] { table_through_channel(m, items, path); });
    platform::install_machine(nullptr);
    std::filesystem::remove(path);
}
BENCHMARK(BM_TableToFileBesideStdio)->UseRealTime();

// The picture format and snprintf in turn over the table's values; "ratio" as above.
void BM_PictureFormatBesideSnprintf(benchmark::State& state) {
    const auto values = table_values();
    char text[64];
    bench::side_by_side(
        state,
        [&] {
            for (double v : values) {
                std::snprintf(text, sizeof text, "%11.3f", v);
                benchmark::DoNotOptimize(std::string(text));
            }
        },
        [&] {
            for (double v : values)
                benchmark::DoNotOptimize(platform::format_picture_number("#######.###", v));
        });
}
BENCHMARK(BM_PictureFormatBesideSnprintf)->UseRealTime();

}  // namespace
