// The six-bar analyser's main-module trap and program end. The shell installs the
// trap at start-up and runs each pass of the main menu through it; the solver, the
// design file, the listing and the tables run their own statements through it.
#include "hexrik/error_trap.h"

#include "hexrik/design.h"

namespace mech {

TrapVariant six_bar_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_module_form("  Error encountered in main module HEXRIK", h);
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    return t;
}

}  // namespace mech

namespace hexrik {

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& six_bar_trap_variant() {
    static const mech::TrapVariant v = mech::six_bar_main_trap_variant(
        {&main_trap(), [] { return hx().file_name; }, [] { return hx().config.screen_mode; },
         [] { six_bar_end_program(); }});
    return v;
}

platform::TrapAction six_bar_error_trap(int code) {
    return mech::run_trap(six_bar_trap_variant(), code);
}

void install_six_bar_error_trap() { main_trap().install(six_bar_error_trap); }

void six_bar_end_program() {
    mech::end_program_in_order(&main_trap(), [] { return hx().config.screen_mode; });
}

}  // namespace hexrik
