// The geared five-bar analyser's main-module trap (five_bar_error_trap), its trap
// object and the program end. The shell installs the traps at start-up in this
// order: install_five_bar_error_trap, install_linkage_error_trap,
// install_graph_error_trap, install_error_trap. The main module's risky
// statements run through main_trap().
#pragma once
#include "common/error_trap.h"
#include "common/trap_variants.h"
#include "platform/failure.h"

// The variant of the program's main module as data, on any hooks (the program's own
// is five_bar_trap_variant below); in the trap family's namespace, beside the
// shared forms they are built on.
namespace mech {

// "    Error encountered in main module PENTRIK"; otherwise main_module_form.
TrapVariant five_bar_main_trap_variant(const MainModuleHooks& hooks);

}  // namespace mech

namespace pentrik {

// The trap object of the main module.
platform::Trap& main_trap();

// Makes five_bar_error_trap the failure handler of main_trap().
void install_five_bar_error_trap();
// "    Error encountered in main module PENTRIK": 53 and 64 name the design file,
// no disk failure retries, disk_error_flag is raised after each; answer 1 throws
// platform::ReturnToMainMenu, answer 4 five_bar_end_program.
platform::TrapAction five_bar_error_trap(int code);
// Trap off, text screen, colours restored with screen_mode, clear screen, key row
// on, all files closed; throws platform::EndProgram.
[[noreturn]] void five_bar_end_program();

const mech::TrapVariant& five_bar_trap_variant();

}  // namespace pentrik
