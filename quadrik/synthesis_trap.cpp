// The synthesis module's trap: its variant of the trap family (own failure
// number, console colours and disk-error flag left alone, a full disk and a drive
// that is not ready retried), its trap object and its installation at start-up.
#include "quadrik/menu_items.h"
#include "quadrik/synthesis.h"

namespace quadrik {

SynthesisModule& synth() {
    static SynthesisModule s;
    return s;
}

platform::Trap& synthesis_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& synthesis_trap_variant() {
    static const mech::TrapVariant v = [] {
        mech::TrapVariant t;
        t.trap = &synthesis_trap();
        t.module_line = "           Trapped in module SYNTHSUB";
        t.not_found_message = mech::files_with_extension_message;
        t.retry_disk_full = true;
        t.retry_disk_not_ready = true;
        t.raise_disk_flag = false;
        t.clear_disk_flag = false;
        t.report = mech::TrapReport::NumberThenModuleShort;
        t.spacing = mech::PromptSpacing::TwoBeforeFirst;
        t.colour_mode = nullptr;
        t.error_code = &synth().error_code;
        t.bail_out = [] { synthesis_bail_out(); };
        return t;
    }();
    return v;
}

platform::TrapAction synthesis_error_trap(int code) {
    return mech::run_trap(synthesis_trap_variant(), code);
}

void synthesis_bail_out() { mech::end_program_in_order(&synthesis_trap(), nullptr); }

void install_synthesis_error_trap() { synthesis_trap().install(synthesis_error_trap); }

}  // namespace quadrik
