// The shared forms of the programs' module traps (see trap_variants.h), built as
// data on the common trap routine run_trap.
#include "common/trap_variants.h"

#include "common/shared.h"

namespace mech {

namespace {

std::string shared_screen_mode() { return session().shared_screen_mode; }

}  // namespace

TrapVariant main_module_form(const std::string& module_line, const MainModuleHooks& h) {
    TrapVariant t = main_module_variant("", h.trap, h.file_name, h.screen_mode, h.end_program);
    t.module_line = module_line;
    return t;
}

TrapVariant retrying_sub_module_form(const std::string& module_line, platform::Trap* trap) {
    TrapVariant t;
    t.trap = trap;
    t.module_line = module_line;
    t.not_found_message = files_with_extension_message;
    t.retry_disk_full = true;
    t.retry_disk_not_ready = true;
    t.raise_disk_flag = false;
    t.report = TrapReport::NumberThenModuleShort;
    t.colour_mode = shared_screen_mode;
    return t;
}

}  // namespace mech
