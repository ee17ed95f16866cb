// The linkage-services trap: its variant of the trap family, its trap object and
// its installation. Installed by each linkage program's shell at start; the
// linkage services run their risky statements through it.
#include "linkage/linkage_trap.h"

namespace mech {

platform::Trap& linkage_trap() {
    static platform::Trap t;
    return t;
}

const TrapVariant& linkage_variant() {
    static const TrapVariant v = [] {
        TrapVariant t;
        t.trap = &linkage_trap();
        t.module_line = "               Trapped in module LINKSUBS";
        t.not_found_message = files_with_extension_message;
        t.retry_disk_full = false;
        t.raise_disk_flag = false;
        t.report = TrapReport::NumberThenModuleShort;
        t.spacing = PromptSpacing::TwoBeforeFirst;
        t.colour_mode = nullptr;  // the console colours stay as they are
        t.bail_out = [] { linkage_bail_out(); };
        return t;
    }();
    return v;
}

platform::TrapAction linkage_error_trap(int code) { return run_trap(linkage_variant(), code); }

void install_linkage_error_trap() { linkage_trap().install(linkage_error_trap); }

void linkage_bail_out() { end_program_in_order(&linkage_trap(), nullptr); }

}  // namespace mech
