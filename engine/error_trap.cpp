// The engine analyser's traps as members of the shared trap family: the main
// module's and ENGISUB2's variants, their installation and program ends. Called
// by the shell at start-up and by every guarded statement of the program.
#include "engine/error_trap.h"

#include "engine/design.h"

namespace engine {

namespace {
std::string screen_mode() { return em().config.screen_mode; }
}  // namespace

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}

platform::Trap& sub_trap() {
    static platform::Trap t;
    return t;
}

// The main module's layout; the shared ENGINE layout plugs in here once the trap
// family holds it.
const mech::TrapVariant& engine_trap_variant() {
    static const mech::TrapVariant v = mech::main_module_variant(
        "ENGINE", &main_trap(), [] { return em().file_name; }, screen_mode,
        [] { engine_end_program(); });
    return v;
}

// ENGISUB2's layout; the shared ENGISUBS layout plugs in here once the trap
// family holds it.
const mech::TrapVariant& engine_sub_trap_variant() {
    static const mech::TrapVariant v = [] {
        mech::TrapVariant t;
        t.trap = &sub_trap();
        t.module_line = "              Trapped in module ENGISUBS";
        t.not_found_message = mech::files_with_extension_message;
        t.retry_disk_full = true;
        t.retry_disk_not_ready = true;
        t.raise_disk_flag = false;
        t.report = mech::TrapReport::NumberThenModuleShort;
        t.spacing = mech::PromptSpacing::BlankBeforeEvery;
        t.colour_mode = screen_mode;
        t.bail_out = [] { engine_sub_bail_out(); };
        return t;
    }();
    return v;
}

platform::TrapAction engine_error_trap(int code) {
    return mech::run_trap(engine_trap_variant(), code);
}

platform::TrapAction engine_sub_error_trap(int code) {
    return mech::run_trap(engine_sub_trap_variant(), code);
}

void install_engine_error_trap() { main_trap().install(engine_error_trap); }
void install_engine_sub_error_trap() { sub_trap().install(engine_sub_error_trap); }

void engine_end_program() { mech::end_program_in_order(&main_trap(), screen_mode); }
void engine_sub_bail_out() { mech::end_program_in_order(&sub_trap(), screen_mode); }

}  // namespace engine
