// The engine analyser's CALCULATE: one cylinder over two crank turns (241 steps of
// piston motion, gas force, shaking harmonics, torques, pin forces and friction),
// with the crank-angle lines it writes on the text screen, at redline speed.
#include <benchmark/benchmark.h>

#include "engine/calculate.h"
#include "engine/design.h"
#include "engine/shell.h"
#include "engine/units.h"
#include "platform/machine.h"
#include "platform/presenter.h"

namespace {

// A presenter that shows nothing and is never asked for a key.
class SilentPresenter : public platform::Presenter {
public:
    void frame(const platform::Machine&) override {}
    void present(const platform::Machine&) override {}
    std::optional<platform::Key> read_key(const platform::Machine&, bool) override {
        return std::nullopt;
    }
    void sleep_ms(const platform::Machine&, int) override {}
    void finish(const platform::Machine&) override {}
    std::string name() const override { return "silent"; }
};

void BM_EngineCalculateOneCylinder(benchmark::State& state) {
    platform::Machine machine(std::make_unique<SilentPresenter>());
    platform::install_machine(&machine);
    engine::set_engine_start_values();
    engine::EngineModule& m = engine::em();
    mech::fill_engine_unit_labels(1, m.config.unit_labels, 20);
    m.config.program_parameter = 1;
    engine::engine_load_start_up_design();
    m.omega = m.design.engine_omega_table(3);
    m.omega_squared = m.omega * m.omega;
    for (auto _ : state) {
        engine::compute_cylinder_forces();
        benchmark::DoNotOptimize(m.curves.friction_torque(240));
    }
    state.SetItemsProcessed(state.iterations() * (engine::engine_angle_steps + 1));
    platform::install_machine(nullptr);
}

}  // namespace

BENCHMARK(BM_EngineCalculateOneCylinder);
