// Benchmarks of the platform, run on demand (build/bin/bench_platform): a full
// text-screen frame of prints, a line-input round trip through the keyboard, and
// drawn lines on the graphics screen.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "platform/machine.h"

namespace {

using platform::Key;
using platform::Machine;

// Brings the same typed line again and again; frames cost nothing.
class ScriptedPresenter : public platform::Presenter {
public:
    explicit ScriptedPresenter(std::string line) : line_(std::move(line)) {}
    void frame(const Machine&) override {}
    void present(const Machine&) override {}
    // A poll that does not wait gets no key, so the script advances only on waiting reads. After
    // the last character comes Enter, and pos_ returns to 0 so the next read starts the line
    // again; an empty line gives Enter on each waiting read.
    std::optional<Key> read_key(const Machine&, bool wait) override {
        if (!wait) return std::nullopt;
        if (pos_ == line_.size()) {
            pos_ = 0;
            return platform::char_key(platform::keycode::Enter);
        }
        // The cast keeps a character above 127 from turning negative where char is signed.
        return platform::char_key(static_cast<unsigned char>(line_[pos_++]));
    }
    void sleep_ms(const Machine&, int) override {}
    void finish(const Machine&) override {}
    std::string name() const override { return "scripted"; }

private:
    std::string line_;
    size_t pos_ = 0;
};

void BM_TextScreenFrame(benchmark::State& state) {
    Machine m(std::make_unique<ScriptedPresenter>(""));
    const std::string row(79, 'x');
    for (auto _ : state) {
        m.text.cls();
        for (int r = 0; r < 25; ++r) {
            m.text.print(row);
            m.text.newline();
        }
        benchmark::DoNotOptimize(m.text.cell(12, 40));
    }
}
BENCHMARK(BM_TextScreenFrame);

void BM_LineInputRoundTrip(benchmark::State& state) {
    Machine m(std::make_unique<ScriptedPresenter>("  123.456"));
    double sum = 0;
    for (auto _ : state) {
        // The nine characters and Enter make ten waiting reads, after which the presenter stands
        // at the line's start again, ready for the next iteration.
        sum += m.keys.input_number("Crank length");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LineInputRoundTrip);

void BM_ThousandLines(benchmark::State& state) {
    Machine m(std::make_unique<ScriptedPresenter>(""));
    m.gfx.screen('V');
    m.gfx.window(-10, -10, 10, 10);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // t runs from 0 to 9.99, so the line turns from (-9, -9)-(9, 9) to (0.99, -9)-(-0.99,
            // 9) and stays inside the window; the colour cycles through 0 to 15.
            const double t = i * 0.01;
            m.gfx.line(-9 + t, -9, 9 - t, 9, i % 16);
        }
        benchmark::DoNotOptimize(m.gfx.pixels().data());
    }
}
BENCHMARK(BM_ThousandLines);

}  // namespace

BENCHMARK_MAIN();
