// The traps of the dynamics analyser's two modules: the main module's trap
// (dynamics_error_trap) and the solver module's (dynamics_solver_error_trap,
// module ZARKSUB2), their trap objects and the two program ends. The shell
// installs them at start-up in this order: install_dynamics_error_trap,
// install_linkage_error_trap, install_dynamics_solver_error_trap,
// install_graph_error_trap, install_error_trap.
#pragma once
#include "common/error_trap.h"
#include "common/trap_variants.h"
#include "platform/failure.h"

// The variants of the program's two modules as data, on any hooks and trap object
// (the program's own are those of dynamics_trap_variant and
// dynamics_solver_trap_variant below); in the trap family's namespace, beside the
// shared forms they are built on.
namespace mech {

// "  Error encountered in Main Module TORVALEX" (main_module_form); the file and
// disk messages start with two blanks; other failures: the look-up note first,
// then the memory figures; menu line 4 "  4 - Bail out of this program (ie. give
// up and lose data)".
TrapVariant dynamics_main_trap_variant(const MainModuleHooks& hooks);
// "               Trapped in module Zarksub2" (retrying_sub_module_form), with an
// empty line before every prompt.
TrapVariant dynamics_solver_trap_variant(platform::Trap* trap);

}  // namespace mech

namespace torvalex {

// The trap objects: the main module's statements run through main_trap(), the
// solver's through solver_trap().
platform::Trap& main_trap();
platform::Trap& solver_trap();

// "  Error encountered in Main Module TORVALEX": 53 and 64 name the file in use,
// no disk failure retries, disk_error_flag is raised after each; answer 4 runs
// dynamics_end_program.
void install_dynamics_error_trap();
platform::TrapAction dynamics_error_trap(int code);
// "Trapped in module Zarksub2": a full disk and a drive not ready retry, the
// disk-error flag stays 0; answer 4 runs dynamics_solver_bail_out.
void install_dynamics_solver_error_trap();
platform::TrapAction dynamics_solver_error_trap(int code);

// Trap off, text screen, colours restored, clear screen, key row on, all files
// closed; both throw platform::EndProgram.
[[noreturn]] void dynamics_end_program();
[[noreturn]] void dynamics_solver_bail_out();

const mech::TrapVariant& dynamics_trap_variant();
const mech::TrapVariant& dynamics_solver_trap_variant();

}  // namespace torvalex
