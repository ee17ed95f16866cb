// For the engine tests: the program's data as at start with the start-up design
// derived, the shared-services and main-module traps installed and the output
// channel open on the screen. Needs a running machine (a ScriptedPc).
#pragma once
#include "common/error_trap.h"
#include "common/shared.h"
#include "engine/assemble.h"
#include "engine/balance.h"
#include "engine/calculate.h"
#include "engine/derived_data.h"
#include "engine/design.h"
#include "engine/error_trap.h"
#include "engine/shell.h"
#include "engine/units.h"
#include "platform/machine.h"
#include "support/scripted_pc.h"

namespace test {

inline void fresh_engine_program() {
    engine::set_engine_start_values();
    mech::session() = mech::SharedSession{};
    mech::session().program_name = "ENGINE";
    engine::EngineModule& m = engine::em();
    mech::fill_engine_unit_labels(1, m.config.unit_labels, 20);
    m.config.program_parameter = 1;
    m.user_name = "Tester";
    mech::install_error_trap();
    engine::install_engine_error_trap();
    engine::install_engine_sub_error_trap();
    engine::engine_load_start_up_design();
    platform::Channels& channels = platform::machine().channels;
    channels.close_all();
    channels.open(1, "SCRN:", platform::OpenMode::Output);
}

// The current design entered and calculated at the speed (1..3) with the default
// counterweight.
inline void calculate_cylinder(int speed) {
    engine::EngineModule& m = engine::em();
    m.flags.data_entered = 1;
    m.omega = m.design.engine_omega_table(speed);
    m.omega_squared = m.omega * m.omega;
    engine::set_counterweight_defaults();
    engine::compute_cylinder_forces();
}

// BALANCE with the counterweight as it stands and ASSEMBLE with the design's own
// angles (the hidden mode skips the dialogs); the balance report's keys typed.
inline void balance_and_assemble(ScriptedPc& pc) {
    pc.type("\n\n\n");
    engine::engine_balance_crank();
    engine::em().user_name = "kwz";
    pc.type("xxx");
    engine::assemble_engine();
}

}  // namespace test
