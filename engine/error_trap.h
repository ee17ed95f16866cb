// The engine analyser's two traps: the main module's (engine_error_trap, module
// ENGINE) and ENGISUB2's (engine_sub_error_trap, "Trapped in module ENGISUBS"),
// with their trap objects and program ends. The shell installs both at start-up;
// the main module's statements run through main_trap(), ENGISUB2's through
// sub_trap().
#pragma once
#include "common/error_trap.h"
#include "common/trap_variants.h"
#include "platform/failure.h"

// The variants of the program's two modules as data, on any hooks and trap object
// (the program's own are those of engine_trap_variant and engine_sub_trap_variant
// below); in the trap family's namespace, beside the shared forms they are built
// on.
namespace mech {

// "   Error encountered in main module ENGINE" (main_module_form); the note first,
// the memory figures one after the other; two empty lines before the first prompt
// and one before each repeat. The program keeps its screen mode in
// shared_screen_mode, so screen_mode may return that.
TrapVariant engine_main_trap_variant(const MainModuleHooks& hooks);
// "              Trapped in module ENGISUBS" (retrying_sub_module_form): menu words
// "(i.e., try again)", "(i.e., ignore and proceed)", "(i.e., give up)"; two empty
// lines before the first prompt, one before a repeat; colours restored with
// shared_screen_mode (the program's own).
TrapVariant engine_sub_trap_variant(platform::Trap* trap);

}  // namespace mech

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
