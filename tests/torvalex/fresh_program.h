// For the dynamics tests: the program's data as at start, with the traps of the
// shared services, the linkage services and both program modules installed, the
// start values and the start-up design loaded.
#pragma once
#include "common/error_trap.h"
#include "common/shared.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/shell.h"

namespace test {

inline void fresh_dynamics_program() {
    torvalex::tv() = torvalex::DynamicsModule{};
    mech::session() = mech::SharedSession{};
    mech::session().program_name = "TORVALEX";
    mech::shared_point_limit = 180;
    for (int i = 1; i <= 15; ++i) torvalex::tv().config.unit_labels(i) = "U" + std::to_string(i);
    torvalex::dynamics_install_traps();
    torvalex::dynamics_set_start_values();
    torvalex::dynamics_load_start_design();
}

}  // namespace test
