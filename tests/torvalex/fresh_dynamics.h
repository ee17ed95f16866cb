// For the dynamics tests: the program's data as at start, with the traps of the
// shared services, the linkage services and both program modules installed, the
// start values and the start-up design loaded.
#pragma once
#include <string>

#include "common/error_trap.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "support/fresh_program.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/shell.h"

namespace test {

inline void fresh_dynamics_program() {
    fresh_program(
        torvalex::tv(), "TORVALEX", [] { mech::shared_point_limit = 180; },
        [] {
            for (int i = 1; i <= 15; ++i)
                torvalex::tv().config.unit_labels(i) = "U" + std::to_string(i);
        },
        torvalex::dynamics_install_traps, torvalex::dynamics_set_start_values,
        torvalex::dynamics_load_start_design);
}

}  // namespace test
