// The geared five-bar analyser's main-module trap and program end. The shell
// installs the trap at start-up and runs each pass of the main menu through it;
// the solver, the design file and the listing run their own statements through it.
#include "pentrik/error_trap.h"

#include "pentrik/design.h"

namespace mech {

TrapVariant five_bar_main_trap_variant(const MainModuleHooks& h) {
    return main_module_form("    Error encountered in main module PENTRIK", h);
}

}  // namespace mech

namespace pentrik {

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& five_bar_trap_variant() {
    static const mech::TrapVariant v = mech::five_bar_main_trap_variant(
        {&main_trap(), [] { return gm().file_name; }, [] { return gm().config.screen_mode; },
         [] { five_bar_end_program(); }});
    return v;
}

platform::TrapAction five_bar_error_trap(int code) {
    return mech::run_trap(five_bar_trap_variant(), code);
}

void install_five_bar_error_trap() { main_trap().install(five_bar_error_trap); }

void five_bar_end_program() {
    mech::end_program_in_order(&main_trap(), [] { return gm().config.screen_mode; });
}

}  // namespace pentrik
