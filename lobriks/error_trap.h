// The cam designer's three traps: the main module's (cam_error_trap, LOBRIKS),
// CAMSUBS's and PORTSUBS's, with their trap objects and bail-outs. The shell
// installs them at start-up; each module's risky statements run through its own
// trap object (main_trap(), camsubs_trap(), portsubs_trap()).
#pragma once
#include "common/error_trap.h"
#include "common/trap_variants.h"
#include "platform/failure.h"

// The variants of the program's three modules as data, on any hooks and trap object
// (the program's own are those of cam_main_variant, camsubs_variant and the
// PORTSUBS trap below); in the trap family's namespace, beside the shared forms
// they are built on.
namespace mech {

// "   Error encountered in main module LOBRIKS" (main_module_form); the note
// first, then the memory figures in zones; two empty lines before the first prompt
// and none before a repeated one.
TrapVariant cam_main_trap_variant(const MainModuleHooks& hooks);
// "             Trapped in module CAMSUBS": the disk handling of COMSUB1 (53 and 64
// "There are no files that I can read on disk " + drive + subdirectory, 61 retries,
// disk_error_flag raised); "Error # n" then the memory figures; colours left alone;
// answer 4 ends the program in order through the module's own trap.
TrapVariant camsubs_trap_variant(platform::Trap* trap);
// "             Trapped in module PORTSUBS": as CAMSUBS with an empty line between
// the number line and the module line, one more before the headings, and two
// before the first prompt.
TrapVariant portsubs_trap_variant(platform::Trap* trap);

}  // namespace mech

namespace lobriks {

platform::Trap& main_trap();
platform::Trap& camsubs_trap();
platform::Trap& portsubs_trap();

// The main module's trap as a member of the shared family, for the writes of an
// output job (cam_output, a mech::OutputJob).
const mech::TrapVariant& cam_main_variant();
// CAMSUBS's trap as a member of the family, for the full-disk choice of the design file.
const mech::TrapVariant& camsubs_variant();

void install_cam_error_trap();
void install_camsubs_error_trap();
void install_portsubs_error_trap();

platform::TrapAction cam_error_trap(int code);
platform::TrapAction camsubs_error_trap(int code);
platform::TrapAction portsubs_error_trap(int code);

// Trap off, text screen, colours restored, clear screen, key row on, files closed;
// throws platform::EndProgram.
// (The CAMSUBS and PORTSUBS bail-outs end the program in order through their
// own traps, inside the shared trap family.)
[[noreturn]] void cam_end_program();

}  // namespace lobriks
