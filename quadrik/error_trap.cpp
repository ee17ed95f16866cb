// The four-bar analyser's main-module trap and program end. The shell installs
// the trap at start-up and runs each pass of the main menu through it; the design
// file, the data listing and the plot legend run their own statements through it.
#include "quadrik/error_trap.h"

#include "quadrik/design.h"

namespace quadrik {

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& four_bar_trap_variant() {
    static const mech::TrapVariant v = mech::main_module_variant(
        "QUADRIK", &main_trap(), [] { return fb().file_name; },
        [] { return fb().config.screen_mode; }, [] { four_bar_end_program(); });
    return v;
}

platform::TrapAction four_bar_error_trap(int code) {
    return mech::run_trap(four_bar_trap_variant(), code);
}

void install_four_bar_error_trap() { main_trap().install(four_bar_error_trap); }

void four_bar_end_program() {
    mech::end_program_in_order(&main_trap(), [] { return fb().config.screen_mode; });
}

}  // namespace quadrik
