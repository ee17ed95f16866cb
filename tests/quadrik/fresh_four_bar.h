// For the four-bar tests: the program's data as at start, with the traps of the
// shared services, the linkage services and the main module installed.
#pragma once
#include "common/error_trap.h"
#include "common/shared.h"
#include "linkage/linkage_trap.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "support/fresh_program.h"

namespace test {

inline void fresh_four_bar_program() {
    fresh_program(quadrik::fb(), "QUADRIK", mech::install_error_trap,
                  mech::install_linkage_error_trap, quadrik::install_four_bar_error_trap);
}

}  // namespace test
