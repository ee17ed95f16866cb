// For the five-bar tests: the program's data as at start (the start-up values
// and example #4), with the traps of the shared services, the linkage services
// and the main module installed or, for the solver tests, none.
#pragma once
#include "common/error_trap.h"
#include "common/shared.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/shell.h"
#include "support/fresh_program.h"

namespace test {

inline void fresh_five_bar_program(bool with_traps = true) {
    fresh_program(
        pentrik::gm(), "PENTRIK", [] { mech::shared_point_limit = 360; },
        [] {
            pentrik::main_trap().remove();
            mech::linkage_trap().remove();
            mech::comsub1_trap().remove();
        },
        [with_traps] {
            if (!with_traps) return;
            mech::install_error_trap();
            mech::install_linkage_error_trap();
            pentrik::install_five_bar_error_trap();
        },
        pentrik::five_bar_set_start_values);
}

}  // namespace test
