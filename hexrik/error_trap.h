// The six-bar analyser's main-module trap (six_bar_error_trap) and its trap
// object, and the program end. The shell installs the traps at start-up in this
// order: install_six_bar_error_trap, install_linkage_error_trap,
// install_graph_error_trap, install_error_trap. The main module's risky
// statements run through main_trap().
#pragma once
#include "common/error_trap.h"
#include "common/trap_variants.h"
#include "platform/failure.h"

// The variant of the program's main module as data, on any hooks (the program's own
// is six_bar_trap_variant below); in the trap family's namespace, beside the shared
// forms they are built on.
namespace mech {

// "  Error encountered in main module HEXRIK"; main_module_form with two empty
// lines before the first prompt and one before each repeat.
TrapVariant six_bar_main_trap_variant(const MainModuleHooks& hooks);

}  // namespace mech

namespace hexrik {

platform::Trap& main_trap();

void install_six_bar_error_trap();
// "  Error encountered in main module HEXRIK": 53 and 64 name the design file,
// no disk failure retries, disk_error_flag is raised after each; answer 1 throws
// platform::ReturnToMainMenu, answer 4 six_bar_end_program.
platform::TrapAction six_bar_error_trap(int code);
// Trap off, text screen, colours restored, clear screen, key row on, all files
// closed; throws platform::EndProgram.
[[noreturn]] void six_bar_end_program();

const mech::TrapVariant& six_bar_trap_variant();

}  // namespace hexrik
