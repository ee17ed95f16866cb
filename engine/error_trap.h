// The engine analyser's two traps: the main module's (engine_error_trap, module
// ENGINE) and ENGISUB2's (engine_sub_error_trap, "Trapped in module ENGISUBS"),
// with their trap objects and program ends. The shell installs both at start-up;
// the main module's statements run through main_trap(), ENGISUB2's through
// sub_trap().
#pragma once
#include "common/error_trap.h"
#include "platform/failure.h"

namespace engine {

platform::Trap& main_trap();
platform::Trap& sub_trap();

void install_engine_error_trap();
void install_engine_sub_error_trap();

platform::TrapAction engine_error_trap(int code);
platform::TrapAction engine_sub_error_trap(int code);

// Trap off, text screen, colours restored, clear screen, key row on, files
// closed; throws platform::EndProgram.
[[noreturn]] void engine_end_program();
[[noreturn]] void engine_sub_bail_out();

const mech::TrapVariant& engine_trap_variant();
const mech::TrapVariant& engine_sub_trap_variant();

}  // namespace engine
