// The trap of the linkage-services module (LINKSUBS1): the GRAPHSUB form of the
// trap family with its own module line and disk messages; no disk failure retries
// and disk_error_flag is not raised. Each linkage program's shell installs it at
// start; the module's risky statements run through linkage_trap().
#pragma once
#include "common/error_trap.h"
#include "platform/failure.h"

namespace mech {

// The trap object of the linkage-services module.
platform::Trap& linkage_trap();

// Makes linkage_error_trap the failure handler of linkage_trap().
void install_linkage_error_trap();
platform::TrapAction linkage_error_trap(int code);
// Answer 4: removes the trap, text screen, clears the screen, key row on, closes
// all files, ends the program (the console colours are left as they are).
[[noreturn]] void linkage_bail_out();

const TrapVariant& linkage_variant();

}  // namespace mech
