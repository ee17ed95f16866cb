// The cam designer's three traps: the main module's (cam_error_trap, LOBRIKS),
// CAMSUBS's and PORTSUBS's, with their trap objects and bail-outs. The shell
// installs them at start-up; each module's risky statements run through its own
// trap object (main_trap(), camsubs_trap(), portsubs_trap()).
#pragma once
#include "common/error_trap.h"
#include "platform/failure.h"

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
